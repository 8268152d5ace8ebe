/*
 * Shows a picture file as a label and, on a left press, checks and focuses the button given to
 * SetButton, then emits clicked(). A failed load hides the label and a good one shows it again.
 */
#include "ui/common/ClickablePicture.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPixmap>

namespace vitrano {

TClickablePicture::TClickablePicture(QWidget* parent)
    : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignCenter);
}

bool TClickablePicture::LoadPicture(const QString& fileName) {
    QPixmap picture;
    if (!QFileInfo(fileName).isFile() || !picture.load(fileName)) {
        clear();
        hide();
        return false;
    }
    setPixmap(picture);
    show();
    return true;
}

void TClickablePicture::SetButton(QAbstractButton* button) {
    FButton = button;
    // The button's caption, without its mnemonic ampersands, becomes the picture's screen-reader
    // name unless the picture already has one.
    if (button != nullptr && accessibleName().isEmpty()) {
        setAccessibleName(button->text().remove(QLatin1Char('&')));
    }
}

void TClickablePicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    // A disabled button stays unchecked, but clicked() is still emitted.
    if (FButton != nullptr && FButton->isEnabled()) {
        FButton->setChecked(true);
        FButton->setFocus(Qt::MouseFocusReason);
    }
    Q_EMIT clicked();
}

} // namespace vitrano
