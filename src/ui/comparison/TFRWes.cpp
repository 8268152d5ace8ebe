/*
 * Compares two windows by their heating energy: seven inputs for the heating period, two
 * TFrameFenster panels showing the windows, and five read-only result fields. SetDatensatz binds a
 * TWESDatensatz, fills the fields, calculates, and stores a serialised snapshot of the form. Every
 * action that calculates, saves, prints or closes first writes the fields back into the record
 * with FormularLesen. Geaendert compares a fresh snapshot against the stored one. Opening, saving,
 * editing and printing a single window are handed to optional FHooks callbacks; each action does
 * nothing without a record.
 */
#include "ui/comparison/TFRWes.h"

#include "core/Edition.h"
#include "core/GlobalSettings.h"
#include "core/WESDatensatz.h"
#include "files/ComparisonFile.h"
#include "files/FileKind.h"
#include "files/ProjectFile.h"
#include "files/XmlFile.h"
#include "l10n/FRStringResource.h"
#include "l10n/Language.h"
#include "ui/common/Caption.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FileDialogs.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/TitlePanel.h"
#include "ui/comparison/TFrameFenster.h"
#include "ui/comparison/WESPrint.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace vitrano {

namespace {

// The oil results show this dash when the calculation gives no oil values.
const QString KeinErgebnis = QStringLiteral("—");

// Result fields pass input as false. Every field is held between 80 and 110 pixels wide so the two
// grids line up.
TNumericEdit* Zahlenfeld(QWidget* parent, const char* name, int decimals, double minimum,
                         double maximum, bool input = true) {
    auto* feld = new TNumericEdit(parent);
    feld->setObjectName(QString::fromLatin1(name));
    feld->SetDecimals(decimals);
    feld->SetRange(minimum, maximum);
    feld->SetInput(input);
    feld->setMinimumWidth(80);
    feld->setMaximumWidth(110);
    return feld;
}

QLabel* Text(QWidget* parent, const char* name, const QString& text = QString()) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QPushButton* Knopf(QWidget* parent, const char* name, const QString& text) {
    auto* knopf = new QPushButton(text, parent);
    knopf->setObjectName(QString::fromLatin1(name));
    return knopf;
}

// What the field shows: a number typed but not yet confirmed (a button pressed by its
// accelerator leaves the focus in the field) counts as well.
double Gelesen(const TNumericEdit* feld) {
    // A valid text that parses wins over the stored value: if 20 was confirmed and 21,5 is typed
    // but not confirmed, the result is 21.5. Otherwise the last confirmed value is returned.
    if (feld->HasValidValue()) {
        if (const auto wert = feld->Parse(feld->text())) {
            return *wert;
        }
    }
    return feld->Value();
}

// The German text is translated before it is shown; the identifier is passed along with it.
void Warnung(const QString& identifier, const QString& deutsch, TMessageKind kind) {
    TDialogSeam::ShowMessage(identifier, Translator().Uebersetze(deutsch), kind);
}

} // namespace

