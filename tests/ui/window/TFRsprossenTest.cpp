/*
 * Tests the dialog for glazing bars. It is fed small psi tables and a two-element window whose
 * glass Ug is chosen per test. The fixture shows the dialog with that window. It then clicks radio
 * buttons or steps through material lists, and reads back the psi field, which material list is
 * visible, the results stored on the dialog, and any hint dialog. Hint dialogs go to a scripted
 * responder rather than to the screen; answers queued on it stand in for the user, so the tests
 * can tell whether a hint appeared and what the user chose in it.
 */
#include "ui/window/TFRsprossen.h"

#include "../../refdata/PsiTestTabellen.h"
#include "core/FassadenSatz.h"
#include "refdata/Satzdaten.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/ScriptedDialogResponder.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vitrano {
namespace {

using testing::MitKopfzeilen;

// Inner bars: aluminium valid for Ug 0.9 to 1.8 (psi 0.07 up to 1.2, 0.06 above), plastic
// without range rows. Covered bars: one steel bar for Ug 0.9 to 1.5.
t_satzdaten TestTabellen() {
    t_satzdaten tabellen;
    EXPECT_TRUE(tabellen.TabelleLesen(TPsiTabelle::SprossenInnen,
                                      MitKopfzeilen({"1;Aluminium", "2;Kunststoff"})));
    EXPECT_TRUE(
        tabellen.TabelleLesen(TPsiTabelle::SprossenVerdeckt, MitKopfzeilen({"1;Stahlsteg"})));
    EXPECT_TRUE(
        tabellen.TabelleLesen(TPsiTabelle::BereichSprossenInnen,
                              MitKopfzeilen({"Aluminium;0,9;1,2;0,07", "Aluminium;1,2;1,8;0,06"})));
    EXPECT_TRUE(tabellen.TabelleLesen(TPsiTabelle::BereichSprossenVerdeckt,
                                      MitKopfzeilen({"Stahlsteg;0,9;1,5;0,08"})));
    return tabellen;
}

// A window of two elements with a glass of the given Ug and an edge psi of 0.041.
TFassadenSatz Fenster(double ug) {
    TFassadenSatz satz;
    satz.Fenstertyp = 1;
    for (int i = 0; i < 2; ++i) {
        TElement& element = satz.Elemente.Add();
        element.Fuellung.UWert = ug;
        for (TSeite seite : AlleSeiten) {
            element.Rahmen.PSIInnen[seite] = 0.041;
        }
    }
    return satz;
}

class SprossenTest : public ::testing::Test {
protected:
    // The dialog is activated and awaited before any event is sent, so the clicks and key presses
    // that follow reach a window that has focus. If activation fails, the assert stops the test.
    void Zeige(TFassadenSatz& satz) {
        FDialog.SetDatensatz(&satz);
        FDialog.show();
        FDialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&FDialog));
    }
    template <class W = QWidget>
    W* Feld(const char* name) {
        // Looks the widget up by object name. On a miss the check fails but the test goes on, and
        // the null pointer is returned.
        auto* feld = FDialog.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(feld, nullptr) << name;
        return feld;
    }
    void Klick(const char* name) {
        QWidget* knopf = Feld(name);
        // The click lands 8 pixels from the left edge at half the widget's height, not at its
        // centre.
        QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(8, knopf->height() / 2));
    }
    void WaehleMaterial(const char* liste, int zeile) {
        auto* box = Feld<QComboBox>(liste);
        box->setFocus();
        // Presses Down until the wanted row is current, so the list reacts as it does to a user.
        // The row must exist in the list and lie at or after the current one.
        while (box->currentIndex() < zeile) {
            QTest::keyClick(box, Qt::Key_Down);
        }
    }
    double Psi() { return Feld<TNumericEdit>("NEpsi")->Value(); }

    // Members are built in the order they are declared. The scope needs the responder, and the
    // dialog needs the tables, so the tables outlive the dialog.
    TScriptedDialogResponder FResponder;
    TScopedDialogResponder FScope{FResponder};
    t_satzdaten FTabellen = TestTabellen();
    TFRsprossen FDialog{FTabellen};
};

TEST_F(SprossenTest, EveryTypeGivesThePsiOfItsSource) {
    TFassadenSatz satz = Fenster(1.1);
    Zeige(satz);
    // Inner bars start with the first material, looked up for the glass's Ug.
    EXPECT_TRUE(Feld<QRadioButton>("RBinnen")->isChecked());
    // Ug 1.1 lies in the first aluminium row, 0.9 to 1.2, so psi is 0.07.
    EXPECT_DOUBLE_EQ(Psi(), 0.07);
    EXPECT_TRUE(Feld<QComboBox>("CBmaterial1")->isVisible());
    EXPECT_FALSE(Feld<QComboBox>("CBmaterial2")->isVisible());

    Klick("RBinnenVerkleidet");
    // Covered bars read the steel bar row, 0.9 to 1.5, so psi is 0.08.
    EXPECT_DOUBLE_EQ(Psi(), 0.08);
    EXPECT_FALSE(Feld<QComboBox>("CBmaterial1")->isVisible());
    EXPECT_TRUE(Feld<QComboBox>("CBmaterial2")->isVisible());

    Klick("RBteilend");
    // Glass-dividing bars take the edge psi of the window, 0.041, not a value from the bar tables.
    EXPECT_DOUBLE_EQ(Psi(), 0.041);
    EXPECT_TRUE(Feld<QLabel>("LHinweis")->isVisible());
    EXPECT_FALSE(Feld<QComboBox>("CBmaterial2")->isVisible());

    Klick("RBaufgeklebt");
    EXPECT_DOUBLE_EQ(Psi(), 0.0);
    EXPECT_FALSE(Feld<QLabel>("LHinweis")->isVisible());

    Klick("RBkreuz2");
    Klick("Bok");
    EXPECT_EQ(FDialog.result(), static_cast<int>(TModalResult::OK));
    // Glued-on bars are stored as type 4, and the division button RBkreuz2 as 4. Ug 1.1 lies in
    // range, so no hint dialog appeared.
    EXPECT_EQ(FDialog.m_iTyp, 4);
    EXPECT_EQ(FDialog.m_iAufteilung, 4);
    EXPECT_TRUE(FResponder.ShownDialogs().empty());
}

