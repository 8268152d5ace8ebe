/*
 * Drives the facade assistant through its eight steps by giving the generic route runner a route
 * whose forward and back links depend on the calculation method held in the record. TChainRun
 * binds the record and the dialogs and supplies the dialog, next and previous functions.
 * RunFacadeChain refuses to start when no dialog exists at all.
 */
#include "shell/FacadeChain.h"

#include "core/FassadenMethoden.h"
#include "shell/AssistantChain.h"

#include <array>
#include <optional>

namespace vitrano {

namespace {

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
        // The editor case breaks out of the switch, so its dialog is returned here; the same
        // happens for any value outside the enumeration.
        return Steps.Editor;
    }

    // Both read Fenstertyp on each call, so a method changed in the widths step takes effect at
    // the next move.
    bool PsiTJ() const { return Satz.Fenstertyp == MethodePsiTJ; }
    bool UTJ() const { return Satz.Fenstertyp == MethodeUTJ; }

    // The step after OK; empty after the editor.
    std::optional<TStep> Next(TStep step) const {
        switch (step) {
        case TStep::Widths:
            // Example: with the PsiTJ method the route is Widths, ScrewFixing, Infill, MullionPsi,
            // TransomPsi, Editor. With UTJ it is Widths, Mullions, Transoms, ScrewFixing, Infill,
            // Editor.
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
        // The runner returns as soon as the editor step is reached, so the editor needs no back
        // target.
        case TStep::Editor:
            return std::nullopt;
        case TStep::Mullions:
            return TStep::Widths;
        case TStep::Transoms:
            return TStep::Mullions;
        case TStep::ScrewFixing:
            // Mirrors Next so that Back retraces the path taken forward, skipping the profile
            // steps under PsiTJ.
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

    TModalResult Run() const {
        TAssistantRoute<TStep> route{TStep::Widths, TStep::Editor, TStep::Infill, {}, {}, {}};
        route.DialogOf = [this](TStep step) -> const TAssistantStep& { return DialogOf(step); };
        route.Next = [this](TStep step) { return Next(step); };
        route.Previous = [this](TStep step) { return Previous(step); };
        // The editor's own modal result becomes the chain's result.
        route.EditorResultEndsChain = true;
        return RunAssistantRoute(Satz, route);
    }
};

} // namespace

bool TFacadeChainSteps::Empty() const {
    const std::array<const TAssistantStep*, 8> steps = {&Fassbreite,    &Pfosten,  &Riegel,
                                                        &Verschraubung, &FassGlas, &PsiPfosten,
                                                        &PsiRiegel,     &Editor};
    // The chain is empty only when none of the eight steps is set. RunFacadeChain then aborts;
    // without that check, the runner would pass every step and report OK at the editor.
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