TFRWes::TFRWes(QWidget* parent)
    : QDialog(parent)
    , edtDauerHeizperiode(Zahlenfeld(this, "edtDauerHeizperiode", 0, 0, 366))
    , edtAussentemperatur(Zahlenfeld(this, "edtAussentemperatur", 2, -60, 60))
    , edtRaumlufttemperatur(Zahlenfeld(this, "edtRaumlufttemperatur", 2, -60, 60))
    , edtHeizwert(Zahlenfeld(this, "edtHeizwert", 2, 0, 1000))
    , cbWaehrung(new QComboBox(this))
    , edtKosten(Zahlenfeld(this, "edtKosten", 2, 0, 1e6))
    , lblWaehrungKosten(Text(this, "lblWaehrungKosten"))
    , edtWirkungsgrad(Zahlenfeld(this, "edtWirkungsgrad", 2, 0, 100))
    , edtDiffWaermeverluste(Zahlenfeld(this, "edtDiffWaermeverluste", 2, 0, 1e12, false))
    , edtDiffWaermebedarf(Zahlenfeld(this, "edtDiffWaermebedarf", 2, 0, 1e12, false))
    , edtDiffHeizoelBedarf(Zahlenfeld(this, "edtDiffHeizoelBedarf", 2, 0, 1e12, false))
    , edtDiffCO2(Zahlenfeld(this, "edtDiffCO2", 1, 0, 1e12, false))
    , edtDiffHeizoelKosten(Zahlenfeld(this, "edtDiffHeizoelKosten", 2, 0, 1e12, false))
    , lblWaehrung(Text(this, "lblWaehrung"))
    , FrameFenster1(new TFrameFenster(1, this))
    , FrameFenster2(new TFrameFenster(2, this))
    , BRechnen(Knopf(this, "BRechnen", QStringLiteral("&Rechnen")))
    , BOeffnen(Knopf(this, "BOeffnen", QStringLiteral("Ö&ffnen")))
    , BSpeichern(Knopf(this, "BSpeichern", QStringLiteral("&Speichern")))
    , BSpeichernUnter(Knopf(this, "BSpeichernUnter", QStringLiteral("Speichern &unter ...")))
    , BDrucken(Knopf(this, "BDrucken", QStringLiteral("&Drucken")))
    , BZurueck(Knopf(this, "BZurueck", QStringLiteral("&Zurück"))) {
    setObjectName(QStringLiteral("FRWes"));
    // The window title and the German button and caption texts are replaced by UebersetzeForm at
    // the end of the constructor.
    setWindowTitle(QStringLiteral("Window energy saving"));
    cbWaehrung->setObjectName(QStringLiteral("cbWaehrung"));
    // The codes are saved; the texts are only shown.
    for (const QString& code :
         {QStringLiteral("EUR"), QStringLiteral("CHF"), QStringLiteral("GBP")}) {
        // The code is both the shown text and the item data; SetDatensatz finds the saved code
        // through findData, and FormularLesenIn saves the data.
        cbWaehrung->addItem(code, code);
    }
    FrameFenster1->setObjectName(QStringLiteral("FrameFenster1"));
    FrameFenster2->setObjectName(QStringLiteral("FrameFenster2"));

    auto* fenster = new QHBoxLayout;
    fenster->addWidget(FrameFenster1, 1);
    fenster->addWidget(FrameFenster2, 1);

    auto* werte = new QHBoxLayout;
    werte->addWidget(BuildEingaben(), 1);
    werte->addWidget(BuildErgebnis(), 1);

    // Enter anywhere in the form calculates.
    BRechnen->setDefault(true);
    auto* knoepfe = new QHBoxLayout;
    for (QPushButton* knopf : {BRechnen, BOeffnen, BSpeichern, BSpeichernUnter, BDrucken}) {
        knoepfe->addWidget(knopf);
    }
    knoepfe->addStretch(1);
    knoepfe->addWidget(BZurueck);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fenster, 1);
    layout->addLayout(werte);
    layout->addLayout(knoepfe);
    // The tab order follows the layout: the windows, the heating period, the results, the
    // buttons.
    QWidget* vorher = FrameFenster2->btnFensterDrucken;
    for (QWidget* naechstes : std::initializer_list<QWidget*>{
             edtDauerHeizperiode, edtAussentemperatur, edtRaumlufttemperatur, edtHeizwert,
             cbWaehrung, edtKosten, edtWirkungsgrad, edtDiffWaermeverluste, edtDiffWaermebedarf,
             edtDiffHeizoelBedarf, edtDiffCO2, edtDiffHeizoelKosten, BRechnen, BOeffnen, BSpeichern,
             BSpeichernUnter, BDrucken, BZurueck}) {
        setTabOrder(vorher, naechstes);
        vorher = naechstes;
    }
    // Handlers, the currency labels and translation come after the layout, because all three need
    // every widget to exist.
    ConnectHandlers();
    // Before any record is set, the unit labels show the first currency, EUR.
    WaehrungAnzeigen();
    UebersetzeForm(this);
}

