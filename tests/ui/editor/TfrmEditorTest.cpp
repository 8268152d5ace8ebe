// The editor driven as a user drives it: clicks on the canvas, menu entries and tool buttons,
// with the modal dialogs answered through the dialog seam.

#include "EditorFixture.h"
#include "core/DecimalRounding.h"
#include "l10n/FRStringResource.h"
#include "refdata/Satzdaten.h"
#include "reports/EditorResults.h"
#include "shell/DialogDriving.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/StringGrid.h"
#include "ui/editor/EditorCanvas.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <stdexcept>

namespace vitrano {
namespace {

using C = TEditorCommand;
using test::EditorTest;
using test::Fassade;
using test::Fenster;
using test::Part;

// Adds two helpers to the editor fixture: Modus picks a selection mode by clicking its radio
// button, and WaehleAnderesGlas answers the glass catalogue dialog by clicking a row, as a user
// would.
class TfrmEditorTest : public EditorTest {
protected:
    // Clicks the radio button with the given object name, such as rbZeile, rbEinzel or rbSpalte,
    // so the mode changes through the same click handling a user triggers.
    void Modus(const char* name) {
        QTest::mouseClick(Editor->findChild<QRadioButton*>(QString::fromLatin1(name)),
                          Qt::LeftButton);
    }

