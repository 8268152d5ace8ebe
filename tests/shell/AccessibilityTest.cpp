// Screen readers name every control: each interactive widget and each picture of every form
// built so far has an accessible name, from its caption, a label buddy or setAccessibleName.

#include "ShellFixture.h"
#include "shell/ScreenshotForms.h"
#include "shell/Tfmain.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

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
    // A control that draws its own items (the editor's grid) names each of them.
    for (QAbstractScrollArea* area : form.findChildren<QAbstractScrollArea*>()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(area);
        if (qobject_cast<QAbstractItemView*>(area) != nullptr || accessible == nullptr ||
            accessible->role() != QAccessible::List) {
            continue;
        }
        for (int i = 0; i < accessible->childCount(); ++i) {
            if (accessible->child(i)->text(QAccessible::Name).trimmed().isEmpty()) {
                unnamed << area->objectName() + QStringLiteral(" item ") + QString::number(i);
            }
        }
    }
    return unnamed;
}

// Where a listener finds a control: the names of the named groups around it, then its own name.
QString PlaceOf(QWidget& widget) {
    QStringList place;
    for (QWidget* outer = widget.parentWidget(); outer != nullptr && !outer->isWindow();
         outer = outer->parentWidget()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(outer);
        const bool grouping =
            accessible != nullptr &&
            (accessible->role() == QAccessible::Grouping ||
             accessible->role() == QAccessible::PageTab || accessible->role() == QAccessible::Pane);
        if (grouping && !accessible->text(QAccessible::Name).isEmpty()) {
            place.prepend(accessible->text(QAccessible::Name));
        }
    }
    // A name set by the program is what a listener hears. Otherwise a field is announced by the
    // label that names it (a combo box's own name is its current value on Linux).
    QAccessibleInterface* own = QAccessible::queryAccessibleInterface(&widget);
    QString name = own != nullptr ? own->text(QAccessible::Name) : QString();
    const bool namedByCode =
        !widget.accessibleName().isEmpty() && qobject_cast<QComboBox*>(&widget) == nullptr;
    if (own != nullptr && !namedByCode) {
        for (const auto& [label, relation] : own->relations(QAccessible::Label)) {
            if (qobject_cast<QLabel*>(label->object()) != nullptr) {
                name = label->text(QAccessible::Name);
                break;
            }
        }
    }
    place.append(name);
    return place.join(QStringLiteral(" / "));
}

// The controls the Tab key visits in the form's window, in the order it visits them: inputs
// only, not the editors inside a combo box or a spin box.
std::vector<QWidget*> TabChain(QWidget& form) {
    std::vector<QWidget*> chain;
    QWidget* window = form.window();
    for (QWidget* widget = window->nextInFocusChain(); widget != window;
         widget = widget->nextInFocusChain()) {
        const bool visited = (widget->focusPolicy() & Qt::TabFocus) != 0 &&
                             widget->isVisibleTo(window) && widget->isEnabled();
        const bool inner =
            widget->parentWidget() != nullptr && IsInteractive(*widget->parentWidget());
        if (visited && !inner && IsInteractive(*widget) && widget->window() == window) {
            chain.push_back(widget);
        }
    }
    return chain;
}

QRect InWindow(QWidget& widget) {
    return QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
}

// Reading order: the next control lies below, further right in the same line, or at the top of
// a column further right. Going back up or to the left is a jump a reader does not expect.
bool FollowsInReadingOrder(const QRect& from, const QRect& to) {
    constexpr int slack = 3;
    if (to.top() >= from.bottom() - slack) {
        return true;
    }
    if (to.bottom() <= from.top() + slack) {
        return to.left() >= from.right() - slack;
    }
    return to.left() >= from.left();
}

QString Describe(QWidget& widget) {
    return QString::fromLatin1(widget.metaObject()->className()) + u' ' + widget.objectName();
}

class AccessibilityTest : public test::ShellTest {
protected:
    // Each form that can be looked at offscreen, shown as the user sees it.
    void ForEachForm(const std::function<void(QWidget&)>& check) {
        Tfmain mainWindow;
        mainWindow.show();
        for (const QString& name : ScreenshotFormNames()) {
            SCOPED_TRACE(name.toStdString());
            std::unique_ptr<QWidget> owned;
            QWidget* form = ScreenshotForm(name, mainWindow, owned);
            ASSERT_NE(form, nullptr);
            form->window()->show();
            QCoreApplication::processEvents();
            check(*form);
            if (form->window() != &mainWindow) {
                form->window()->hide();
            }
        }
    }
};

TEST_F(AccessibilityTest, NoTwoControlsOfAWindowHaveTheSamePlaceAndName) {
    ForEachForm([](QWidget& form) {
        QMap<QString, QStringList> byPlace;
        for (QWidget* widget : form.window()->findChildren<QWidget*>()) {
            if (IsInteractive(*widget) && widget->focusPolicy() != Qt::NoFocus &&
                widget->isVisibleTo(widget->window()) && widget->window() == form.window() &&
                !IsInteractive(*widget->parentWidget())) {
                byPlace[PlaceOf(*widget)] << Describe(*widget);
            }
        }
        QStringList twice;
        for (auto place = byPlace.cbegin(); place != byPlace.cend(); ++place) {
            if (place.value().size() > 1) {
                twice << place.key() + QStringLiteral(": ") + place.value().join(u',');
            }
        }
        EXPECT_TRUE(twice.isEmpty()) << twice.join(QStringLiteral("; ")).toStdString();
    });
}

TEST_F(AccessibilityTest, TheTabKeyVisitsTheInputsInReadingOrder) {
    ForEachForm([](QWidget& form) {
        const std::vector<QWidget*> chain = TabChain(form);
        QStringList jumps;
        for (std::size_t i = 1; i < chain.size(); ++i) {
            if (!FollowsInReadingOrder(InWindow(*chain[i - 1]), InWindow(*chain[i]))) {
                jumps << Describe(*chain[i - 1]) + QStringLiteral(" -> ") + Describe(*chain[i]);
            }
        }
        EXPECT_TRUE(jumps.isEmpty()) << jumps.join(QStringLiteral("; ")).toStdString();
    });
}

TEST_F(AccessibilityTest, EveryInteractiveWidgetOfEveryFormHasAName) {
    Tfmain mainWindow;
    mainWindow.show();
    // Every form that can be looked at offscreen, so that each new dialog is checked too.
    const QStringList names = ScreenshotFormNames();
    ASSERT_TRUE(names.contains(QStringLiteral("TFRSprache")));
    ASSERT_TRUE(names.contains(QStringLiteral("TfrmEditor")));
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