QWidget* TFRWes::BuildEingaben() {
    auto* panel = new TTitlePanel(this);
    panel->setObjectName(QStringLiteral("pnlHeizperiode"));
    panel->SetTitle(QStringLiteral("Heizperiode"));
    auto* grid = new QGridLayout(panel->Content());
    int zeile = 0;
    // Captures zeile by reference, so each call fills the next grid row with caption, field and
    // optional unit.
    const auto feldZeile = [&](QWidget* feld, const QString& caption, const char* captionName,
                               QLabel* einheit) {
        QLabel* label = CaptionFor(feld, caption, QString::fromLatin1(captionName));
        label->setWordWrap(true);
        grid->addWidget(label, zeile, 0);
        grid->addWidget(feld, zeile, 1);
        if (einheit != nullptr) {
            grid->addWidget(einheit, zeile, 2);
        }
        ++zeile;
    };
    feldZeile(edtDauerHeizperiode, QStringLiteral("Dauer der &Heizperiode"), "lblDauerHeizperiode",
              Text(this, "lblTage", QStringLiteral("Tage")));
    feldZeile(edtAussentemperatur, QStringLiteral("Mittlere &Aussentemperatur in der Heizperiode"),
              "lblAussentemperatur", Text(this, "lblGradAussen", QStringLiteral("°C")));
    feldZeile(edtRaumlufttemperatur, QStringLiteral("Mittlere &Lufttemperatur in der Heizperiode"),
              "lblRaumlufttemperatur", Text(this, "lblGradInnen", QStringLiteral("°C")));
    feldZeile(edtHeizwert, QStringLiteral("Heiz&wert leichtes Heizöl"), "lblHeizwert",
              Text(this, "lblKWhProLiter", QStringLiteral("kWh/Ltr.")));
    // The currency row has no unit label, which is why feldZeile accepts null.
    feldZeile(cbWaehrung, QStringLiteral("W&ährung"), "lblWaehrungCaption", nullptr);
    // The currency label serves as the unit of the cost and is kept current by WaehrungAnzeigen.
    feldZeile(edtKosten, QStringLiteral("&Kosten pro Liter leichtes Heizöl"), "lblKosten",
              lblWaehrungKosten);
    feldZeile(edtWirkungsgrad, QStringLiteral("Wirkungs&grad der Heizungsanlage"),
              "lblWirkungsgrad", Text(this, "lblProzent", QStringLiteral("%")));
    // Spare width goes to the captions, and the stretch row after the last field keeps the rows at
    // the top.
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(zeile, 1);
    return panel;
}

QWidget* TFRWes::BuildErgebnis() {
    auto* panel = new TTitlePanel(this);
    panel->setObjectName(QStringLiteral("pnlErgebnis"));
    panel->SetTitle(QStringLiteral("Ergebnis pro Heizperiode"));
    auto* grid = new QGridLayout(panel->Content());
    int zeile = 0;
    const auto feldZeile = [&](TNumericEdit* feld, const QString& caption, const char* captionName,
                               QLabel* einheit) {
        QLabel* label = CaptionFor(feld, caption, QString::fromLatin1(captionName));
        label->setWordWrap(true);
        grid->addWidget(label, zeile, 0);
        grid->addWidget(feld, zeile, 1);
        // Unlike the input grid, every result row has a unit, so no null check is made.
        grid->addWidget(einheit, zeile, 2);
        ++zeile;
    };
    feldZeile(edtDiffWaermeverluste,
              QStringLiteral("Differenz der Wärmeverluste der beiden Fenstertypen"),
              "lblDiffWaermeverluste", Text(this, "lblWProK", QStringLiteral("W/K")));
    feldZeile(edtDiffWaermebedarf,
              QStringLiteral("Differenz des Heizwärmebedarfs der beiden Fenstertypen"),
              "lblDiffWaermebedarf", Text(this, "lblKWh", QStringLiteral("kWh")));
    feldZeile(
        edtDiffHeizoelBedarf,
        QStringLiteral("Differenz des Heizölbedarfs (leichtes Heizöl) der beiden Fenstertypen"),
        "lblDiffHeizoelBedarf", Text(this, "lblLiter", QStringLiteral("Ltr.")));
    feldZeile(edtDiffCO2,
              QStringLiteral(
                  "Differenz des CO2-Ausstoßes durch Heizöl-Verbrennung der beiden Fenstertypen"),
              "lblDiffCO2", Text(this, "lblKg", QStringLiteral("kg")));
    feldZeile(edtDiffHeizoelKosten, QStringLiteral("Differenz der Heizöl-Kosten"),
              "lblDiffHeizoelKosten", lblWaehrung);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(zeile, 1);
    return panel;
}

