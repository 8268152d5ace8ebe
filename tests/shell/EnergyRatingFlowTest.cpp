// The energy rating driven through its real dialogs from the main window's button.

#include "DialogDriving.h"
#include "ShellFixture.h"
#include "rating/EnergyRating.h"
#include "reports/EditorResults.h"
#include "shell/ProjectKind.h"
#include "shell/Tfmain.h"
#include "ui/common/LazyTree.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/StringGrid.h"
#include "ui/editor/TfrmEditor.h"
#include "ui/rating/TFWERatingTable.h"
#include "ui/window/TFRfensterrahmen.h"
#include "ui/window/TFrameWERData.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <tuple>

namespace vitrano {
namespace {

using test::Activate;
using test::Part;
using test::Press;
using test::Type;

class EnergyRatingFlow : public test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The catalogue file is copied into the test's folder before each test. QFile::copy does
        // not overwrite an existing target, so the ASSERT also stops the test if a file of that
        // name is already there.
        ASSERT_TRUE(QFile::copy(QStringLiteral(VITRANO_DATA_DIR "/windowsystemdata.xml"),
                                PathOf(QStringLiteral("windowsystemdata.xml"))));
    }

    // The first step: detailed values (as preselected) or the hot-box value.
    void ChooseInTheAssistant(bool hotBox) {
        // Each helper queues one action for the next modal dialog shown, so the order of calls in
        // a test must match the order of the assistant's steps. The check of rbDetailed guards the
        // preselection that the default path relies on.
        Responder.QueueModalAction([hotBox](QDialog& dialog) {
            Activate(dialog);
            EXPECT_TRUE(Part<QRadioButton>(dialog, "rbDetailed")->isChecked());
            if (hotBox) {
                Press(dialog, "rbHotBox");
            }
            Press(dialog, "bNext");
        });
    }

    // The frame step takes the first system of the neutral manufacturer.
    void FramesFromTheCatalogue() {
        Responder.QueueModalAction([](QDialog& dialog) {
            Activate(dialog);
            // A dynamic_cast to a reference throws std::bad_cast when another dialog comes up at
            // this step, so a shifted chain fails here instead of reading parts of the wrong
            // dialog.
            auto& rahmen = dynamic_cast<TFRfensterrahmen&>(dialog);
            TLazyTree* baum = Part<TFrameWERData>(rahmen, "fWERData")->Tree();
            QTreeWidgetItem* hersteller = baum->topLevelItem(0);
            ASSERT_NE(hersteller, nullptr);
            // The manufacturer is expanded first; a collapsed child has no visible rectangle to
            // click.
            baum->expandItem(hersteller);
            ASSERT_GT(hersteller->childCount(), 0);
            // A mouse click at the centre of the first system's row selects it as a user would,
            // before OK takes it over.
            QTest::mouseClick(baum->viewport(), Qt::LeftButton, {},
                              baum->visualItemRect(hersteller->child(0)).center());
            Press(Part<QPushButton>(rahmen, "Bok"));
        });
    }

    // Values are typed with a comma as decimal separator. The default "1,2" is what
    // HotBoxValueWithBackFromTheAirLeakageToTheInfill expects back as UValueHotBox 1.2.
    void HotBoxFrame(const char* uw = "1,2") {
        Responder.QueueModalAction([uw](QDialog& dialog) {
            Activate(dialog);
            auto& rahmen = dynamic_cast<TFRfensterrahmen&>(dialog);
            Type(Part<TNumericEdit>(rahmen, "fneUwHotbox"), QString::fromLatin1(uw));
            Type(Part<QLineEdit>(rahmen, "eHotBoxProduct"), QStringLiteral("Box 7"));
            Type(Part<QLineEdit>(rahmen, "EmaterialNein"), QStringLiteral("Holz"));
            Press(Part<QPushButton>(rahmen, "Bok"));
        });
    }

    // A g-value of 63 with the Isolierglas and Ug 1,1 of test::QueueManualInfill.
    void ManualInfill() { test::QueueManualInfill(Responder, QStringLiteral("63")); }

