// The editor's commands on the spacers and joints of a facade.

#include "core/FassadenSatz.h"
#include "ui/common/DialogSeam.h"
#include "ui/editor/EditorCanvas.h"
#include "ui/editor/TfrmEditor.h"
#include "ui/facade/TFRmeldungPSIpaneel.h"
#include "ui/facade/Tfasspsi.h"

namespace vitrano {

namespace {

constexpr int ArtPfosten = 1;
constexpr int ArtRiegel = 2;
constexpr int ArtAlle = 4;

} // namespace

// The Tfasspsi dialog is made on first use, parented to the editor, and then reused by both
// commands below.
Tfasspsi& TfrmEditor::FassPsi() {
    if (FFassPsi == nullptr) {
        FFassPsi = new Tfasspsi(this);
    }
    return *FFassPsi;
}

// art is one of the codes above; only ArtAlle also refreshes every psi value before the
// calculation status is updated.
void TfrmEditor::FassadenAbstandhalterAendern(int art) {
    Tfasspsi& dialog = FassPsi();
    // The snapshot is taken before the dialog opens, so that a cancelled dialog can drop it again
    // and leave no empty undo step behind.
    WriteUndoFile();
    if (dialog.Aendern(*FDatensatz, art) == TModalResult::OK) {
        FDatensatz->DruckAbstand = dialog.Abstandhalter();
        if (art == ArtAlle) {
            AllePsiWerteAktualisieren();
        }
        BrechnenstatusClick();
    } else {
        DiscardUndoSnapshot();
    }
    uncheckAll();
}

// Posts and transoms share the dialog and differ only in the code passed: true means ArtPfosten,
// false means ArtRiegel.
void TfrmEditor::FugenTJAendern(bool pfosten) {
    Tfasspsi& dialog = FassPsi();
    WriteUndoFile();
    if (dialog.Aendern(*FDatensatz, pfosten ? ArtPfosten : ArtRiegel) == TModalResult::OK) {
        FDatensatz->DruckAbstand = dialog.Abstandhalter();
        BrechnenstatusClick();
        RefreshPictures();
    } else {
        DiscardUndoSnapshot();
    }
    FCanvas->viewport()->update();
    uncheckAll();
}

void TfrmEditor::PaneelHinweis() {
    TFRmeldungPSIpaneel hinweis(this);
    TDialogSeam::ExecModal(hinweis);
}

} // namespace vitrano
