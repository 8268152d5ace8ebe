// The editor's side-dialog commands: the condensation calculator with the marking of the critical
// field, the element information of the values mode, the overview and the colour choice.

#include "EditorFixture.h"
#include "core/DecimalRounding.h"
#include "refdata/PsiTestTabellen.h"
#include "shell/DialogDriving.h"
#include "ui/common/StringGrid.h"
#include "ui/editor/EditorCanvas.h"
#include "ui/sidedialogs/TFRfarbe.h"
#include "ui/sidedialogs/TFRtauwasserCalculator.h"
#include "ui/sidedialogs/TfrmDetails.h"
#include "ui/sidedialogs/TfrmElementInfo.h"

#include <QAction>
#include <QColorDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>

namespace vitrano {
namespace {

using C = TEditorCommand;
using test::EditorTest;
using test::Fassade;
using test::Fenster;

class EditorSideDialogsTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // Frame row 1 gives fRsi 0.7, row 2 gives 0.6, with spacer row 1 and any Uf and Ug.
        ASSERT_TRUE(FTabellen.TabelleLesen(
            TPsiTabelle::Rahmen,
            testing::MitKopfzeilen({"1;Rahmen A;TA;1,3;0,1", "2;Rahmen B;TB;1,3;0,1"})));
        ASSERT_TRUE(
            FTabellen.TabelleLesen(TPsiTabelle::Abstandhalter, testing::MitKopfzeilen({"1;Alu"})));
        ASSERT_TRUE(FTabellen.TabelleLesen(
            TPsiTabelle::BereichRahmenGlas,
            testing::MitKopfzeilen(
                {"TA;Alu;0;10;0;10;0,05;0;10;0;10;0,7", "TB;Alu;0;10;0;10;0,05;0;10;0;10;0,6"})));
        // The calculator reads the test's small tables; TearDown detaches it from the editor
        // before destroying it.
        Tauwasser = std::make_unique<TFRtauwasserCalculator>(nullptr, FTabellen);
        Editor->SetTauwasserCalculator(Tauwasser.get());
    }

    void TearDown() override {
        Editor->SetTauwasserCalculator(nullptr);
        Tauwasser.reset();
        EditorTest::TearDown();
    }

    // The tables the calculator reads; a member so that they outlive it.
    t_satzdaten FTabellen;
    std::unique_ptr<TFRtauwasserCalculator> Tauwasser;
};

TEST_F(EditorSideDialogsTest, CondensationMarksTheCriticalFieldWhileTheCalculatorIsOpen) {
    TFassadenSatz satz = Fassade(100, 3, 2);
    // Frame material 2 on the left side of field (2,3) selects frame row 2 with fRsi 0.6, below
    // the 0.7 of every other side, so that field is the critical one.
    satz.GetElement(2, 3)->Rahmen.Material.Links = 2;
    Zeige(satz);
    std::vector<bool> waehrenddessen;
    Responder.QueueModalAnswer(TModalResult::OK, [&](QDialog& dialog) {
        EXPECT_EQ(&dialog, Tauwasser.get());
        // Read while the calculator is open, since the mark is gone once it closes.
        waehrenddessen = Markiert(satz);
    });
    test::Trigger(Editor->ToolAction(C::Tauwasser));
    // The fields are in row order: the sixth, row 2 column 3, is the only one marked.
    EXPECT_EQ(waehrenddessen, (std::vector<bool>{false, false, false, false, false, true}));
    EXPECT_EQ(Markiert(satz), std::vector<bool>(6, false));
    EXPECT_TRUE(Responder.Messages().empty());
    EXPECT_DOUBLE_EQ(Tauwasser->fRsi(), 0.6);
    // The calculator names the critical field and side.
    EXPECT_EQ(Tauwasser->lElement->text(), QStringLiteral("Zeile 2, Spalte 3: Pfosten links"));
}

