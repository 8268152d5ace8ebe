/*
 * Maps form class names to factories that build each dialog with sample data, so that a screenshot
 * mode can render it. Forms() holds the registry and builds it once. ScreenshotFormNames lists its
 * names, and ScreenshotForm turns aliases into class names before it calls the matching factory. A
 * factory either returns a form that the main window already holds, leaving `owned` untouched, or
 * it creates a form parented to the main window and stores it in `owned`. Many factories keep a
 * function-local static record, so the address handed to the dialog stays valid after the factory
 * returns.
 */
#include "shell/ScreenshotForms.h"

#include "files/ComparisonFile.h"
#include "files/FileKind.h"
#include "l10n/FRStringResource.h"
#include "refdata/PsiTabellenLaden.h"
#include "refdata/Satzdaten.h"
#include "shell/TFRSprache.h"
#include "shell/TInfoBox.h"
#include "shell/Tfmain.h"
#include "ui/comparison/TFRWes.h"
#include "ui/editor/TFRSpaltenbr.h"
#include "ui/editor/TFRskalieren.h"
#include "ui/editor/TfrmEditor.h"
#include "ui/facade/TFAssbreite.h"
#include "ui/facade/TFassvertikal.h"
#include "ui/facade/TFRmeldungPSIpaneel.h"
#include "ui/facade/Tfasspsi.h"
#include "ui/rating/TFRAirLeakage.h"
#include "ui/rating/TFWERAssistent.h"
#include "ui/rating/TFWERatingTable.h"
#include "ui/rating/TFrEditSystemdata.h"
#include "ui/rating/TFrameWERDetails.h"
#include "ui/sidedialogs/TFRfarbe.h"
#include "ui/sidedialogs/TFRprePrintOptions.h"
#include "ui/sidedialogs/TFRtauwasserCalculator.h"
#include "ui/sidedialogs/TFrObjekt.h"
#include "ui/sidedialogs/TfrmDetails.h"
#include "ui/sidedialogs/TfrmElementInfo.h"
#include "ui/singlefield/TFRmeldungPSIeinsatzelement.h"
#include "ui/singlefield/Tfeinzel.h"
#include "ui/update/TFROnlineInfoDialog.h"
#include "ui/update/TProgramUpdatePanel.h"
#include "ui/window/TFRMeldungPSI.h"
#include "ui/window/TFRMeldungPSI2.h"
#include "ui/window/TFRMeldungSprossen.h"
#include "ui/window/TFRfensterPsi.h"
#include "ui/window/TFRfensterrahmen.h"
#include "ui/window/TFRfenstertyp.h"
#include "ui/window/TFRinfoPSI.h"
#include "ui/window/TFRsprossen.h"
#include "ui/window/TFRverschraubung.h"
#include "ui/window/TFassGlas.h"
#include "ui/window/TfrPsi.h"
#include "update/UpdateFeed.h"

#include <QCoreApplication>
#include <QLabel>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace vitrano {

