// The window assistant driven through its real dialogs, as a user goes through it.

#include "DialogDriving.h"
#include "ShellFixture.h"
#include "files/ProjectFile.h"
#include "reports/EditorResults.h"
#include "shell/ProjectKind.h"
#include "shell/Tfmain.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/StringGrid.h"
#include "ui/editor/TfrmEditor.h"
#include "ui/window/TFRfensterrahmen.h"
#include "ui/window/TFassGlas.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace vitrano {
namespace {

using test::Activate;
using test::Part;
using test::Press;
using test::ShellTest;
using test::Type;

// Each test queues its answers on Responder before it starts the assistant with BeinzelClick,
// because the dialogs run modally inside that call; the queued actions are used in order, one for
// each modal dialog as it opens, so the queueing order must match the order in which the assistant
// shows its steps.
class WindowAssistantRun : public ShellTest {
protected:
    void ManualFrame() {
        Responder.QueueModalAction([](QDialog& dialog) {
            Activate(dialog);
            test::AnswerManualFrame(dialog);
        });
    }

    void ManualInfill() { test::QueueManualInfill(Responder, QStringLiteral("60")); }

    // The manual frame leaves the spacer manual.
    void ManualSpacer(const char* endingButton) {
        // The lambda runs later, when the spacer dialog opens, so endingButton is captured by
        // value; it points to a string literal, which outlives the test.
        Responder.QueueModalAction([endingButton](QDialog& dialog) {
            Activate(dialog);
            // The spacer dialog's manual box is checked by the time the dialog opens, after the
            // manual frame step.
            EXPECT_TRUE(Part<QCheckBox>(dialog, "cbxmanuell")->isChecked());
            Type(dialog, "txtAbstandR", QStringLiteral("Edelstahl"));
            Type(dialog, "nePsiFenster", QStringLiteral("0,06"));
            // "Bok" goes on to the psi hint, while "Bzuruck" goes back to the infill step, which
            // then needs an answer of its own.
            Press(dialog, endingButton);
        });
    }

    // OK in the spacer dialog warns that the psi tables do not hold the manual frame; the user
    // goes on.
    void GoOnAfterThePsiHint() {
        Responder.QueueModalAction([](QDialog& dialog) {
            Activate(dialog);
            Press(dialog, "Bweiter");
        });
    }

    // The editor at the end of the assistant is closed at once.
    void CloseTheEditor() {
        // The editor is closed directly rather than through a button, so the test does not depend
        // on the editor's own controls.
        Responder.QueueModalAction([](QDialog& dialog) { dialog.close(); });
    }

    // Manual frame, infill and spacer, and on past the psi hint: the editor step comes next.
    void AnswerTheStepsBeforeTheEditor() {
        // The order is that of the assistant: frame, infill, spacer, then the psi hint that
        // appears because the manual frame is not in the psi tables.
        ManualFrame();
        ManualInfill();
        ManualSpacer("Bok");
        GoOnAfterThePsiHint();
    }

