/*
 * Connects the comparison form's edit and print hooks to the editor. Each hook fetches the editor
 * through the given function and lends it to the chosen window for the time of the call with a
 * TEditorLeihe. When the loan object goes out of scope, even if the call leaves early, its
 * destructor gives the editor back its previous record and hooks. Editing runs the editor modally
 * with its undo history cleared; printing runs only its print command.
 */
#include "ui/comparison/WESEditor.h"

#include "core/FassadenSatz.h"
#include "ui/common/DialogSeam.h"
#include "ui/comparison/TFRWes.h"
#include "ui/editor/TfrmEditor.h"

namespace vitrano {

namespace {

// The editor lent to one window of the comparison for the lifetime of the object.
class TEditorLeihe {
public:
    // The previous record and hooks are saved before anything is replaced, so the destructor can
    // put them back. Help is the only hook the editor keeps from before.
    TEditorLeihe(TFRWes& form, TfrmEditor& editor, TFassadenSatz& satz, int fenster)
        : FEditor(editor)
        , FVorherSatz(editor.Datensatz())
        , FVorherHooks(editor.Hooks()) {
        TEditorHooks hooks;
        // The file replaces the window in place, and the editor shows it.
        hooks.Oeffnen = [&form, fenster] { form.FensterAuswaehlen(fenster); };
        hooks.Speichern = [&form] { form.BSpeichernClick(); };
        hooks.SpeichernUnter = [&form] { form.BSpeichernUnterClick(); };
        hooks.Hilfe = FVorherHooks.Hilfe;
        editor.SetHooks(std::move(hooks));
        editor.SetDatensatz(&satz);
    }
    // Restores the hooks and then the previous record, which may be null if the editor had none.
    ~TEditorLeihe() {
        FEditor.SetHooks(FVorherHooks);
        FEditor.SetDatensatz(FVorherSatz);
    }
    // Copying is deleted so that the restore runs exactly once, for exactly one loan.
    TEditorLeihe(const TEditorLeihe&) = delete;
    TEditorLeihe& operator=(const TEditorLeihe&) = delete;

private:
    TfrmEditor& FEditor;
    TFassadenSatz* FVorherSatz;
    TEditorHooks FVorherHooks;
};

} // namespace

void EditorFuerVergleich(TFRWes& form, std::function<TfrmEditor&()> editor) {
    TWESHooks& hooks = form.Hooks();
    // form is captured by reference and must outlive these hooks. editor is captured by copy, so
    // the editor is only created or looked up when a window is actually edited.
    hooks.FensterBearbeiten = [&form, editor](TFassadenSatz& satz, int fenster) {
        TfrmEditor& fenstereditor = editor();
        TEditorLeihe leihe(form, fenstereditor, satz, fenster);
        // Clears the undo history after the loan begins, so undo cannot step back into changes
        // made before the window was shown.
        fenstereditor.ClearUndo();
        // Returns when the editor is closed. The loan then ends and the editor works on its own
        // record again.
        TDialogSeam::ExecModal(fenstereditor);
    };
    hooks.FensterDrucken = [&form, editor](TFassadenSatz& satz, int fenster) {
        TfrmEditor& fenstereditor = editor();
        TEditorLeihe leihe(form, fenstereditor, satz, fenster);
        fenstereditor.RunCommand(TEditorCommand::Drucken);
    };
}

} // namespace vitrano
