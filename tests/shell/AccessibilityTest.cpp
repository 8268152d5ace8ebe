// Screen readers name every control: each interactive widget and each picture of every form
// built so far has an accessible name, from its caption, a label buddy or setAccessibleName.

#include "ShellFixture.h"
#include "shell/ScreenshotForms.h"
#include "shell/Tfmain.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <functional>
#include <memory>

namespace vitrano {
namespace {

// A label that shows a picture says nothing by itself: it needs a name.
bool IsPicture(const QWidget& widget) {
    const auto* label = qobject_cast<const QLabel*>(&widget);
    return label != nullptr && !label->pixmap().isNull() && label->text().isEmpty() &&
           label->isVisibleTo(label->window());
}

bool IsInteractive(const QWidget& widget) {
    return qobject_cast<const QAbstractButton*>(&widget) != nullptr ||
           qobject_cast<const QLineEdit*>(&widget) != nullptr ||
           qobject_cast<const QComboBox*>(&widget) != nullptr ||
           qobject_cast<const QAbstractItemView*>(&widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(&widget) != nullptr;
}

// The interactive widgets of the form that a screen reader could not name, or names with
// blanks around the words.
QStringList Unnamed(QWidget& form) {
    QStringList unnamed;
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        // Other windows (a combo box's list, a dialog of its own) are checked on their own.
        const bool mussBenanntSein =
            IsPicture(*widget) || (IsInteractive(*widget) && widget->focusPolicy() != Qt::NoFocus);
        if (!mussBenanntSein || widget->window() != form.window()) {
            continue;
        }
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        // A name with blanks around it is read with a pause or not found by its words.
        const QString name =
            accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
        if (name.trimmed().isEmpty() || name != name.trimmed()) {
            unnamed << QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') +
                           widget->objectName();
        }
    }
    return unnamed;
}

class AccessibilityTest : public test::ShellTest {};

TEST_F(AccessibilityTest, EveryInteractiveWidgetOfEveryFormHasAName) {
    Tfmain mainWindow;
    mainWindow.show();
    // Every form that can be looked at offscreen, so that each new dialog is checked too.
    const QStringList names = ScreenshotFormNames();
    ASSERT_TRUE(names.contains(QStringLiteral("TFRSprache")));
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        std::unique_ptr<QWidget> owned;
        QWidget* form = ScreenshotForm(name, mainWindow, owned);
        ASSERT_NE(form, nullptr);
        const QStringList unnamed = Unnamed(*form);
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral(", ")).toStdString();
    }
}

} // namespace
} // namespace vitrano
