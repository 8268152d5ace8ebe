/*
 * Runs the window assistant as a route of up to five steps: the frame, infill, spacer and air
 * leakage dialogs, then the editor. RunWindowChain returns Abort when no step is set. Otherwise
 * TChainRun tells RunAssistantRoute which dialog belongs to each step and which step follows on OK
 * or on going back. When a window is being inserted, the chain ends after the spacer. Otherwise an
 * energy rating record passes through air leakage before reaching the editor.
 */
#include "shell/WindowChain.h"

#include "shell/AssistantChain.h"

#include <optional>

namespace vitrano {

namespace {

enum class TStep { Frame, Infill, Spacer, AirLeakage, Editor };

struct TChainRun {
    TFassadenSatz& Satz;
    const TWindowChainSteps& Steps;
    bool InsertingWindow;

    // The editor is also the fallback after the switch, so any value not handled there maps to it.
    const TAssistantStep& DialogOf(TStep step) const {
        switch (step) {
        case TStep::Frame:
            return Steps.Fensterrahmen;
        case TStep::Infill:
            return Steps.FassGlas;
        case TStep::Spacer:
            return Steps.FensterPsi;
        case TStep::AirLeakage:
            return Steps.AirLeakage;
        case TStep::Editor:
            break;
        }
        return Steps.Editor;
    }

    // The step after OK; empty when the chain ends with 1.
    std::optional<TStep> Next(TStep step) const {
        switch (step) {
        case TStep::Frame:
            return TStep::Infill;
        case TStep::Infill:
            return TStep::Spacer;
        case TStep::Spacer:
            if (InsertingWindow) {
                return std::nullopt;
            }
            // For example, a rating record goes Frame, Infill, Spacer, AirLeakage, Editor, while
            // other records skip AirLeakage.
            return Satz.IsEnergyRating() ? TStep::AirLeakage : TStep::Editor;
        case TStep::AirLeakage:
            return TStep::Editor;
        case TStep::Editor:
            break;
        }
        return std::nullopt;
    }

    // The step the back button leads to; empty for the first step.
    std::optional<TStep> Previous(TStep step) const {
        switch (step) {
        case TStep::Frame:
        case TStep::Editor:
            return std::nullopt;
        case TStep::Infill:
            return TStep::Frame;
        case TStep::Spacer:
            return TStep::Infill;
        case TStep::AirLeakage:
            // Going back from air leakage skips the spacer for a HotBox record and lands on
            // Infill.
            return Satz.HotBox ? TStep::Infill : TStep::Spacer;
        }
        return std::nullopt;
    }

    TModalResult Run() const {
        TAssistantRoute<TStep> route{TStep::Frame, TStep::Editor, TStep::Infill, {}, {}, {}};
        // The three functions capture this, so the route is only valid while Run is executing.
        route.DialogOf = [this](TStep step) -> const TAssistantStep& { return DialogOf(step); };
        route.Next = [this](TStep step) { return Next(step); };
        route.Previous = [this](TStep step) { return Previous(step); };
        return RunAssistantRoute(Satz, route);
    }
};

} // namespace

bool TWindowChainSteps::Empty() const {
    return !Fensterrahmen && !FassGlas && !FensterPsi && !AirLeakage && !Editor;
}

TModalResult RunWindowChain(TFassadenSatz& satz, const TWindowChainSteps& steps,
                            bool insertingWindow) {
    // With no step set there is nothing to show, and Abort tells the caller the chain never ran.
    if (steps.Empty()) {
        return TModalResult::Abort;
    }
    return TChainRun{satz, steps, insertingWindow}.Run();
}

} // namespace vitrano