namespace {

// A new window record as the window assistant starts it: one field.
TFassadenSatz NeuesFenster() {
    // Fenstertyp is assigned as a plain field rather than through SetFenstertyp, so the record's
    // single field comes only from the one Add call below.
    TFassadenSatz satz;
    satz.Fenstertyp = 1;
    satz.Elemente.Add();
    return satz;
}

// The window as the spacer step finds it: the first frame and the first glass of the tables.
TFassadenSatz FensterMitRahmenUndGlas() {
    // Loads the tables with false, where the facade samples below pass true. Satzdaten is read
    // only after this load.
    PsiTabellenLaden(false);
    TFassadenSatz satz = NeuesFenster();
    TElement& element = satz.Elemente.GetItem(0);
    // Frame entry 1 is taken as the first frame. If srahmen returns null, the sides keep their
    // default values and the record is still returned with its one field.
    if (const t_rahmen* rahmen = Satzdaten().srahmen(1)) {
        for (const TSeite seite : AlleSeiten) {
            element.Rahmen.Material[seite] = 1;
            element.Rahmen.UWerte[seite] = rahmen->uf;
            // Each side is labelled with the first name of the frame table's name list.
            // QStringList::value(0) yields an empty string when that list is empty.
            element.Rahmen.Bezeichnung[seite] = Satzdaten().Namen(TPsiTabelle::Rahmen).value(0);
        }
    }
    // Follows the same pattern for the glass: without glass entry 1, the filling stays at its
    // defaults.
    if (const t_glas* glas = Satzdaten().sglas(1)) {
        element.Fuellung.Bezeichnung = glas->nameglas;
        element.Fuellung.UWert = glas->ug;
        element.Fuellung.Material = 1;
    }
    return satz;
}

// The editor's sample when no project file is given: a new window of type 1, 1.23 m x 1.48 m,
// with wooden frames and double glazing.
void NeuesFensterFuerEditor(TFassadenSatz& satz) {
    // Resets the whole record first, so anything the caller's record held (for example
    // main.FDatei) is discarded.
    satz = TFassadenSatz();
    // Goes through SetFenstertyp, unlike NeuesFenster. The loop then fills whatever elements the
    // record has after that call.
    satz.SetFenstertyp(1);
    for (TElement& element : satz.Elemente) {
        for (TSeite seite : AlleSeiten) {
            element.Rahmen.Rahmenbreite[seite] = 0.1;
            element.Rahmen.UWerte[seite] = 1.3;
            element.Rahmen.PSIInnen[seite] = 0.06;
            element.Rahmen.Material[seite] = 1;
            element.Rahmen.Bezeichnung[seite] = QStringLiteral("Holz IV 68");
        }
        element.Fuellung.Bezeichnung = QStringLiteral("Zweifach-Isolierglas");
        element.Fuellung.UWert = 1.1;
        element.Fuellung.Material = 1;
    }
    satz.DruckRahmen = QStringLiteral("Holz IV 68");
    satz.DruckAbstand = QStringLiteral("Aluminium");
    satz.FensterPsiBasis = 0.06;
    satz.FensterGlasdickeAussen = 4;
    satz.FensterGlasdickeInnen = 4;
    // Sets width 1.23 and height 1.48 for type 1 again, after every field has its frame and
    // filling.
    satz.SetzeFensterlaengen(1.23, 1.48, 0.0, 1);
}

// A feed announcing a newer version with release notes, for the update screenshots.
QByteArray UpdateFeedBeispiel() {
    // The text is built as a QString and then converted with toUtf8, so the umlauts and accented
    // letters in the notes reach the feed reader as UTF-8 bytes.
    return QStringLiteral(
               "<rss><channel><item><description>Vitrano</description><version>9.0</version>"
               "<link>https://updates.example.org/update.zip</link>"
               "<infotexte deu=\"Neu in Version 9.0\" eng=\"New in version 9.0\" "
               "url=\"https://www.example.org/neu\">"
               "<t deu=\"Schnellere Bilder im Editor\" eng=\"Faster pictures in the editor\" "
               "url=\"https://www.example.org/bilder\"/>"
               "<t deu=\"Französische Oberfläche\" eng=\"French interface\"/>"
               "</infotexte></item></channel></rss>")
        .toUtf8();
}

// A rated window: the fixed light and the sash with their frames, the glass and the air leakage.
TFassadenSatz BewertetesFenster() {
    // Starts from the one-field window with the first frame and glass, which also loads the tables
    // with false.
    TFassadenSatz satz = FensterMitRahmenUndGlas();
    satz.WindowEnergyType = QStringLiteral("wer");
    // This is a copy, not a reference. It keeps the first field's frame and glass whatever
    // SetFenstertyp(8) does to Elemente, so they can be copied into every field afterwards.
    const TElement vorlage = satz.Elemente.GetItem(0);
    satz.SetFenstertyp(8);
    for (int i = 0; i < satz.Elemente.Count(); ++i) {
        TElement& element = satz.Elemente.GetItem(i);
        element.Rahmen = vorlage.Rahmen;
        element.Fuellung = vorlage.Fuellung;
        element.Fuellung.GWert = 63.0;
        TRahmen& rahmen = element.Rahmen;
        for (const TSeite seite : AlleSeiten) {
            rahmen.Rahmenbreite[seite] = 0.115;
            rahmen.DichtungsUberstand[seite] = 3.0;
            rahmen.PSIInnen[seite] = 0.04;
        }
        // Narrows one side of each field to 0.05, against 0.115 everywhere else: the right side of
        // field 0 and the left side of every other field.
        rahmen.Rahmenbreite[i == 0 ? TSeite::Rechts : TSeite::Links] = 0.05;
    }
    // The size is set only after all fields are filled, and with the type 8 just chosen.
    satz.SetzeFensterlaengen(1.23, 1.48, 0.0, 8);
    return satz;
}

// A facade of the component method, three fields wide and two high, with frames and results.
TFassadenSatz BeispielFassade() {
    // Loads the facade tables first, because the frame names below are read from Satzdaten.
    PsiTabellenLaden(true);
    TFassadenSatz satz;
    satz.Fassade = true;
    // Type 100 with 3 fields across and 2 down, which gives six fields (indices 0 to 5) for the
    // loop below to fill.
    satz.SetFassadenTyp(100, 3, 2, 6.0, 6.0);
    for (TElement& element : satz.Elemente) {
        for (const TSeite seite : AlleSeiten) {
            element.Rahmen.Rahmenbreite[seite] = 0.025;
            element.Rahmen.UWerte[seite] = 2.0;
            element.Rahmen.PSIInnen[seite] = 0.11;
            element.Rahmen.Material[seite] = 1;
            element.Rahmen.Bezeichnung[seite] = Satzdaten().Namen(TPsiTabelle::Rahmen).value(0);
        }
        // Every field gets spacer 1 in addition to the frame values set per side.
        element.Rahmen.Abstandshalter = 1;
        element.Fuellung.Bezeichnung = QStringLiteral("Zweifach-Isolierglas");
        element.Fuellung.UWert = 1.1;
        element.Fuellung.Material = 1;
    }
    // Index 4 relies on the six fields of the 3 x 2 grid. It marks exactly one field as a special
    // component.
    satz.Elemente.GetItem(4).Sonderbauteil = true;
    satz.DruckRahmen = QStringLiteral("Pfosten-Riegel 50 mm");
    satz.DruckGlas = QStringLiteral("Zweifach-Isolierglas");
    satz.DruckAbstand = QStringLiteral("Aluminium");
    satz.DruckPaneel = QStringLiteral("Paneel 24 mm");
    // Rechne runs only after all fields and print labels are set, so the returned facade already
    // carries results.
    satz.Rechne();
    return satz;
}

// The comparison's sample: an old window with double glazing of 1980 and the editor's sample
// window, three of each.
TWESDatensatz BeispielVergleich() {
    TWESDatensatz satz;
    // Both windows start from the editor sample. Afterwards only window 1's fillings get the 1980
    // name and U-value 2.8, so the two differ in the filling's name and U-value alone.
    NeuesFensterFuerEditor(satz.Fenster1);
    for (TElement& element : satz.Fenster1.Elemente) {
        element.Fuellung.Bezeichnung = QStringLiteral("Isolierglas 1980");
        element.Fuellung.UWert = 2.8;
    }
    NeuesFensterFuerEditor(satz.Fenster2);
    satz.AnzahlFenster1 = 3;
    satz.AnzahlFenster2 = 3;
    return satz;
}

// The comparison file named on the command line, if any.
std::optional<TWESDatensatz> VergleichAusArgumenten() {
    // mid(1) skips the program path. Each argument gets a fresh record, and the first argument
    // that is a comparison file and loads without error is returned.
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        TWESDatensatz satz;
        if (FileKindOf(argument) == TFileKind::Comparison &&
            LoadComparisonFile(argument, satz).Ok()) {
            return satz;
        }
    }
    // Returned when no argument matched or loaded, so the caller falls back to the built-in
    // sample.
    return std::nullopt;
}