    // Chooses the first catalogue glass whose Ug differs from the given one, and confirms.
    static void WaehleAnderesGlas(QDialog& dialog, double altesUg, int abZeile = 0) {
        // A reference dynamic_cast throws std::bad_cast if another dialog comes up at this point,
        // so a dialog shown out of order fails the test instead of being driven blindly.
        auto& glas = dynamic_cast<TFassGlas&>(dialog);
        TStringGrid* grid = glas.Grid();
        // Starting at abZeile lets a caller skip leading rows; a value of 1 skips the catalogue's
        // first glass.
        for (int zeile = abZeile; zeile < glas.DatenZeilen(); ++zeile) {
            QTableWidgetItem* ug = grid->item(zeile, TFassGlas::ColUg);
            const double wert = QLocale().toDouble(ug->text());
            // A row is taken only if its Ug differs from the old value by more than 0.05 and is
            // positive. For example, with altesUg 1.1 and rows 1.12, 0.0, 1.4, the first is too
            // close, the second is not positive, and the third is clicked.
            if (ug != nullptr && std::abs(wert - altesUg) > 0.05 && wert > 0.0) {
                // Scrolls first because visualItemRect of a row outside the viewport would give a
                // point the click cannot reach; the click lands on the product column of the
                // matching row.
                grid->scrollToItem(ug);
                QTest::mouseClick(
                    grid->viewport(), Qt::LeftButton, {},
                    grid->visualItemRect(grid->item(zeile, TFassGlas::ColProdukt)).center());
                break;
            }
        }
        // OK is pressed even when no row matched, so the dialog always closes with whatever
        // selection it already had.
        QTest::mouseClick(glas.Bok(), Qt::LeftButton);
    }
};

// Markiert lists the fields row by row, three per row here, so the field at 0-based (row, column)
// sits at index row*3+column: a click on (1,1) is index 4.
TEST_F(TfrmEditorTest, RowModeWithShiftTogglesTheWholeRowAndAPlainClickMarksOnlyTheTarget) {
    TFassadenSatz satz = Fassade(100, 3, 2);
    Zeige(satz);
    // The selection-mode group must be visible before the mode radios can be clicked.
    ASSERT_TRUE(Editor->findChild<QWidget*>(QStringLiteral("rgpAuswahl"))->isVisible());

    // In row mode a plain click marks the target's whole row, a Shift-click toggles a row, and a
    // repeated Shift-click on row 0 unmarks it again.
    Modus("rbZeile");
    KlickAuf(0, 1);
    EXPECT_EQ(Markiert(satz), (std::vector<bool>{true, true, true, false, false, false}));
    KlickAuf(1, 0, Qt::ShiftModifier);
    EXPECT_EQ(Markiert(satz), (std::vector<bool>{true, true, true, true, true, true}));
    KlickAuf(0, 2, Qt::ShiftModifier);
    EXPECT_EQ(Markiert(satz), (std::vector<bool>{false, false, false, true, true, true}));

    // In single mode a plain click replaces all marks with the target alone, and Shift adds one
    // field.
    Modus("rbEinzel");
    KlickAuf(0, 2);
    EXPECT_EQ(Markiert(satz), (std::vector<bool>{false, false, true, false, false, false}));
    KlickAuf(1, 1, Qt::ShiftModifier);
    EXPECT_EQ(Markiert(satz), (std::vector<bool>{false, false, true, false, true, false}));

    // In column mode a click on (1,0) marks column 0, indices 0 and 3, and the current cell
    // follows the click.
    Modus("rbSpalte");
    KlickAuf(1, 0);
    EXPECT_EQ(Markiert(satz), (std::vector<bool>{true, false, false, true, false, false}));
    EXPECT_EQ(Editor->Canvas()->AktuelleZeile(), 1);
    EXPECT_EQ(Editor->Canvas()->AktuelleSpalte(), 0);
}

// The keyboard walks the grid without marking; Space marks as a click does, Ctrl+Space adds,
// Shift with an arrow adds the field moved to, Enter opens. Each field is an accessible child of
// the grid that says where it is, whether it is marked and its values.
TEST_F(TfrmEditorTest, TheKeyboardWalksTheGridAndAScreenReaderHearsEachField) {
    TFassadenSatz satz = Fassade(100, 3, 2);
    Zeige(satz);
    TEditorCanvas* canvas = Editor->Canvas();
    QAccessibleInterface* raster = QAccessible::queryAccessibleInterface(canvas);
    ASSERT_NE(raster, nullptr);
    // Each of the 3×2 fields is one accessible child of the canvas.
    ASSERT_EQ(raster->childCount(), 6);
    std::vector<std::pair<int, int>> geoeffnet; // 0-based row and column of each opened field
    // Enter on a field emits the same double-click signal, so this list records fields opened by
    // key as well as by mouse.
    QObject::connect(canvas, &TEditorCanvas::elementDoubleClicked,
                     [&geoeffnet](TElement* e) { geoeffnet.emplace_back(e->FZeile, e->FSpalte); });
    // The field a screen reader is told about after each key.
    const auto fokus = [raster] {
        QAccessibleInterface* feld = raster->focusChild();
        return feld != nullptr && feld->state().focused ? raster->indexOfChild(feld) : -1;
    };

    // Key events reach the canvas only once its window is active, so the test waits for activation
    // before typing.
    Editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Editor.get()));
    canvas->setFocus();
    // Focus starts on field 0 before any key is pressed.
    std::vector<int> gehoert{fokus()};
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(canvas, Qt::Key_Right); // the third stays in the last column
        gehoert.push_back(fokus());
    }
    EXPECT_EQ(gehoert, (std::vector<int>{0, 1, 2, 2}));
    EXPECT_EQ(Markiert(satz), std::vector<bool>(6, false));
    QAccessibleInterface* feld = raster->focusChild();
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(raster->indexOfChild(feld), 2);
    EXPECT_TRUE(feld->state().focused);
    EXPECT_FALSE(feld->state().selected);
    // GetElement counts from 1, so element (1,3) is the third field of the first row, which is
    // accessible index 2.
    const TElement& e13 = *satz.GetElement(1, 3);
    // Three decimals at most, without trailing zeros.
    const auto kurz = [](double wert) {
        // Rounds to three decimals and prints the shortest form in the current locale; for
        // example, 1.23456 becomes 1.235 and 1.1 stays 1.1.
        return QLocale().toString(std::round(wert * 1000.0) / 1000.0, 'f',
                                  QLocale::FloatingPointShortest);
    };
    const QString werte =
        QStringLiteral("Ug %1, U %2").arg(kurz(e13.Fuellung.UWert), kurz(e13.Uwert));
    EXPECT_EQ(feld->text(QAccessible::Name), QStringLiteral("Element 1, 3, ") + werte);

    // Space marks only the focused field, as a plain click would, and its accessible name gains
    // "markiert".
    QTest::keyClick(canvas, Qt::Key_Space);
    EXPECT_EQ(Markiert(satz), (std::vector<bool>{false, false, true, false, false, false}));
    EXPECT_TRUE(feld->state().selected);
    EXPECT_EQ(feld->text(QAccessible::Name), QStringLiteral("Element 1, 3, markiert, ") + werte);
    // Down moves focus to field 5 without marking it; Ctrl+Space then adds it to the marks.
    QTest::keyClick(canvas, Qt::Key_Down);
    QTest::keyClick(canvas, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(Markiert(satz), (std::vector<bool>{false, false, true, false, false, true}));
    // Shift+Left moves to field 4 and adds it, so the current cell becomes 0-based row 1, column
    // 1.
    QTest::keyClick(canvas, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(Markiert(satz), (std::vector<bool>{false, false, true, false, true, true}));
    EXPECT_EQ(canvas->AktuelleZeile(), 1);
    EXPECT_EQ(canvas->AktuelleSpalte(), 1);
    // A plain Space replaces every mark with the focused field alone.
    QTest::keyClick(canvas, Qt::Key_Space);
    EXPECT_EQ(Markiert(satz), (std::vector<bool>{false, false, false, false, true, false}));

    // The dialog that Enter opens gets Cancel; Unexpected stays empty only if that queued answer
    // was used.
    Responder.QueueModalAnswer(TModalResult::Cancel);
    QTest::keyClick(canvas, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Responder.Unexpected().empty());
    // Expects 0-based (1,1) because FZeile and FSpalte are recorded as they stand on the element.
    EXPECT_EQ(geoeffnet, (std::vector<std::pair<int, int>>{{1, 1}}));
    // Once the canvas loses focus, no field is reported as the focus child.
    canvas->clearFocus();
    EXPECT_EQ(raster->focusChild(), nullptr);
}

TEST_F(TfrmEditorTest, MarkedElementsAreFramedRedOnTheCanvas) {
    TFassadenSatz satz = Fassade(100, 2, 1);
    Zeige(satz);
    // The canvas is rendered once before and once after marking, so the comparison isolates the
    // change the mark makes.
    const QImage vorher = Editor->Canvas()->Rendern();
    KlickAuf(0, 1);
    const QImage nachher = Editor->Canvas()->Rendern();
    ASSERT_EQ(vorher.size(), nachher.size());
    const QSize zelle = Editor->Canvas()->ZellenGroesse();
    // Inside the 5-pixel band along the top of the marked field, not in the other field.
    const QPoint imBand(zelle.width() + zelle.width() / 2, 4);
    EXPECT_EQ(nachher.pixelColor(imBand), QColor(255, 0, 0));
    EXPECT_NE(vorher.pixelColor(imBand), QColor(255, 0, 0));
    // The unmarked first field renders the same before and after.
    EXPECT_EQ(nachher.pixelColor(zelle.width() / 2, 4), vorher.pixelColor(zelle.width() / 2, 4));
}

TEST_F(TfrmEditorTest, ElementBearbeitenNeedsExactlyOneMarkedElementAndTakesNoUndoCopy) {
    TFassadenSatz satz = Fassade(100, 3, 2);
    Zeige(satz);
    struct {
        std::vector<std::pair<int, int>> Klicks;
        const char* Meldung;
    } const faelle[]{{{}, "strMeldung1"}, {{{0, 0}, {1, 2}}, "strNurEinElement"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Meldung);
        // Clears marks left from the previous case.
        Editor->uncheckAll();
        for (std::size_t i = 0; i < fall.Klicks.size(); ++i) {
            // The first click is plain so it replaces marks; later clicks add with Shift.
            KlickAuf(fall.Klicks[i].first, fall.Klicks[i].second,
                     i == 0 ? Qt::NoModifier : Qt::ShiftModifier);
        }
        // The refusal message is answered OK so the command returns.
        Responder.QueueMessageAnswer(TModalResult::OK);
        Editor->MenuAction(C::ElementBearbeiten)->trigger();
        ASSERT_FALSE(Responder.Messages().empty());
        EXPECT_EQ(Responder.Messages().back().Identifier, QString::fromLatin1(fall.Meldung));
        // A refused command records no undo step, and Aenderungen stays at zero across both cases.
        EXPECT_EQ(Editor->UndoCount(), 0);
        EXPECT_FALSE(Editor->ToolAction(C::Rueckgaengig)->isEnabled());
    }
    EXPECT_EQ(Aenderungen, 0);
}

TEST_F(TfrmEditorTest, UndoAndRedoReplaceTheCallersRecordSizesIncluded) {
    TFassadenSatz satz = Fenster();
    Zeige(satz);
    EXPECT_FALSE(Editor->ToolAction(C::Rueckgaengig)->isEnabled());
    // New outer width in the frame dialog; the spacer dialog that follows is cancelled.
    Responder.QueueModalAction([](QDialog& dialog) {
        auto& rahmen = dynamic_cast<TFRfensterrahmen&>(dialog);
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        Part<TNumericEdit>(rahmen, "NEa")->setFocus();
        Part<TNumericEdit>(rahmen, "NEa")->selectAll();
        QTest::keyClicks(Part<TNumericEdit>(rahmen, "NEa"), QStringLiteral("2"));
        QTest::keyClick(Part<TNumericEdit>(rahmen, "NEa"), Qt::Key_Tab);
        QTest::mouseClick(Part<QPushButton>(rahmen, "Bok"), Qt::LeftButton);
    });
    // Cancels the spacer dialog that follows the frame dialog.
    Responder.QueueModalAnswer(TModalResult::Cancel);
    test::Trigger(Editor->ToolAction(C::MarkierteRahmen));
    ASSERT_TRUE(Responder.Unexpected().empty()) << Responder.Unexpected().front().toStdString();
    ASSERT_NEAR(satz.Gesamtbreite, 2.0, 1e-9);
    // Keeps the Uw of the 2.0 m window so each redo can be compared against it.
    const double uwBreit = satz.ErgebnisUwertGesamt;
    EXPECT_EQ(Editor->UndoCount(), 1);
    EXPECT_GT(Aenderungen, 0);

    // The keys as typed in the editor's window.
    Editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Editor.get()));
    // Undo replaces the width in the caller's own record, which Datensatz still points at, and the
    // width field shows the restored 1.23.
    QTest::keyClick(Editor.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NEAR(satz.Gesamtbreite, 1.23, 1e-9);
    EXPECT_NEAR(satz.GetElement(1, 1)->Breite(), 1.23, 1e-9);
    EXPECT_EQ(Editor->Datensatz(), &satz);
    EXPECT_EQ(Editor->UndoCount(), 0);
    EXPECT_FALSE(Editor->ToolAction(C::Rueckgaengig)->isEnabled());
    EXPECT_TRUE(Editor->ToolAction(C::Wiederholen)->isEnabled());
    EXPECT_EQ(Editor->NEa->Value(), 1.23);

    // Ctrl+Y and Ctrl+Shift+Z both redo. Each pass undoes again through the menu, so the next
    // shortcut has a step to redo.
    for (const QKeyCombination taste :
         {QKeyCombination(Qt::ControlModifier, Qt::Key_Y),
          QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)}) {
        QTest::keyClick(Editor.get(), taste.key(), taste.keyboardModifiers());
        EXPECT_NEAR(satz.Gesamtbreite, 2.0, 1e-9);
        EXPECT_DOUBLE_EQ(satz.ErgebnisUwertGesamt, uwBreit);
        // The label shows the redone Uw formatted with the user's decimal separator.
        EXPECT_EQ(Editor->lblGesamtUw->text(), GesamtUText(uwBreit, UserDecimalSeparator()));
        Editor->MenuAction(C::Rueckgaengig)->trigger();
        EXPECT_NEAR(satz.Gesamtbreite, 1.23, 1e-9);
    }
    // A new change ends the redo history.
    test::Trigger(Editor->ToolAction(C::SprossenEntfernen));
    EXPECT_EQ(Editor->RedoCount(), 0);
    EXPECT_FALSE(Editor->MenuAction(C::Wiederholen)->isEnabled());
    // Undo with nothing left does nothing.
    Editor->MenuAction(C::Rueckgaengig)->trigger();
    Editor->MenuAction(C::Rueckgaengig)->trigger();
    EXPECT_NEAR(satz.Gesamtbreite, 1.23, 1e-9);
    EXPECT_FALSE(Editor->MenuAction(C::Rueckgaengig)->isEnabled());
}

