/*
 * Drives two rating dialogs through real mouse and key input and checks the results they report
 * and the values they store. Small helpers find child widgets by object name, click them and
 * replace an edit's text by keystrokes. Each test shows the dialog before touching it, so that it
 * is the active window. The air-leakage fixture installs a scripted responder for each test's
 * lifetime, so message boxes the dialog raises are recorded and answered from a queue.
 */
#include "core/FassadenSatz.h"
#include "files/NumberFormat.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/ScriptedDialogResponder.h"
#include "ui/rating/TFRAirLeakage.h"
#include "ui/rating/TFWERAssistent.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vitrano {
namespace {

// Writes a number with the current format's decimal separator, so "3.5" becomes "3,5" where the
// separator is a comma and the expectations hold in any locale.
QString D(const char* text) {
    return QString::fromLatin1(text).replace(QLatin1Char('.'),
                                             TNumberFormat::Current().DecimalSeparator);
}

void Zeige(QDialog& dialog) {
    dialog.show();
    dialog.activateWindow();
    // Waits until the dialog is active, so the clicks and keys that follow reach it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

template <class W = QWidget>
W* Teil(QDialog& dialog, const char* name) {
    // Searches all descendants by object name; a missing widget is reported with its name.
    auto* teil = dialog.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(teil, nullptr) << name;
    return teil;
}

void Klick(QDialog& dialog, const char* name) {
    QWidget* knopf = Teil(dialog, name);
    // Clicks 8 pixels in from the left edge at half height, rather than at the widget's centre.
    QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(8, knopf->height() / 2));
}

void Tippe(QDialog& dialog, const char* name, const QString& text) {
    QWidget* feld = Teil(dialog, name);
    feld->setFocus();
    // Ctrl+A and Delete clear the old text so the typed text replaces it, and Tab moves the focus
    // on to end the entry.
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(feld, Qt::Key_Delete);
    QTest::keyClicks(feld, text);
    QTest::keyClick(feld, Qt::Key_Tab);
}

TEST(WERAssistent, DetailedValuesArePreselectedAndTheChoiceIsReported) {
    TFWERAssistent dialog;
    Zeige(dialog);
    EXPECT_TRUE(Teil<QRadioButton>(dialog, "rbDetailed")->isChecked());
    EXPECT_FALSE(dialog.HotBox());
    Klick(dialog, "rbHotBox");
    EXPECT_TRUE(dialog.HotBox());
    Klick(dialog, "bNext");
    EXPECT_EQ(dialog.result(), static_cast<int>(TModalResult::OK));

    // Showing the dialog again after SetHotBox(false) must check the detailed option again.
    dialog.SetHotBox(false);
    Zeige(dialog);
    EXPECT_TRUE(Teil<QRadioButton>(dialog, "rbDetailed")->isChecked());
    Klick(dialog, "bCancel");
    EXPECT_EQ(dialog.result(), static_cast<int>(TModalResult::Cancel));
}

class AirLeakageTest : public testing::Test {
protected:
    void SetUp() override {
        FSatz.Airleakage = 0.25;
        FSatz.OpeningLightLength = 3.5;
        FDialog.SetDatensatz(&FSatz);
        Zeige(FDialog);
    }

    TScriptedDialogResponder FResponder;
    // Declared after the responder it refers to and before the dialog, so the dialog is destroyed
    // while the scope is still in place.
    TScopedDialogResponder FScope{FResponder};
    TFassadenSatz FSatz;
    TFRAirLeakage FDialog;
};

TEST_F(AirLeakageTest, ShowsTheRecordAndOkStoresWhatWasTyped) {
    // The opening-light length is shown with four decimals, so 3.5 reads "3.5000".
    EXPECT_EQ(Teil<TNumericEdit>(FDialog, "fneAirLeakage")->text(), D("0.25"));
    EXPECT_EQ(Teil<TNumericEdit>(FDialog, "fneOLLength")->text(), D("3.5000"));
    Tippe(FDialog, "fneAirLeakage", D("1.5"));
    Tippe(FDialog, "fneOLLength", D("4.4"));
    Klick(FDialog, "Bok");
    EXPECT_EQ(FDialog.result(), static_cast<int>(TModalResult::OK));
    EXPECT_DOUBLE_EQ(FSatz.Airleakage, 1.5);
    EXPECT_DOUBLE_EQ(FSatz.OpeningLightLength, 4.4);
}

TEST_F(AirLeakageTest, ZeroOpeningLightLengthIsRefusedAndTheDialogStays) {
    Tippe(FDialog, "fneOLLength", D("0"));
    // Queued before the click, so the refusal message is answered instead of blocking.
    FResponder.QueueMessageAnswer(TModalResult::OK);
    Klick(FDialog, "Bok");
    ASSERT_EQ(FResponder.Messages().size(), 1U);
    EXPECT_EQ(FResponder.Messages()[0].Identifier, QStringLiteral("strWertGrosserNull"));
    EXPECT_TRUE(FDialog.isVisible());
    // The refused field gets the focus back, and the record keeps its old length.
    EXPECT_EQ(QApplication::focusWidget(), Teil(FDialog, "fneOLLength"));
    EXPECT_DOUBLE_EQ(FSatz.OpeningLightLength, 3.5);
}

TEST_F(AirLeakageTest, BackAndCancelEndWithTheirResults) {
    Klick(FDialog, "Bback");
    EXPECT_EQ(FDialog.result(), static_cast<int>(TModalResult::Back));
    Zeige(FDialog);
    Klick(FDialog, "Bcancel");
    // The cancel button ends with Abort, not Cancel, and leaves the record unchanged.
    EXPECT_EQ(FDialog.result(), static_cast<int>(TModalResult::Abort));
    EXPECT_DOUBLE_EQ(FSatz.Airleakage, 0.25);
}

TEST_F(AirLeakageTest, AsAnAssistantStepOkSaysNext) {
    FDialog.SetAssistentenSchritt(true);
    EXPECT_EQ(Teil<QPushButton>(FDialog, "Bok")->text(), QStringLiteral("&Weiter >"));
    EXPECT_TRUE(Teil(FDialog, "Bback")->isVisible());
    FDialog.SetAssistentenSchritt(false);
    EXPECT_EQ(Teil<QPushButton>(FDialog, "Bok")->text(), QStringLiteral("&OK"));
    EXPECT_FALSE(Teil(FDialog, "Bback")->isVisible());
}

} // namespace
} // namespace vitrano
