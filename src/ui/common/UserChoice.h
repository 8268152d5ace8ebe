#pragma once

class QAbstractItemView;

namespace vitrano {

// A row of a list or grid is chosen by the user's act only (a click, an arrow key, Enter). Qt
// makes the first row current when a view without a current row receives the focus; with this
// the view takes the focus silently, so tabbing through a dialog never chooses anything.
void FocusNeverChooses(QAbstractItemView* view);

} // namespace vitrano