TEST_F(TfrmEditorTest, ACancelledDialogKeepsTheRedoHistoryAndTakesNoCopy) {
    TFassadenSatz satz = Fenster();
    Zeige(satz);
    // A change followed by undo leaves one redo step, which the cancelled spacer dialog must not
    // clear or copy.
    test::Trigger(Editor->ToolAction(C::SprossenEntfernen));
    Editor->MenuAction(C::Rueckgaengig)->trigger();
    ASSERT_EQ(Editor->RedoCount(), 1);
    Responder.QueueModalAnswer(TModalResult::Cancel);
    test::Trigger(Editor->ToolAction(C::MarkierteAbstandhalter));
    EXPECT_EQ(Editor->UndoCount(), 0);
    EXPECT_EQ(Editor->RedoCount(), 1);
}

TEST_F(TfrmEditorTest, ChangingTheGlassRecalculatesAndACommandFailingHalfwayCanBeUndone) {
    TFassadenSatz satz = Fenster();
    Zeige(satz);
    const double uwVorher = satz.ErgebnisUwertGesamt;
    const double ugVorher = satz.GetElement(1, 1)->Fuellung.UWert;

    // Glass from the catalogue, spacer cancelled: Uw follows the new glass.
    Responder.QueueModalAction([&](QDialog& dialog) { WaehleAnderesGlas(dialog, ugVorher); });
    Responder.QueueModalAnswer(TModalResult::Cancel);
    test::Trigger(Editor->ToolAction(C::MarkierteFuellungen));
    const double ugNeu = satz.GetElement(1, 1)->Fuellung.UWert;
    // Guards the rest of the test: a different glass must have been found for Uw to move.
    ASSERT_GT(std::abs(ugNeu - ugVorher), 0.05);
    EXPECT_GT(std::abs(satz.ErgebnisUwertGesamt - uwVorher), 1e-3);
    EXPECT_EQ(Editor->lblGesamtUw->text(),
              GesamtUText(satz.ErgebnisUwertGesamt, UserDecimalSeparator()));
    EXPECT_EQ(Editor->UndoCount(), 1);
    Editor->MenuAction(C::Rueckgaengig)->trigger();
    EXPECT_DOUBLE_EQ(satz.GetElement(1, 1)->Fuellung.UWert, ugVorher);
    EXPECT_DOUBLE_EQ(satz.ErgebnisUwertGesamt, uwVorher);

    // The same change, but the spacer step fails after the glass was written.
    Responder.QueueModalAction([&](QDialog& dialog) { WaehleAnderesGlas(dialog, ugVorher); });
    Responder.QueueModalAction([](QDialog&) { throw std::runtime_error("spacer step failed"); });
    // Resets the counter so the check below counts only this failing run.
    Aenderungen = 0;
    test::Trigger(Editor->ToolAction(C::MarkierteFuellungen));
    Psi->hide();
    // The glass written before the failure stays in the record, and the single undo step taken
    // before the failure restores Ug and Uw.
    EXPECT_DOUBLE_EQ(satz.GetElement(1, 1)->Fuellung.UWert, ugNeu);
    EXPECT_EQ(Editor->UndoCount(), 1);
    EXPECT_GT(Aenderungen, 0);
    Editor->MenuAction(C::Rueckgaengig)->trigger();
    EXPECT_DOUBLE_EQ(satz.GetElement(1, 1)->Fuellung.UWert, ugVorher);
    EXPECT_DOUBLE_EQ(satz.ErgebnisUwertGesamt, uwVorher);
}

