// Glazing bars, screw fixing and the energy-rating page of the editor, driven through its menus
// and tool buttons with the dialogs answered through the dialog seam.

#include "EditorFixture.h"
#include "core/DecimalRounding.h"
#include "files/ProjectFile.h"
#include "rating/EnergyRating.h"
#include "reports/EditorResults.h"
#include "shell/DialogDriving.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/StringGrid.h"
#include "ui/editor/EditorCanvas.h"
#include "ui/rating/TFWERatingTable.h"
#include "ui/window/TFRsprossen.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace vitrano {
namespace {

using C = TEditorCommand;
using test::EditorTest;
using test::Fassade;
using test::Fenster;
using test::TypeInItsWindow;

class EditorRatingTest : public EditorTest {
protected:
    // Looks up a child by object name; a missing one fails the test with its name in the message,
    // and the result is returned either way.
    template <class W = QWidget>
    static W* Teil(QDialog& dialog, const char* name) {
        auto* widget = dialog.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // A click near the left end, where a radio button has its circle and caption.
    static void Klick(QDialog& dialog, const char* name) {
        QWidget* knopf = Teil(dialog, name);
        // Push buttons are clicked at the same point, which lies inside them too, so one helper
        // serves both kinds.
        QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(8, knopf->height() / 2));
    }

    // Chooses the catalogue glass of the given number in the infill dialog and confirms.
    static void WaehleGlas(QDialog& dialog, int nummer) {
        // Scans the grid's data rows for the catalogue number, scrolls that row into view so its
        // product cell has an on-screen rect, clicks the cell and then OK; if no row matches, only
        // OK is clicked.
        auto& glas = dynamic_cast<TFassGlas&>(dialog);
        TStringGrid* grid = glas.Grid();
        for (int zeile = 0; zeile < glas.DatenZeilen(); ++zeile) {
            const QTableWidgetItem* nr = grid->item(zeile, TFassGlas::ColNr);
            if (nr != nullptr && nr->text().trimmed().toInt() == nummer) {
                grid->scrollToItem(nr);
                QTest::mouseClick(
                    grid->viewport(), Qt::LeftButton, {},
                    grid->visualItemRect(grid->item(zeile, TFassGlas::ColProdukt)).center());
                break;
            }
        }
        QTest::mouseClick(glas.Bok(), Qt::LeftButton);
    }

    std::vector<QString> Gezeigt() const {
        std::vector<QString> gezeigt;
        for (const TShownDialog& dialog : Responder.ShownDialogs()) {
            // ClassName carries the namespace, so "vitrano::TFassGlas" yields "TFassGlas", the
            // part after the first "::".
            gezeigt.push_back(dialog.ClassName.section(QStringLiteral("::"), 1));
        }
        return gezeigt;
    }