TEST_F(EditorSideDialogsTest, CondensationIsRefusedForManualFramesAndWithoutAnEdge) {
    struct TFall {
        const char* Name;
        bool Fassade;
        bool RahmenManuell;
        bool AlleSeitenManuell;
        bool Verweigert;
    };
    // A plain window passes; manual frames refuse the command, as does a facade whose every side
    // is manual; a facade with table frames passes.
    const TFall faelle[]{
        {"window", false, false, false, false},
        {"window with manual frames", false, true, false, true},
        {"facade, every side manual", true, false, true, true},
        {"facade", true, false, false, false},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        TFassadenSatz satz = fall.Fassade ? Fassade(100, 2, 2) : Fenster();
        satz.RahmenManuell = fall.RahmenManuell;
        if (fall.AlleSeitenManuell) {
            for (TElement& element : satz.Elemente) {
                for (TSeite seite : AlleSeiten) {
                    element.Rahmen.Bezeichnung[seite] = QStringLiteral("eigen (man)");
                }
            }
        }
        Zeige(satz);
        // Counted before the command, since the responder collects over all cases.
        const std::size_t meldungen = Responder.Messages().size();
        const std::size_t dialoge = Responder.ShownDialogs().size();
        if (!fall.Verweigert) {
            Responder.QueueModalAnswer(TModalResult::OK);
        } else {
            Responder.QueueMessageAnswer(TModalResult::OK);
        }
        Editor->MenuAction(C::Tauwasser)->trigger();
        if (fall.Verweigert) {
            ASSERT_EQ(Responder.Messages().size(), meldungen + 1);
            EXPECT_EQ(Responder.Messages().back().Identifier,
                      QStringLiteral("strTauwasserManuell1"));
            // A refusal shows the message and no dialog.
            EXPECT_EQ(Responder.ShownDialogs().size(), dialoge);
        } else {
            EXPECT_EQ(Responder.Messages().size(), meldungen);
            EXPECT_EQ(Responder.ShownDialogs().size(), dialoge + 1);
        }
        // Closed before the next case shows its record.
        Editor->close();
    }
    EXPECT_TRUE(Responder.Unexpected().empty());
}

TEST_F(EditorSideDialogsTest, RecalculatingTheWindowKeepsTheCondensationResultCurrent) {
    TFassadenSatz satz = Fenster();
    Zeige(satz);
    // Showing the record already calculates the condensation result for it.
    EXPECT_DOUBLE_EQ(Tauwasser->fRsi(), 0.7);
    EXPECT_EQ(Tauwasser->Datensatz(), &satz);
    for (TElement& element : satz.Elemente) {
        element.Rahmen.Material.Unten = 2;
    }
    // Every bottom side now uses material 2, so calculating again lowers fRsi to 0.6.
    Editor->BrechnenstatusClick();
    EXPECT_DOUBLE_EQ(Tauwasser->fRsi(), 0.6);
}