TEST_F(TfrmEditorTest, FacadeInfillOfMarkedFieldsChangesOnlyThoseFields) {
    TFassadenSatz satz = Fassade(100, 3, 2);
    Zeige(satz);
    // The infill dialog was last used by the window assistant: that order does not carry over.
    TGlasAuftrag fenster;
    fenster.Modus = TGlasModus::Einzel;
    fenster.Assistent = true;
    FassGlas->Vorbereiten(nullptr, fenster);
    // Marks 0-based (1,1), which is GetElement(2,2).
    KlickAuf(1, 1);
    // Not the catalogue's first glass, which is the facade's standard.
    ASSERT_EQ(satz.StandardMaterial, 1);
    // Skips the first catalogue row, the facade's standard glass, and needs a Ug away from 1.1,
    // the value every other field keeps.
    Responder.QueueModalAction([](QDialog& dialog) { WaehleAnderesGlas(dialog, 1.1, 1); });
    Editor->MenuAction(C::MarkierteFuellungen)->trigger();
    for (int zeile = 1; zeile <= 2; ++zeile) {
        for (int spalte = 1; spalte <= 3; ++spalte) {
            const TElement* element = satz.GetElement(zeile, spalte);
            // Only field (2,2) gets a new glass and the ElementZeichnen flag, and every mark is
            // cleared after the command.
            const bool geaendert = zeile == 2 && spalte == 2;
            EXPECT_EQ(std::abs(element->Fuellung.UWert - 1.1) > 0.05, geaendert)
                << zeile << "," << spalte;
            EXPECT_EQ(element->ElementZeichnen, geaendert);
            EXPECT_FALSE(element->Checked);
        }
    }
    EXPECT_EQ(Editor->UndoCount(), 1);
}

