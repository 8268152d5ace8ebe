#pragma once

// Driving a dialog as a user does: find its parts by name, type into a field and leave it, press
// a button with the space bar. For the tests that answer the steps of an assistant.

#include "ui/common/ScriptedDialogResponder.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vitrano::test {

template <class W = QWidget>
W* Part(QWidget& dialog, const char* name) {
    auto* widget = dialog.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// A tool-bar button's command runs once the click has returned (so that a screen reader's press
// is answered before a dialog opens): triggered, then run.
inline void Trigger(QAction* action) {
    ASSERT_NE(action, nullptr);
    action->trigger();
    QCoreApplication::processEvents();
}

// Active, so that leaving a field finishes its entry as it does for a user.
inline void Activate(QDialog& dialog) {
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

inline void Type(QWidget* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

// For a field whose window may not be active yet: it is made active first.
inline void TypeInItsWindow(QWidget* field, const QString& text) {
    field->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(field->window()));
    Type(field, text);
}

inline void Type(QDialog& dialog, const char* name, const QString& text) {
    Type(Part(dialog, name), text);
}

// With the space bar, as a keyboard user presses a button or ticks a box.
inline void Press(QWidget* button) {
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
}

inline void Press(QDialog& dialog, const char* name) {
    Press(Part(dialog, name));
}

// The window frame step answered with manual wooden frames of 100 mm, Uf 1.3.
inline void AnswerManualFrame(QDialog& dialog) {
    Press(dialog, "cbxManuell");
    Type(dialog, "rUWertA", QStringLiteral("1,3"));
    Type(dialog, "rBreiteAmm", QStringLiteral("100"));
    Type(dialog, "EmaterialA", QStringLiteral("Holz"));
    Press(dialog, "Bok");
}

// The infill dialog answered with a manual product as typed.
inline void AnswerManualInfill(QDialog& dialog, const QString& produkt, const QString& ug,
                               const QString& gWert) {
    Activate(dialog);
    Press(dialog, "CBXmanuell");
    Type(dialog, "Eprodukt", produkt);
    Type(dialog, "FNug", ug);
    Type(dialog, "fneGWert", gWert);
    Press(dialog, "Bok");
}

// The infill step answered with a manual glass "Isolierglas", Ug 1.1 and the given g-value.
inline void QueueManualInfill(TScriptedDialogResponder& responder, const QString& gWert) {
    responder.QueueModalAction([gWert](QDialog& dialog) {
        AnswerManualInfill(dialog, QStringLiteral("Isolierglas"), QStringLiteral("1,1"), gWert);
    });
}

// The identifiers of the messages shown so far.
inline QStringList MessageIds(const TScriptedDialogResponder& responder) {
    QStringList ids;
    for (const TMessageRequest& meldung : responder.Messages()) {
        ids << meldung.Identifier;
    }
    return ids;
}

// The classes of the dialogs shown so far, without the namespace "vitrano::".
inline std::vector<std::string> ShownClasses(const TScriptedDialogResponder& responder) {
    const QString prefix = QStringLiteral("vitrano::");
    std::vector<std::string> shown;
    for (const TShownDialog& dialog : responder.ShownDialogs()) {
        const QString& name = dialog.ClassName;
        shown.push_back((name.startsWith(prefix) ? name.mid(prefix.size()) : name).toStdString());
    }
    return shown;
}

} // namespace vitrano::test