TEST_F(EditorSideDialogsTest, ElementInfoFollowsTheSelectionOnlyInValuesMode) {
    TFassadenSatz satz = Fassade(100, 3, 2);
    Zeige(satz);
    const auto flaeche = [](const TElement* element) {
        // Formatted to three decimals with the locale's decimal point, as the info grid shows it.
        return FormatFixed(element->FlaecheElement, 3, QLocale().decimalPoint().at(0));
    };
    // Distinct areas make it clear which element the grid shows.
    satz.GetElement(1, 1)->FlaecheElement = 1.0;
    satz.GetElement(2, 3)->FlaecheElement = 2.5;

    KlickAuf(0, 0);
    // Outside the values mode a click opens no information.
    EXPECT_FALSE(Editor->ElementInfo().isVisible());

    test::Trigger(Editor->ToolAction(C::WerteZeigen));
    ASSERT_TRUE(Editor->WerteZeigen());
    // Canvas clicks count from 0, so (1,2) is field (2,3) and (0,0) is field (1,1).
    KlickAuf(1, 2);
    TfrmElementInfo& info = Editor->ElementInfo();
    EXPECT_TRUE(info.isVisible());
    EXPECT_EQ(info.Element(), satz.GetElement(2, 3));
    EXPECT_EQ(info.sgAllgemein->Cell(0, 1), flaeche(satz.GetElement(2, 3)));
    KlickAuf(0, 0);
    EXPECT_EQ(info.Element(), satz.GetElement(1, 1));
    EXPECT_EQ(info.sgAllgemein->Cell(0, 1), flaeche(satz.GetElement(1, 1)));

    // Its own close button ends the values mode.
    QTest::mouseClick(info.BSchliessen, Qt::LeftButton);
    EXPECT_FALSE(info.isVisible());
    EXPECT_FALSE(Editor->WerteZeigen());
    EXPECT_FALSE(Editor->ToolAction(C::WerteZeigen)->isChecked());
    // After the values mode ends, a click no longer opens the information.
    KlickAuf(1, 1);
    EXPECT_FALSE(info.isVisible());

    // Closing the editor closes the window as well.
    test::Trigger(Editor->ToolAction(C::WerteZeigen));
    KlickAuf(1, 1);
    ASSERT_TRUE(info.isVisible());
    Editor->close();
    EXPECT_FALSE(info.isVisible());
    EXPECT_FALSE(Editor->WerteZeigen());
}

TEST_F(EditorSideDialogsTest, OverviewShowsTheFacadeWithItsAverageRow) {
    TFassadenSatz satz = Fassade(100, 3, 2);
    Zeige(satz);
    int zeilen = -1;
    QString mittel;
    Responder.QueueModalAnswer(TModalResult::OK, [&](QDialog& dialog) {
        auto& details = dynamic_cast<TfrmDetails&>(dialog);
        // Copied out while the dialog is open, before it closes.
        zeilen = details.sgDetails->rowCount();
        mittel = details.sgDetails->Cell(6, 4);
    });
    Editor->MenuAction(C::Uebersicht)->trigger();
    // Seven rows for the six fields; row 6, column 4 holds the total Ucw to three decimals.
    EXPECT_EQ(zeilen, 7);
    EXPECT_EQ(mittel, FormatFixed(satz.ErgebnisUwertGesamt, 3, QLocale().decimalPoint().at(0)));
}

TEST_F(EditorSideDialogsTest, AChosenRowColourRepaintsTheMarkedFields) {
    TFassadenSatz satz = Fassade(100, 2, 1);
    // The row mark paints field (1,1) yellow by default, as the first check asserts.
    satz.GetElement(1, 1)->ZeileZeichnen = true;
    Zeige(satz);
    const QSize zelle = Editor->Canvas()->ZellenGroesse();
    const QPoint mitte(zelle.width() / 2, zelle.height() / 2);
    ASSERT_EQ(Editor->Canvas()->Rendern().pixelColor(mitte), QColor(255, 255, 0));

    const QColor neu(200, 30, 90);
    // The colour choice first asks which colour to set, here the row colour, and then a colour
    // dialog supplies the new one.
    Responder.QueueModalAction([](QDialog& dialog) {
        auto& farbwahl = dynamic_cast<TFRfarbe&>(dialog);
        QTest::mouseClick(farbwahl.BZeile, Qt::LeftButton);
        QTest::mouseClick(farbwahl.BOK, Qt::LeftButton);
    });
    Responder.QueueModalAnswer(TModalResult::OK, [neu](QDialog& dialog) {
        dynamic_cast<QColorDialog&>(dialog).setCurrentColor(neu);
    });
    Editor->MenuAction(C::Farben)->trigger();
    EXPECT_TRUE(Responder.Unexpected().empty());
    EXPECT_EQ(Editor->Canvas()->Rendern().pixelColor(mitte), neu);
    // The other field keeps the standard glass colour.
    EXPECT_NE(Editor->Canvas()->Rendern().pixelColor(mitte + QPoint(zelle.width(), 0)), neu);
}

} // namespace
} // namespace vitrano
