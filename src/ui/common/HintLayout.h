#pragma once

// The parts every hint dialog is made of: a picture at the top left with its texts beside it,
// and a row of buttons below.

#include <QStringList>
#include <initializer_list>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace vitrano {

class TClickablePicture;

// The hint picture of the picture folder, named "Image1".
void LoadHintPicture(TClickablePicture* picture);

// The picture and the texts, word-wrapped and named "Label1", "Label2", ... so that the
// translation finds them.
QHBoxLayout* HintTexts(QWidget* dialog, QWidget* picture, const QStringList& texts,
                       int minimumWidth);

// The buttons at the right-hand end of a row.
QHBoxLayout* HintButtons(std::initializer_list<QPushButton*> buttons);

// The dialog's layout: the picture and texts above the row of buttons.
void HintDialogLayout(QWidget* dialog, QHBoxLayout* texts, QHBoxLayout* buttons);

} // namespace vitrano
