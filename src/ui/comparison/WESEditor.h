#pragma once

#include <functional>

namespace vitrano {

class TFRWes;
class TfrmEditor;

// Lets the comparison open its windows in the editor and print them with the editor's print
// command. While the editor shows a window of the comparison, its open command chooses another
// window file for that side and its save commands save the comparison; afterwards the editor
// works on its previous record again.
// The editor is asked for on first use, so that it need not exist before.
void EditorFuerVergleich(TFRWes& form, std::function<TfrmEditor&()> editor);

} // namespace vitrano