// Factory for forms that need no sample data. The form is created with the main window as parent
// and stored in `owned`, and reassigning `owned` destroys any form it held before.
template <class TForm>
QWidget* MakeOwned(Tfmain& main, std::unique_ptr<QWidget>& owned) {
    owned = std::make_unique<TForm>(&main);
    return owned.get();
}

using TFormMaker = std::function<QWidget*(Tfmain& mainWindow, std::unique_ptr<QWidget>& owned)>;

// Built once, on the first call, as a function-local static. The entry order is the order
// ScreenshotFormNames reports, and the lookup takes the first entry whose name matches.
const std::vector<std::pair<QString, TFormMaker>>& Forms() {
    static const std::
        vector<std::pair<QString, TFormMaker>>
            forms =
                {
                    {QStringLiteral("Tfmain"),
                     [](Tfmain& main, std::unique_ptr<QWidget>&) { return &main; }},
                    {QStringLiteral("Tfmain.updates"),
                     [](Tfmain& main, std::unique_ptr<QWidget>&) -> QWidget* {
                         // Both update lines as they appear when the server has something newer.
                         main.ProgramUpdatePanel().FeedAuswerten(UpdateFeedBeispiel());
                         // FeedAuswerten fills the program panel from the sample feed. The panel
                         // and the file-update frame, which is looked up by object name, are then
                         // shown explicitly.
                         main.ProgramUpdatePanel().show();
                         main.findChild<QWidget*>(QStringLiteral("pnlDatUpdate"))->show();
                         return &main;
                     }},
                    {QStringLiteral("TFROnlineInfoDialog"),
                     [](Tfmain& main, std::unique_ptr<QWidget>& owned) {
                         // The dialog uses English exactly when the program panel would. It gets
                         // the notes of the same sample feed, whose parse result is dereferenced
                         // directly, so the sample must parse.
                         auto dialog = std::make_unique<TFROnlineInfoDialog>(&main);
                         dialog->FEnglishVerwenden = TProgramUpdatePanel::EnglishForInterface();
                         dialog->SetData(ReadUpdateFeed(UpdateFeedBeispiel())->Notes);
                         owned = std::move(dialog);
                         return owned.get();
                     }},
                    {QStringLiteral("TFRSprache"),
                     [](Tfmain& main, std::unique_ptr<QWidget>&) -> QWidget* {
                         // The language dialog belongs to the main window, so `owned` stays as it
                         // was.
                         return &main.Sprache();
                     }},
                    {QStringLiteral("TInfoBox"),
                     [](Tfmain& main, std::unique_ptr<QWidget>& owned) {
                         owned = std::make_unique<TInfoBox>(&main);
                         return owned.get();
                     }},
                    {QStringLiteral("TFRfensterPsi"),
                     [](Tfmain& main, std::unique_ptr<QWidget>& owned) {
                         // Static, so the address passed to SetDatensatz stays valid after return.
                         // It is built on the first call only, and later calls reuse it.
                         static TFassadenSatz satz = FensterMitRahmenUndGlas();
                         auto dialog = std::make_unique<TFRfensterPsi>(&main);
                         dialog->SetDatensatz(&satz);
                         owned = std::move(dialog);
                         return owned.get();
                     }},
                    {QStringLiteral("TFRMeldungPSI"), MakeOwned<TFRMeldungPSI>},
                    {QStringLiteral("TFRMeldungPSI2"), MakeOwned<TFRMeldungPSI2>},
                    {QStringLiteral("TFRinfoPSI"),
                     [](Tfmain& main, std::unique_ptr<QWidget>& owned) {
                         auto dialog = std::make_unique<TFRinfoPSI>(&main);
                         dialog->LadeBild(TFRinfoPSI::InfoDatei(false));
                         owned = std::move(dialog);
                         return owned.get();
                     }},
                    {QStringLiteral("TfrPsi"), MakeOwned<TfrPsi>},
                    {QStringLiteral("TFRfenstertyp"), MakeOwned<TFRfenstertyp>},
                    {QStringLiteral("TFRfensterrahmen"),
                     [](Tfmain& main, std::unique_ptr<QWidget>& owned) {
                         // A new window record, as the window assistant starts it.
                         static TFassadenSatz satz;
                         // Set again on every call. Other changes that an earlier dialog made to
                         // this static record remain.
                         satz.Fenstertyp = 1;
                         auto dialog = std::make_unique<TFRfensterrahmen>(&main);
                         dialog->SetDatensatz(&satz);
                         owned = std::move(dialog);
                         return owned.get();
                     }},
                    {QStringLiteral("TFRfensterrahmen.wer"),
                     [](Tfmain& main, std::unique_ptr<QWidget>& owned) {
                         // A new window of the energy rating, as its assistant starts it.
                         static TFassadenSatz satz;
                         satz.Fenstertyp = 1;
                         // Same as the entry above, plus the "wer" tag that BewertetesFenster also
                         // sets. This lambda has its own static record, separate from the one
                         // above.
                         satz.WindowEnergyType = QStringLiteral("wer");
                         auto dialog = std::make_unique<TFRfensterrahmen>(&main);
                         dialog->SetDatensatz(&satz);
                         owned = std::move(dialog);
                         return owned.get();
                     }},
                    {QStringLiteral("TfrmEditor"),
                     [](Tfmain& main, std::unique_ptr<QWidget>&) -> QWidget* {
                         // A project file named on the command line replaces this record before the
                         // show.
                         NeuesFensterFuerEditor(main.FDatei);
                         // The editor is the main window's own form and receives main.FDatei by
                         // address, so a file loaded into FDatei later shows through the same
                         // record.
                         main.Editor().SetDatensatz(&main.FDatei);
                         // A fixed size, so every run yields a picture of the same dimensions.
                         main.Editor().resize(1000, 680);
                         return &main.Editor();
                     }},
                    {QStringLiteral("TFRskalieren"),
                     [](Tfmain& main, std::unique_ptr<QWidget>& owned) {
                         // The first two fields of the top row, side by side.
                         static TFassadenSatz satz = BeispielFassade();
                         // Marks fields (1, 1) and (1, 2) of the 3 x 2 sample. Each entry has its
                         // own static facade, so these marks never reach the vertical entry, and
                         // setting them again on a later call changes nothing.
                         satz.GetElement(1, 1)->Checked = true;
                         satz.GetElement(1, 2)->Checked = true;
                         auto dialog = std::make_unique<TFRskalieren>(&main);
                         dialog->SetDatensatz(&satz);
                         owned = std::move(dialog);
                         return owned.get();
                     }},
                    {QStringLiteral("TFRskalieren.vertikal"),
                     [](Tfmain& main, std::unique_ptr<QWidget>& owned) {
                         // The two fields of the middle column, one above the other.
                         static TFassadenSatz satz = BeispielFassade();
                         // Marks (1, 2) and (2, 2) on a separate static copy of the sample facade.
                         satz.GetElement(1, 2)->Checked = true;
                         satz.GetElement(2, 2)->Checked = true;
                         auto dialog = std::make_unique<TFRskalieren>(&main);
                         dialog->SetDatensatz(&satz);
                         owned = std::move(dialog);
                         return owned.get();
                     }},
                    {QStringLiteral("TFRSpaltenbr"),
                     [](Tfmain& main, std::unique_ptr<QWidget>& owned) {
                         // The middle column marked, as the editor opens the dialog for it.
                         static TFassadenSatz satz = BeispielFassade();
                         satz.GetElement(1, 2)->Checked = true;
                         satz.GetElement(2, 2)->Checked = true;
                         auto dialog = std::make_unique<TFRSpaltenbr>(&main);
                         // The dialog's captions are replaced by the column-width texts from Msg,
                         // and column marking is switched on before the record is attached.
                         dialog->setWindowTitle(Msg(u"LspaltenBreite"));
                         dialog->Lalt->setText(Msg(u"LaltBreite"));
                         dialog->Lneu->setText(Msg(u"LneuBreite"));
                         dialog->SetMarkierModus(TMarkierModus::Spalte);
                         dialog->SetDatensatz(&satz);
                         owned = std::move(dialog);
                         return owned.get();
                     }},
                    {QStringLiteral("TFRsprossen"),
                     [](Tfmain& main, std::unique_ptr<QWidget>& owned) {
                         // Gets its own static window with the first frame and glass, independent
                         // of the TFRfensterPsi entry's record.
                         static TFassadenSatz satz = FensterMitRahmenUndGlas();
                         auto dialog = std::make_unique<TFRsprossen>(&main);
                         dialog->SetDatensatz(&satz);
                         owned = std::move(dialog);
                         return owned.get();
                     }},
                    {QStringLiteral("TFRMeldungSprossen"), MakeOwned<TFRMeldungSprossen>},
                    {QStringLiteral("TFRverschraubung"),
                     [](Tfmain& main, std::unique_ptr<QWidget>& owned) {
                         // A facade of the component method, as its assistant reaches this step.
                         static TFassadenSatz satz;
                         // A bare record with only type 100 and the facade flag set. The dialog is
                         // then put into its assistant-step state.
                         satz.Fenstertyp = 100;
                         satz.Fassade = true;
                         auto dialog = std::make_unique<TFRverschraubung>(&main);
                         dialog->SetDatensatz(&satz);
                         dialog->SetAssistentenSchritt(true);
                         owned = std::move(dialog);
                         return owned.get();
                     }},
                    {QStringLiteral("TFAssbreite"),
                     [](Tfmain& main, std::unique_ptr<QWidget>&) -> QWidget* {
                         // Presets the main window's own dialog with 6.0, 6.0, 5 and 2 before
                         // returning it, so `owned` stays untouched.
                         main.Fassbreite().Vorbelegen(6.0, 6.0, 5, 2);
                         return &main.Fassbreite();
                     }},
                    {QStringLiteral("TFassvertikal"),
                     [](Tfmain& main, std::unique_ptr<QWidget>&) -> QWidget* {
                         // The mullion step of a new component-method facade, on the catalogue's
                         // profiles (loaded after the main window's first show, which loads those
                         // of windows).
                         main.show();
                         PsiTabellenLaden(true);
                         static TFassadenSatz satz;
                         satz.Fassade = true;
                         // Five fields across and two down over 6.0 by 6.0, the same values as the
                         // TFAssbreite preset.
                         satz.SetFassadenTyp(100, 5, 2, 6.0, 6.0);
                         TFassvertikal& dialog = main.Fassvertikal();
                         dialog.Vorbereiten(satz, TFassvertikal::ArtPfosten, true);
                         return &dialog;
                     }},
                    {QStringLiteral("Tfasspsi"),
                     [](Tfmain& main, std::unique_ptr<QWidget>& owned) {
                         // The mullion spacers of a component-method facade, as its assistant
                         // reaches them, with the facade tables the assistant loads.
                         main.show();
                         PsiTabellenLaden(true);
                         // BeispielFassade loads the facade tables itself as well, so the first
                         // call loads them twice. Later calls reuse the static and run only the
                         // explicit load.
                         static TFassadenSatz satz = BeispielFassade();
                         auto dialog = std::make_unique<Tfasspsi>(&main);
                         // Called with 1 and true here, against 2 and false for the TJ entry
                         // below.
                         dialog->Vorbereiten(satz, 1, true);
                         owned = std::move(dialog);
                         return owned.get();
                     }},
                    {QStringLiteral("Tfasspsi.tj"),
                     [](Tfmain& main, std::unique_ptr<QWidget>& owned) {
                         // The transom joints of a psi (TJ) facade, changed from the editor.
                         static TFassadenSatz satz = [] {
                             // Copies the sample after its Rechne has run, then switches the type
                             // to 300 and sets the spacer print label, without calculating again.
                             TFassadenSatz tj = BeispielFassade();
                             tj.Fenstertyp = 300;
                             tj.DruckAbstand = QStringLiteral("Bezeichnung");
                             return tj;
                         }();
                         auto dialog = std::make_unique<Tfasspsi>(&main);
                         dialog->Vorbereiten(satz, 2, false);
                         owned = std::move(dialog);
                         return owned.get();
                     }},
                    {QStringLiteral("TFRmeldungPSIpaneel"), MakeOwned<TFRmeldungPSIpaneel>},
                    {QStringLiteral("TFWERAssistent"), MakeOwned<TFWERAssistent>},
                    {QStringLiteral("TFRAirLeakage"),
                     [](Tfmain& main, std::unique_ptr<QWidget>& owned) {
                         // A default record, edited by the air-leakage dialog in its
                         // assistant-step state.
                         static TFassadenSatz satz;
                         auto dialog = std::make_unique<TFRAirLeakage>(&main);
                         dialog->SetDatensatz(&satz);
                         dialog->SetAssistentenSchritt(true);
                         owned = std::move(dialog);
                         return owned.get();
                     }},
                    {QStringLiteral("TFWERatingTable"),
                     [](Tfmain& main, std::unique_ptr<QWidget>& owned) {
                         auto tabelle = std::make_unique<TFWERatingTable>(&main);
                         // The table has the main window as parent. Qt::Window makes it a
                         // top-level window, so it can be shown and grabbed on its own.
                         tabelle->setWindowFlag(Qt::Window);
                         tabelle->SetRatingIndex(-15);
                         owned = std::move(tabelle);
                         return owned.get();
                     }},
                    {QStringLiteral("TFrameWERDetails"),
                     [](Tfmain& main, std::unique_ptr<QWidget>& owned) {
                         // Calculated, as the editor shows a rated window.
                         static TFassadenSatz satz = [] {
                             // Rechne runs once inside the initializer, so the record already
                             // holds results when the details frame first receives it.
                             TFassadenSatz bewertet = BewertetesFenster();
                             bewertet.Rechne();
                             return bewertet;
                         }();
                         auto details = std::make_unique<TFrameWERDetails>(&main);
                         details->setWindowFlag(Qt::Window);
                         details->SetDatensatz(&satz);
                         owned = std::move(details);
                         return owned.get();
                     }},
                    {QStringLiteral("TFrEditSystemdata"), MakeOwned<TFrEditSystemdata>},
                    {QStringLiteral("TFassGlas"),
                     [](Tfmain& main, std::unique_ptr<QWidget>&) -> QWidget* {
                         static TFassadenSatz satz;
                         // SetFenstertyp(1) runs on every call, on the same static record.
                         satz.SetFenstertyp(1);
                         TGlasAuftrag auftrag;
                         auftrag.Modus = TGlasModus::Einzel;
                         auftrag.Assistent = true;
                         main.FassGlas().Vorbereiten(&satz, auftrag);
                         return &main.FassGlas();
                     }},
                    {QStringLiteral("TFRtauwasserCalculator"),
                     [](Tfmain& main, std::unique_ptr<QWidget>&) -> QWidget* {
                         // A low-e double glazing, and the first spacer of the tables whose glass
                         // edge has an fRsi with the first frame and that glass.
                         static TFassadenSatz satz = FensterMitRahmenUndGlas();
                         // Forces one field across and one down for the calculator.
                         satz.AnzahlHorizontal = 1;
                         satz.AnzahlVertikal = 1;
                         // Uses glass entry 4 when it exists. Otherwise the first glass set by
                         // FensterMitRahmenUndGlas stays.
                         if (const t_glas* glas = Satzdaten().sglas(4)) {
                             satz.Elemente.GetItem(0).Fuellung.Bezeichnung = glas->nameglas;
                             satz.Elemente.GetItem(0).Fuellung.UWert = glas->ug;
                         }
                         TFRtauwasserCalculator& rechner = main.TauwasserCalculator();
                         rechner.SetDatensatz(&satz);
                         // Tries spacers 1 to the table's count and stops at the first one for
                         // which TauwasserRechnenClick returns true. If none does, the last one
                         // tried stays set, and an empty spacer table skips the loop.
                         for (int abstand = 1; abstand <= Satzdaten().anzahlabstand(); ++abstand) {
                             satz.Elemente.GetItem(0).Rahmen.Abstandshalter = abstand;
                             satz.DruckAbstand = Satzdaten().sabstand(abstand)->nameabstand;
                             if (rechner.TauwasserRechnenClick()) {
                                 break;
                             }
                         }
                         return &rechner;
                     }},
                    {QStringLiteral("TfrmElementInfo"),
                     [](Tfmain& main, std::unique_ptr<QWidget>& owned) {
                         static TFassadenSatz satz = BeispielFassade();
                         auto info = std::make_unique<TfrmElementInfo>(&main);
                         // The element at (1, 2) is passed by address into the static facade, so
                         // it outlives this call.
                         info->SetElement(satz.GetElement(1, 2));
                         owned = std::move(info);
                         return owned.get();
                     }},
                    {QStringLiteral("TfrmDetails"),
                     [](Tfmain& main, std::unique_ptr<QWidget>& owned) {
                         static TFassadenSatz satz = BeispielFassade();
                         auto details = std::make_unique<TfrmDetails>(&main);
                         // The label text is set before the record is attached.
                         details->lblEinzel = QStringLiteral("fassade");
                         details->SetDatensatz(&satz);
                         owned = std::move(details);
                         return owned.get();
                     }},
                    {QStringLiteral("TFrObjekt"),
                     [](Tfmain& main, std::unique_ptr<QWidget>& owned) {
                         // Static, so the pointer given to SetObjektdaten stays valid. The last
                         // three members are value-initialised.
                         static TObjektdaten daten{QStringLiteral("Fensterbau Muster GmbH"),
                                                   QStringLiteral("A. Beispiel"),
                                                   QStringLiteral("Neubau Bürogebäude"),
                                                   QStringLiteral("Südfassade"),
                                                   QStringLiteral("2. OG"),
                                                   QStringLiteral("12"),
                                                   {},
                                                   {},
                                                   {}};
                         auto objekt = std::make_unique<TFrObjekt>(&main);
                         objekt->SetObjektdaten(&daten);
                         owned = std::move(objekt);
                         return owned.get();
                     }},
                    {QStringLiteral("TFRprePrintOptions"),
                     [](Tfmain& main, std::unique_ptr<QWidget>& owned) {
                         // The print-options dialog gets the calculated sample facade, with its
                         // print labels for frame, glass, spacer and panel.
                         static TFassadenSatz satz = BeispielFassade();
                         auto optionen = std::make_unique<TFRprePrintOptions>(&main);
                         optionen->SetDatensatz(&satz);
                         owned = std::move(optionen);
                         return owned.get();
                     }},
                    {QStringLiteral("TFRfarbe"), MakeOwned<TFRfarbe>},
                    {QStringLiteral("TFRWes"),
                     [](Tfmain& main, std::unique_ptr<QWidget>&) -> QWidget* {
                         // Initialised once, from a comparison file on the command line or else
                         // the sample. value_or evaluates BeispielVergleich even when a file was
                         // loaded.
                         static TWESDatensatz satz =
                             VergleichAusArgumenten().value_or(BeispielVergleich());
                         main.WESForm().SetDatensatz(&satz);
                         main.WESForm().resize(1000, 820);
                         return &main.WESForm();
                     }},
                    {QStringLiteral("Tfeinzel"),
                     [](Tfmain& main, std::unique_ptr<QWidget>&) -> QWidget* {
                         // Field 1, 1 of the sample facade, or of the project file named on the
                         // command line, which replaces the record before the form shows it.
                         main.FDatei = BeispielFassade();
                         main.Editor().SetDatensatz(&main.FDatei);
                         Tfeinzel& einzel = main.Editor().Einzel();
                         // Selects field 1, 1 before the single-field form is returned. The form
                         // belongs to the editor, so `owned` stays untouched.
                         einzel.SetFeld(1, 1);
                         return &einzel;
                     }},
                    {QStringLiteral("TFRmeldungPSIeinsatzelement"),
                     MakeOwned<TFRmeldungPSIeinsatzelement>},
                };
    return forms;
}

QString ClassNameFor(const QString& name) {
    // An empty name stands for the main window, and "info" and "language" are aliases. Any other
    // name passes through unchanged, so the class names themselves work too.
    if (name.isEmpty()) {
        return QStringLiteral("Tfmain");
    }
    if (name == u"info") {
        return QStringLiteral("TInfoBox");
    }
    if (name == u"language") {
        return QStringLiteral("TFRSprache");
    }
    return name;
}

} // namespace

// Lists the names in registry order, straight from Forms(). The aliases are not included.
QStringList ScreenshotFormNames() {
    QStringList names;
    for (const auto& form : Forms()) {
        names << form.first;
    }
    return names;
}

QWidget* ScreenshotForm(const QString& name, Tfmain& mainWindow, std::unique_ptr<QWidget>& owned) {
    // Aliases are resolved first, then names are compared exactly. For example, "language" becomes
    // TFRSprache, whose factory returns the main window's dialog and leaves `owned` as it was. An
    // unknown name leaves `owned` untouched and yields nullptr.
    const QString className = ClassNameFor(name);
    for (const auto& [formName, make] : Forms()) {
        if (formName == className) {
            return make(mainWindow, owned);
        }
    }
    return nullptr;
}

} // namespace vitrano
