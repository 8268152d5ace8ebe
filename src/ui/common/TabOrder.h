#pragma once

#include <QWidget>
#include <initializer_list>

namespace vitrano {

// Puts the widgets into the Tab key's order as given: reading order, top to bottom and left to
// right, a group or a column at a time. Widgets hidden at the moment keep their place.
inline void SetTabOrder(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

} // namespace vitrano
