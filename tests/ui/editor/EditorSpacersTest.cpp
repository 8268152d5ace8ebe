// The editor's commands on facade spacers and joints, driven through the menus with the spacer
// dialog answered as the user answers it.

#include "EditorFixture.h"
#include "refdata/PsiTabellenLaden.h"
#include "shell/DialogDriving.h"
#include "ui/common/NumericEdit.h"
#include "ui/facade/Tfasspsi.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace vitrano {
namespace {

using C = TEditorCommand;
using test::EditorTest;
using test::Fassade;

class EditorSpacersTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // The facade tables: row 1 "Aluminium" (psi 0.17 with the fixture's frames and glass),
        // row 2 "Edelstahl" (0.11).
        ASSERT_TRUE(PsiTabellenLaden(true, QStringLiteral(VITRANO_DATA_DIR "/de/")));
        // Outside the assistant the spacer dialog runs in editor mode; the joint test sets this
        // flag for its assistant part and resets it afterwards.
        GlobalSettings().InAssistant = false;
    }

    template <class W>
    static W* Feld(QDialog& dialog, const char* name) {
        auto* feld = dialog.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(feld, nullptr) << name;
        return feld;
    }
    static void Tippe(QDialog& dialog, const char* name, const QString& text) {
        auto* feld = Feld<QLineEdit>(dialog, name);
        // Focus and select-all come first, so the typed text replaces the field's value instead of
        // adding to it.
        feld->setFocus();
        feld->selectAll();
        QTest::keyClicks(feld, text);
    }
    static void WaehleAbstandhalter(QDialog& dialog, int zeile) {
        // Rows count from 0, so row 1 is the second entry, "Edelstahl" in the fixture's tables.
        auto* liste = Feld<QListWidget>(dialog, "lboxAbstandR");
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualItemRect(liste->item(zeile)).center());
    }
    static void Ok(QDialog& dialog) {
        QTest::mouseClick(Feld<QPushButton>(dialog, "Bok"), Qt::LeftButton);
    }
    // Types the psi of the outer and of the inner joints and confirms.
    static void TippePsiTJ(QDialog& dialog, const QString& rand, const QString& innen) {
        Tippe(dialog, "psiAbstandR", rand);
        Tippe(dialog, "psiAbstandI", innen);
        Ok(dialog);
    }
    // The identifiers of all messages the responder has seen.
    QStringList Meldungen() const { return test::MessageIds(Responder); }
};

TEST_F(EditorSpacersTest, MarkedSpacersNeedAMarkedFieldAndTakeNoCopyWithout) {
    TFassadenSatz satz = Fassade(100, 3, 2);
    Zeige(satz);
    // No field is marked, so only the message shows.
    Editor->MenuAction(C::MarkierteAbstandhalter)->trigger();
    EXPECT_EQ(Meldungen(), QStringList{"strMeldung1"});
    EXPECT_TRUE(Responder.ShownDialogs().empty());
    EXPECT_EQ(Editor->UndoCount(), 0);
}

TEST_F(EditorSpacersTest, MarkedSpacersChangeOnlyTheMarkedFieldsAndRecalculate) {
    TFassadenSatz satz = Fassade(100, 3, 2);
    Zeige(satz);
    const double ucwVorher = satz.ErgebnisUwertGesamt;
    // Marks field (2,2) directly on the record instead of by a click.
    satz.GetElement(2, 2)->Checked = true;
    Responder.QueueModalAction([](QDialog& dialog) {
        // The marked-spacers command opens the dialog with Art 3; the all-spacers test expects 4.
        EXPECT_EQ(dynamic_cast<Tfasspsi&>(dialog).Art(), 3);
        EXPECT_TRUE(Feld<QPushButton>(dialog, "Bzuruck")->isHidden());
        WaehleAbstandhalter(dialog, 1); // "Edelstahl"
        Ok(dialog);
    });
    Editor->MenuAction(C::MarkierteAbstandhalter)->trigger();
    const TElement& markiert = *satz.GetElement(2, 2);
    EXPECT_EQ(markiert.Rahmen.Abstandshalter, 2);
    EXPECT_DOUBLE_EQ(markiert.Rahmen.PSIInnen.Oben, 0.11);
    EXPECT_DOUBLE_EQ(markiert.Rahmen.PSIInnen.Unten, 0.11);
    // The unmarked neighbour keeps spacer 1 and the record's psi of 0.06, which is not refreshed
    // from the tables.
    EXPECT_EQ(satz.GetElement(1, 2)->Rahmen.Abstandshalter, 1);
    EXPECT_DOUBLE_EQ(satz.GetElement(1, 2)->Rahmen.PSIInnen.Unten, 0.06);
    EXPECT_EQ(satz.DruckAbstand, QStringLiteral("Edelstahl"));
    EXPECT_LT(ucwVorher, satz.ErgebnisUwertGesamt); // psi 0.06 -> 0.11, recalculated
    // The mark is cleared after the command.
    EXPECT_FALSE(markiert.Checked);
    EXPECT_EQ(Editor->UndoCount(), 1);
}

