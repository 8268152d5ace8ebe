// The main window's part of the energy rating.

#include "shell/Tfmain.h"
#include "ui/common/DialogSeam.h"
#include "ui/rating/TFRAirLeakage.h"
#include "ui/rating/TFWERAssistent.h"
#include "ui/rating/TFrEditSystemdata.h"

namespace vitrano {

void Tfmain::CreateRatingDialogs() {
    FWERAssistent = std::make_unique<TFWERAssistent>(this);
    FDialogs.WERAssistant = [this]() -> std::optional<bool> {
        FWERAssistent->SetHotBox(false);
        if (TDialogSeam::ExecModal(*FWERAssistent) != TModalResult::OK) {
            return std::nullopt;
        }
        return FWERAssistent->HotBox();
    };
    FAirLeakage = std::make_unique<TFRAirLeakage>(this);
    FDialogs.WindowChain.AirLeakage = [this](TFassadenSatz& satz) {
        FAirLeakage->SetDatensatz(&satz);
        FAirLeakage->SetAssistentenSchritt(true);
        const TModalResult result = TDialogSeam::ExecModal(*FAirLeakage);
        // Outside the assistant the dialog says "OK" and offers no way back.
        FAirLeakage->SetAssistentenSchritt(false);
        FAirLeakage->SetDatensatz(nullptr);
        return result;
    };
    FDialogs.SystemdataEditor = [this] {
        // Created for each use: it opens the catalogue as the file holds it now.
        TFrEditSystemdata editor(this);
        TDialogSeam::ExecModal(editor);
    };
}

} // namespace vitrano
