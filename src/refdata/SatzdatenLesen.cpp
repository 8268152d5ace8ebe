// Reading the table files into t_satzdaten.

#include "core/TextDecoding.h"
#include "core/TextLines.h"
#include "refdata/PsiZeile.h"
#include "refdata/Satzdaten.h"

#include <cstddef>
#include <limits>
#include <optional>

namespace vitrano {

namespace {

// Row reading starts at list index 3, which is the fourth line of the file.
constexpr qsizetype KopfZeilen = 3;
constexpr int KurzerName = 50;
constexpr int LangerName = 100;
// Capacity of the range tables: the size check can never stop them.
constexpr std::size_t OhneKapazitaet = std::numeric_limits<std::size_t>::max();

const TZahlenformat TabellenFormat{QLatin1Char(',')};

// A row that cannot be read: a column is missing or not a number.
class EZeileUngueltig {};

// Splits one line into its fields once. Every accessor throws EZeileUngueltig for a missing column
// or an unreadable number, so a row parser can read its columns in sequence and leave ZeilenLesen
// to catch the first failure.
class TZeile {
public:
    explicit TZeile(const QString& text)
        : FFelder(PsiZeileZerlegen(text)) {}

    const QString& Feld(qsizetype spalte) const {
        // A missing column throws rather than giving an empty string, so a short line never yields
        // a half-filled row.
        if (spalte >= FFelder.size()) {
            throw EZeileUngueltig();
        }
        return FFelder[spalte];
    }
    QString Name(qsizetype spalte, int maxZeichen) const {
        return AufLaengeGekuerzt(Feld(spalte), maxZeichen);
    }
    int Integer(qsizetype spalte) const {
        const std::optional<int> wert = TextZuInteger(Feld(spalte));
        if (!wert) {
            throw EZeileUngueltig();
        }
        return *wert;
    }
    double Real(qsizetype spalte) const {
        const std::optional<double> wert = TextZuReal(Feld(spalte), TabellenFormat);
        if (!wert) {
            throw EZeileUngueltig();
        }
        return *wert;
    }
    // For the glass columns that may hold a remark instead of a number.
    double RealOderNull(qsizetype spalte) const {
        // A remark or empty field gives 0 instead of ending the reading; only a missing column
        // still throws, through Feld.
        return TextZuReal(Feld(spalte), TabellenFormat).value_or(0.0);
    }

private:
    QStringList FFelder;
};

t_rahmen RahmenAus(const TZeile& zeile) {
    t_rahmen rahmen;
    rahmen.nr = zeile.Integer(0);
    rahmen.namerahmen = zeile.Name(1, KurzerName);
    rahmen.sTyp = zeile.Name(2, LangerName);
    // Uf_min and Uf_max are not read from the file and keep their default of 0.
    rahmen.uf = zeile.Real(3);
    rahmen.breite = zeile.Real(4);
    return rahmen;
}

t_abstand AbstandAus(const TZeile& zeile) {
    t_abstand abstand;
    abstand.nr = zeile.Integer(0);
    abstand.nameabstand = zeile.Name(1, KurzerName);
    return abstand;
}

t_sprosse SprosseAus(const TZeile& zeile) {
    t_sprosse sprosse;
    sprosse.nr = zeile.Integer(0);
    sprosse.material = zeile.Name(1, KurzerName);
    return sprosse;
}

t_glas GlasAus(const TZeile& zeile) {
    t_glas glas;
    glas.nr = zeile.Integer(0);
    glas.sTyp = zeile.Name(1, LangerName);
    glas.nameglas = zeile.Name(2, LangerName);
    glas.sNameGlas2 = zeile.Name(3, LangerName);
    glas.sGlasDicken = zeile.Name(4, LangerName);
    glas.sSZR = zeile.Name(5, LangerName);
    glas.dElementDicke = zeile.Real(6);
    glas.ug = zeile.Real(7);
    glas.dLichtdurchl = zeile.RealOderNull(8);
    glas.dGwert = zeile.RealOderNull(9);
    // Column 9 is read twice: as a number (0 for "na") and as the withheld flag. The flag is
    // compared after lower-casing, so "NA" and "Na" match too.
    glas.GeheimGlas = KleinAbisZ(zeile.Feld(9)) == u"na";
    return glas;
}

t_Bereich_Rahmen_Glas BereichRahmenGlasAus(const TZeile& zeile) {
    t_Bereich_Rahmen_Glas bereich;
    // Range rows have no number column, so their fields start at column 0.
    bereich.sRahmenTyp = zeile.Name(0, LangerName);
    bereich.sAbstandhalter = zeile.Name(1, LangerName);
    bereich.dUf_Min_Psi = zeile.Real(2);
    bereich.dUf_Max_Psi = zeile.Real(3);
    bereich.dUg_Min_Psi = zeile.Real(4);
    bereich.dUg_Max_Psi = zeile.Real(5);
    bereich.dPsi = zeile.Real(6);
    bereich.dUf_Min_fRsi = zeile.Real(7);
    bereich.dUf_Max_fRsi = zeile.Real(8);
    bereich.dUg_Min_fRsi = zeile.Real(9);
    bereich.dUg_Max_fRsi = zeile.Real(10);
    bereich.dfRsi = zeile.Real(11);
    return bereich;
}

t_Bereich_Sprosse BereichSprosseAus(const TZeile& zeile) {
    t_Bereich_Sprosse bereich;
    bereich.sSprosse = zeile.Name(0, LangerName);
    bereich.dUg_Min_Psi = zeile.Real(1);
    bereich.dUg_Max_Psi = zeile.Real(2);
    bereich.dPsi = zeile.Real(3);
    return bereich;
}

// The 1-based line number of the first row that cannot be read, or nothing.
template <class Row, class Parser>
std::optional<qsizetype> ZeilenLesen(const QString& text, std::vector<Row>& tabelle,
                                     std::size_t kapazitaet, Parser zeileLesen) {
    // Cleared before reading, so after a failure only the rows before the bad line remain and none
    // of the earlier contents.
    tabelle.clear();
    const QStringList zeilen = TextLines(text);
    // The capacity test sits in the loop condition, so reading stops quietly at the limit and
    // later lines, even malformed ones, are never parsed; with capacity 5, a sixth bar row is
    // ignored.
    for (qsizetype i = KopfZeilen; i < zeilen.size() && tabelle.size() < kapazitaet; ++i) {
        // Blank and whitespace-only lines are skipped and do not count toward the capacity.
        if (OhneRandLeerzeichen(zeilen[i]).isEmpty()) {
            continue;
        }
        try {
            tabelle.push_back(zeileLesen(TZeile(zeilen[i])));
        } catch (const EZeileUngueltig&) {
            return i + 1;
        }
    }
    return std::nullopt;
}

} // namespace

bool t_satzdaten::TabelleLesen(TPsiTabelle tabelle, const QByteArray& inhalt,
                               qsizetype* ungueltigeZeile) {
    return TabelleLesen(tabelle, DecodeText(inhalt, TNoBomFallback::Windows1252), ungueltigeZeile);
}

bool t_satzdaten::TabelleLesen(TPsiTabelle tabelle, const QString& text,
                               qsizetype* ungueltigeZeile) {
    const std::optional<qsizetype> zeile = ZeilenErsetzen(tabelle, text);
    // The out-parameter is touched only on failure, so callers may pass nullptr or keep their own
    // starting value.
    if (zeile && ungueltigeZeile != nullptr) {
        *ungueltigeZeile = *zeile;
    }
    // True exactly when no row failed, which includes an empty or header-only file.
    return !zeile;
}

// Pairs each table with its vector, capacity and row parser; the two bar tables share SprosseAus,
// and the two bar range tables share BereichSprosseAus.
std::optional<qsizetype> t_satzdaten::ZeilenErsetzen(TPsiTabelle tabelle, const QString& text) {
    switch (tabelle) {
    case TPsiTabelle::Rahmen:
        return ZeilenLesen(text, FRahmen, KapazitaetRahmen, RahmenAus);
    case TPsiTabelle::Abstandhalter:
        return ZeilenLesen(text, FAbstand, KapazitaetAbstand, AbstandAus);
    case TPsiTabelle::SprossenInnen:
        return ZeilenLesen(text, FSprosse1, KapazitaetSprossen, SprosseAus);
    case TPsiTabelle::SprossenVerdeckt:
        return ZeilenLesen(text, FSprosse2, KapazitaetSprossen, SprosseAus);
    case TPsiTabelle::Glas:
        return ZeilenLesen(text, FGlas, KapazitaetGlas, GlasAus);
    case TPsiTabelle::BereichRahmenGlas:
        return ZeilenLesen(text, FBereichRahmenGlas, OhneKapazitaet, BereichRahmenGlasAus);
    case TPsiTabelle::BereichSprossenInnen:
        return ZeilenLesen(text, FBereichSprosseInnen, OhneKapazitaet, BereichSprosseAus);
    case TPsiTabelle::BereichSprossenVerdeckt:
        return ZeilenLesen(text, FBereichSprosseVerdeckt, OhneKapazitaet, BereichSprosseAus);
    }
    // Only for a value outside the enum; it reports success without touching any table.
    return std::nullopt;
}

} // namespace vitrano