    // Saves the record as a project file in a temporary folder and returns its bytes, so two whole
    // records can be compared at once; the folder is removed on return.
    static QByteArray AlsDatei(const TFassadenSatz& satz) {
        QTemporaryDir ordner;
        const QString name = ordner.filePath(QStringLiteral("satz.xucw"));
        EXPECT_TRUE(SaveProjectFile(name, satz).Ok());
        QFile datei(name);
        EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
        return datei.readAll();
    }
};

TEST_F(EditorRatingTest, InsertedBarsRaiseUwAndRemovingThemGivesItBack) {
    TFassadenSatz satz = Fenster();
    Zeige(satz);
    // The Uw before the bars; removing them must give back exactly this value.
    const double uwOhne = satz.ErgebnisUwertGesamt;
    // Marks the first field; without a marked field the command only shows a message, as a later
    // test checks.
    KlickAuf(0, 0);
    Responder.QueueModalAction([](QDialog& dialog) {
        Klick(dialog, "RBkreuz1");
        EXPECT_TRUE(Teil<QRadioButton>(dialog, "RBinnen")->isChecked());
        // The first inner bar at Ug 1.1.
        EXPECT_DOUBLE_EQ(Teil<TNumericEdit>(dialog, "NEpsi")->Value(), 0.07);
        Klick(dialog, "Bok");
    });
    test::Trigger(Editor->ToolAction(C::SprossenEinfuegen));
    const TElement& element = *satz.GetElement(1, 1);
    EXPECT_EQ(element.Sprossenaufteilung, 3);
    EXPECT_EQ(element.Sprossentyp, 1);
    EXPECT_DOUBLE_EQ(element.SprossenPSI, 0.07);
    // The mark is cleared once the bars are in.
    EXPECT_FALSE(element.Checked);
    EXPECT_GT(satz.ErgebnisSprossenlaenge, 0.0);
    EXPECT_GT(satz.ErgebnisUwertGesamt, uwOhne + 0.01);
    EXPECT_EQ(Editor->lblGesamtUw->text(),
              GesamtUText(satz.ErgebnisUwertGesamt, UserDecimalSeparator()));
    EXPECT_EQ(Editor->LabstandSprosse->text(), QStringLiteral("Aluminium 18 mm"));
    EXPECT_EQ(Editor->UndoCount(), 1);

    Editor->MenuAction(C::SprossenEntfernen)->trigger();
    EXPECT_EQ(element.Sprossenaufteilung, 0);
    EXPECT_EQ(element.Sprossentyp, 0);
    EXPECT_DOUBLE_EQ(satz.ErgebnisUwertGesamt, uwOhne);
    EXPECT_TRUE(Editor->LabstandSprosse->text().isEmpty());
    // Inserting and removing are one undo step each.
    EXPECT_EQ(Editor->UndoCount(), 2);
    EXPECT_TRUE(Responder.Unexpected().empty());
}

TEST_F(EditorRatingTest, BarsGoToEveryFieldTheirDivisionOnlyToTheMarkedAndTheLastRowPresets) {
    TFassadenSatz satz = Fenster(5);
    // Row and column count from 1 here, as they do for GetElement.
    const auto feld = [&satz](int zeile, int spalte) -> TElement& {
        return *satz.GetElement(zeile, spalte);
    };
    feld(1, 1).Sprossenaufteilung = 1;
    feld(1, 2).Sprossenaufteilung = 2;
    feld(1, 2).Sprossentyp = 1;
    feld(2, 1).Sprossenaufteilung = 4;
    feld(2, 1).Sprossentyp = 4;
    Zeige(satz);
    // The fields of this type differ in height, so they are marked as a click on them does.
    Editor->ElementAngeklickt(&feld(1, 2), {});
    // The shift click adds (2,1) to the mark the first click set on (1,2).
    Editor->ElementAngeklickt(&feld(2, 1), Qt::ShiftModifier);
    Responder.QueueModalAction([](QDialog& dialog) {
        // The first marked field of the second row decides.
        EXPECT_TRUE(Teil<QRadioButton>(dialog, "RBkreuz2")->isChecked());
        EXPECT_TRUE(Teil<QRadioButton>(dialog, "RBaufgeklebt")->isChecked());
        Klick(dialog, "RBkreuz3");
        Klick(dialog, "RBteilend");
        Klick(dialog, "Bok");
    });
    test::Trigger(Editor->ToolAction(C::SprossenEinfuegen));
    // With RBteilend chosen, every field's bar psi equals the inner top psi of field (1,1).
    const double randPsi = feld(1, 1).Rahmen.PSIInnen.Oben;
    // Only the marked fields (1,2) and (2,1) take the new division 5; (1,1) keeps 1 and (2,2)
    // keeps 0, while type 3 goes to all four.
    const int aufteilung[2][2]{{1, 5}, {5, 0}};
    for (int zeile = 1; zeile <= 2; ++zeile) {
        for (int spalte = 1; spalte <= 2; ++spalte) {
            SCOPED_TRACE(std::to_string(zeile) + "," + std::to_string(spalte));
            EXPECT_EQ(feld(zeile, spalte).Sprossenaufteilung, aufteilung[zeile - 1][spalte - 1]);
            EXPECT_EQ(feld(zeile, spalte).Sprossentyp, 3);
            EXPECT_DOUBLE_EQ(feld(zeile, spalte).SprossenPSI, randPsi);
            EXPECT_FALSE(feld(zeile, spalte).Checked);
        }
    }
}

TEST_F(EditorRatingTest, InsertingBarsWithoutAMarkedFieldAsksForOneAndTakesNoCopy) {
    TFassadenSatz satz = Fenster();
    Zeige(satz);
    Responder.QueueMessageAnswer(TModalResult::OK);
    test::Trigger(Editor->ToolAction(C::SprossenEinfuegen));
    ASSERT_EQ(Responder.Messages().size(), 1U);
    EXPECT_EQ(Responder.Messages().back().Identifier, QStringLiteral("strMeldung1"));
    EXPECT_TRUE(Responder.ShownDialogs().empty());
    EXPECT_EQ(Editor->UndoCount(), 0);
    // The undo tool button stays disabled, as no copy was taken.
    EXPECT_FALSE(Editor->ToolAction(C::Rueckgaengig)->isEnabled());
    EXPECT_EQ(Aenderungen, 0);
}

TEST_F(EditorRatingTest, CancelledBarsLeaveTheRecordAndTheUndoStateAsBefore) {
    TFassadenSatz satz = Fenster();
    Zeige(satz);
    const QByteArray vorher = AlsDatei(satz);
    KlickAuf(0, 0);
    Responder.QueueModalAction([](QDialog& dialog) {
        Klick(dialog, "RBkreuz1");
        Klick(dialog, "Babort");
    });
    test::Trigger(Editor->ToolAction(C::SprossenEinfuegen));
    // The click marked the field after the snapshot was taken; clearing the mark leaves only what
    // the cancelled command could have changed.
    satz.GetElement(1, 1)->Checked = false;
    EXPECT_EQ(AlsDatei(satz), vorher);
    EXPECT_EQ(Editor->UndoCount(), 0);
    EXPECT_EQ(Aenderungen, 0);
}

// A window with inner bars of the first material (valid for Ug 0.9 to 1.8) gets a new glass.
TEST_F(EditorRatingTest, AGlassOutsideTheBarTablesRangeMarksTheBarredFieldsAndShowsTheHint) {
    struct TFall {
        int Glas; // catalogue number: 1 has Ug 2.7, 2 has Ug 1.3
        TModalResult Hinweis;
        std::vector<QString> Gezeigt;
    };
    // With glass 2 only the spacer's psi dialog follows; glass 1 brings the hint, and answering
    // that with Abort also opens the bar dialog, which is then cancelled.
    const std::vector<TFall> faelle{
        {2, TModalResult::OK, {"TFassGlas", "TFRfensterPsi"}},
        {1, TModalResult::OK, {"TFassGlas", "TFRMeldungSprossen", "TFRfensterPsi"}},
        {1,
         TModalResult::Abort,
         {"TFassGlas", "TFRMeldungSprossen", "TFRsprossen", "TFRfensterPsi"}},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.Glas) + " " +
                     std::to_string(static_cast<int>(fall.Hinweis)));
        // Each case has its own responder, so the dialog list checked at the end holds only that
        // case's dialogs.
        TScriptedDialogResponder responder;
        TScopedDialogResponder scope(responder);
        TFassadenSatz satz = Fenster(2);
        for (TElement& element : satz.Elemente) {
            element.Sprossentyp = 1;
            element.SprossenPSI = 0.07;
        }
        // Every field has bar type 1 but only (1,2) has a division, so only that field counts as
        // barred.
        satz.GetElement(1, 2)->Sprossenaufteilung = 1;
        Zeige(satz);
        responder.QueueModalAction([&fall](QDialog& dialog) { WaehleGlas(dialog, fall.Glas); });
        // Answers are queued only for the dialogs the case expects: more than two means the hint
        // shows, more than three means the bar dialog shows as well.
        if (fall.Gezeigt.size() > 2) {
            responder.QueueModalAnswer(fall.Hinweis, [&satz](QDialog&) {
                // The fields with bars are marked while the hint shows.
                EXPECT_FALSE(satz.GetElement(1, 1)->Checked);
                EXPECT_TRUE(satz.GetElement(1, 2)->Checked);
            });
        }
        if (fall.Gezeigt.size() > 3) {
            responder.QueueModalAnswer(TModalResult::Cancel);
        }
        responder.QueueModalAnswer(TModalResult::Cancel); // the spacer
        test::Trigger(Editor->ToolAction(C::MarkierteFuellungen));
        std::vector<QString> gezeigt;
        for (const TShownDialog& dialog : responder.ShownDialogs()) {
            gezeigt.push_back(dialog.ClassName.section(QStringLiteral("::"), 1));
        }
        EXPECT_EQ(gezeigt, fall.Gezeigt);
        EXPECT_TRUE(responder.Unexpected().empty());
        // The glass stays, the copies of the cancelled steps are gone.
        EXPECT_EQ(Editor->UndoCount(), 1);
        // Hidden so that the next case can show its own record.
        Editor->hide();
    }
}

