/*
 * Tests the screwing-surcharge dialog by driving it with real clicks and key presses on a shown
 * window. The fixture writes a window type and a stored surcharge into a record, binds the dialog
 * to it and shows it. Widgets are found by object name and clicked like a user would. The tests
 * check that the radio buttons start from the stored value and that choosing yes offers a flat
 * 0.3. They also check that no stores zero, that captions depend on the window type, and that the
 * assistant mode changes the buttons.
 */
#include "ui/window/TFRverschraubung.h"

#include "core/FassadenSatz.h"
#include "ui/common/InputField.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/ScriptedDialogResponder.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vitrano {
namespace {

class VerschraubungTest : public testing::Test {
protected:
    // The record fields are set before SetDatensatz so the dialog reads them on binding; waiting
    // for activation lets later mouse and key events reach the window, and a failed ASSERT here
    // returns only from this helper.
    void Zeige(int fenstertyp, double deltaU) {
        FSatz.Fenstertyp = fenstertyp;
        FSatz.VerschraubungDeltaU = deltaU;
        FDialog.SetDatensatz(&FSatz);
        FDialog.show();
        FDialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&FDialog));
    }
    template <class W = QWidget>
    W* Feld(const char* name) {
        // EXPECT rather than ASSERT: a missing child is reported with its name and the caller gets
        // null.
        auto* feld = FDialog.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(feld, nullptr) << name;
        return feld;
    }
    void Klick(const char* name) {
        QWidget* knopf = Feld(name);
        // The click lands 8 pixels from the left edge at mid-height rather than at the widget's
        // centre.
        QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(8, knopf->height() / 2));
    }

    // Declared before the dialog, so the record is destroyed after the dialog that holds its
    // address.
    TFassadenSatz FSatz;
    TFRverschraubung FDialog;
};

// A stored 0.5 preselects yes with an enabled yellow field; switching to no disables and recolours
// the field, and OK then stores 0.0 instead of keeping 0.5.
TEST_F(VerschraubungTest, StoredSurchargeShowsYesAndNoStoresZero) {
    Zeige(100, 0.5);
    EXPECT_TRUE(Feld<QRadioButton>("RBja")->isChecked());
    EXPECT_DOUBLE_EQ(Feld<TNumericEdit>("NEdU")->Value(), 0.5);
    EXPECT_TRUE(Feld<TNumericEdit>("NEdU")->isEnabled());
    // Re-reads the palette on each call, so the colour after the click is seen.
    const auto farbe = [this] {
        return Feld<TNumericEdit>("NEdU")->palette().color(QPalette::Base);
    };
    EXPECT_EQ(farbe(), InputFieldColor);

    Klick("RBnein");
    EXPECT_FALSE(Feld<TNumericEdit>("NEdU")->isEnabled());
    EXPECT_NE(farbe(), InputFieldColor); // nothing to type: not an input's yellow
    Klick("Bok");
    EXPECT_EQ(FDialog.result(), static_cast<int>(TModalResult::OK));
    EXPECT_DOUBLE_EQ(FSatz.VerschraubungDeltaU, 0.0);
}

// A stored 0 preselects no; choosing yes fills in 0.3, and typing "0,7" over the selected text
// followed by Tab ends up in the record as 0.7.
TEST_F(VerschraubungTest, YesOffersTheFlatSurchargeAndStoresWhatIsTyped) {
    Zeige(100, 0.0);
    EXPECT_TRUE(Feld<QRadioButton>("RBnein")->isChecked());
    Klick("RBja");
    EXPECT_DOUBLE_EQ(Feld<TNumericEdit>("NEdU")->Value(), 0.3);
    auto* dU = Feld<TNumericEdit>("NEdU");
    dU->setFocus();
    QTest::keyClick(dU, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(dU, QStringLiteral("0,7"));
    QTest::keyClick(dU, Qt::Key_Tab);
    Klick("Bok");
    EXPECT_DOUBLE_EQ(FSatz.VerschraubungDeltaU, 0.7);
}

// Window type 100 shows the extra label and the second no option; type 200 hides both, uses the
// facade wording, and OK stores the offered 0.3 untyped.
TEST_F(VerschraubungTest, CaptionsFollowTheMethodAndTheChoiceIsReported) {
    Zeige(100, 0.0);
    EXPECT_TRUE(Feld("pU")->isVisible());
    EXPECT_TRUE(Feld("rbNein2")->isVisible());
    EXPECT_EQ(FDialog.GetSelectedText(), QStringLiteral("Die Verschraubung der Profile wurde "
                                                        "berücksichtigt und ist in den "
                                                        "angegebenen Einzelwerten enthalten."));
    Klick("rbNein2");
    EXPECT_EQ(FDialog.GetSelectedText(),
              QStringLiteral("Die Verschraubung der Profile nicht berücksichtigen."));
    // Hidden so the next Zeige shows and activates the window afresh.
    FDialog.hide();

    Zeige(200, 0.0);
    EXPECT_FALSE(Feld("pU")->isVisible());
    EXPECT_FALSE(Feld("rbNein2")->isVisible());
    Klick("RBja");
    EXPECT_EQ(FDialog.GetSelectedText(),
              QStringLiteral("Die Verschraubung der Fassadenprofile wurde berücksichtigt."));
    Klick("Bok");
    EXPECT_DOUBLE_EQ(FSatz.VerschraubungDeltaU, 0.3);
}

TEST_F(VerschraubungTest, AssistantStepSaysNextAndGoesBack) {
    // The step mode is set before showing, since the caption and the back button are checked right
    // after.
    FDialog.SetAssistentenSchritt(true);
    Zeige(100, 0.0);
    EXPECT_EQ(Feld<QPushButton>("Bok")->text(), QStringLiteral("&Weiter >"));
    EXPECT_TRUE(Feld("Bzuruck")->isVisible());
    Klick("Bzuruck");
    EXPECT_EQ(FDialog.result(), static_cast<int>(TModalResult::Back));

    FDialog.SetAssistentenSchritt(false);
    Zeige(100, 0.0);
    EXPECT_EQ(Feld<QPushButton>("Bok")->text(), QStringLiteral("&OK"));
    EXPECT_FALSE(Feld("Bzuruck")->isVisible());
    Klick("Babort");
    EXPECT_EQ(FDialog.result(), static_cast<int>(TModalResult::Abort));
}

} // namespace
} // namespace vitrano
