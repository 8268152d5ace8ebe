#pragma once

#include <QColor>

class QLineEdit;

namespace vitrano {

// Every field the user types into looks alike: yellow while it takes input, in the window colour
// while it is read-only or disabled.
inline const QColor InputFieldColor = QColor(255, 255, 0);

// Makes the field an input (editable) or not (read-only), and keeps its colour following its
// state from now on, however that changes later.
void SetInputField(QLineEdit* field, bool input);
// The colour of the field's present state; for fields that follow their state themselves.
void ColourInputField(QLineEdit* field);

} // namespace vitrano
