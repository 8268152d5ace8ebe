// The editor's commands and its undo history.

#include "core/FassadenSatz.h"
#include "core/GlobalSettings.h"
#include "core/PictureColours.h"
#include "l10n/FRStringResource.h"
#include "refdata/Satzdaten.h"
#include "reports/EditorResults.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/StringGrid.h"
#include "ui/editor/EditorCanvas.h"
#include "ui/editor/PlacedElements.h"
#include "ui/editor/TfrmEditor.h"
#include "ui/window/TFRfensterPsi.h"
#include "ui/window/TFRfensterrahmen.h"
#include "ui/window/TFassGlas.h"
#include "ui/window/TfrPsi.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidgetItem>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <vector>

namespace vitrano {

namespace {

using C = TEditorCommand;

} // namespace

// Undo and redo --------------------------------------------------------------------------------

void TfrmEditor::WriteUndoFile() {
    // The redo stack is parked rather than thrown away, so that DiscardUndoSnapshot or
    // RestoreUndoSnapshot can give it back when the command is cancelled. The live redo stack is
    // then set to a fresh empty stack, and a copy of the current record goes onto the undo stack.
    FRedoVorSchnappschuss = std::move(FRedoStack);
    FRedoStack = TFAssadenStack();
    FUndoStack.Push(*FDatensatz);
    // The undo and redo actions follow the new stack counts.
    ApplyCommandStates();
}

bool TfrmEditor::LoadUndoFile() {
    // For undo, the newest undo copy becomes the record and the current record goes onto the redo
    // stack. Redo is the same with the two stacks swapped.
    return TakeFromHistory(FUndoStack, FRedoStack);
}

bool TfrmEditor::LoadRedoFile() {
    return TakeFromHistory(FRedoStack, FUndoStack);
}

// Undo and redo alike: the newest copy of one stack becomes the record, and the record goes
// onto the other stack.
bool TfrmEditor::TakeFromHistory(TFAssadenStack& from, TFAssadenStack& to) {
    // With no record or an empty source stack, nothing changes and the caller gets false.
    if (FDatensatz == nullptr || from.Count() == 0) {
        return false;
    }
    std::unique_ptr<TFassadenSatz> kopie = from.Pop();
    to.Push(*FDatensatz);
    // After a step through the history, any parked redo stack no longer fits the record, so a
    // later discard cannot bring it back.
    FRedoVorSchnappschuss.reset();
    *FDatensatz = std::move(*kopie);
    // The record's contents were replaced in place, so the view takes it up again before results,
    // command states and zoom follow. The fit to the window is needed because the restored record
    // may have other dimensions.
    TakeRecordAgain();
    BrechnenstatusClick();
    ApplyCommandStates();
    FCanvas->FitToWindow();
    return true;
}

// Called when a dialog is cancelled after WriteUndoFile. It drops the copy that WriteUndoFile
// pushed and gives back the parked redo stack, but it leaves the record itself as it is. It relies
// on no other copy having been pushed in between, or it pops that one instead.
void TfrmEditor::DiscardUndoSnapshot() {
    if (FUndoStack.Count() > 0) {
        FUndoStack.Pop();
    }
    if (FRedoVorSchnappschuss) {
        FRedoStack = std::move(*FRedoVorSchnappschuss);
        FRedoVorSchnappschuss.reset();
    }
    ApplyCommandStates();
}

// Empties both stacks and the parked redo stack, so neither undo nor redo is available afterwards.
void TfrmEditor::ClearUndo() {
    FUndoStack.Clear();
    FRedoStack.Clear();
    FRedoVorSchnappschuss.reset();
    ApplyCommandStates();
}

// Tells the owner of a change through the optional hook; with no hook set, nothing happens.
void TfrmEditor::Changed() {
    if (FHooks.Geaendert) {
        FHooks.Geaendert();
    }
}

// Commands -------------------------------------------------------------------------------------

void TfrmEditor::RunCommand(TEditorCommand command) {
    // Without a record, every command is ignored, including save and close.
    if (FDatensatz == nullptr) {
        return;
    }
    // These counts taken before the command serve two purposes afterwards. They show whether the
    // command took a copy or stepped through history, and they let the chained copies be folded
    // into one.
    const int undoVorher = FUndoStack.Count();
    const int redoVorher = FRedoStack.Count();
    // Set by commands that change the record without taking an undo copy, so the owner still hears
    // of the change.
    bool aendertOhneKopie = false;
    try {
        switch (command) {
        case C::Oeffnen:
            OeffnenClick();
            break;
        case C::Speichern:
            if (FHooks.Speichern) {
                FHooks.Speichern();
            }
            break;
        case C::SpeichernUnter:
            if (FHooks.SpeichernUnter) {
                FHooks.SpeichernUnter();
            }
            break;
        case C::Hilfe:
            if (FHooks.Hilfe) {
                FHooks.Hilfe();
            }
            break;
        case C::Zurueck:
            close();
            break;
        case C::Rueckgaengig:
            LoadUndoFile();
            break;
        case C::Wiederholen:
            LoadRedoFile();
            break;
        case C::ElementBearbeiten:
            ElementBearbeitenClick();
            break;
        case C::EinsatzelementHinzufuegen:
            EinsatzelementHinzufuegenClick();
            break;
        case C::EinsatzelementEntfernen:
            EinsatzelementEntfernenClick();
            break;
        case C::MarkierteFuellungen:
            MarkierteFuellungenClick();
            break;
        case C::AlleFuellungen:
            AlleFuellungenClick();
            break;
        case C::MarkierteAbstandhalter:
            MarkierteAbstandhalterClick();
            break;
        case C::AlleAbstandhalter:
            AlleAbstandhalterClick();
            break;
        case C::MarkierteRahmen:
        case C::AlleRahmen:
            // Both frame commands act on the whole window and do nothing for a facade record.
            if (!FDatensatz->Fassade) {
                ChangeWindowFrames();
            }
            break;
        case C::SprossenEntfernen:
            SprossenEntfernenClick();
            break;
        case C::MasseUebernehmen:
            MasseUebernehmenClick();
            // This command takes no undo copy, so the change is reported through the flag alone.
            aendertOhneKopie = true;
            break;
        case C::WerteZeigen:
            WerteZeigenClick();
            break;
        case C::Tauwasser:
            TauwasserClick();
            break;
        case C::Objektdaten:
            ObjektdatenClick();
            break;
        case C::Uebersicht:
            UebersichtClick();
            break;
        case C::Farben:
            FarbenClick();
            break;
        case C::SprossenEinfuegen:
            SprossenEinfuegenClick();
            break;
        case C::Verschraubung:
            VerschraubungClick();
            break;
        case C::AirLeakage:
            // True only when the air leakage dialog was confirmed.
            aendertOhneKopie = AirLeakageClick();
            break;
        case C::Drucken:
            DruckenClick();
            break;
        case C::AllePfosten:
            AlleProfileClick(true);
            break;
        case C::AlleRiegel:
            AlleProfileClick(false);
            break;
        case C::Vereinigen:
            VereinigenClick();
            break;
        case C::Verschieben:
            VerschiebenClick();
            break;
        case C::ZeilenhoeheAendern:
            GroesseAendernClick(TMarkierModus::Zeile);
            break;
        case C::SpaltenbreiteAendern:
            GroesseAendernClick(TMarkierModus::Spalte);
            break;
        // Count is the number of commands, not a command, so it does nothing.
        case C::Count:
            break;
        }
    } catch (const std::exception&) {
        // A throwing command does not escape: the history is folded, the view refreshed and the
        // owner told of a change.
        AfterFailure(undoVorher);
        return;
    }
    // Example: with 3 undo copies before, a glass change pushes a fourth and its spacer step a
    // fifth. Folding pops back to 4, so one undo returns to the state before the glass change.
    EineKopieJeBefehl(undoVorher);
    // Undo and redo themselves change both counts, so they report a change too. A cancelled dialog
    // pushes and then pops, so it leaves the counts equal and reports nothing.
    if (aendertOhneKopie || FUndoStack.Count() != undoVorher || FRedoStack.Count() != redoVorher) {
        Changed();
    }
}

// A command and the dialogs it chains (a glass change and its spacer step) are one user action:
// one undo brings back the state before it, so only the first copy the command took stays.
void TfrmEditor::EineKopieJeBefehl(int undoVorher) {
    // Zero or one new copy needs no folding.
    if (FUndoStack.Count() <= undoVorher + 1) {
        return;
    }
    // Pops from the top, so the copy that survives is the oldest one the command took, i.e. the
    // state before it.
    while (FUndoStack.Count() > undoVorher + 1) {
        FUndoStack.Pop();
    }
    ApplyCommandStates();
}

void TfrmEditor::AfterFailure(int undoVorher) {
    // One undo brings back the state before the command, whatever it had written.
    EineKopieJeBefehl(undoVorher);
    // The parked redo stack is dropped rather than given back.
    FRedoVorSchnappschuss.reset();
    try {
        RefreshPictures();
        BrechnenstatusClick();
    } catch (const std::exception&) {
        // The view stays as it was; the record and its undo copy are what matters.
    }
    ApplyCommandStates();
    // A change is reported after every failure, because the record may have been partly written.
    Changed();
}

// Without an open hook, the command does nothing and the view is left as it is.
void TfrmEditor::OeffnenClick() {
    if (!FHooks.Oeffnen) {
        return;
    }
    FHooks.Oeffnen();
    // The owner replaced the record in place (or kept it when the user cancelled). The record
    // may be of the other kind, so the whole view is set up again, results and empty undo
    // history included.
    ConfigureView();
}

void TfrmEditor::EinsatzelementEntfernenClick() {
    TElement* element = EinzigesMarkiertes();
    // With no single marked field, the command ends without a copy or a dialog.
    if (element == nullptr) {
        return;
    }
    if (!element->Sonderbauteil) {
        // Nothing to remove; no copy lingers for a change that did not happen.
        return;
    }
    // The copy is taken only once it is clear the field holds a special component.
    WriteUndoFile();
    // Cancelling the glass dialog keeps the special component, but the psi dialog below still
    // runs.
    if (FFassGlas.Zeige(*FDatensatz, TGlasAuftrag{}) == TModalResult::OK) {
        const TGlasWahl wahl = FFassGlas.Wahl();
        element->Sonderbauteil = false;
        element->SonderOeffnung.clear();
        element->Fuellung.Bezeichnung =
            wahl.Manuell ? wahl.Bezeichnung + QStringLiteral(" (man)") : wahl.Bezeichnung;
        if (!wahl.Manuell) {
            element->Panele = false;
        }
        element->Fuellung.Material = wahl.Nummer;
        element->Fuellung.UWert = wahl.Ug;
        RefreshPictures();
    }
    // The value from the psi dialog goes to the inner psi of every side in AlleSeiten of this one
    // field.
    TfrPsi psi(this);
    if (TDialogSeam::ExecModal(psi) == TModalResult::OK) {
        const double wert = psi.NEpsi->Value();
        for (TSeite seite : AlleSeiten) {
            element->Rahmen.PSIInnen[seite] = wert;
        }
    }
    BrechnenstatusClick();
}

void TfrmEditor::MarkierteFuellungenClick() {
    // Outside the facade view the single window's glass is changed instead, with no need for
    // marks.
    if (!IsFacadeView(*FDatensatz)) {
        ChangeWindowGlass();
        RefreshPictures();
        return;
    }
    if (!MindestensEinesMarkiert()) {
        return;
    }
    TFassadenSatz& satz = *FDatensatz;
    WriteUndoFile();
    if (FFassGlas.Zeige(satz, TGlasAuftrag{}) == TModalResult::OK) {
        const TGlasWahl wahl = FFassGlas.Wahl();
        const bool manuell = wahl.Manuell;
        const QString& name = wahl.Bezeichnung;
        const double ug = wahl.Ug;
        const double g = wahl.GWert;
        const int nummer = wahl.Nummer;
        for (TElement* element : PlatzierteElemente(satz)) {
            if (!element->Checked) {
                continue;
            }
            // A special component takes the new glass in its special infill instead of its regular
            // one.
            TGlas& glas = element->Sonderbauteil ? element->SonderFuellung : element->Fuellung;
            glas.Bezeichnung = name;
            glas.UWert = ug;
            glas.GWert = g;
            glas.Material = nummer;
            // All four drawing flags are cleared and then at most one is set. A manual glass sets
            // ManuellZeichnen, a glass other than the record's standard material sets
            // ElementZeichnen, and the standard glass sets none.
            element->ManuellZeichnen = false;
            element->ZeileZeichnen = false;
            element->SpalteZeichnen = false;
            element->ElementZeichnen = false;
            if (manuell) {
                element->Fuellung.Bezeichnung = name + QStringLiteral(" (man)");
                element->ManuellZeichnen = true;
                if (satz.Fenstertyp == 100) {
                    for (TSeite seite : AlleSeiten) {
                        element->Rahmen.PSIInnen[seite] = 0.2;
                    }
                }
            } else if (nummer != satz.StandardMaterial) {
                element->ElementZeichnen = true;
            }
        }
        // The panel notice is shown once after the loop, not once per field.
        if (manuell && satz.Fenstertyp == 100) {
            PaneelHinweis();
        }
        // The psi values are worked out again from the tables for the new glass U-values.
        AllePsiWerteAktualisieren();
        BrechnenstatusClick();
    } else {
        // On cancel only the copy is dropped; no field has been changed yet.
        DiscardUndoSnapshot();
    }
    // Marks are cleared in both outcomes.
    uncheckAll();
    RefreshPictures();
}

void TfrmEditor::AlleFuellungenClick() {
    if (!IsFacadeView(*FDatensatz)) {
        ChangeWindowGlass();
        RefreshPictures();
        return;
    }
    WriteUndoFile();
    // The setting is switched on before the dialog opens. It stays on after a confirmed change and
    // is switched off only on cancel.
    GlobalSettings().GlassSetsStandardMaterial = true;
    TGlasAuftrag auftrag;
    auftrag.Modus = TGlasModus::Alle;
    if (FFassGlas.Zeige(*FDatensatz, auftrag) == TModalResult::OK) {
        if (FFassGlas.Wahl().Manuell && FDatensatz->Fenstertyp == 100) {
            PaneelHinweis();
        }
        AllePsiWerteAktualisieren();
        BrechnenstatusClick();
    } else {
        DiscardUndoSnapshot();
        GlobalSettings().GlassSetsStandardMaterial = false;
    }
    uncheckAll();
    RefreshPictures();
}

void TfrmEditor::MarkierteAbstandhalterClick() {
    if (!IsFacadeView(*FDatensatz)) {
        ChangeWindowSpacer();
        return;
    }
    if (!MindestensEinesMarkiert()) {
        return;
    }
    // The facade spacer change gets 3 here for marked fields and 4 in AlleAbstandhalterClick for
    // all fields.
    FassadenAbstandhalterAendern(3);
}

void TfrmEditor::AlleAbstandhalterClick() {
    if (!IsFacadeView(*FDatensatz)) {
        ChangeWindowSpacer();
    } else {
        FassadenAbstandhalterAendern(4);
    }
}

void TfrmEditor::SprossenEntfernenClick() {
    // Takes a copy without asking and clears the bars of every element, marked or not.
    WriteUndoFile();
    for (TElement& element : FDatensatz->Elemente) {
        element.Sprossenaufteilung = 0;
        element.Sprossentyp = 0;
        element.SprossenPSI = 0.0;
    }
    BrechnenstatusClick();
    uncheckAll();
    RefreshPictures();
}

void TfrmEditor::MasseUebernehmenClick() {
    TFassadenSatz& satz = *FDatensatz;
    // A facade record is left as it is. Window lengths come from the three length edits, and no
    // undo copy is taken.
    if (satz.Fassade) {
        return;
    }
    satz.SetzeFensterlaengen(NEa->Value(), NEb->Value(), NEc->Value(), satz.Fenstertyp);
    // The zoom is set to 100 percent before the canvas is fitted to the window.
    FCanvas->SetZoomProzent(100);
    BrechnenstatusClick();
    RefreshPictures();
    FCanvas->FitToWindow();
}

void TfrmEditor::ChangeWindowFrames() {
    WriteUndoFile();
    if (FFensterrahmen.RahmenAendern(*FDatensatz, NEa->Value(), NEb->Value(), NEc->Value()) ==
        TModalResult::OK) {
        // A confirmed frame change leads on to the spacer step, which takes its own copy;
        // RunCommand folds the two into one. Cancelling the spacer step drops only its own copy,
        // so the frame change stays.
        ChangeWindowSpacer();
    } else {
        DiscardUndoSnapshot();
    }
    uncheckAll();
    BrechnenstatusClick();
    UpdateFrameColour();
    RefreshPictures();
}

void TfrmEditor::ChangeWindowGlass() {
    WriteUndoFile();
    TGlasAuftrag auftrag;
    auftrag.Modus = TGlasModus::Einzel;
    if (FFassGlas.Zeige(*FDatensatz, auftrag) == TModalResult::OK) {
        // After a confirmed glass change, the bar psi range is checked against the new Ug before
        // the spacer step.
        SprossenBereichPruefen();
        ChangeWindowSpacer();
    } else {
        DiscardUndoSnapshot();
    }
    uncheckAll();
    BrechnenstatusClick();
}

void TfrmEditor::ChangeWindowSpacer() {
    WriteUndoFile();
    if (FFensterPsi.AbstandhalterAendern(*FDatensatz) != TModalResult::OK) {
        DiscardUndoSnapshot();
    }
    uncheckAll();
    BrechnenstatusClick();
}

void TfrmEditor::AllePsiWerteAktualisieren() {
    // No refresh happens without a record or for window types of 200 and above.
    if (FDatensatz == nullptr || FDatensatz->Fenstertyp >= 200) {
        return;
    }
    TFassadenSatz& satz = *FDatensatz;
    const t_satzdaten& tabellen = Satzdaten();
    try {
        for (TElement* element : PlatzierteElemente(satz)) {
            const int abstand = element->Rahmen.Abstandshalter;
            // The spacer number is a 1-based index into the tables. A value of 0, a negative one
            // or one past anzahlabstand leaves that field's psi values as they were.
            if (abstand <= 0 || abstand > tabellen.anzahlabstand()) {
                continue;
            }
            // Each side's inner psi comes from the table for that side's frame material and
            // U-value, the spacer and the U-value of the regular infill.
            for (TSeite seite : AlleSeiten) {
                element->Rahmen.PSIInnen[seite] =
                    tabellen.PsiRahmenGlas(element->Rahmen.Material[seite], abstand,
                                           element->Rahmen.UWerte[seite], element->Fuellung.UWert);
            }
        }
    } catch (const std::exception&) {
        // The first failure ends the refresh; the values written before stay.
    }
}

} // namespace vitrano
