// The main window's part in the side dialogs: one condensation calculator for the run, reset by
// New, and the object-data button.

#include "ShellFixture.h"
#include "core/IniFile.h"
#include "shell/Tfmain.h"
#include "ui/common/NumericEdit.h"
#include "ui/editor/TfrmEditor.h"
#include "ui/sidedialogs/TFRtauwasserCalculator.h"
#include "ui/sidedialogs/TFrObjekt.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace vitrano {
namespace {

using SideDialogsShellTest = test::ShellTest;

// Checks by address that the window and its editor share one calculator object.
TEST_F(SideDialogsShellTest, NewPutsTheCondensationInputsBackToTheirStartValues) {
    Tfmain window;
    window.show();
    TFRtauwasserCalculator& rechner = window.TauwasserCalculator();
    EXPECT_EQ(window.Editor().TauwasserCalculator(), &rechner);
    rechner.show();
    // Each field gets a typed value and the start value New must bring back.
    const struct {
        TNumericEdit* Feld;
        const char* Getippt;
        const char* Start;
    } felder[]{{rechner.SEaussentemp, "12", "-5"},
               {rechner.SEinnentemp, "30", "20"},
               {rechner.SErelFeuchte, "75", "50"}};
    for (const auto& feld : felder) {
        // Selecting all first makes the typed text replace the field's content instead of adding
        // to it.
        feld.Feld->setFocus();
        feld.Feld->selectAll();
        QTest::keyClicks(feld.Feld, QString::fromLatin1(feld.Getippt));
        // Tab moves the focus away, so the typed value is taken into the calculator.
        QTest::keyClick(feld.Feld, Qt::Key_Tab);
    }
    // The calculator holds the typed value, so the later reset is a real change.
    ASSERT_EQ(rechner.Rechner().RelFeuchte(), 75);
    rechner.hide();

    // New must reset both the field texts and the calculator's values, to -5, 20 and 50.
    window.lblNewClick();
    for (const auto& feld : felder) {
        EXPECT_EQ(feld.Feld->text(), QString::fromLatin1(feld.Start));
    }
    EXPECT_EQ(rechner.Rechner().Aussentemp(), -5);
    EXPECT_EQ(rechner.Rechner().Einnentemp(), 20);
    EXPECT_EQ(rechner.Rechner().RelFeuchte(), 50);
}

TEST_F(SideDialogsShellTest, ObjectDataButtonEditsTheProjectAndTheDefaults) {
    Tfmain window;
    window.show();
    // The queued action runs when the object dialog opens modally: it fills in the object name and
    // clicks OK.
    Responder.QueueModalAction([](QDialog& dialog) {
        auto& objekt = dynamic_cast<TFrObjekt&>(dialog);
        objekt.EObjekt->setText(QStringLiteral("Schule Nord"));
        QTest::mouseClick(objekt.BOK, Qt::LeftButton);
    });
    window.BObjektdatenClick();
    EXPECT_EQ(window.FDatei.Objektdaten.Objekt, QStringLiteral("Schule Nord"));
    // The same name is stored under key bv in the user's Objektdaten.ini, which holds the
    // defaults.
    EXPECT_EQ(TIniFile::Load(GlobalSettings().UserConfigFolder + QStringLiteral("Objektdaten.ini"))
                  .ReadString(QStringLiteral("Objektdaten"), QStringLiteral("bv")),
              QStringLiteral("Schule Nord"));
    // Changing the object data marks the project as unsaved.
    EXPECT_FALSE(window.ProjectSaved());
}

} // namespace
} // namespace vitrano
