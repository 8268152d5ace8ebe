// The main window's part of the energy saving comparison: its form, opening and saving
// comparison files from it, and the editor for its windows.

#include "core/GlobalSettings.h"
#include "files/FileKind.h"
#include "shell/ProjectKind.h"
#include "shell/Tfmain.h"
#include "ui/common/DialogSeam.h"
#include "ui/comparison/TFRWes.h"
#include "ui/comparison/WESEditor.h"

namespace vitrano {

// Builds the comparison form once and wires it up. Oeffnen opens a file and returns FWESDatei only
// when the file opened as a comparison; in every other case it returns nullptr. Gespeichert stores
// the file name as the current project and marks it saved.
void Tfmain::CreateComparisonForm() {
    FWES = std::make_unique<TFRWes>(this);
    TWESHooks hooks;
    hooks.Oeffnen = [this]() -> TWESDatensatz* {
        if (!WESDateiLaden() || FProjectKind != ProjectKind::WindowEnergySaving) {
            return nullptr;
        }
        return &FWESDatei;
    };
    hooks.Speichern = [this] { WESSpeichern(); };
    hooks.Gespeichert = [this](const QString& fileName) {
        GlobalSettings().CurrentProjectFile = fileName;
        FProjectSaved = true;
        UpdateCaption();
    };
    FWES->SetHooks(std::move(hooks));
    EditorFuerVergleich(*FWES, [this]() -> TfrmEditor& { return Editor(); });
    // Each time the form is shown through FDialogs, it works on the record it is given. Afterwards
    // VergleichPruefen turns any change made there into an unsaved project.
    FDialogs.WESForm = [this](TWESDatensatz& satz) {
        FWES->SetDatensatz(&satz);
        TDialogSeam::ExecModal(*FWES);
        VergleichPruefen();
    };
}

void Tfmain::VergleichPruefen() {
    // This only ever marks the project unsaved. An unchanged form leaves FProjectSaved as it was.
    if (FWES != nullptr && FWES->Geaendert()) {
        FProjectSaved = false;
    }
}

void Tfmain::VergleichLoesen() {
    if (FWES != nullptr) {
        FWES->SetDatensatz(nullptr);
    }
}

void Tfmain::VergleichGespeichert() {
    if (FWES != nullptr) {
        FWES->StandMerken();
    }
}

void Tfmain::WESSpeichern() {
    const QString& current = GlobalSettings().CurrentProjectFile;
    // A current file of another kind is not overwritten with the comparison; the form's save-as
    // path asks for a name instead. With no current file, btnSpeichernClick asks for a name
    // itself.
    if (!current.isEmpty() && FileKindOf(current) != TFileKind::Comparison) {
        FWES->BSpeichernUnterClick();
        return;
    }
    btnSpeichernClick();
}

} // namespace vitrano