    // The catalogue's frames are no table frames: the spacer psi is typed in; the psi hint that
    // follows is passed.
    void ManualSpacer() {
        Responder.QueueModalAction([](QDialog& dialog) {
            Activate(dialog);
            // The space bar toggles the box, so it is pressed only while unticked; pressing an
            // already ticked box would untick it.
            if (!Part<QCheckBox>(dialog, "cbxmanuell")->isChecked()) {
                Press(dialog, "cbxmanuell");
            }
            Type(dialog, "txtAbstandR", QStringLiteral("Edelstahl"));
            // The window psi is typed only where the step shows its field.
            if (Part(dialog, "nePsiFenster")->isVisible()) {
                Type(dialog, "nePsiFenster", QStringLiteral("0,04"));
            }
            Press(dialog, "Bok");
        });
    }

    // The button decides how the step ends: "Bok" goes on, "Bback" goes back and "Bcancel" ends
    // the flow, as the tests below use them. The label check proves the step is shown as part of
    // the chain, with "&Weiter >" and a visible back button.
    void AirLeakage(const char* button, const char* leakage = "0,5") {
        Responder.QueueModalAction([button, leakage](QDialog& dialog) {
            Activate(dialog);
            EXPECT_EQ(Part<QPushButton>(dialog, "Bok")->text(), QStringLiteral("&Weiter >"));
            EXPECT_TRUE(Part(dialog, "Bback")->isVisible());
            Type(dialog, "fneAirLeakage", QString::fromLatin1(leakage));
            Press(dialog, button);
        });
    }

    // The dialog classes shown so far, in order, without the namespace prefix.
    std::vector<std::string> Shown() const { return test::ShownClasses(Responder); }

    // A finished rating leaves new and editor enabled and the single, assistant and rating buttons
    // disabled.
    static void ExpectProjectButtons(Tfmain& window) {
        for (const char* enabled : {"lblNew", "Beditor"}) {
            EXPECT_TRUE(window.findChild<QPushButton*>(QString::fromLatin1(enabled))->isEnabled())
                << enabled;
        }
        for (const char* disabled : {"Beinzel", "Bassi", "sbWER"}) {
            EXPECT_FALSE(window.findChild<QPushButton*>(QString::fromLatin1(disabled))->isEnabled())
                << disabled;
        }
    }
};

TEST_F(EnergyRatingFlow, DetailedValuesFromACatalogueSystemBecomeTheRatedProject) {
    Tfmain window;
    window.show();
    ChooseInTheAssistant(false);
    FramesFromTheCatalogue();
    ManualInfill();
    ManualSpacer();
    // Whatever psi hint the spacer raises is passed; then the air leakage.
    Responder.QueueModalAction([](QDialog& dialog) {
        Activate(dialog);
        // Two actions cover both orders. With a psi hint, the sequence is hint (Bweiter), air
        // leakage, editor (the OK answer below). Without one, it is air leakage, then the editor
        // ended by the second action, and the OK answer stays unused.
        if (dialog.objectName() == u"FRAirLeakage") {
            Type(dialog, "fneAirLeakage", QStringLiteral("0,5"));
            Press(dialog, "Bok");
        } else {
            Press(dialog, "Bweiter");
        }
    });
    // The air leakage, when the step before was a hint; then the editor ends the flow.
    Responder.QueueModalAction([](QDialog& dialog) {
        if (dialog.objectName() == u"FRAirLeakage") {
            Activate(dialog);
            Type(dialog, "fneAirLeakage", QStringLiteral("0,5"));
            Press(dialog, "Bok");
        } else {
            // Ends the editor with OK, the same result the queued answer gives it in the other
            // order.
            dialog.done(static_cast<int>(TModalResult::OK));
        }
    });
    Responder.QueueModalAnswer(TModalResult::OK);
    window.sbWERClick();

    const std::vector<std::string> shown = Shown();
    // At least five, because the optional psi hint may add a sixth dialog before the air leakage.
    ASSERT_GE(shown.size(), 5U);
    EXPECT_EQ(shown[0], "TFWERAssistent");
    EXPECT_EQ(shown[1], "TFRfensterrahmen");
    EXPECT_EQ(shown[2], "TFassGlas");
    EXPECT_EQ(shown[3], "TFRfensterPsi");
    // The air leakage step appears exactly once, whether or not a hint came before it.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "TFRAirLeakage"), 1);
    EXPECT_EQ(shown.back(), "TfrmEditor");
    const TFassadenSatz& projekt = window.FDatei;
    EXPECT_TRUE(projekt.IsEnergyRating());
    EXPECT_FALSE(projekt.HotBox);
    EXPECT_EQ(projekt.Fenstertyp, 8);
    EXPECT_EQ(projekt.Elemente.Count(), 2);
    EXPECT_DOUBLE_EQ(projekt.Airleakage, 0.5);
    EXPECT_GT(projekt.ErgebnisUwertGesamt, 0.0);
    // An index below NoRatingIndex means the record was given a rating.
    EXPECT_LT(RatingIndexOf(projekt), NoRatingIndex);
    EXPECT_EQ(window.ProjectKind(), ProjectKind::Einzel);
    // The project was built in memory only, so it counts as not saved.
    EXPECT_FALSE(window.ProjectSaved());
    ExpectProjectButtons(window);
}

