/*
 * Runs one assistant step's dialog function and turns any std::exception into an abort, showing
 * the error message first only when asked.
 */
#include "shell/AssistantChain.h"

#include "l10n/FRStringResource.h"

#include <exception>

namespace vitrano {

TModalResult ShowAssistantStep(const TAssistantStep& dialog, TFassadenSatz& satz,
                               bool reportFailure) {
    try {
        return dialog(satz);
    } catch (const std::exception&) {
        if (reportFailure) {
            TDialogSeam::ShowMessage(QStringLiteral("strFehlerShowFassGlas"),
                                     Msg(u"strFehlerShowFassGlas"), TMessageKind::Error);
        }
        return TModalResult::Abort;
    }
}

} // namespace vitrano
