#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace vitrano {

// The visible caption of a field: a label beside it whose accelerator ("&") moves the focus to
// the field and which gives the field its accessible name. It gets the field's parent, and the
// object name when one is given (the translator and the tests find it by that name).
QLabel* CaptionFor(QWidget* field, const QString& text, const QString& objectName = {});

} // namespace vitrano