TEST_F(EditorRatingTest, ScrewFixingOfAComponentFacadeChangesUcwAndNothingElse) {
    TFassadenSatz satz = Fassade(100, 3, 2);
    Zeige(satz);
    const double ucwVorher = satz.ErgebnisUwertGesamt;
    // The expected record is the same record with delta U 0.3, calculated again; comparing file
    // bytes later shows that nothing else changed.
    TFassadenSatz erwartet = satz;
    erwartet.VerschraubungDeltaU = 0.3;
    erwartet.Rechne();
    Responder.QueueModalAction([](QDialog& dialog) {
        EXPECT_EQ(Teil<QPushButton>(dialog, "Bok")->text(), QStringLiteral("&OK"));
        EXPECT_FALSE(Teil(dialog, "Bzuruck")->isVisible());
        // Choosing yes presets delta U to 0.3, which OK then accepts unchanged.
        Klick(dialog, "RBja");
        EXPECT_DOUBLE_EQ(Teil<TNumericEdit>(dialog, "NEdU")->Value(), 0.3);
        Klick(dialog, "Bok");
    });
    test::Trigger(Editor->ToolAction(C::Verschraubung));
    EXPECT_DOUBLE_EQ(satz.VerschraubungDeltaU, 0.3);
    EXPECT_GT(satz.ErgebnisUwertGesamt, ucwVorher + 0.01);
    EXPECT_EQ(Editor->lblGesamtUw->text(),
              GesamtUText(satz.ErgebnisUwertGesamt, UserDecimalSeparator()));
    EXPECT_EQ(AlsDatei(satz), AlsDatei(erwartet));
    EXPECT_EQ(Editor->UndoCount(), 1);

    // Undone, then cancelled: the redo history and the record stay as they were.
    Editor->MenuAction(C::Rueckgaengig)->trigger();
    EXPECT_DOUBLE_EQ(satz.ErgebnisUwertGesamt, ucwVorher);
    const QByteArray rueckgaengig = AlsDatei(satz);
    // Reset so that the cancelled command's count starts from zero.
    Aenderungen = 0;
    Responder.QueueModalAction([](QDialog& dialog) {
        Klick(dialog, "RBja");
        Klick(dialog, "Babort");
    });
    Editor->MenuAction(C::Verschraubung)->trigger();
    EXPECT_EQ(AlsDatei(satz), rueckgaengig);
    EXPECT_EQ(Editor->UndoCount(), 0);
    // The cancelled command leaves the undone step available for redo.
    EXPECT_EQ(Editor->RedoCount(), 1);
    EXPECT_FALSE(Editor->ToolAction(C::Rueckgaengig)->isEnabled());
    EXPECT_TRUE(Editor->MenuAction(C::Wiederholen)->isEnabled());
    EXPECT_EQ(Aenderungen, 0);
    EXPECT_TRUE(Responder.Unexpected().empty());
}

