#include "ui/common/Caption.h"

#include <QLabel>

namespace vitrano {

QLabel* CaptionFor(QWidget* field, const QString& text, const QString& objectName) {
    auto* label = new QLabel(text, field->parentWidget());
    if (!objectName.isEmpty()) {
        label->setObjectName(objectName);
    }
    label->setBuddy(field);
    return label;
}

} // namespace vitrano