void TFRWes::ConnectHandlers() {
    connect(BRechnen, &QPushButton::clicked, this, [this] { BRechnenClick(); });
    connect(BOeffnen, &QPushButton::clicked, this, [this] { BOeffnenClick(); });
    connect(BSpeichern, &QPushButton::clicked, this, [this] { BSpeichernClick(); });
    connect(BSpeichernUnter, &QPushButton::clicked, this, [this] { BSpeichernUnterClick(); });
    connect(BDrucken, &QPushButton::clicked, this, [this] { BDruckenClick(); });
    // Zurück closes with the Back result through done, which writes the fields back first.
    connect(BZurueck, &QPushButton::clicked, this,
            [this] { done(static_cast<int>(TModalResult::Back)); });
    // A currency change only relabels the units; the record receives the new code on the next
    // FormularLesen.
    connect(cbWaehrung, &QComboBox::currentIndexChanged, this, [this] { WaehrungAnzeigen(); });
    for (int nummer : {1, 2}) {
        TFrameFenster* panel = Panel(nummer);
        connect(panel, &TFrameFenster::FensterAuswaehlenClick, this,
                [this, nummer] { FensterAuswaehlen(nummer); });
        connect(panel, &TFrameFenster::BildClick, this, [this, nummer] { BildClick(nummer); });
        connect(panel, &TFrameFenster::FensterDruckenClick, this,
                [this, nummer] { FensterDruckenClick(nummer); });
    }
}

TFassadenSatz& TFRWes::Fenster(int fenster) const {
    // Any number other than 1 selects the second window. FDatensatz must not be null.
    return fenster == 1 ? FDatensatz->Fenster1 : FDatensatz->Fenster2;
}

void TFRWes::SetDatensatz(TWESDatensatz* satz) {
    FDatensatz = satz;
    // With no record the snapshot is cleared, so Geaendert reports false.
    if (satz == nullptr) {
        FStand.clear();
        return;
    }
    edtDauerHeizperiode->SetValue(satz->DauerHeizperiode);
    edtAussentemperatur->SetValue(satz->MittlereAussentemperatur);
    edtRaumlufttemperatur->SetValue(satz->MittlereRaumlufttemperatur);
    edtHeizwert->SetValue(satz->HeizwertLeichtesHeizoel);
    const int waehrung = cbWaehrung->findData(satz->Waehrung);
    // An unknown or empty saved code falls back to the first entry.
    cbWaehrung->setCurrentIndex(waehrung >= 0 ? waehrung : 0);
    edtKosten->SetValue(satz->KostenProLiterHeizoel);
    edtWirkungsgrad->SetValue(satz->Wirkungsgrad);
    WaehrungAnzeigen();
    FensterZeigen(1);
    FensterZeigen(2);
    // Rechne's result tells ErgebnisAnzeigen whether the oil values may be shown.
    ErgebnisAnzeigen(satz->Rechne());
    // Taken from the fields, so that values the fields round or a calculated U-value do not
    // count as changes.
    StandMerken();
    // The form opens with the first input, not with a read-only window value.
    edtDauerHeizperiode->setFocus();
}