TEST_F(TfrmEditorTest, ViewFollowsTheRecord) {
    struct {
        TFassadenSatz Satz;
        const char* Caption;
        const char* UCaption;
        bool Panel;
    } faelle[]{{Fenster(), "strEditorCaptionEinzel", "strUw", true},
               {Fassade(100, 1, 1), "strEditorCaptionEinzel", "strUw", true},
               {Fassade(200, 3, 2), "strEditorCaptionFassade", "strUcw", false}};
    for (auto& fall : faelle) {
        SCOPED_TRACE(fall.Caption);
        Zeige(fall.Satz);
        EXPECT_EQ(Editor->windowTitle(), Msg(QString::fromLatin1(fall.Caption)));
        EXPECT_EQ(Editor->LucwCaption->text(), Msg(QString::fromLatin1(fall.UCaption)));
        EXPECT_EQ(Editor->FensterPanel->isVisible(), fall.Panel);
        // Closes the editor so the next case shows a fresh record.
        Editor->close();
    }
}

TEST_F(TfrmEditorTest, CanvasFitsTheWindowAndRemembersTheEditorSize) {
    TFassadenSatz satz = Fassade(100, 10, 10);
    Zeige(satz);
    TEditorCanvas* canvas = Editor->Canvas();
    const QSize sicht = canvas->maximumViewportSize();
    const QSize inhalt(canvas->Spalten() * canvas->ZellenGroesse().width(),
                       canvas->Zeilen() * canvas->ZellenGroesse().height());
    // The content may exceed the viewport by at most one pixel per column or row, which is the
    // slack from whole-pixel cell sizes.
    EXPECT_LE(inhalt.width(), sicht.width() + canvas->Spalten());
    EXPECT_LE(inhalt.height(), sicht.height() + canvas->Zeilen());
    // At least one side fills 90% of the view, so the grid is scaled up to the window rather than
    // drawn small.
    EXPECT_TRUE(inhalt.width() >= sicht.width() * 0.9 || inhalt.height() >= sicht.height() * 0.9);

    // A size chosen by the user survives close and show.
    Editor->resize(700, 500);
    const QSize gewaehlt = Editor->size();
    Editor->close();
    Editor->show();
    EXPECT_EQ(Editor->size(), gewaehlt);
    EXPECT_EQ(gewaehlt.width(), 700);
}