// A rated window of the usual size with 63 % glass.
TFassadenSatz BewertetesFenster(bool hotBox = false) {
    TFassadenSatz satz = Fenster(8);
    satz.WindowEnergyType = QStringLiteral("wer");
    satz.HotBox = hotBox;
    // The hot-box test expects this measured value on both total labels.
    satz.UValueHotBox = 1.234;
    for (TElement& element : satz.Elemente) {
        element.Fuellung.GWert = 63.0;
    }
    // Calculated here so the results are in place before the editor shows the record.
    satz.Rechne();
    return satz;
}

TEST_F(EditorRatingTest, TheRatingPageShowsTheIndexAndTheAirLeakageCommandChangesIt) {
    TFassadenSatz satz = BewertetesFenster();
    Zeige(satz);
    // A rated window opens on the rating page.
    EXPECT_EQ(Editor->FensterPanel->currentWidget()->objectName(), QStringLiteral("tsWER"));
    const int vorher = Editor->fWERatingTable->RatingIndex();
    ASSERT_NE(vorher, NoRatingIndex);
    EXPECT_EQ(vorher, RatingIndexOf(satz));
    const int zeile = Editor->fWERatingTable->Zeile();
    // The index row lies at 2 or below; columns 2 and 6 of that row hold the index and its letter.
    ASSERT_GE(zeile, 2);
    EXPECT_EQ(Editor->fWERatingTable->Tabelle()->item(zeile, 2)->text(), QString::number(vorher));
    EXPECT_EQ(Editor->fWERatingTable->Tabelle()->item(zeile, 6)->text(),
              RatingForIndex(vorher).Letter);

    // Cancelled: nothing changes.
    Responder.QueueModalAnswer(TModalResult::Abort);
    Editor->MenuAction(C::AirLeakage)->trigger();
    EXPECT_EQ(Editor->fWERatingTable->RatingIndex(), vorher);
    EXPECT_EQ(Aenderungen, 0);

    // Fifty times the air leakage: L rises from 0.00 to 0.19, the index by 13 points.
    Responder.QueueModalAction([](QDialog& dialog) {
        EXPECT_EQ(Teil<QPushButton>(dialog, "Bok")->text(), QStringLiteral("&OK"));
        EXPECT_FALSE(Teil(dialog, "Bback")->isVisible());
        TypeInItsWindow(Teil(dialog, "fneAirLeakage"), QStringLiteral("5"));
        Klick(dialog, "Bok");
    });
    Editor->MenuAction(C::AirLeakage)->trigger();
    EXPECT_DOUBLE_EQ(satz.Airleakage, 5.0);
    const int nachher = Editor->fWERatingTable->RatingIndex();
    EXPECT_EQ(nachher, RatingIndexOf(satz));
    EXPECT_NEAR(nachher, vorher - 13, 1);
    EXPECT_EQ(Editor->fWERatingTable->Tabelle()->item(Editor->fWERatingTable->Zeile(), 2)->text(),
              QString::number(nachher));
    EXPECT_GT(Aenderungen, 0);
    // The air-leakage command takes no undo copy.
    EXPECT_EQ(Editor->UndoCount(), 0);
    EXPECT_TRUE(Responder.Unexpected().empty());
}