void TFRWes::FensterZeigen(int fenster) {
    const TWESDatensatz& s = *FDatensatz;
    // The manual flags are chosen per window number. They are applied only after the panel has its
    // window record.
    const bool uManuell = fenster == 1 ? s.UWertManuell1 : s.UWertManuell2;
    const bool aManuell = fenster == 1 ? s.FlaecheManuell1 : s.FlaecheManuell2;
    TFrameFenster* panel = Panel(fenster);
    // The boxes of the record shown before must not decide what this one shows.
    panel->SetUWertManuell(false, 0);
    panel->SetFlaecheManuell(false, 0);
    panel->SetAnzahl(fenster == 1 ? s.AnzahlFenster1 : s.AnzahlFenster2);
    panel->SetDatensatz(&Fenster(fenster));
    panel->SetAnzahl(fenster == 1 ? s.AnzahlFenster1 : s.AnzahlFenster2);
    panel->SetUWertManuell(uManuell, fenster == 1 ? s.UWert1 : s.UWert2);
    panel->SetFlaecheManuell(aManuell, fenster == 1 ? s.FLaeche1 : s.FLaeche2);
}

void TFRWes::WaehrungAnzeigen() {
    lblWaehrung->setText(cbWaehrung->currentText());
    lblWaehrungKosten->setText(cbWaehrung->currentText());
}

void TFRWes::ErgebnisAnzeigen(bool gerechnet) {
    const TWESDatensatz& s = *FDatensatz;
    // The heat-loss and heat-demand differences are always shown; only the three oil values depend
    // on gerechnet.
    edtDiffWaermeverluste->SetValue(s.FDiffernzWaermeverluste);
    edtDiffWaermebedarf->SetValue(s.FDifferenzWaermebedarf);
    if (!gerechnet) {
        // Efficiency or heating value 0: the oil values of earlier inputs would pass for these.
        for (TNumericEdit* feld : {edtDiffHeizoelBedarf, edtDiffCO2, edtDiffHeizoelKosten}) {
            feld->setText(KeinErgebnis);
        }
        return;
    }
    edtDiffHeizoelBedarf->SetValue(s.FDifferenzHeizoelBedarf);
    edtDiffCO2->SetValue(s.FDifferenzCO2);
    edtDiffHeizoelKosten->SetValue(s.FDiffernzHeizoelKosten);
}

void TFRWes::FormularLesen() {
    if (FDatensatz != nullptr) {
        FormularLesenIn(*FDatensatz);
    }
}

// Const, because it writes into the record passed in: the bound record in FormularLesen, a copy in
// Stand.
void TFRWes::FormularLesenIn(TWESDatensatz& s) const {
    // The duration is rounded to whole days: 212.6 becomes 213.
    s.DauerHeizperiode = static_cast<int>(std::lround(Gelesen(edtDauerHeizperiode)));
    s.MittlereAussentemperatur = Gelesen(edtAussentemperatur);
    s.MittlereRaumlufttemperatur = Gelesen(edtRaumlufttemperatur);
    s.HeizwertLeichtesHeizoel = Gelesen(edtHeizwert);
    s.Waehrung = cbWaehrung->currentData().toString();
    s.KostenProLiterHeizoel = Gelesen(edtKosten);
    s.Wirkungsgrad = Gelesen(edtWirkungsgrad);
    const auto panelLesen = [](const TFrameFenster* panel, bool& uManuell, double& u,
                               bool& aManuell, double& a, int& anzahl) {
        uManuell = panel->UWertManuell();
        u = Gelesen(panel->edtUWert);
        aManuell = panel->FlaecheManuell();
        a = Gelesen(panel->edtFlaeche);
        // At least one window is counted: 0 or a negative count becomes 1, and 2.4 becomes 2.
        anzahl = std::max(1, static_cast<int>(std::lround(Gelesen(panel->edtAnzahl))));
    };
    panelLesen(FrameFenster1, s.UWertManuell1, s.UWert1, s.FlaecheManuell1, s.FLaeche1,
               s.AnzahlFenster1);
    panelLesen(FrameFenster2, s.UWertManuell2, s.UWert2, s.FlaecheManuell2, s.FLaeche2,
               s.AnzahlFenster2);
}