TEST_F(EnergyRatingFlow, HotBoxValueWithBackFromTheAirLeakageToTheInfill) {
    Tfmain window;
    window.show();
    ChooseInTheAssistant(true);
    HotBoxFrame();
    ManualInfill();
    ManualSpacer();
    // Back is taken from the first air leakage step.
    AirLeakage("Bback");
    // Back from the air leakage of a hot-box window leads to the infill.
    Responder.QueueModalAction([](QDialog& dialog) {
        Activate(dialog);
        EXPECT_EQ(dialog.objectName(), QStringLiteral("FassGlas"));
        Press(dialog, "Bok");
    });
    // From the infill the chain runs forward again, so spacer and air leakage are answered a
    // second time.
    ManualSpacer();
    AirLeakage("Bok", "0,3");
    Responder.QueueModalAnswer(TModalResult::OK); // the editor
    window.sbWERClick();

    // The expected sequence shows the frame step skipped on the way back: infill, spacer and air
    // leakage repeat, and the editor comes once at the end.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"TFWERAssistent", "TFRfensterrahmen", "TFassGlas",
                                                 "TFRfensterPsi", "TFRAirLeakage", "TFassGlas",
                                                 "TFRfensterPsi", "TFRAirLeakage", "TfrmEditor"}));
    EXPECT_TRUE(Responder.Unexpected().empty());
    const TFassadenSatz& projekt = window.FDatei;
    EXPECT_TRUE(projekt.IsEnergyRating());
    EXPECT_TRUE(projekt.HotBox);
    EXPECT_DOUBLE_EQ(projekt.UValueHotBox, 1.2);
    // For a hot-box window the rating's Uw is the typed hot-box value itself.
    EXPECT_DOUBLE_EQ(GetUwWER(projekt), 1.2);
    EXPECT_DOUBLE_EQ(projekt.Airleakage, 0.3);
    EXPECT_EQ(window.ProjectKind(), ProjectKind::Einzel);
    ExpectProjectButtons(window);
}

