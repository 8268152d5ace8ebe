#include "ui/common/UserChoice.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QSignalBlocker>

namespace vitrano {

namespace {

class TSilentFocusFilter : public QObject {
public:
    explicit TSilentFocusFilter(QAbstractItemView* view)
        : QObject(view)
        , FView(view) {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != FView || event->type() != QEvent::FocusIn || FInFocus) {
            return QObject::eventFilter(watched, event);
        }
        // The view handles its focus as always, but a row it makes current on the way is not
        // announced as a choice.
        FInFocus = true;
        {
            const QSignalBlocker stumm(FView);
            QCoreApplication::sendEvent(FView, event);
        }
        FInFocus = false;
        return true;
    }

private:
    QAbstractItemView* FView;
    bool FInFocus = false;
};

} // namespace

void FocusNeverChooses(QAbstractItemView* view) {
    new TSilentFocusFilter(view);
}

} // namespace vitrano