TEST_F(SprossenTest, PresetTypeAndDivisionAreShownAndGlassDividingTakesTheEdgePsi) {
    TFassadenSatz satz = Fenster(1.1);
    // The presets are set before showing. Division 5 must show as RBkreuz3 and type 3 as
    // RBteilend.
    FDialog.m_iAufteilung = 5;
    FDialog.m_iTyp = 3;
    // Psi is cleared first so that the 0.041 below can only come from the edge psi read when the
    // dialog is shown.
    FDialog.NEpsi->SetValue(0.0);
    Zeige(satz);
    EXPECT_TRUE(Feld<QRadioButton>("RBkreuz3")->isChecked());
    EXPECT_TRUE(Feld<QRadioButton>("RBteilend")->isChecked());
    EXPECT_DOUBLE_EQ(Psi(), 0.041);
}

TEST_F(SprossenTest, ChoosingAMaterialLooksItsPsiUpForTheGlass) {
    TFassadenSatz satz = Fenster(1.4);
    Zeige(satz);
    // Ug 1.4 lies in the second aluminium row, 1.2 to 1.8, so psi is 0.06.
    EXPECT_DOUBLE_EQ(Psi(), 0.06);
    // The plastic bar has no range rows: no psi from the table.
    WaehleMaterial("CBmaterial1", 1);
    EXPECT_DOUBLE_EQ(Psi(), 0.0);
}

// The Ug of the window against the range of the bar table, bounds inclusive.
TEST_F(SprossenTest, UgOutsideTheBarTableShowsTheHint) {
    struct TFall {
        double Ug;
        const char* Typ;
        bool Hinweis;
    };
    // Bounds are inclusive: 0.9 and 1.8 pass for inner bars, 1.5 passes for covered ones, and 0.8,
    // 1.6 and 2.0 do not. Glass-dividing and glued-on bars never raise the hint.
    const TFall faelle[] = {
        {0.9, "RBinnen", false},          {1.8, "RBinnen", false},
        {2.0, "RBinnen", true},           {0.8, "RBinnen", true},
        {1.6, "RBinnenVerkleidet", true}, {1.5, "RBinnenVerkleidet", false},
        {2.0, "RBteilend", false},        {2.0, "RBaufgeklebt", false},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(::testing::Message() << fall.Typ << " Ug " << fall.Ug);
        // Each case gets its own responder, so dialogs and answers do not carry over between
        // cases.
        TScriptedDialogResponder responder;
        TScopedDialogResponder scope(responder);
        TFassadenSatz satz = Fenster(fall.Ug);
        Zeige(satz);
        Klick(fall.Typ);
        // The OK answer is used only if the hint appears. If it does not, the answer is still
        // pending afterwards, which the last check counts.
        responder.QueueModalAnswer(TModalResult::OK);
        Klick("Bok");
        EXPECT_EQ(responder.ShownDialogs().size(), fall.Hinweis ? 1U : 0U);
        EXPECT_FALSE(FDialog.isVisible());
        EXPECT_EQ(FDialog.result(), static_cast<int>(TModalResult::OK));
        EXPECT_EQ(responder.PendingModalAnswers(), fall.Hinweis ? 0U : 1U);
    }
}

TEST_F(SprossenTest, CorrectingInTheHintKeepsTheDialogOpenAndGoingOnClosesIt) {
    TFassadenSatz satz = Fenster(2.0);
    Zeige(satz);
    // Ug 2.0 is above the aluminium range, so OK raises the hint. Choosing to correct must leave
    // the bar dialog open.
    FResponder.QueueModalAction([](QDialog& hinweis) {
        EXPECT_EQ(hinweis.objectName(), QStringLiteral("FRMeldungSprossen"));
        QTest::mouseClick(hinweis.findChild<QPushButton*>(QStringLiteral("Bkorrigieren")),
                          Qt::LeftButton);
    });
    Klick("Bok");
    EXPECT_TRUE(FDialog.isVisible());

    // The user changes nothing and goes on.
    FResponder.QueueModalAction([](QDialog& hinweis) {
        QTest::mouseClick(hinweis.findChild<QPushButton*>(QStringLiteral("Bweiter")),
                          Qt::LeftButton);
    });
    Klick("Bok");
    EXPECT_FALSE(FDialog.isVisible());
    EXPECT_EQ(FDialog.result(), static_cast<int>(TModalResult::OK));
    // Type 1 is still stored because the user changed nothing before going on.
    EXPECT_EQ(FDialog.m_iTyp, 1);
    // Every hint that appeared met a queued action.
    EXPECT_TRUE(FResponder.Unexpected().empty());
}

TEST_F(SprossenTest, CancelEndsWithCancel) {
    TFassadenSatz satz = Fenster(1.1);
    Zeige(satz);
    Klick("Babort");
    // Abort here ends with Cancel, while the window type dialog ends with Abort.
    EXPECT_EQ(FDialog.result(), static_cast<int>(TModalResult::Cancel));
}

} // namespace
} // namespace vitrano
