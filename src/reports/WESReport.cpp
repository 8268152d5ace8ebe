/*
 * Supplies the window comparison sheet with its values and pictures. The constructor recalculates
 * both windows and then the comparison, keeps whether the comparison succeeded, and registers
 * Variable as the engine's lookup for document variables, along with translation and date locale.
 * Prepare must follow before printing: it loads the template, then sets both window pictures and,
 * after a successful comparison, hides the not-calculable memo. Variable resolves a name in a
 * fixed order: label, program name, a per-window value for names ending in 1 or 2, then the period
 * inputs and the differences.
 */
#include "reports/WESReport.h"

#include "core/WESDatensatz.h"
#include "l10n/Language.h"

#include <QDir>
#include <QHash>
#include <QImage>

namespace vitrano {

namespace {

// The labels of the comparison sheet, in German; the sheet prints them in the user's language.
const QHash<QString, QString>& Labels() {
    // Built once, on the first call, as a function-local static. The keys are the template's label
    // names; the values are the German texts that Variable passes to the translator.
    static const QHash<QString, QString> labels = {
        {QStringLiteral("lTitel"), QStringLiteral("Energieeinsparung durch Fenstertausch")},
        {QStringLiteral("lFenster1"), QStringLiteral("Fenster 1")},
        {QStringLiteral("lFenster2"), QStringLiteral("Fenster 2")},
        {QStringLiteral("lHoehe"), QStringLiteral("Höhe")},
        {QStringLiteral("lBreite"), QStringLiteral("Breite")},
        {QStringLiteral("lRahmen"), QStringLiteral("Rahmen:")},
        {QStringLiteral("lGlas"), QStringLiteral("Glas:")},
        {QStringLiteral("lAbstandhalter"), QStringLiteral("Abstandhalter:")},
        {QStringLiteral("lUWert"), QStringLiteral("U-Wert")},
        {QStringLiteral("lFlaeche"), QStringLiteral("Fläche")},
        {QStringLiteral("lAnzahl"), QStringLiteral("Anzahl")},
        {QStringLiteral("lHeizperiode"), QStringLiteral("Heizperiode")},
        {QStringLiteral("lDauerHeizperiode"), QStringLiteral("Dauer der Heizperiode")},
        {QStringLiteral("lTage"), QStringLiteral("Tage")},
        {QStringLiteral("lAussentemperatur"),
         QStringLiteral("Mittlere Aussentemperatur in der Heizperiode")},
        {QStringLiteral("lRaumlufttemperatur"),
         QStringLiteral("Mittlere Lufttemperatur in der Heizperiode")},
        {QStringLiteral("lHeizwert"), QStringLiteral("Heizwert leichtes Heizöl")},
        {QStringLiteral("lKosten"), QStringLiteral("Kosten pro Liter leichtes Heizöl")},
        {QStringLiteral("lWirkungsgrad"), QStringLiteral("Wirkungsgrad der Heizungsanlage")},
        {QStringLiteral("lErgebnis"), QStringLiteral("Ergebnis pro Heizperiode")},
        {QStringLiteral("lDifferenzWaermeverluste"),
         QStringLiteral("Differenz der Wärmeverluste der beiden Fenstertypen")},
        {QStringLiteral("lDifferenzWaermebedarf"),
         QStringLiteral("Differenz des Heizwärmebedarfs der beiden Fenstertypen")},
        {QStringLiteral("lDifferenzHeizoelBedarf"),
         QStringLiteral("Differenz des Heizölbedarfs (leichtes Heizöl) der beiden Fenstertypen")},
        {QStringLiteral("lDifferenzCO2"),
         QStringLiteral(
             "Differenz des CO2-Ausstoßes durch Heizöl-Verbrennung der beiden Fenstertypen")},
        {QStringLiteral("lDifferenzHeizoelKosten"), QStringLiteral("Differenz der Heizöl-Kosten")},
        {QStringLiteral("lNichtBerechenbar"),
         QStringLiteral("Keine Ergebnisse: Wirkungsgrad und Heizwert müssen größer als 0 sein.")},
    };
    return labels;
}

// Printed in place of the three oil-based differences when the comparison could not be calculated.
const QString KeinWert = QStringLiteral("—");

// Name without its window number ("UWert1" -> "UWert", 1); number 0 when it has none.
std::pair<QString, int> FensterNummer(const QString& name) {
    // Only the last character counts, so any name ending in 1 or 2 is split: "Anzahl2" gives
    // ("Anzahl", 2), while "Waehrung" gives ("Waehrung", 0).
    if (name.endsWith(u'1') || name.endsWith(u'2')) {
        return {name.chopped(1), name.back() == u'1' ? 1 : 2};
    }
    return {name, 0};
}

// An empty image means no picture. A window whose U-value was entered by hand, or one that has no
// elements, gets none; otherwise the picture of the whole window is generated.
QImage FensterBild(TFassadenSatz& fenster, bool uWertManuell) {
    if (uWertManuell || fenster.Elemente.Count() == 0) {
        return {};
    }
    return fenster.GeneriereGesamtBild();
}

} // namespace

TWESReport::TWESReport(TWESDatensatz& satz, QString programmname)
    : FSatz(satz)
    , FProgrammname(std::move(programmname)) {
    // A window without elements (U-value and area entered by hand) has nothing to calculate; only
    // the comparison decides whether the differences can be printed.
    FSatz.Fenster1.Rechne();
    FSatz.Fenster2.Rechne();
    // The comparison runs after both windows. Its result is kept in FGerechnet, which Prepare and
    // Ergebnis consult later.
    FGerechnet = FSatz.Rechne();
    // The lambda captures this, so every lookup the engine makes reaches this object's Variable,
    // FSatz and FProgrammname.
    FEngine.SetDocumentVariables([this](const QString& name) { return Variable(name); });
    FEngine.SetTranslation([](const QString& german) { return Translator().Uebersetze(german); });
    FEngine.SetDateLocale(ReportDateLocale(Translator().SprachCode()));
}

TFileResult TWESReport::Prepare(const QString& programFolder) {
    // TemplateFile is relative, so it is joined to the given program folder. On failure the read
    // result is returned as it is, and no template or pictures are set.
    TTemplateResult read = ReadReportTemplate(QDir(programFolder).filePath(TemplateFile()));
    if (!read.Result.Ok()) {
        return read.Result;
    }
    FEngine.SetTemplate(std::move(read.Template));
    // Pictures are set only after the template has been loaded.
    FEngine.SetPicture(QStringLiteral("pFenster1"),
                       FensterBild(FSatz.Fenster1, FSatz.UWertManuell1));
    FEngine.SetPicture(QStringLiteral("pFenster2"),
                       FensterBild(FSatz.Fenster2, FSatz.UWertManuell2));
    // The memo stays visible only when the comparison failed.
    if (FGerechnet) {
        FEngine.HideMemo(QStringLiteral("MemoNichtBerechenbar"));
    }
    return TFileResult::Success();
}

QStringList TWESReport::LabelNames() {
    // QHash keys come in no fixed order.
    return Labels().keys();
}

std::optional<QVariant> TWESReport::Variable(const QString& name) const {
    // Labels take precedence over every other name, and their text is translated again at each
    // lookup.
    if (const auto label = Labels().constFind(name); label != Labels().cend()) {
        return QVariant(Translator().Uebersetze(*label));
    }
    if (name == u"Programmname") {
        return QVariant(FProgrammname);
    }
    // Only a window-numbered name that FensterVariable knows is returned here. An unknown one,
    // such as a split name that is not a window field, goes on to Ergebnis with its full, unsplit
    // name.
    if (const auto [basis, fenster] = FensterNummer(name); fenster != 0) {
        if (auto wert = FensterVariable(fenster, basis)) {
            return wert;
        }
    }
    return Ergebnis(name);
}

std::optional<QVariant> TWESReport::FensterVariable(int fenster, const QString& name) const {
    // Any number other than 1 selects the second window; Variable passes only 1 or 2.
    const TFassadenSatz& satz = fenster == 1 ? FSatz.Fenster1 : FSatz.Fenster2;
    const bool uManuell = fenster == 1 ? FSatz.UWertManuell1 : FSatz.UWertManuell2;
    const bool aManuell = fenster == 1 ? FSatz.FlaecheManuell1 : FSatz.FlaecheManuell2;
    // Frame and glass designations come from the first element only. Without elements, both are
    // empty strings.
    const TElement* erstes = satz.Elemente.Count() > 0 ? &satz.Elemente.GetItem(0) : nullptr;
    // The translated origin note is built on each call and printed only when the value was entered
    // by hand; otherwise the origin is an empty string.
    const QString manuell =
        QStringLiteral("(") + Translator().Uebersetze(QStringLiteral("Manuelle Eingabe")) + u')';
    if (name == u"UWert") {
        return QVariant(FSatz.UWertFenster(fenster));
    }
    if (name == u"Flaeche") {
        return QVariant(FSatz.FlaecheFenster(fenster));
    }
    if (name == u"Anzahl") {
        return QVariant(fenster == 1 ? FSatz.AnzahlFenster1 : FSatz.AnzahlFenster2);
    }
    if (name == u"UWertHerkunft") {
        return QVariant(uManuell ? manuell : QString());
    }
    if (name == u"FlaecheHerkunft") {
        return QVariant(aManuell ? manuell : QString());
    }
    if (name == u"Hoehe") {
        return QVariant(satz.Gesamthoehe);
    }
    if (name == u"Breite") {
        return QVariant(satz.Gesamtbreite);
    }
    if (name == u"Rahmen") {
        // The frame designation is the one of the top side.
        return QVariant(erstes != nullptr ? erstes->Rahmen.Bezeichnung[TSeite::Oben] : QString());
    }
    if (name == u"Glas") {
        return QVariant(erstes != nullptr ? erstes->Fuellung.Bezeichnung : QString());
    }
    if (name == u"Abstandhalter") {
        return QVariant(satz.DruckAbstand);
    }
    return std::nullopt;
}

std::optional<QVariant> TWESReport::Ergebnis(const QString& name) const {
    const TWESDatensatz& s = FSatz;
    // The heating-period inputs are returned whether or not the comparison succeeded.
    const QHash<QString, QVariant> eingaben = {
        {QStringLiteral("DauerHeizperiode"), QVariant(s.DauerHeizperiode)},
        {QStringLiteral("MittlereAussentemperatur"), QVariant(s.MittlereAussentemperatur)},
        {QStringLiteral("MittlereRaumlufttemperatur"), QVariant(s.MittlereRaumlufttemperatur)},
        {QStringLiteral("HeizwertLeichtesHeizoel"), QVariant(s.HeizwertLeichtesHeizoel)},
        {QStringLiteral("Waehrung"), QVariant(s.Waehrung)},
        {QStringLiteral("KostenProLiterHeizoel"), QVariant(s.KostenProLiterHeizoel)},
        {QStringLiteral("Wirkungsgrad"), QVariant(s.Wirkungsgrad)},
    };
    if (const auto eingabe = eingaben.constFind(name); eingabe != eingaben.cend()) {
        return *eingabe;
    }
    // The heat values come before the only division; the oil values after it.
    if (name == u"DifferenzWaermeverluste") {
        return QVariant(s.FDiffernzWaermeverluste);
    }
    if (name == u"DifferenzWaermebedarf") {
        return QVariant(s.FDifferenzWaermebedarf);
    }
    // The two heat differences above are printed unchanged; only these three oil differences
    // depend on FGerechnet.
    const QHash<QString, double> heizoel = {
        {QStringLiteral("DifferenzHeizoelBedarf"), s.FDifferenzHeizoelBedarf},
        {QStringLiteral("DifferenzHeizoelKosten"), s.FDiffernzHeizoelKosten},
        {QStringLiteral("DifferenzCO2"), s.FDifferenzCO2},
    };
    if (const auto ergebnis = heizoel.constFind(name); ergebnis != heizoel.cend()) {
        // After a division by zero no number may pass for a result of these inputs.
        return FGerechnet ? QVariant(*ergebnis) : QVariant(KeinWert);
    }
    // Any other name yields no value.
    return std::nullopt;
}

} // namespace vitrano