// A high-rise curtain wall is drawn for the screen, not at 2 pixels per centimetre of its 60 m;
// clicks still find their fields. A window keeps its full scale.
TEST_F(TfrmEditorTest, PicturesOfALargeFacadeFollowTheScreenAndClicksFindTheirFields) {
    TFassadenSatz fenster = Fenster();
    Zeige(fenster);
    // A window keeps the standard picture scale.
    EXPECT_EQ(fenster.BildMassstab(), StandardBildMassstab);
    Editor->close();

    // A 30×30 grid with 60 m sides.
    TFassadenSatz hochhaus = Fassade(100, 30, 30, 60.0, 60.0);
    Zeige(hochhaus);
    qint64 pixel = 0;
    for (const TElement& element : hochhaus.Elemente) {
        ASSERT_FALSE(element.FBildEditor.isNull());
        // Sums the pixels of every element picture to bound the memory they take.
        pixel += qint64{element.FBild.width()} * element.FBild.height();
    }
    EXPECT_LT(hochhaus.BildMassstab(), 0.5);
    // 8 << 20 is 8,388,608 pixels in total.
    EXPECT_LE(pixel, qint64{8} << 20);
    // The 0-based click at (28,17) must mark the 1-based element (29,18) and nothing else.
    KlickAuf(28, 17);
    EXPECT_TRUE(hochhaus.GetElement(29, 18)->Checked);
    const std::vector<bool> markiert = Markiert(hochhaus);
    EXPECT_EQ(std::count(markiert.begin(), markiert.end(), true), 1);
}

} // namespace
} // namespace vitrano

