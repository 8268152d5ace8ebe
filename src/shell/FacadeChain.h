#pragma once

#include "shell/WindowChain.h"

namespace vitrano {

// The dialogs of the facade assistant. A step without a function is one whose dialog this
// program does not have; the chain passes it in the direction it is travelling.
struct TFacadeChainSteps {
    TAssistantStep Fassbreite;    // widths, heights, counts and method
    TAssistantStep Pfosten;       // mullion profiles
    TAssistantStep Riegel;        // transom profiles
    TAssistantStep Verschraubung; // profile screw fixing
    TAssistantStep FassGlas;      // infill, facade mode
    TAssistantStep PsiPfosten;    // mullion spacers or joints
    TAssistantStep PsiRiegel;     // transom spacers or joints
    TAssistantStep Editor;        // the last step; it always ends the chain

    bool Empty() const;
};

// Runs the chain from the widths step. The method the widths step wrote decides the path:
// method 300 skips both profile steps, method 200 both spacer steps. 1 when the editor step was
// reached, 3 when a step was aborted or cancelled. An exception inside the infill step shows
// "strFehlerShowFassGlas" and ends the chain with 3; other exceptions end it with 3 silently.
TModalResult RunFacadeChain(TFassadenSatz& satz, const TFacadeChainSteps& steps);

} // namespace vitrano