TEST_F(EditorRatingTest, AHotBoxWindowShowsItsMeasuredValueAlsoAfterACommand) {
    TFassadenSatz satz = BewertetesFenster(true);
    Zeige(satz);
    const QChar trenner = UserDecimalSeparator();
    // 1.234 is shown with one decimal on the rounded label and with four on the exact one, using
    // the user's separator.
    const QString gerundet = FormatFixed(1.234, 1, trenner);
    const QString genau = FormatFixed(1.234, 4, trenner);
    EXPECT_EQ(Editor->lblGesamtUw->text(), gerundet);
    EXPECT_EQ(Editor->lblGesamtUwUngerundet->text(), genau);
    Responder.QueueModalAnswer(TModalResult::OK);
    // The command is answered with OK, yet both labels keep the measured value.
    Editor->MenuAction(C::AirLeakage)->trigger();
    EXPECT_EQ(Editor->lblGesamtUw->text(), gerundet);
    EXPECT_EQ(Editor->lblGesamtUwUngerundet->text(), genau);
}

TEST_F(EditorRatingTest, AWindowWithoutRatingHidesThePageAndMarksNothing) {
    // A rated record is shown first, so the test proves that the page and the index are reset
    // rather than left over from it.
    TFassadenSatz bewertet = BewertetesFenster();
    Zeige(bewertet);
    Editor->hide();
    TFassadenSatz satz = Fenster(8);
    Zeige(satz);
    // Tab 1 is hidden and the panel falls back to tab 0.
    EXPECT_FALSE(Editor->FensterPanel->isTabVisible(1));
    EXPECT_EQ(Editor->FensterPanel->currentIndex(), 0);
    EXPECT_EQ(Editor->fWERatingTable->RatingIndex(), NoRatingIndex);
    EXPECT_FALSE(Editor->MenuAction(C::AirLeakage)->isVisible());
}

} // namespace
} // namespace vitrano