// Works on a copy, so taking a snapshot never changes the bound record. The bytes are only
// compared, never written. FDatensatz must not be null.
QByteArray TFRWes::Stand() const {
    TWESDatensatz gelesen = *FDatensatz;
    FormularLesenIn(gelesen);
    TXmlFileOptions options;
    options.WithHeader = false;
    return FileSerializer(options).Serialize(gelesen);
}

bool TFRWes::Geaendert() const {
    // Any difference in the serialised fields, including the currency or the manual flags and
    // values, counts as a change.
    return FDatensatz != nullptr && Stand() != FStand;
}

void TFRWes::StandMerken() {
    if (FDatensatz == nullptr) {
        FStand.clear();
        return;
    }
    FStand = Stand();
}

bool TFRWes::FensterDatenFehlen(int fenster) const {
    const TFrameFenster* panel = Panel(fenster);
    const bool keinFenster = Fenster(fenster).AnzahlHorizontal == 0;
    // A window counts as missing when none is chosen, unless both its U-value and its area are
    // entered by hand. For example, with no window chosen and only the U-value manual, data is
    // missing.
    return keinFenster && (!panel->UWertManuell() || !panel->FlaecheManuell());
}

// With ohnePruefung, the missing-window warnings are skipped; this is used after one window
// changed, while the other may still be empty.
void TFRWes::BRechnenClick(bool ohnePruefung) {
    if (FDatensatz == nullptr) {
        return;
    }
    // The currency labels are refreshed even when a warning stops the calculation.
    WaehrungAnzeigen();
    if (!ohnePruefung) {
        if (FensterDatenFehlen(1)) {
            Warnung(QStringLiteral("strKeineDatenFenster1"),
                    QStringLiteral("Keine Daten für Fenster 1 gesetzt."), TMessageKind::Warning);
            return;
        }
        if (FensterDatenFehlen(2)) {
            Warnung(QStringLiteral("strKeineDatenFenster2"),
                    QStringLiteral("Keine Daten für Fenster 2 gesetzt."), TMessageKind::Warning);
            return;
        }
    }
    FormularLesen();
    ErgebnisAnzeigen(FDatensatz->Rechne());
}

// Returns true only when a file was loaded into the window; BildClick continues only then.
bool TFRWes::FensterAuswaehlen(int fenster) {
    if (FDatensatz == nullptr) {
        return false;
    }
    const TEditionData& edition = EditionData(GlobalSettings().Edition);
    const auto dialog =
        CreateOpenDialog(this, edition.WindowProjectFilter, edition.ProjectFileExtension);
    const QString datei = RunFileDialog(*dialog);
    if (datei.isEmpty()) {
        return false;
    }
    // Loading into a fresh record leaves the current window untouched if the file cannot be read.
    TFassadenSatz neu;
    if (const TFileResult gelesen = LoadProjectFile(datei, neu); !gelesen.Ok()) {
        // The window shown so far stays; the user learns why the file was not taken.
        TDialogSeam::ShowMessage(QStringLiteral("strDateiNichtGeoeffnet"),
                                 Msg(u"strDateiNichtGeoeffnet") + QStringLiteral("\n\n") + datei +
                                     QStringLiteral(": ") + gelesen.Error,
                                 TMessageKind::Error);
        return false;
    }
    // The values typed so far belong to the comparison, not to the file chosen.
    FormularLesen();
    Fenster(fenster) = std::move(neu);
    FensterZeigen(fenster);
    // Recalculates without the warnings, since the other window may not be chosen yet.
    BRechnenClick(true);
    return true;
}

