/*
 * Sets a line edit's base colour to yellow while it is editable and enabled, and to the window
 * colour otherwise. SetInputField attaches a child event filter once, so later read-only or
 * enabled changes recolour the field without further calls.
 */
#include "ui/common/InputField.h"

#include <QEvent>
#include <QLineEdit>
#include <QPalette>

namespace vitrano {

namespace {

class TInputColourFilter : public QObject {
public:
    explicit TInputColourFilter(QLineEdit* field)
        : QObject(field) {
        setObjectName(QStringLiteral("InputColourFilter"));
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ReadOnlyChange || event->type() == QEvent::EnabledChange) {
            ColourInputField(static_cast<QLineEdit*>(watched));
        }
        // Returns the base result (false), so the event still reaches the field.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void ColourInputField(QLineEdit* field) {
    QPalette colours = field->palette();
    const bool input = !field->isReadOnly() && field->isEnabled();
    colours.setColor(QPalette::Base, input ? InputFieldColor : colours.color(QPalette::Window));
    field->setPalette(colours);
}

void SetInputField(QLineEdit* field, bool input) {
    // The filter is looked up by object name among direct children, so repeated calls never stack
    // a second filter.
    if (field->findChild<TInputColourFilter*>(QStringLiteral("InputColourFilter"),
                                              Qt::FindDirectChildrenOnly) == nullptr) {
        new TInputColourFilter(field);
    }
    field->setStyleSheet(QString());
    field->setReadOnly(!input);
    ColourInputField(field);
}

} // namespace vitrano
