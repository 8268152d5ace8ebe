#pragma once

// The route of an assistant: which dialog each step shows, where OK and Back lead. The window and
// the facade assistant differ only in their routes; the way through them is the same.

#include "shell/WindowChain.h"

#include <functional>
#include <optional>

namespace vitrano {

template <typename TStep>
struct TAssistantRoute {
    TStep First;
    TStep Editor; // the last step: once shown, the chain ends
    TStep Infill; // an exception inside this step is reported to the user
    std::function<const TAssistantStep&(TStep)> DialogOf;
    std::function<std::optional<TStep>(TStep)> Next;     // after OK; empty: the chain is done
    std::function<std::optional<TStep>(TStep)> Previous; // after Back; empty for the first step
    bool EditorResultEndsChain = false; // the chain returns what the editor step returned
};

// Shows one step's dialog; any exception ends the chain as a cancel, inside the infill step
// with the message "strFehlerShowFassGlas".
TModalResult ShowAssistantStep(const TAssistantStep& dialog, TFassadenSatz& satz,
                               bool reportFailure);

// Runs the route from its first step: 1 when the editor step was reached or the route was done,
// 3 when a step was aborted or cancelled. A step whose dialog the program does not have is
// passed in the direction of travel; travelling back past the first step turns forward again.
template <typename TStep>
TModalResult RunAssistantRoute(TFassadenSatz& satz, const TAssistantRoute<TStep>& route) {
    TStep step = route.First;
    bool forward = true;
    while (true) {
        const TAssistantStep& dialog = route.DialogOf(step);
        if (!dialog) {
            if (step == route.Editor) {
                return TModalResult::OK;
            }
            std::optional<TStep> onward = forward ? route.Next(step) : route.Previous(step);
            if (!onward && !forward) {
                forward = true;
                onward = route.Next(step);
            }
            if (!onward) {
                return TModalResult::OK;
            }
            step = *onward;
            continue;
        }
        const TModalResult result = ShowAssistantStep(dialog, satz, step == route.Infill);
        if (step == route.Editor) {
            return route.EditorResultEndsChain ? result : TModalResult::OK;
        }
        if (result == TModalResult::OK) {
            const std::optional<TStep> next = route.Next(step);
            if (!next) {
                return TModalResult::OK;
            }
            step = *next;
            forward = true;
        } else if (const std::optional<TStep> previous = route.Previous(step);
                   result == TModalResult::Back && previous) {
            step = *previous;
            forward = false;
        } else {
            return TModalResult::Abort;
        }
    }
}

} // namespace vitrano