namespace vitrano {
namespace {

// An empty subclass that gives these record-level tests their own suite name on the same fixture.
class TfrmEditorRecordsTest : public test::EditorTest {};

// A damaged file may declare a grid far larger than the elements it holds: the editor shows
// no picture, and neither showing nor marking nor a command walks the declared grid.
TEST_F(TfrmEditorRecordsTest, ADamagedGridIsShownWithoutPictureAndCommandsStayWithinTheElements) {
    TFassadenSatz satz = test::Fassade(100, 2, 1);
    // Declares a 1,000,000 × 1,000,000 grid while only two elements exist.
    satz.AnzahlHorizontal = 1000000;
    satz.AnzahlVertikal = 1000000;
    // Marks an element so the commands below have something to act on.
    satz.Elemente.GetItem(0).Checked = true;
    Zeige(satz);
    // An empty cell size means no picture is drawn, yet rendering still returns an image.
    EXPECT_TRUE(Editor->Canvas()->ZellenGroesse().isEmpty());
    EXPECT_FALSE(Editor->Canvas()->Rendern().isNull());
    // The refresh, a command and its undo only have to return; the element count and the declared
    // grid must come back unchanged.
    Editor->AllePsiWerteAktualisieren();
    Editor->RunCommand(TEditorCommand::SprossenEntfernen);
    Editor->MenuAction(TEditorCommand::Rueckgaengig)->trigger();
    EXPECT_EQ(satz.Elemente.Count(), 2);
    EXPECT_EQ(satz.AnzahlHorizontal, 1000000);
}

// The glass-edge psi of every side comes from the tables for the side's frame, the element's
// spacer and glass; elements without a known spacer and facades of methods 200 and 300 keep
// their values.
TEST_F(TfrmEditorRecordsTest, PsiRefreshTakesEachSideFromTheTables) {
    struct {
        int Methode;
        int Abstandhalter;
        bool Erneuert;
    } const faelle[]{
        {100, 1, true}, {100, 0, false}, {100, 999, false}, {200, 1, false}, {300, 1, false}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.Methode) + "/" + std::to_string(fall.Abstandhalter));
        TFassadenSatz satz = test::Fassade(fall.Methode, 2, 2);
        for (TElement& element : satz.Elemente) {
            element.Rahmen.Abstandshalter = fall.Abstandhalter;
            // Seeds top psi 0.5 so a refresh is visible, and sets the left frame U to 1.0.
            element.Rahmen.PSIInnen.Oben = 0.5;
            element.Rahmen.UWerte.Links = 1.0;
        }
        Editor->SetDatensatz(&satz);
        Editor->AllePsiWerteAktualisieren();
        for (const TElement& element : satz.Elemente) {
            const t_satzdaten& tabellen = Satzdaten();
            if (fall.Erneuert) {
                EXPECT_DOUBLE_EQ(element.Rahmen.PSIInnen.Oben,
                                 tabellen.PsiRahmenGlas(1, 1, 2.0, 1.1));
                // The left side differs from the top only in its frame value, 1.0 as seeded, so
                // its expected psi differs only in that argument.
                EXPECT_DOUBLE_EQ(element.Rahmen.PSIInnen.Links,
                                 tabellen.PsiRahmenGlas(1, 1, 1.0, 1.1));
            } else {
                EXPECT_DOUBLE_EQ(element.Rahmen.PSIInnen.Oben, 0.5);
            }
        }
    }
}

} // namespace
} // namespace vitrano
