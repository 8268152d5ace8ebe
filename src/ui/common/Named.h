#pragma once

#include <QString>
#include <QWidget>

namespace vitrano {

// The widget with its design name as objectName, for handlers, tests and the translator.
template <class W>
W* Benannt(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

} // namespace vitrano
