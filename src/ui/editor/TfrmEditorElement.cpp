// The editor's commands on one field: the single-field form and windows inserted into facade
// fields.

#include "core/FassadenSatz.h"
#include "ui/common/DialogSeam.h"
#include "ui/editor/EditorCanvas.h"
#include "ui/editor/TfrmEditor.h"
#include "ui/facade/TFRmeldungPSIpaneel.h"
#include "ui/facade/TFassvertikal.h"
#include "ui/singlefield/Tfeinzel.h"

namespace vitrano {

namespace {

// One side of one field in the facade profile dialog.
TSeitenEditor ProfilDialogFuerEineSeite(TFassvertikal& dialog) {
    return
        [&dialog](TFassadenSatz& satz, TElement& element, int randposition, int zeile, int spalte) {
            return dialog.SeiteAendern(satz, element, randposition, zeile, spalte);
        };
}

} // namespace

Tfeinzel& TfrmEditor::Einzel() {
    if (FEinzel == nullptr) {
        FEinzel = new Tfeinzel(FFassGlas, FFensterrahmen, FFensterPsi, this);
        FEinzel->PaneelHinweis = [this] {
            TFRmeldungPSIpaneel hinweis(this);
            TDialogSeam::ExecModal(hinweis);
        };
    }
    FEinzel->FensterKette = FHooks.FensterKette;
    FEinzel->SeiteBearbeiten =
        FFassvertikal != nullptr ? ProfilDialogFuerEineSeite(*FFassvertikal) : TSeitenEditor();
    FEinzel->SetDatensatz(FDatensatz);
    return *FEinzel;
}

void TfrmEditor::ElementBearbeitenClick() {
    const TElement* element = EinzigesMarkiertes();
    if (element == nullptr) {
        return;
    }
    WriteUndoFile();
    Tfeinzel& einzel = Einzel();
    einzel.SetFeld(element->FZeile + 1, element->FSpalte + 1);
    if (TDialogSeam::ExecModal(einzel) == TModalResult::OK) {
        FDatensatz->Rechne();
        uncheckAll();
        BrechnenstatusClick();
        if (einzel.FGeaendert) {
            RefreshPictures();
        }
        return;
    }
    // The frame, infill and window editors of the form write into the record at once;
    // cancelling the form takes all of it back.
    RestoreUndoSnapshot();
}

void TfrmEditor::EinsatzelementHinzufuegenClick() {
    const TElement* element = EinzigesMarkiertes();
    if (element == nullptr) {
        return;
    }
    const int zeile = element->FZeile + 1;
    const int spalte = element->FSpalte + 1;
    Tfeinzel& einzel = Einzel();
    WriteUndoFile();
    if (!einzel.FensterEinsetzen(zeile, spalte)) {
        DiscardUndoSnapshot();
        return;
    }
    ElementBearbeitenClick();
    BrechnenstatusClick();
    RefreshPictures();
}

} // namespace vitrano