TEST_F(EditorSpacersTest, CancelledSpacerCommandsLeaveRecordAndUndoAsTheyWere) {
    // Each command is cancelled on its spacer dialog after a new spacer has been chosen; the
    // all-spacers command shows one dialog more.
    for (C command : {C::MarkierteAbstandhalter, C::AlleAbstandhalter}) {
        TFassadenSatz satz = Fassade(100, 3, 2);
        Zeige(satz);
        satz.GetElement(1, 1)->Checked = true;
        Responder.QueueModalAction([](QDialog& dialog) {
            WaehleAbstandhalter(dialog, 1);
            QTest::mouseClick(Feld<QPushButton>(dialog, "Babort"), Qt::LeftButton);
        });
        Editor->RunCommand(command);
        EXPECT_EQ(Responder.ShownDialogs().size(), command == C::AlleAbstandhalter ? 2u : 1u);
        EXPECT_EQ(satz.GetElement(1, 1)->Rahmen.Abstandshalter, 1);
        EXPECT_DOUBLE_EQ(satz.GetElement(1, 1)->Rahmen.PSIInnen.Links, 0.06);
        EXPECT_EQ(Editor->UndoCount(), 0);
        // The mark is cleared even when the command is cancelled.
        EXPECT_FALSE(satz.GetElement(1, 1)->Checked);
    }
}

TEST_F(EditorSpacersTest, AllSpacersWriteEveryFieldAndRefreshItsPsiFromTheTables) {
    TFassadenSatz satz = Fassade(100, 3, 2);
    // A special field, which this command treats differently.
    satz.GetElement(1, 3)->Sonderbauteil = true;
    Zeige(satz);
    Responder.QueueModalAction([](QDialog& dialog) {
        EXPECT_EQ(dynamic_cast<Tfasspsi&>(dialog).Art(), 4);
        EXPECT_TRUE(Feld<QWidget>(dialog, "GroupBox1")->isHidden());
        WaehleAbstandhalter(dialog, 1);
        Ok(dialog);
    });
    Editor->RunCommand(C::AlleAbstandhalter);
    for (const TElement& element : satz.Elemente) {
        const bool sonder = element.Sonderbauteil;
        // Only the special field keeps spacer 1.
        EXPECT_EQ(element.Rahmen.Abstandshalter, sonder ? 1 : 2);
        // The special field keeps its spacer; the refresh gives it its table psi again.
        EXPECT_DOUBLE_EQ(element.Rahmen.PSIInnen.Rechts, sonder ? 0.17 : 0.11);
    }
    EXPECT_EQ(satz.DruckAbstand, QStringLiteral("Edelstahl"));
    EXPECT_EQ(Editor->UndoCount(), 1);
}

