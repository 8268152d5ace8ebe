/*
 * Installs one filter for the whole application that turns Return or Enter on a focused, enabled
 * push button into a click and consumes the key. Every other event passes on unchanged.
 */
#include "ui/common/EnterPressesButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace vitrano {

namespace {

class TEnterPressesButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keypad Enter carries the keypad modifier, so that modifier is masked out. With Shift,
        // Ctrl or Alt held, the key passes on.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button == nullptr || !button->hasFocus() || !button->isEnabled()) {
            return false;
        }
        button->click();
        return true;
    }
};

} // namespace

void EnterPressesFocusedButton(QApplication& application) {
    application.installEventFilter(new TEnterPressesButton(&application));
}

} // namespace vitrano