// The values of the rating's worked example: Uw 1.40 from the hot box, g 63 %, air leakage 0.1.
// The glass area of this window is a little smaller than the example's 1.18 m², so the index is
// a little lower, still in band C.
TEST_F(EnergyRatingFlow, TheEditorShowsTheRatingOfTheHotBoxWindowAndRefreshesItAfterACommand) {
    Tfmain window;
    window.show();
    ChooseInTheAssistant(true);
    HotBoxFrame("1,4");
    ManualInfill();
    ManualSpacer();
    AirLeakage("Bok", "0,1");
    // Per look at the page: the index shown, the record's own index, the letter shown.
    std::vector<std::tuple<int, int, QString>> gezeigt;
    // The action runs while the editor is modal and captures gezeigt and window by reference; both
    // outlive sbWERClick, which returns only after the editor is done.
    Responder.QueueModalAction([&](QDialog& dialog) {
        auto& editor = dynamic_cast<TfrmEditor&>(dialog);
        QWidget* seite = editor.FensterPanel->currentWidget();
        EXPECT_EQ(seite->objectName(), QStringLiteral("tsWER"));
        EXPECT_TRUE(seite->isVisible());
        // The labels follow the user's decimal separator, so the expected text is built with it
        // and not with a fixed comma.
        const QChar trenner = UserDecimalSeparator();
        EXPECT_EQ(editor.lblGesamtUw->text(), QStringLiteral("1") + trenner + QStringLiteral("4"));
        EXPECT_EQ(editor.lblGesamtUwUngerundet->text(),
                  QStringLiteral("1") + trenner + QStringLiteral("4000"));
        const TFWERatingTable& tabelle = *editor.fWERatingTable;
        // Each call records the index in the table, the index computed from the record and the
        // letter in column 6 of the marked row. The ASSERT inside the lambda only leaves the
        // lambda, so a failed check still lets the test go on.
        const auto merke = [&] {
            ASSERT_GE(tabelle.Zeile(), 2);
            gezeigt.emplace_back(tabelle.RatingIndex(), RatingIndexOf(window.FDatei),
                                 tabelle.Tabelle()->item(tabelle.Zeile(), 6)->text());
        };
        merke();
        // Ten times the air leakage, entered in the editor: L from 0.00 to 0.04.
        Responder.QueueModalAction([](QDialog& luft) {
            Activate(luft);
            EXPECT_EQ(Part<QPushButton>(luft, "Bok")->text(), QStringLiteral("&OK"));
            Type(luft, "fneAirLeakage", QStringLiteral("1"));
            Press(luft, "Bok");
        });
        // The command's dialog is answered before trigger returns, so the second merke reads the
        // table after its refresh.
        editor.MenuAction(TEditorCommand::AirLeakage)->trigger();
        merke();
        dialog.done(static_cast<int>(TModalResult::OK));
    });
    window.sbWERClick();

    EXPECT_TRUE(Responder.Unexpected().empty());
    ASSERT_EQ(gezeigt.size(), 2U);
    const auto& [vorher, vorherSatz, buchstabeVorher] = gezeigt[0];
    const auto& [nachher, nachherSatz, buchstabeNachher] = gezeigt[1];
    // The table shows the same index that the record yields, before and after the command.
    EXPECT_EQ(vorher, vorherSatz);
    EXPECT_EQ(nachher, nachherSatz);
    // The range of band C that the worked example falls into; the letter is checked next.
    EXPECT_GE(vorher, -20);
    EXPECT_LE(vorher, -15);
    EXPECT_EQ(buchstabeVorher, QStringLiteral("C"));
    // 68.5 * 0.04 = 2.74 index points.
    EXPECT_NEAR(nachher, vorher - 3, 1);
    EXPECT_EQ(buchstabeNachher, RatingForIndex(nachher).Letter);
    EXPECT_DOUBLE_EQ(window.FDatei.Airleakage, 1.0);
    EXPECT_FALSE(window.ProjectSaved());
}

TEST_F(EnergyRatingFlow, CancelInTheAssistantOrAbortInTheAirLeakageKeepsThePreviousProject) {
    Tfmain window;
    window.show();
    window.FDatei.Objektdaten.Objekt = QStringLiteral("Altbau");
    // The assistant's first dialog is cancelled, so only it is shown.
    Responder.QueueModalAnswer(TModalResult::Cancel);
    window.sbWERClick();
    EXPECT_EQ(Shown(), std::vector<std::string>{"TFWERAssistent"});

    ChooseInTheAssistant(true);
    HotBoxFrame();
    ManualInfill();
    ManualSpacer();
    // The second run goes through to the air leakage step and cancels there; the previous project,
    // marked by "Altbau", must survive both runs.
    AirLeakage("Bcancel");
    window.sbWERClick();
    EXPECT_EQ(window.FDatei.Objektdaten.Objekt, QStringLiteral("Altbau"));
    EXPECT_FALSE(window.FDatei.IsEnergyRating());
    EXPECT_EQ(window.ProjectKind(), ProjectKind::None);
    // Every queued answer was used up, so no dialog was left unanswered or skipped.
    EXPECT_EQ(Responder.PendingModalAnswers(), 0U);
}

TEST_F(EnergyRatingFlow, SystemdataButtonOpensTheEditorOnTheProgramFoldersCatalogue) {
    Tfmain window;
    window.show();
    Responder.QueueModalAction([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("FrEditSystemdata"));
        auto* baum = dialog.findChild<QTreeWidget*>(QStringLiteral("tvHersteller"));
        ASSERT_NE(baum, nullptr);
        EXPECT_GT(baum->topLevelItemCount(), 0);
        // The first manufacturer comes from the catalogue copied in SetUp.
        EXPECT_EQ(baum->topLevelItem(0)->text(0), QStringLiteral("neutral"));
        dialog.close();
    });
    window.bEditSystemdataClick();
    EXPECT_EQ(Shown(), std::vector<std::string>{"TFrEditSystemdata"});
    EXPECT_TRUE(Responder.Unexpected().empty());
}

} // namespace
} // namespace vitrano