    static void ExpectShown(const TScriptedDialogResponder& responder,
                            const std::vector<const char*>& classes) {
        // The whole sequence of dialog class names is compared, so a step that appears twice, is
        // skipped or is added fails the test.
        EXPECT_EQ(test::ShownClasses(responder),
                  std::vector<std::string>(classes.begin(), classes.end()));
    }
};

TEST_F(WindowAssistantRun, ManualValuesGiveTheWindowsUwInTheNewProject) {
    Tfmain window;
    window.show();
    AnswerTheStepsBeforeTheEditor();
    CloseTheEditor();
    window.BeinzelClick();

    ExpectShown(Responder,
                {"TFRfensterrahmen", "TFassGlas", "TFRfensterPsi", "TFRMeldungPSI", "TfrmEditor"});
    EXPECT_TRUE(Responder.Unexpected().empty());
    const TFassadenSatz& projekt = window.FDatei;
    // 1.30743 is the Uw that the manual frame, the infill with g value 60 and the spacer psi of
    // 0.06 give together; the later tests reuse it as the result of the untouched assistant run.
    EXPECT_NEAR(projekt.ErgebnisUwertGesamt, 1.30743, 1e-5);
    // The project takes 1.23 m x 1.48 m; the frame dialog starts at 1.23 for NEa, as the last test
    // checks.
    EXPECT_NEAR(projekt.Gesamtbreite, 1.23, 1e-9);
    EXPECT_NEAR(projekt.Gesamthoehe, 1.48, 1e-9);
    EXPECT_TRUE(projekt.RahmenManuell);
    EXPECT_EQ(window.ProjectKind(), ProjectKind::Einzel);
    // The new project has not been written to a file yet.
    EXPECT_FALSE(window.ProjectSaved());
    EXPECT_TRUE(window.findChild<QPushButton*>(QStringLiteral("Beditor"))->isEnabled());
    // Outside the assistant the dialogs say OK again.
    EXPECT_EQ(window.FassGlas().findChild<QPushButton*>(QStringLiteral("Bok"))->text(),
              QStringLiteral("&OK"));
}

TEST_F(WindowAssistantRun, BackFromTheSpacerShowsTheInfillWithItsValuesKept) {
    Tfmain window;
    window.show();
    ManualFrame();
    ManualInfill();
    ManualSpacer("Bzuruck");
    // The second visit to the infill dialog must show the values from the first visit: manual, the
    // product name, Ug 1.1 and the g value 60 that was typed.
    Responder.QueueModalAction([](QDialog& dialog) {
        Activate(dialog);
        EXPECT_TRUE(Part<QCheckBox>(dialog, "CBXmanuell")->isChecked());
        EXPECT_EQ(Part<QLineEdit>(dialog, "Eprodukt")->text(), QStringLiteral("Isolierglas"));
        EXPECT_DOUBLE_EQ(Part<TNumericEdit>(dialog, "FNug")->Value(), 1.1);
        EXPECT_DOUBLE_EQ(Part<TNumericEdit>(dialog, "fneGWert")->Value(), 60.0);
        Press(dialog, "Bok");
    });
    // After going back, the spacer step comes again and now ends with OK, which is why TFassGlas
    // and TFRfensterPsi each appear twice in the expected sequence.
    ManualSpacer("Bok");
    GoOnAfterThePsiHint();
    CloseTheEditor();
    window.BeinzelClick();

    ExpectShown(Responder, {"TFRfensterrahmen", "TFassGlas", "TFRfensterPsi", "TFassGlas",
                            "TFRfensterPsi", "TFRMeldungPSI", "TfrmEditor"});
    EXPECT_TRUE(Responder.Unexpected().empty());
    EXPECT_NEAR(window.FDatei.ErgebnisUwertGesamt, 1.30743, 1e-5);
    EXPECT_EQ(window.ProjectKind(), ProjectKind::Einzel);
}

TEST_F(WindowAssistantRun, AbortAtAnyStepLeavesThePreviousProject) {
    // Step 0 is the frame dialog, 1 the infill and 2 the spacer; the earlier steps are answered
    // normally so that the abort lands on the chosen step.
    for (const int abortedStep : {0, 1, 2}) {
        SCOPED_TRACE(abortedStep);
        Tfmain window;
        window.show();
        // A marker in the old project, so the test can tell whether an aborted run replaced it.
        window.FDatei.Objektdaten.Objekt = QStringLiteral("Altbau");
        // The infill step is left with Cancel and the others with Abort, so that both results are
        // covered.
        const TModalResult abort = abortedStep == 1 ? TModalResult::Cancel : TModalResult::Abort;
        if (abortedStep > 0) {
            ManualFrame();
        }
        if (abortedStep > 1) {
            ManualInfill();
        }
        Responder.QueueModalAnswer(abort);
        window.BeinzelClick();

        EXPECT_EQ(window.FDatei.Objektdaten.Objekt, QStringLiteral("Altbau"));
        EXPECT_EQ(window.FDatei.Elemente.Count(), 0);
        EXPECT_EQ(window.ProjectKind(), ProjectKind::None);
        EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("Beditor"))->isEnabled());
        // Every queued answer was used, so the run really reached the aborted step before
        // stopping.
        EXPECT_EQ(Responder.PendingModalAnswers(), 0U);
    }
}

