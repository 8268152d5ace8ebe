#include "shell/FacadeChain.h"

#include "l10n/FRStringResource.h"

#include <array>
#include <exception>
#include <optional>

namespace vitrano {

namespace {

constexpr int UTJMethode = 200;
constexpr int PsiTJMethode = 300;

enum class TStep {
    Widths,
    Mullions,
    Transoms,
    ScrewFixing,
    Infill,
    MullionPsi,
    TransomPsi,
    Editor
};

struct TChainRun {
    TFassadenSatz& Satz;
    const TFacadeChainSteps& Steps;

    const TAssistantStep& DialogOf(TStep step) const {
        switch (step) {
        case TStep::Widths:
            return Steps.Fassbreite;
        case TStep::Mullions:
            return Steps.Pfosten;
        case TStep::Transoms:
            return Steps.Riegel;
        case TStep::ScrewFixing:
            return Steps.Verschraubung;
        case TStep::Infill:
            return Steps.FassGlas;
        case TStep::MullionPsi:
            return Steps.PsiPfosten;
        case TStep::TransomPsi:
            return Steps.PsiRiegel;
        case TStep::Editor:
            break;
        }
        return Steps.Editor;
    }

    bool PsiTJ() const { return Satz.Fenstertyp == PsiTJMethode; }
    bool UTJ() const { return Satz.Fenstertyp == UTJMethode; }

    // The step after OK; empty after the editor.
    std::optional<TStep> Next(TStep step) const {
        switch (step) {
        case TStep::Widths:
            return PsiTJ() ? TStep::ScrewFixing : TStep::Mullions;
        case TStep::Mullions:
            return TStep::Transoms;
        case TStep::Transoms:
            return TStep::ScrewFixing;
        case TStep::ScrewFixing:
            return TStep::Infill;
        case TStep::Infill:
            return UTJ() ? TStep::Editor : TStep::MullionPsi;
        case TStep::MullionPsi:
            return TStep::TransomPsi;
        case TStep::TransomPsi:
            return TStep::Editor;
        case TStep::Editor:
            break;
        }
        return std::nullopt;
    }

    // The step the back button leads to; empty for the first step.
    std::optional<TStep> Previous(TStep step) const {
        switch (step) {
        case TStep::Widths:
        case TStep::Editor:
            return std::nullopt;
        case TStep::Mullions:
            return TStep::Widths;
        case TStep::Transoms:
            return TStep::Mullions;
        case TStep::ScrewFixing:
            return PsiTJ() ? TStep::Widths : TStep::Transoms;
        case TStep::Infill:
            return TStep::ScrewFixing;
        case TStep::MullionPsi:
            return TStep::Infill;
        case TStep::TransomPsi:
            return TStep::MullionPsi;
        }
        return std::nullopt;
    }

    TModalResult Show(TStep step) const {
        try {
            return DialogOf(step)(Satz);
        } catch (const std::exception&) {
            if (step == TStep::Infill) {
                TDialogSeam::ShowMessage(QStringLiteral("strFehlerShowFassGlas"),
                                         Msg(u"strFehlerShowFassGlas"), TMessageKind::Error);
            }
            return TModalResult::Abort;
        }
    }

    // A step whose dialog the program does not have is passed in the direction of travel;
    // travelling back past the first step turns forward again.
    std::optional<TStep> Pass(TStep step, bool& forward) const {
        std::optional<TStep> onward = forward ? Next(step) : Previous(step);
        if (!onward && !forward) {
            forward = true;
            onward = Next(step);
        }
        return onward;
    }

    TModalResult Run() const {
        TStep step = TStep::Widths;
        bool forward = true;
        while (true) {
            if (!DialogOf(step)) {
                if (step == TStep::Editor) {
                    return TModalResult::OK;
                }
                const std::optional<TStep> onward = Pass(step, forward);
                if (!onward) {
                    return TModalResult::OK;
                }
                step = *onward;
                continue;
            }
            const TModalResult result = Show(step);
            if (step == TStep::Editor) {
                return result;
            }
            if (result == TModalResult::OK) {
                step = *Next(step);
                forward = true;
            } else if (const std::optional<TStep> previous = Previous(step);
                       result == TModalResult::Back && previous) {
                step = *previous;
                forward = false;
            } else {
                return TModalResult::Abort;
            }
        }
    }
};

} // namespace

bool TFacadeChainSteps::Empty() const {
    const std::array<const TAssistantStep*, 8> steps = {&Fassbreite,    &Pfosten,  &Riegel,
                                                        &Verschraubung, &FassGlas, &PsiPfosten,
                                                        &PsiRiegel,     &Editor};
    for (const TAssistantStep* step : steps) {
        if (*step) {
            return false;
        }
    }
    return true;
}

TModalResult RunFacadeChain(TFassadenSatz& satz, const TFacadeChainSteps& steps) {
    if (steps.Empty()) {
        return TModalResult::Abort;
    }
    return TChainRun{satz, steps}.Run();
}

} // namespace vitrano
