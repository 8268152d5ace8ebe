/*
 * Lets any widget run an action on a left-button click or double click by installing an event
 * filter whose parent is the widget, so the filter is deleted along with it. The filter consumes
 * the event only when the release or double click lands inside the widget's rectangle; all other
 * events pass on.
 */
#include "ui/common/ClickHandler.h"

#include <QEvent>
#include <QMouseEvent>

namespace vitrano {

namespace {

class TClickFilter : public QObject {
public:
    TClickFilter(QWidget* widget, QEvent::Type type, std::function<void()> action)
        : QObject(widget)
        , FType(type)
        , FAction(std::move(action)) {
        widget->installEventFilter(this);
    }

protected:
    // A release outside the rectangle, for example after pressing on the widget and dragging away,
    // runs nothing and is passed on.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == FType) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const auto* widget = static_cast<QWidget*>(watched);
            if (mouse->button() == Qt::LeftButton &&
                widget->rect().contains(mouse->position().toPoint())) {
                FAction();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type FType;
    std::function<void()> FAction;
};

} // namespace

void OnClick(QWidget* widget, std::function<void()> action) {
    new TClickFilter(widget, QEvent::MouseButtonRelease, std::move(action));
}

void OnDoubleClick(QWidget* widget, std::function<void()> action) {
    new TClickFilter(widget, QEvent::MouseButtonDblClick, std::move(action));
}

} // namespace vitrano