void TFRWes::BildClick(int fenster) {
    if (FDatensatz == nullptr) {
        return;
    }
    // A panel without a picture first lets the user choose a window; cancelling or a failed load
    // ends here.
    if (!Panel(fenster)->HatBild() && !FensterAuswaehlen(fenster)) {
        return;
    }
    // Editing needs a chosen window and the editing hook.
    if (Fenster(fenster).AnzahlHorizontal == 0 || !FHooks.FensterBearbeiten) {
        return;
    }
    // The typed values are saved first because FensterZeigen reloads the panel from the record
    // after editing.
    FormularLesen();
    FHooks.FensterBearbeiten(Fenster(fenster), fenster);
    FensterZeigen(fenster);
    BRechnenClick(true);
}

void TFRWes::FensterDruckenClick(int fenster) {
    if (FDatensatz == nullptr) {
        return;
    }
    // Printing one window needs a chosen window; without the hook, nothing happens.
    if (Fenster(fenster).AnzahlHorizontal == 0) {
        Warnung(QStringLiteral("strFensterAuswaehlen"),
                QStringLiteral("Bitte vorher ein Fenster auswählen."), TMessageKind::Error);
        return;
    }
    if (FHooks.FensterDrucken) {
        FHooks.FensterDrucken(Fenster(fenster), fenster);
    }
}

void TFRWes::BOeffnenClick() {
    if (!FHooks.Oeffnen) {
        return;
    }
    // A null record from the hook keeps the current one.
    if (TWESDatensatz* geladen = FHooks.Oeffnen()) {
        SetDatensatz(geladen);
    }
}

void TFRWes::BSpeichernClick() {
    // Reads the fields even without a hook; FormularLesen itself ignores a missing record.
    FormularLesen();
    if (FHooks.Speichern) {
        FHooks.Speichern();
    }
}

void TFRWes::BSpeichernUnterClick() {
    if (FDatensatz == nullptr) {
        return;
    }
    const TEdition edition = GlobalSettings().Edition;
    const auto dialog = CreateSaveDialog(this, SaveFilter(edition, TSaveFileKind::Comparison),
                                         SaveFileExtension(edition, TSaveFileKind::Comparison));
    const QString gewaehlt = RunFileDialog(*dialog);
    if (gewaehlt.isEmpty()) {
        return;
    }
    // Only an ".xwes" name reads back as a comparison.
    const QString datei = NameReadingBackAs(gewaehlt, TFileKind::Comparison,
                                            SaveFileExtension(edition, TSaveFileKind::Comparison));
    FormularLesen();
    // On failure the snapshot stays as it was, so the form still counts as changed.
    if (const TFileResult geschrieben = SaveComparisonFile(datei, *FDatensatz); !geschrieben.Ok()) {
        TDialogSeam::ShowMessage(QStringLiteral("strSpeichernFehlgeschlagen"),
                                 Msg(u"strSpeichernFehlgeschlagen") + QStringLiteral("\n\n") +
                                     datei + QStringLiteral(": ") + geschrieben.Error,
                                 TMessageKind::Error);
        return;
    }
    // The snapshot is renewed only after a successful write, and the hook then gets the final file
    // name.
    StandMerken();
    if (FHooks.Gespeichert) {
        FHooks.Gespeichert(datei);
    }
}

void TFRWes::BDruckenClick() {
    if (FDatensatz == nullptr) {
        return;
    }
    FormularLesen();
    // The report's return value tells whether the oil values were calculated.
    const bool gerechnet = ZeigeVergleichsbericht(this, *FDatensatz);
    // Printing recalculated both windows and the comparison.
    FensterZeigen(1);
    FensterZeigen(2);
    ErgebnisAnzeigen(gerechnet);
}

void TFRWes::done(int result) {
    // What was typed belongs to the comparison, also when the form is left without "Rechnen".
    if (FDatensatz != nullptr) {
        FormularLesen();
        // QDialog's accept and reject also end in done, so closing by any of these paths keeps the
        // typed values and recalculates.
        FDatensatz->Rechne();
    }
    QDialog::done(result);
}

} // namespace vitrano
