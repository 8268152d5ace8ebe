// The dialogs beside the editor that the main window owns or opens.

#include "shell/Tfmain.h"
#include "ui/common/DialogSeam.h"
#include "ui/editor/TfrmEditor.h"
#include "ui/sidedialogs/TFRtauwasserCalculator.h"
#include "ui/sidedialogs/TFrObjekt.h"

namespace vitrano {

void Tfmain::CreateSideDialogs() {
    // One calculator for the program run: its inputs stay from one use to the next until New.
    FTauwasser = std::make_unique<TFRtauwasserCalculator>(this);
    FDialogs.Objektdaten = [this](TObjektdaten& objektdaten) {
        TFrObjekt objekt(this);
        objekt.SetObjektdaten(&objektdaten);
        return TDialogSeam::ExecModal(objekt) == TModalResult::OK;
    };
}

} // namespace vitrano
