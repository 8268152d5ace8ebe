/*
 * Turns a record's computed results into display texts in the caller's decimal separator. Areas,
 * U-values and lengths go through FormatFixed with a fixed number of decimals, and units are
 * appended. FensterErgebnisse fills the window panel from the record's totals plus the frame,
 * glass and muntin data of its element 1,1. UfText swaps the frame U-value for a marker when that
 * field's left frame side disagrees with it.
 */
#include "reports/EditorResults.h"

#include "core/DecimalRounding.h"
#include "core/FassadenSatz.h"
#include "l10n/FRStringResource.h"

#include <QLocale>
#include <cmath>

namespace vitrano {

namespace {

// Areas at or below this count as none in every division.
constexpr double KeineFlaeche = 1e-4;

QString SprossentypText(int typ) {
    switch (typ) {
    case 0:
        return Msg(u"strSprossenKeine");
    case 1:
        return Msg(u"strSprossenInnenliegend");
    case 2:
        return Msg(u"strSprossenInnenVerkleidung");
    case 3:
        return Msg(u"strSprossenGlasteilend");
    case 4:
        return Msg(u"strSprossenAufgeklebt");
    default:
        return QString();
    }
}

} // namespace

QChar UserDecimalSeparator() {
    const QString punkt = QLocale().decimalPoint();
    // A locale whose decimal point string is empty falls back to a full stop, so callers always
    // get a separator character.
    return punkt.isEmpty() ? QChar(u'.') : punkt.front();
}

QString FlaecheText(double flaeche, QChar trenner) {
    return FormatFixed(flaeche, 2, trenner);
}

QString GesamtUText(double uWert, QChar trenner) {
    // For example, 1.234 prints with one decimal as 1.2, and 0.987 prints with two as 0.99.
    return FormatFixed(uWert, uWert >= 1.0 ? 1 : 2, trenner);
}

QString UngerundetText(double uWert, QChar trenner) {
    return QLatin1Char('(') + FormatFixed(uWert, 3, trenner) + QLatin1Char(')');
}

QString UfText(double ergebnisUf, double ufLinks, QChar trenner) {
    // Compared as shown, so that 1.30 against 1.29 counts as a difference of 0.01.
    const double abweichung =
        std::abs(RoundToDecimals(ergebnisUf, 4) - RoundToDecimals(ufLinks, 4));
    // A non-finite difference from NaN or infinite inputs also gives the marker. The 1e-9 slack
    // keeps a shown difference of 0.01, which double arithmetic can leave a hair below 0.01, from
    // passing as equal.
    if (!std::isfinite(abweichung) || abweichung >= 0.01 - 1e-9) {
        return QStringLiteral("***");
    }
    return FormatFixed(ergebnisUf, 2, trenner);
}

TFensterErgebnisse FensterErgebnisse(TFassadenSatz& satz, QChar trenner) {
    TFensterErgebnisse e;
    const TElement* erstes = satz.GetElement(1, 1);
    if (erstes == nullptr) {
        return e;
    }
    const QString m2 = QString::fromUtf8(" m²");
    e.Ag = FormatFixed(satz.ErgebnisFlaecheGlase, 2, trenner) + m2;
    e.Af = FormatFixed(satz.ErgebnisFlaecheRahmen, 2, trenner) + m2;
    e.Aw = FormatFixed(satz.ErgebnisFlaecheGesamt, 2, trenner) + m2;
    e.Rahmenanteil = FormatFixed(satz.ErgebnisProzentRahmen, 0, trenner) + QStringLiteral(" %");
    // Glass share in percent, for example 1.2 of 1.5 m² gives 80.0 %. With a total area of 1e-4 or
    // less the share is 0, so there is no division by a near-zero area.
    const double glasanteil = satz.ErgebnisFlaecheGesamt > KeineFlaeche
                                  ? satz.ErgebnisFlaecheGlase / satz.ErgebnisFlaecheGesamt * 100.0
                                  : 0.0;
    e.Glasanteil = FormatFixed(glasanteil, 1, trenner) + QStringLiteral(" %");
    e.Uf = UfText(satz.ErgebnisURahmen, erstes->Rahmen.UWerte.Links, trenner);
    e.Ug = FormatFixed(satz.ErgebnisUGlas, 2, trenner);
    e.Glasrand = FormatFixed(satz.ErgebnisGlasrandlaenge, 2, trenner) + QStringLiteral(" m");
    e.PsiRahmen = FormatFixed(erstes->Rahmen.PSIInnen.Oben, 3, trenner);
    // Compares the raw psi numbers, not their three-decimal texts, so a difference hidden by
    // rounding still sets the flag.
    e.PsiKorrigiert = erstes->Rahmen.PSIInnen.Oben > satz.FensterPsiBasis;
    e.Glasdicken = FormatFixed(satz.FensterGlasdickeAussen, 0, trenner) + QStringLiteral(" + ") +
                   FormatFixed(satz.FensterGlasdickeInnen, 0, trenner) + QStringLiteral(" mm");
    e.PsiSprossen = FormatFixed(erstes->SprossenPSI, 3, trenner);
    e.Sprossenlaenge = FormatFixed(satz.ErgebnisSprossenlaenge, 2, trenner) + QStringLiteral(" m");
    e.Sprossentyp = SprossentypText(erstes->Sprossentyp);
    e.Rahmen = erstes->Rahmen.Bezeichnung.Oben;
    e.Glas = erstes->Fuellung.Bezeichnung;
    e.Abstandhalter = satz.DruckAbstand;
    return e;
}

} // namespace vitrano
