// The editor's commands on the profiles of a facade.

#include "core/FassadenMethoden.h"
#include "core/FassadenSatz.h"
#include "ui/common/DialogSeam.h"
#include "ui/editor/EditorCanvas.h"
#include "ui/editor/TfrmEditor.h"
#include "ui/facade/TFassvertikal.h"

#include <QLineEdit>

namespace vitrano {

namespace {} // namespace

void TfrmEditor::AlleProfileClick(bool pfosten) {
    if (FDatensatz == nullptr || !FDatensatz->Fassade) {
        return;
    }
    if (FDatensatz->Fenstertyp == MethodePsiTJ) {
        // The joints of a psi (TJ) facade are changed in the facade spacer dialog.
        FugenTJAendern(pfosten);
        return;
    }
    if (FFassvertikal == nullptr) {
        return;
    }
    WriteUndoFile();
    TFassvertikal& dialog = *FFassvertikal;
    if (dialog.ProfileAendern(*FDatensatz,
                              pfosten ? TFassvertikal::ArtPfosten : TFassvertikal::ArtRiegel) ==
        TModalResult::OK) {
        FDatensatz->DruckRahmen = dialog.ProfilBezeichnung();
        AllePsiWerteAktualisieren();
        RefreshPictures();
        BrechnenstatusClick();
    } else {
        DiscardUndoSnapshot();
    }
    FCanvas->viewport()->update();
    uncheckAll();
}

} // namespace vitrano