// Frames changed outside the assistant (the editor's frame change) are checked against the psi
// tables; correcting opens the spacer dialog.
TEST_F(WindowAssistantRun, FramesChangedOutsideTheAssistantLeadToThePsiCheck) {
    Tfmain window;
    window.show();
    AnswerTheStepsBeforeTheEditor();
    // Here the editor is ended with OK, not closed as in the other runs.
    Responder.QueueModalAnswer(TModalResult::OK); // the editor
    window.BeinzelClick();
    ASSERT_EQ(window.ProjectKind(), ProjectKind::Einzel);
    // Only the dialogs opened after the assistant are compared below.
    const std::size_t vorher = Responder.ShownDialogs().size();

    // With the assistant flags off, the frame dialog behaves as it does when it is opened from the
    // editor's frame change.
    GlobalSettings().InAssistant = false;
    TFRfensterrahmen& rahmen = window.Fensterrahmen();
    rahmen.bAssistent = false;
    rahmen.SetDatensatz(&window.FDatei);
    Responder.QueueModalAction([](QDialog& dialog) {
        Activate(dialog);
        Press(dialog, "Bok");
    });
    Responder.QueueModalAction([](QDialog& hint) {
        Activate(hint);
        Press(hint, "Bkorrigieren");
    });
    // This answers the spacer dialog that "Bkorrigieren" opens.
    Responder.QueueModalAnswer(TModalResult::Cancel);
    // The frame dialog still ends with OK although the spacer dialog opened from the hint was
    // cancelled.
    EXPECT_EQ(TDialogSeam::ExecModal(rahmen), TModalResult::OK);

    std::vector<std::string> danach;
    // The ClassName here includes the namespace, unlike the names that ExpectShown compares.
    for (std::size_t i = vorher; i < Responder.ShownDialogs().size(); ++i) {
        danach.push_back(Responder.ShownDialogs()[i].ClassName.toStdString());
    }
    EXPECT_EQ(danach,
              (std::vector<std::string>{"vitrano::TFRfensterrahmen", "vitrano::TFRMeldungPSI",
                                        "vitrano::TFRfensterPsi"}));
    EXPECT_TRUE(Responder.Unexpected().empty());
}

// The assistant ends in the editor on the new project: a catalogue glass chosen there gives a new
// Uw, undo brings the previous one back, and saving afterwards writes the restored state.
TEST_F(WindowAssistantRun, EndsInTheEditorWhoseChangesAndUndoAreTheProjects) {
    Tfmain window;
    window.show();
    AnswerTheStepsBeforeTheEditor();
    double uwNachGlas = 0.0;
    double uwVorher = 0.0;
    // The infill and hint answers are queued inside the editor's action, because those dialogs
    // open from the editor while it is running, after the assistant's earlier answers have been
    // used.
    Responder.QueueModalAction([&](QDialog& dialog) {
        auto& editor = dynamic_cast<TfrmEditor&>(dialog);
        ASSERT_EQ(editor.Datensatz(), &window.FDatei);
        uwVorher = window.FDatei.ErgebnisUwertGesamt;
        EXPECT_EQ(editor.lblGesamtUw->text(), GesamtUText(uwVorher, UserDecimalSeparator()));
        // A catalogue glass instead of the manual one; the spacer dialog after it is cancelled.
        Responder.QueueModalAction([](QDialog& infill) {
            Activate(infill);
            auto* manuell = Part<QCheckBox>(infill, "CBXmanuell");
            if (manuell->isChecked()) {
                Press(infill, "CBXmanuell");
            }
            auto* grid = Part<TStringGrid>(infill, "grid");
            ASSERT_NE(grid, nullptr);
            // The first catalogue row whose Ug differs from the manual 1.1 by more than 0.2 is
            // chosen, so the Uw shifts by more than the 0.01 checked below.
            for (int zeile = 0; zeile < grid->rowCount(); ++zeile) {
                const QTableWidgetItem* ug = grid->item(zeile, TFassGlas::ColUg);
                // QLocale() reads the cell with the default locale, the same one the grid uses to
                // format its Ug text.
                if (ug != nullptr && std::abs(QLocale().toDouble(ug->text()) - 1.1) > 0.2) {
                    const QRect zelle =
                        grid->visualItemRect(grid->item(zeile, TFassGlas::ColProdukt));
                    // Clicking the product cell selects that row, as a user would.
                    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, zelle.center());
                    break;
                }
            }
            Press(infill, "Bok");
        });
        // The frames are manual: the psi check after the glass change says so, the user goes on.
        Responder.QueueModalAction([](QDialog& hint) {
            Activate(hint);
            Press(hint, "Bweiter");
        });
        Responder.QueueModalAnswer(TModalResult::Cancel);
        test::Trigger(editor.ToolAction(TEditorCommand::MarkierteFuellungen));
        uwNachGlas = window.FDatei.ErgebnisUwertGesamt;
        // The "(man)" suffix marks a manual infill; after the catalogue glass it is gone, and the
        // file saved after the undo has it again.
        EXPECT_FALSE(window.FDatei.GetElement(1, 1)->Fuellung.Bezeichnung.endsWith(u"(man)"));
        EXPECT_GT(std::abs(uwNachGlas - uwVorher), 0.01);
        editor.MenuAction(TEditorCommand::Rueckgaengig)->trigger();
        EXPECT_DOUBLE_EQ(window.FDatei.ErgebnisUwertGesamt, uwVorher);
        // Leaving the editor ends the assistant; the undone state is what the project keeps.
        test::Trigger(editor.ToolAction(TEditorCommand::Zurueck));
    });
    window.BeinzelClick();

    EXPECT_TRUE(Responder.Unexpected().empty());
    EXPECT_NEAR(window.FDatei.ErgebnisUwertGesamt, 1.30743, 1e-5);
    EXPECT_DOUBLE_EQ(window.FDatei.ErgebnisUwertGesamt, uwVorher);
    EXPECT_FALSE(window.ProjectSaved());
    EXPECT_EQ(window.ProjectKind(), ProjectKind::Einzel);

    const QString path = PathOf(QStringLiteral("fenster.xucw"));
    // The path is queued for the file dialog before the save opens it.
    ChooseFile(path);
    window.btnSpeichernClick();
    TFassadenSatz gespeichert;
    ASSERT_TRUE(LoadProjectFile(path, gespeichert).Ok());
    EXPECT_NEAR(gespeichert.ErgebnisUwertGesamt, uwVorher, 1e-9);
    EXPECT_TRUE(gespeichert.GetElement(1, 1)->Fuellung.Bezeichnung.endsWith(u"(man)"));
    EXPECT_TRUE(window.ProjectSaved());
}