// A joint's psi counts once per joint: the assistant and the editor's "Alle Pfosten" and
// "Alle Riegel" give the same record and the same Ucw.
TEST_F(EditorSpacersTest, JointsOfAPsiTJFacadeGiveTheSameUcwAsTheAssistant) {
    TFassadenSatz assistent = Fassade(300, 2, 1);
    TFassadenSatz editor = Fassade(300, 2, 1);
    {
        // The assistant part runs Tfasspsi directly, once for art 1 and once for art 2, shown
        // non-modally with the flag on.
        GlobalSettings().InAssistant = true;
        Tfasspsi dialog;
        for (int art : {1, 2}) {
            dialog.Vorbereiten(assistent, art, true);
            dialog.show();
            TippePsiTJ(dialog, QStringLiteral("0,5"), QStringLiteral("0,3"));
            // Confirming sets the dialog's result, checked here because the dialog was not run
            // with exec.
            ASSERT_EQ(dialog.result(), static_cast<int>(TModalResult::OK));
        }
        GlobalSettings().InAssistant = false;
        assistent.Rechne();
    }
    Zeige(editor);
    // Each command shows its dialog and takes one undo copy, two in all.
    for (C command : {C::AllePfosten, C::AlleRiegel}) {
        Responder.QueueModalAction([](QDialog& dialog) {
            EXPECT_EQ(Feld<QPushButton>(dialog, "Bok")->text(), QStringLiteral("&OK"));
            TippePsiTJ(dialog, QStringLiteral("0,5"), QStringLiteral("0,3"));
        });
        Editor->MenuAction(command)->trigger();
    }
    EXPECT_EQ(Editor->UndoCount(), 2);
    const TRahmen& links = editor.GetElement(1, 1)->Rahmen;
    EXPECT_DOUBLE_EQ(links.PSIInnen.Links, 0.5);
    // The inner joint between the two fields counts once: its 0.3 is split as 0.15 to each side,
    // while the border joints keep the full 0.5.
    EXPECT_DOUBLE_EQ(links.PSIInnen.Rechts, 0.15);
    EXPECT_DOUBLE_EQ(links.PSIInnen.Oben, 0.5);
    EXPECT_DOUBLE_EQ(links.PSIInnen.Unten, 0.5); // one row: both transoms on the border
    EXPECT_DOUBLE_EQ(editor.GetElement(1, 2)->Rahmen.PSIInnen.Links, 0.15);
    EXPECT_GT(editor.ErgebnisUwertGesamt, 0.0);
    EXPECT_DOUBLE_EQ(editor.ErgebnisUwertGesamt, assistent.ErgebnisUwertGesamt);
}

TEST_F(EditorSpacersTest, CancelledJointsTakeNoCopy) {
    TFassadenSatz satz = Fassade(300, 2, 2);
    Zeige(satz);
    // Abort ends the joint dialog without any change.
    Responder.QueueModalAnswer(TModalResult::Abort);
    Editor->MenuAction(C::AllePfosten)->trigger();
    EXPECT_EQ(Editor->UndoCount(), 0);
    // The right side of (1,1) is the inner joint, still at its 0.06.
    EXPECT_DOUBLE_EQ(satz.GetElement(1, 1)->Rahmen.PSIInnen.Rechts, 0.06);
    ASSERT_EQ(Responder.ShownDialogs().size(), 1u);
    EXPECT_EQ(Responder.ShownDialogs()[0].ClassName, QStringLiteral("vitrano::Tfasspsi"));
}

// A manual infill of a component-method facade needs a psi of its own: the hint says so.
TEST_F(EditorSpacersTest, ManualInfillOfAComponentFacadeShowsThePanelHint) {
    const std::pair<C, int> faelle[] = {{C::MarkierteFuellungen, 100},
                                        {C::MarkierteFuellungen, 300},
                                        {C::AlleFuellungen, 100},
                                        {C::AlleFuellungen, 300}};
    // Each command runs under method 100 and under method 300; only method 100 shows the panel
    // hint, which is answered with OK.
    for (auto [command, methode] : faelle) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(command) << " " << methode);
        TFassadenSatz satz = Fassade(methode, 3, 2);
        Zeige(satz);
        // Marked after showing, directly on the record.
        satz.GetElement(1, 1)->Checked = true;
        const std::size_t vorher = Responder.ShownDialogs().size();
        Responder.QueueModalAction([](QDialog& dialog) {
            auto& glas = dynamic_cast<TFassGlas&>(dialog);
            glas.CBXmanuell()->setChecked(true);
            glas.Eprodukt()->setText(QStringLiteral("Paneel"));
            glas.FNug()->SetValue(0.5);
            glas.fneGWert()->SetValue(10.0);
            QTest::mouseClick(glas.Bok(), Qt::LeftButton);
        });
        if (methode == 100) {
            Responder.QueueModalAnswer(TModalResult::OK);
        }
        Editor->MenuAction(command)->trigger();
        const auto& gezeigt = Responder.ShownDialogs();
        // One dialog for the infill, plus one for the hint under method 100.
        ASSERT_EQ(gezeigt.size(), vorher + (methode == 100 ? 2u : 1u));
        if (methode == 100) {
            EXPECT_EQ(gezeigt.back().ClassName, QStringLiteral("vitrano::TFRmeldungPSIpaneel"));
        }
        // A manual infill's name carries the " (man)" suffix.
        EXPECT_EQ(satz.GetElement(1, 1)->Fuellung.Bezeichnung, QStringLiteral("Paneel (man)"));
        EXPECT_TRUE(Responder.Unexpected().empty());
    }
}

} // namespace
} // namespace vitrano
