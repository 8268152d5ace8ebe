// The editor's commands on the profiles of a facade.

#include "core/FassadenSatz.h"
#include "ui/common/DialogSeam.h"
#include "ui/editor/EditorCanvas.h"
#include "ui/editor/TfrmEditor.h"
#include "ui/facade/TFassvertikal.h"
#include "ui/facade/Tfasspsi.h"

#include <QLineEdit>

namespace vitrano {

namespace {

// The window type that sends the profile commands to the TJ dialog instead of the vertical profile
// dialog.
constexpr int PsiTJMethode = 300;

} // namespace

void TfrmEditor::AlleProfileClick(bool pfosten) {
    // Only facade records have posts and transoms to change.
    if (FDatensatz == nullptr || !FDatensatz->Fassade) {
        return;
    }
    if (FDatensatz->Fenstertyp == PsiTJMethode) {
        AlleProfileTJClick(pfosten);
    } else if (FFassvertikal != nullptr) {
        WriteUndoFile();
        TFassvertikal& dialog = *FFassvertikal;
        dialog.SetDatensatz(FDatensatz);
        dialog.m_iArt = pfosten ? TFassvertikal::ArtPfosten : TFassvertikal::ArtRiegel;
        dialog.SetAssistentenSchritt(false);
        if (TDialogSeam::ExecModal(dialog) == TModalResult::OK) {
            // The profile name shown in the dialog becomes the frame name used in printing.
            FDatensatz->DruckRahmen = dialog.EmaterialA->text();
            AllePsiWerteAktualisieren();
            RefreshPictures();
            BrechnenstatusClick();
        } else {
            DiscardUndoSnapshot();
        }
        // The canvas is repainted after a cancel as well.
        FCanvas->viewport()->update();
    }
    uncheckAll();
}

void TfrmEditor::AlleProfileTJClick(bool pfosten) {
    if (FFasspsi == nullptr) {
        return;
    }
    WriteUndoFile();
    Tfasspsi& dialog = *FFasspsi;
    dialog.SetDatensatz(FDatensatz);
    // 1 asks the dialog for posts and 2 for transoms.
    dialog.m_iArt = pfosten ? 1 : 2;
    dialog.SetAssistentenSchritt(false);
    if (TDialogSeam::ExecModal(dialog) == TModalResult::OK) {
        // The chosen spacer becomes the printed spacer; unlike the other path, psi values are not
        // worked out again here.
        FDatensatz->DruckAbstand = dialog.Abstandhalter();
        BrechnenstatusClick();
        RefreshPictures();
    } else {
        DiscardUndoSnapshot();
    }
    FCanvas->viewport()->update();
}

} // namespace vitrano
