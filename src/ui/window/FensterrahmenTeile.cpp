/*
 * Helpers shared by the frame dialog's sources: a fixed list of seven profile row captions, a
 * comparison of two window systems, a factory for configured number fields, and the catalogue
 * captions of the frame rows for a window type. None of them keeps state beyond its function-local
 * static list.
 */
#include "ui/window/FensterrahmenTeile.h"

#include "l10n/FRStringResource.h"
#include "ui/common/NumericEdit.h"
#include "ui/window/FensterRahmenPositionen.h"

#include <cmath>

namespace vitrano::fensterrahmen {

// Built once on the first call and returned by reference, so callers can keep the reference.
const QStringList& ProfilZeilenTexte() {
    static const QStringList texte = {QStringLiteral("fixed jamb"), QStringLiteral("fixed head"),
                                      QStringLiteral("fixed sill"), QStringLiteral("sash jamb"),
                                      QStringLiteral("sash head"),  QStringLiteral("sash sill"),
                                      QStringLiteral("mullion")};
    return texte;
}

// Checks UfValue, Width and GProtrusion at each of the seven positions with an absolute tolerance
// of 1e-9 and returns at the first difference; the material is compared exactly, and only after
// all profiles match.
bool GleicheProfile(const TWERWindowSystem& a, const TWERWindowSystem& b) {
    constexpr double toleranz = 1e-9;
    const auto gleich = [](double x, double y) { return std::abs(x - y) <= toleranz; };
    for (const auto position : Profilpositionen) {
        const TWERWindowSystemData& x = a.*position;
        const TWERWindowSystemData& y = b.*position;
        if (!gleich(x.UfValue, y.UfValue) || !gleich(x.Width, y.Width) ||
            !gleich(x.GProtrusion, y.GProtrusion)) {
            return false;
        }
    }
    return a.Material == b.Material;
}

// The field gets a parent, so the caller does not delete it.
TNumericEdit* NeuesZahlenfeld(QWidget* parent, const QString& name, int decimals, double value) {
    auto* edit = new TNumericEdit(parent);
    edit->setObjectName(name);
    edit->SetDecimals(decimals);
    edit->SetValue(value);
    return edit;
}

// Catalogue identifiers of the row labels per window type.
QStringList ZeilenTexte(int fenstertyp) {
    // Type 6 has its own three captions. For other types the count follows RahmenPositionen, e.g.
    // type 2 gives "Lzweifl1", "Lzweifl2" and so on. An unknown type has no positions, so the loop
    // never indexes the prefix table.
    if (fenstertyp == 6) {
        return {Msg(u"Lfest1"), Msg(u"strOben"), Msg(u"strUnten")};
    }
    static const std::array<const char*, 9> praefixe = {"Leinfl",     "Lzweifl",     "Ldreifl",
                                                        "LeinflOber", "LzweiflOber", "Lfest",
                                                        "Lvertikal",  "Lzweiteil",   "Lhorizontal"};
    QStringList texte;
    const auto anzahl = static_cast<int>(RahmenPositionen(fenstertyp).size());
    for (int n = 1; n <= anzahl; ++n) {
        texte << Msg(QString::fromLatin1(praefixe[static_cast<std::size_t>(fenstertyp - 1)]) +
                     QString::number(n));
    }
    return texte;
}

} // namespace vitrano::fensterrahmen
