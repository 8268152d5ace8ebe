/*
 * Answers the variables of a report from one TFassadenSatz record and a TReportContext, in the
 * shapes of TReportEngine's document and element functions. Document tries energy rating values,
 * then fixed texts of the object data and context, then labels from the message catalogue, then
 * calculated results; the first answer wins, so the order decides which source prints when two
 * share a name. Element answers one element's fields by index and sends names holding "_s" to its
 * special frame. Numbers mostly come back as text already formatted by FormatNumber, and an empty
 * optional means the name is unknown here, which the engine prints as empty text.
 */
#include "reports/ReportVariables.h"

#include "core/FassadenSatz.h"
#include "l10n/FRStringResource.h"
#include "rating/EnergyRating.h"
#include "reports/ReportEngine.h"

#include <QHash>

namespace vitrano {

namespace {

// For example, F(1.5, "0.00") gives 1.50 with the locale's decimal separator.
QString F(double value, const char* pattern) {
    return FormatNumber(value, QString::fromLatin1(pattern));
}

// Side letters of the variable names.
constexpr std::array<std::pair<char, TSeite>, 4> Seiten = {
    {{'o', TSeite::Oben}, {'u', TSeite::Unten}, {'l', TSeite::Links}, {'r', TSeite::Rechts}}};

// Labels whose catalogue identifier is the variable's name.
const QStringList& SameNameLabels() {
    // Built once on first call; each name is looked up in the catalogue under itself.
    static const QStringList labels = {"lSeite",
                                       "lVon",
                                       "lDatum",
                                       "lUhrzeit",
                                       "lFirma",
                                       "lBearbeiter",
                                       "lBVObjekt",
                                       "lBeschreibung1",
                                       "lBeschreibung2",
                                       "lPositionsnummer",
                                       "lWeitereAngaben",
                                       "lErgebnisBerechnung",
                                       "lVerwendeteBauteilkomponenten",
                                       "lAussenmass",
                                       "lRahmen",
                                       "lGlas",
                                       "lAbstandhalter",
                                       "lPaneel",
                                       "lZeile4Text",
                                       "lElement",
                                       "lMaterialGlas",
                                       "lUWertElement",
                                       "lEinsatzelement",
                                       "lErgebnisBerechnungUW",
                                       "lDetailsElement",
                                       "lZeileSpalte",
                                       "lBezeichnung",
                                       "lUWert",
                                       "lBreitea",
                                       "lBreiteb",
                                       "lAg",
                                       "lAf",
                                       "lAw",
                                       "lRahmenanteil",
                                       "lUg",
                                       "lGlasdicken",
                                       "lSprossentyp",
                                       "lDetailsExpertenausdruck",
                                       "lMaterialRahmen",
                                       "lMaterialSprossen",
                                       "lUWertRahmen",
                                       "lTypSprossen",
                                       "lDetails"};
    return labels;
}

const QStringList& CondensationLabels() {
    // Printed only while TauwasserVerfuegbar holds; otherwise these names stay unknown and print
    // empty.
    static const QStringList labels = {
        "lTi", "lTe", "lRelativeFeuchte", "lTsi", "lTaupunkttemperatur", "lTauwasser"};
    return labels;
}

// Labels read from a catalogue entry of another name.
const QHash<QString, QString>& RenamedLabels() {
    // The key is the template's variable and the value the catalogue entry; several keys share an
    // entry, such as both spellings of the area name with "lFlaechem".
    static const QHash<QString, QString> labels = {
        {"lDetailssieheExpertenausdruck", "lDetailsExpertenausdruck"},
        {"lErgebnisUcw", "lErgebnisUCW"},
        {"lZeile1Text", "lText"},
        {QString::fromUtf8("lGröße"), "lGroesse"},
        {"lWert", "Lwert"},
        {QString::fromUtf8("lFlächeElement"), "lFlaecheElement"},
        {QString::fromUtf8("lFlächeGlas"), "lFlaecheGlas"},
        {QString::fromUtf8("lFlächeRahmen"), "lFlaecheRahmen"},
        {QString::fromUtf8("lLängeGlaskante"), "lLaengeGlaskante"},
        {"lMaterialAbstand", "lMaterialAbstandhalter"},
        {"lUWerGlas", "lUWertGlas"},
        {QString::fromUtf8("lUWertGlasFüllung"), "lUWertGlas"},
        {"lBauteil", "Lbauteil"},
        {"lRahmenOben", "lRahmenoben"},
        {"lRahmenUnten", "lRahmenunten"},
        {"lRahmenLinks", "lRahmenlinks"},
        {"lRahmenRechts", "lRahmenrechts"},
        {"lBreiteM", "lBreitem"},
        {QString::fromUtf8("lLängeAussen"), "lLaengeaussen"},
        {QString::fromUtf8("lLängeInnen"), "lLaengeinnen"},
        {"lFlaecheM", "lFlaechem"},
        {QString::fromUtf8("lFlächeM"), "lFlaechem"},
        {"lPsiWert", "lPSIWert"},
        {"lDetailsEinsatzelement", "lDetailsElement"},
        {QString::fromUtf8("lHöhec"), "lHoehec"},
        {"lUf", "lUfRahmen"},
        {"lPSIG", "lPSIGlasrand"},
        {QString::fromUtf8("lLängeGlasrand"), "lLaengeGlasrand"},
        {"lPSIP", "lPSISprossen"},
        {QString::fromUtf8("lLängeSprossen"), "lLaengeSprossen"},
        {"lAbsandhalter", "lAbstandhalter"},
        {"IErgebnisUw", "lErgebnisUW"},
        {"lPsiWertSprossen", "lPSIWertSprossen"},
    };
    return labels;
}

const TElement* ElementAt(const TFassadenSatz& satz, int index) {
    // Null for any index outside the list, so an empty list gives null both for index 0 and for
    // the last index, -1.
    return index >= 0 && index < satz.Elemente.Count() ? &satz.Elemente.GetItem(index) : nullptr;
}

// The frame variables of one side: "Bez_Rahmen_o", "B_Rahmen_o", "L_Rahmen_o_a", "L_Rahmen_o_i",
// "A_Rahmen_o", "U_Rahmen_o", "Psi_Rahmen_o" (and the same with "sRahmen").
std::optional<QVariant> SideVariable(const TRahmen& rahmen, const QString& name,
                                     const QString& rahmenWord) {
    // Each side letter builds a suffix: "sRahmen" and 'l' give "sRahmen_l", so "U_sRahmen_l"
    // returns the left U-value with three decimals. "Bez_" returns the designation unformatted,
    // and no match on all four sides gives an empty optional.
    for (const auto& [letter, seite] : Seiten) {
        const QString side = rahmenWord + u'_' + QLatin1Char(letter);
        if (name == QStringLiteral("Bez_") + side) {
            return QVariant(rahmen.Bezeichnung[seite]);
        }
        if (name == QStringLiteral("B_") + side) {
            return QVariant(F(rahmen.Rahmenbreite[seite], "0.000"));
        }
        if (name == QStringLiteral("L_") + side + QStringLiteral("_a")) {
            return QVariant(F(rahmen.LaengeAussen[seite], "0.000"));
        }
        if (name == QStringLiteral("L_") + side + QStringLiteral("_i")) {
            return QVariant(F(rahmen.LaengeInnen[seite], "0.000"));
        }
        if (name == QStringLiteral("A_") + side) {
            return QVariant(F(rahmen.FLaeche[seite], "0.000"));
        }
        if (name == QStringLiteral("U_") + side) {
            return QVariant(F(rahmen.UWerte[seite], "0.000"));
        }
        if (name == QStringLiteral("Psi_") + side) {
            return QVariant(F(rahmen.PSIInnen[seite], "0.000"));
        }
    }
    return std::nullopt;
}

// The screw-fixing option the record holds, in the words of the screw-fixing dialog: a surcharge
// is "taken into account", none is "included in the values" (the component method) or "not
// taken into account".
QString VerschraubungText(const TFassadenSatz& satz) {
    // Fenstertyp 100 selects the component-method wording.
    const bool komponenten = satz.Fenstertyp == 100;
    // Any nonzero surcharge, negative included, counts as taken into account.
    if (satz.VerschraubungDeltaU != 0.0) {
        return Msg(komponenten ? u"lSchraubeJaKomponenten" : u"lSchraubeJaEinzel");
    }
    return Msg(komponenten ? u"lSchraubeNeinKomponente" : u"lSchraubelNeinEinzel");
}

QString SprossenTyp(const TElement& element) {
    // No glazing-bar division prints nothing. Types 0 to 4 index the five catalogue texts, so 2
    // gives "strSprossenInnenVerkleidung", and any other type prints nothing.
    if (element.Sprossenaufteilung < 1) {
        return {};
    }
    static const char* const texte[] = {"strSprossenKeine", "strSprossenInnenliegend",
                                        "strSprossenInnenVerkleidung", "strSprossenGlasteilend",
                                        "strSprossenAufgeklebt"};
    if (element.Sprossentyp < 0 || element.Sprossentyp > 4) {
        return {};
    }
    return Msg(QLatin1String(texte[element.Sprossentyp]));
}

} // namespace

TReportVariables::TReportVariables(const TFassadenSatz& satz, TReportContext context)
    : FSatz(satz)
    , FContext(std::move(context)) {}

QString TReportVariables::TemplateFile(const TFassadenSatz& satz) {
    // A facade record takes the facade template whatever its rating; otherwise the energy rating
    // decides, and then HotBox picks between the two rating templates.
    if (satz.Fassade) {
        return QStringLiteral("report/report_fassade.fr3");
    }
    if (!satz.IsEnergyRating()) {
        return QStringLiteral("report/report_fenster.fr3");
    }
    return satz.HotBox ? QStringLiteral("report/report_WER_HotBox.fr3")
                       : QStringLiteral("report/report_WER.fr3");
}

bool TReportVariables::TauwasserVerfuegbar() const {
    // Condensation values print only for frames not entered by hand and a positive FRsi.
    return !FSatz.RahmenManuell && FContext.TauwasserFRsi > 0.0;
}

std::optional<QVariant> TReportVariables::ProfilePosition(const QString& name) const {
    // Element 1 is read as the sash, so this needs at least two elements; EnergyRating checks that
    // before calling.
    const TRahmen& fest = FSatz.Elemente.GetItem(0).Rahmen;
    const TRahmen& fluegel = FSatz.Elemente.GetItem(1).Rahmen;
    using S = TSeite;
    // Fixed jamb, head, sill: element 0 left, top, bottom; sash: element 1 right, top, bottom;
    // mullion: element 0 right.
    const std::array<std::pair<const char*, std::pair<const TRahmen*, S>>, 7> positionen = {{
        {"fj", {&fest, S::Links}},
        {"fh", {&fest, S::Oben}},
        {"fs", {&fest, S::Unten}},
        {"sj", {&fluegel, S::Rechts}},
        {"sh", {&fluegel, S::Oben}},
        {"ss", {&fluegel, S::Unten}},
        {"m", {&fest, S::Rechts}},
    }};
    // Names are a position prefix plus "Uf", "bf" or "gp", or "sp", the prefix and "PSI". For
    // example, "sjUf" is element 1's right U-value and "spfhPSI" element 0's top inner psi. The
    // values are raw numbers, not formatted text.
    for (const auto& [kurz, position] : positionen) {
        const QString k = QString::fromLatin1(kurz);
        const auto& [rahmen, seite] = position;
        if (name == k + QStringLiteral("Uf")) {
            return QVariant(rahmen->UWerte[seite]);
        }
        if (name == k + QStringLiteral("bf")) {
            // The mullion's width adds element 0's right and element 1's left frame widths: 0.05
            // and 0.06, times 1000, give 110.
            const double breite = k == u"m" ? fest.Rahmenbreite.Rechts + fluegel.Rahmenbreite.Links
                                            : rahmen->Rahmenbreite[seite];
            return QVariant(breite * 1000.0);
        }
        if (name == k + QStringLiteral("gp")) {
            return QVariant(rahmen->DichtungsUberstand[seite]);
        }
        if (name == QStringLiteral("sp") + k + QStringLiteral("PSI")) {
            return QVariant(rahmen->PSIInnen[seite]);
        }
    }
    return std::nullopt;
}

// The rating's own values belong to every rated record; the profile positions need the fixed
// light and the sash, so a single-sash window leaves them empty but still prints its rating.
std::optional<QVariant> TReportVariables::EnergyRating(const QString& name) const {
    // Unrated records answer nothing here, so Document falls through to its other sources.
    if (!FSatz.IsEnergyRating()) {
        return std::nullopt;
    }
    if (FSatz.Elemente.Count() >= 2) {
        if (std::optional<QVariant> value = ProfilePosition(name)) {
            return value;
        }
    }
    if (name == u"bfrcRating") {
        return QVariant(GetBFRCRating(FSatz));
    }
    if (name == u"wer_Uw") {
        return QVariant(GetUwWER(FSatz));
    }
    if (name == u"wer_gw") {
        return QVariant(GetSolarFactor(FSatz));
    }
    if (name == u"wer_alhl") {
        return QVariant(GetLFactor(FSatz));
    }
    if (name == u"airleakage") {
        return QVariant(FSatz.Airleakage);
    }
    if (name == u"hotboxUV") {
        // Without HotBox the text "N/A" prints instead of a number.
        return FSatz.HotBox ? QVariant(GetUwWER(FSatz)) : QVariant(QStringLiteral("N/A"));
    }
    if (name == u"AgGasket") {
        return QVariant(FSatz.GlasFlaecheOhneDichtung());
    }
    return std::nullopt;
}

std::optional<QVariant> TReportVariables::Label(const QString& name) const {
    // Same-name labels come first; condensation labels count only while their values exist.
    if (SameNameLabels().contains(name) ||
        (TauwasserVerfuegbar() && CondensationLabels().contains(name))) {
        return QVariant(Msg(name));
    }
    if (const auto renamed = RenamedLabels().constFind(name); renamed != RenamedLabels().cend()) {
        return QVariant(Msg(*renamed));
    }
    // The variable and its catalogue entry differ only in the case of one letter, and this label
    // too needs the condensation values.
    if (name == u"lTauwasserCalculator" && TauwasserVerfuegbar()) {
        return QVariant(Msg(u"lTauwassercalculator"));
    }
    return std::nullopt;
}

std::optional<QVariant> TReportVariables::Results(const QString& name) const {
    const TFassadenSatz& s = FSatz;
    // Either pointer is null when the record has no elements; the branches below check them before
    // use.
    const TElement* erstes = ElementAt(s, 0);
    const TElement* letztes = ElementAt(s, s.Elemente.Count() - 1);
    const double uw = s.ErgebnisUwertGesamt;
    if (name == u"UcwRounded") {
        // Values of 1 and above get one decimal and smaller ones two: 1.234 prints as 1.2, 0.876
        // as 0.88.
        return QVariant(F(uw, uw >= 1.0 ? "0.0" : "0.00"));
    }
    if (name == u"Ucw") {
        return QVariant(F(uw, "0.000"));
    }
    // The four names map to PrintOptions entries 0 to 3 in list order, and only while PrintOptions
    // is set; without it they fall through and can still match EditorResults.
    if (FContext.PrintOptions) {
        static const QStringList namen = {"rahmenBez", "glasBez", "abstHaltBez", "paneelBez"};
        if (const qsizetype i = namen.indexOf(name); i >= 0) {
            return QVariant((*FContext.PrintOptions)[static_cast<std::size_t>(i)]);
        }
    }
    if (name == u"BreiteA") {
        // Fenstertyp 9 with a first element prints that element's height in place of the total
        // width.
        return QVariant(F(s.Fenstertyp == 9 && erstes ? erstes->Hoehe() : s.Gesamtbreite, "0.00"));
    }
    if (name == u"HoheC" || name == u"HoheB") {
        const bool c = name == u"HoheC";
        // Types 4 and 5 take C from the first element's height and B from the last element's. Type
        // 9 takes C from the total height and B from the last element's width. Any other type
        // prints 0.00 for C and the total height for B. For example, type 4 with heights 1.2 and
        // 0.8 gives C 1.20 and B 0.80.
        if ((s.Fenstertyp == 4 || s.Fenstertyp == 5) && erstes && letztes) {
            return QVariant(F(c ? erstes->Hoehe() : letztes->Hoehe(), "0.00"));
        }
        if (s.Fenstertyp == 9 && letztes) {
            return QVariant(F(c ? s.Gesamthoehe : letztes->Breite(), "0.00"));
        }
        return QVariant(F(c ? 0.0 : s.Gesamthoehe, "0.00"));
    }
    // Editor results are consulted only after the names above, so an entry there named "Ucw" or
    // "BreiteA" never prints.
    if (const auto text = FContext.EditorResults.constFind(name);
        text != FContext.EditorResults.cend()) {
        return QVariant(*text);
    }
    if (name == u"PsiKorrektur") {
        // The caption appears when the first element's top inner psi exceeds FensterPsiBasis;
        // without elements it stays empty.
        const bool korrigiert = erstes && erstes->Rahmen.PSIInnen.Oben > s.FensterPsiBasis;
        return QVariant(korrigiert ? FContext.KorrigiertCaption : QString());
    }
    if (name == u"Glasdicken") {
        // Pattern "0" prints whole numbers, so thicknesses 4 and 6 give "4 + 6".
        return QVariant(F(s.FensterGlasdickeAussen, "0") + QStringLiteral(" + ") +
                        F(s.FensterGlasdickeInnen, "0"));
    }
    if (name == u"Ag") {
        return QVariant(s.ErgebnisFlaecheGlase);
    }
    if (TauwasserVerfuegbar()) {
        // Built only while the values exist; otherwise these names reach the end and print empty.
        const QHash<QString, QString> tauwasser = {
            {"Ti", FContext.Ti},   {"Te", FContext.Te},     {"relFeuchte", FContext.RelFeuchte},
            {"Tsi", FContext.Tsi}, {"Ttau", FContext.Ttau}, {"Tauwasser", FContext.Tauwasser}};
        if (const auto text = tauwasser.constFind(name); text != tauwasser.cend()) {
            return QVariant(*text);
        }
    }
    if (name == u"bTauwasser") {
        return QVariant(TauwasserVerfuegbar());
    }
    if (name == u"dU") {
        return QVariant(F(s.VerschraubungDeltaU, "0.00"));
    }
    if (name == u"bVerschraubung") {
        // 0 for no positive surcharge, 1 for the component method, 2 otherwise.
        return QVariant(s.VerschraubungDeltaU <= 0.0 ? 0 : (s.Fenstertyp == 100 ? 1 : 2));
    }
    if (name == u"Sonder") {
        return QVariant(false);
    }
    if (name == u"werUG" || name == u"werGW") {
        // These are the first element's raw filling values; with no elements the names stay
        // unknown.
        return erstes ? std::optional<QVariant>(name == u"werUG" ? erstes->Fuellung.UWert
                                                                 : erstes->Fuellung.GWert)
                      : std::nullopt;
    }
    if (name == u"werLabelGW") {
        return QVariant(Msg(u"strGwert"));
    }
    return std::nullopt;
}

std::optional<QVariant> TReportVariables::Document(const QString& name) const {
    // Rating values are tried first, so they win over any same-named entry below.
    if (std::optional<QVariant> value = EnergyRating(name)) {
        return value;
    }
    const TObjektdaten& o = FSatz.Objektdaten;
    // Built on every call, so each value, catalogue lookups and VerschraubungText included, is
    // computed even when the name misses. HoheBreiteB labels the B dimension as a width for type
    // 9, matching Results, where HoheB prints the last element's width for that type.
    const QHash<QString, QString> texte = {
        {"Fa", o.Firma},
        {"VERSION", FContext.ProgramVersion},
        {"Nutzer", o.Nutzer},
        {"BV", o.Objekt},
        {"Fassadenabschnitt", o.Fassadenabschnitt},
        {"Stockwerk", o.Stockwerk},
        {"Positionsnr", o.Positionsnr},
        {"lWeiteres1", o.Weiteres1},
        {"lWeiteres2", o.Weiteres2},
        {"lWeiteres3", o.Weiteres3},
        {"Programmname", FContext.Programmname},
        {"ltauwasserreport", FContext.TauwasserErgebnis},
        {QString::fromUtf8("lVerschraubungNichtBerücksichtigt"), VerschraubungText(FSatz)},
        {QString::fromUtf8("lVerschraubungWurdeBerücksichtigt"), VerschraubungText(FSatz)},
        {"lPSIWertAbstand", FContext.PsiAbstandCaption},
        {"breite", F(FSatz.Gesamtbreite, "0.00")},
        {"hohe", F(FSatz.Gesamthoehe, "0.00")},
        {"HoheBreiteB", Msg(FSatz.Fenstertyp == 9 ? u"Lbreite" : u"Lhohe")},
    };
    // A matching text wins before labels and results are tried.
    if (const auto text = texte.constFind(name); text != texte.cend()) {
        return QVariant(*text);
    }
    if (std::optional<QVariant> label = Label(name)) {
        return label;
    }
    return Results(name);
}

QString TReportVariables::SpacerName(int number, bool withPrintOption) const {
    // The spacer print option, entry 2, replaces the name only when the caller asks for it and the
    // entry is not empty.
    if (withPrintOption && FContext.PrintOptions && !(*FContext.PrintOptions)[2].isEmpty()) {
        return (*FContext.PrintOptions)[2];
    }
    // Spacer numbers count from 1, so 3 gives Abstandhalter[2]; 0, negatives and numbers past the
    // list give "manuell".
    if (number < 1 || number > FContext.Abstandhalter.size()) {
        return QStringLiteral("manuell");
    }
    return FContext.Abstandhalter[number - 1];
}

std::optional<QVariant> TReportVariables::Element(int index, const QString& name) const {
    const TElement* element = ElementAt(FSatz, index);
    // An index outside the element list makes every name unknown.
    if (element == nullptr) {
        return std::nullopt;
    }
    // Any name holding "_s" belongs to the special component; the match is case-sensitive, so
    // "Psi_Sprossen" and "Typ_Sprossen" stay in the main branch.
    if (name.contains(u"_s")) {
        if (!element->Sonderbauteil) {
            // Without a special component every such name, known or not, prints "-".
            return QVariant(QStringLiteral("-"));
        }
        const TRahmen& sonder = element->Sonderrahmen;
        if (name == u"A_sElement") {
            return QVariant(F(element->FlaecheFuellung, "0.000"));
        }
        if (name == u"A_sFuellung") {
            // The special filling's area is the element's filling area less the special frame's
            // area.
            return QVariant(F(element->FlaecheFuellung - sonder.FGesamtRahmenflaeche, "0.000"));
        }
        if (name == u"A_sRahmen") {
            return QVariant(F(sonder.FGesamtRahmenflaeche, "0.000"));
        }
        if (name == u"L_sGlaskante") {
            return QVariant(F(sonder.GetGlasrandlaenge(), "0.000"));
        }
        if (name == u"Mat_sFuellung") {
            return QVariant(element->SonderFuellung.Bezeichnung);
        }
        if (name == u"Mat_sAbsthalter") {
            // false keeps the spacer print option from replacing the special frame's spacer name.
            return QVariant(SpacerName(sonder.Abstandshalter, false));
        }
        if (name == u"U_sElement") {
            return QVariant(F(element->Fuellung.UWert, "0.000"));
        }
        if (name == u"U_sFuellung") {
            return QVariant(F(element->SonderFuellung.UWert, "0.000"));
        }
        return SideVariable(sonder, name, QStringLiteral("sRahmen"));
    }
    const TRahmen& rahmen = element->Rahmen;
    const bool sprossen = element->Sprossenaufteilung >= 1;
    if (name == u"zeile") {
        // FZeile and FSpalte count from 0, and the report counts from 1.
        return QVariant(element->FZeile + 1);
    }
    if (name == u"spalte") {
        return QVariant(element->FSpalte + 1);
    }
    // Main frame values come from the top side; glazing-bar values print as 0 or empty when the
    // element has no bar division.
    const QHash<QString, QString> texte = {
        {"A_Element", F(element->FlaecheElement, "0.000")},
        {"A_Fuellung", F(element->FlaecheFuellung, "0.000")},
        {"A_Rahmen", F(rahmen.FGesamtRahmenflaeche, "0.000")},
        {"L_Glaskante", F(rahmen.GetGlasrandlaenge(), "0.000")},
        {"Mat_Fuellung", element->Fuellung.Bezeichnung},
        {"Mat_Absthalter", SpacerName(rahmen.Abstandshalter, true)},
        {"U_Element", F(element->Uwert, "0.000")},
        {"U_Fuellung", F(element->Fuellung.UWert, "0.000")},
        {"L_Sprossen", F(element->SprossenLaenge, "0.000")},
        {"Psi_Sprossen", F(sprossen ? element->SprossenPSI : 0.0, "0.000")},
        {"Psi_Abstand", F(rahmen.PSIInnen.Oben, "0.000")},
        {"Mat_Sprossen", sprossen ? rahmen.Bezeichnung.Oben : QString()},
        {"Mat_Rahmen", rahmen.Bezeichnung.Oben},
        {"U_Rahmen", F(rahmen.UWerte.Oben, "0.000")},
    };
    if (const auto text = texte.constFind(name); text != texte.cend()) {
        return QVariant(*text);
    }
    if (name == u"Typ_Sprossen") {
        // With bars but a type outside 0 to 4 the name is unknown; without bars SprossenTyp gives
        // empty text.
        if (sprossen && (element->Sprossentyp < 0 || element->Sprossentyp > 4)) {
            return std::nullopt;
        }
        return QVariant(SprossenTyp(*element));
    }
    // The remaining names are the per-side frame variables of the main frame.
    return SideVariable(rahmen, name, QStringLiteral("Rahmen"));
}

} // namespace vitrano
