#pragma once

class QApplication;

namespace vitrano {

// Enter or Return on a push button that has the focus presses that button, in every window, as
// the space bar does; elsewhere Enter keeps its meaning (a dialog's default button). Installed
// once for the application.
void EnterPressesFocusedButton(QApplication& application);

} // namespace vitrano
