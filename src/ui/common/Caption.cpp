#include "ui/common/Caption.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

namespace vitrano {

QLabel* CaptionFor(QWidget* field, const QString& text, const QString& objectName) {
    auto* label = new QLabel(text, field->parentWidget());
    if (!objectName.isEmpty()) {
        label->setObjectName(objectName);
    }
    label->setBuddy(field);
    // A button or a list box is named by its own text, not by the caption beside it: the
    // caption is given to it as its name.
    const auto* combo = qobject_cast<QComboBox*>(field);
    if (qobject_cast<QAbstractButton*>(field) != nullptr ||
        (combo != nullptr && !combo->isEditable())) {
        field->setAccessibleName(QString(text).remove(u'&'));
    }
    return label;
}

} // namespace vitrano