// Saved under a name in the assistant's editor step, the new window is saved: New asks nothing.
TEST_F(WindowAssistantRun, SavedAsInTheEditorStepNewAsksNothing) {
    Tfmain window;
    window.show();
    AnswerTheStepsBeforeTheEditor();
    const QString path = PathOf(QStringLiteral("neu.xucw"));
    Responder.QueueModalAction([&](QDialog& dialog) {
        auto& editor = dynamic_cast<TfrmEditor&>(dialog);
        // The file choice must be queued before SpeichernUnter, because the save dialog opens
        // inside that command.
        ChooseFile(path);
        editor.RunCommand(TEditorCommand::SpeichernUnter);
        test::Trigger(editor.ToolAction(TEditorCommand::Zurueck));
    });
    window.BeinzelClick();
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(window.ProjectSaved());
    // The title carries the file path, which shows the project now belongs to that file.
    EXPECT_EQ(window.windowTitle(), GlobalSettings().ProgramTitle + " -- " + path);

    ExpectNewAsksNothingAndForgetsTheFile(window);
}

TEST_F(WindowAssistantRun, NewPutsTheFrameDialogBackToItsStartValues) {
    Tfmain window;
    window.show();
    TFRfensterrahmen& rahmen = window.Fensterrahmen();
    // Each of these steps moves the frame dialog away from a start value that is checked after
    // New: manual frames, window type 3 with its lengths, and "nein" instead of "ja".
    Part<QCheckBox>(rahmen, "cbxManuell")->setChecked(true);
    rahmen.cbxManuellClick();
    rahmen.m_iFenstertyp = 3;
    rahmen.LangenInitialisieren(3);
    rahmen.RBneinClick();
    window.lblNewClick();

    EXPECT_FALSE(Part<QCheckBox>(rahmen, "cbxManuell")->isChecked());
    EXPECT_EQ(Part<QListWidget>(rahmen, "ListBox1")->currentRow(), 0);
    EXPECT_FALSE(Part<QLineEdit>(rahmen, "EmaterialA")->text().isEmpty());
    EXPECT_EQ(rahmen.m_iFenstertyp, 1);
    EXPECT_DOUBLE_EQ(Part<TNumericEdit>(rahmen, "NEa")->Value(), 1.23);
    EXPECT_TRUE(Part<QRadioButton>(rahmen, "RBja")->isChecked());
}

} // namespace
} // namespace vitrano
