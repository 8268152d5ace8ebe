// The condensation form driven as a user drives it: typing into the three inputs recalculates at
// once.

#include "ui/sidedialogs/TFRtauwasserCalculator.h"

#include "core/FassadenSatz.h"
#include "core/GlobalSettings.h"
#include "refdata/PsiTestTabellen.h"
#include "ui/common/NumericEdit.h"

#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace vitrano {
namespace {

constexpr int RahmenA = 1; // fRsi 0.7
constexpr int RahmenB = 2; // fRsi 0.6

// The fixture loads small frame, spacer and frame-glass tables into its own t_satzdaten and builds
// the form on them, with the picture folder pointing at the data directory.
class TFRtauwasserCalculatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobalSettings();
        // The form loads its result picture from this folder; the missing-picture test later
        // points it at an empty folder.
        GlobalSettings().PictureFolder = QStringLiteral(VITRANO_DATA_DIR "/jpg/");
        ASSERT_TRUE(FTabellen.TabelleLesen(
            TPsiTabelle::Rahmen,
            testing::MitKopfzeilen({"1;Rahmen A;TA;1,3;0,1", "2;Rahmen B;TB;1,3;0,1"})));
        ASSERT_TRUE(FTabellen.TabelleLesen(TPsiTabelle::Abstandhalter,
                                           testing::MitKopfzeilen({"1;Alu", "2;Warme Kante"})));
        // The last field of each row, 0,7 for type TA and 0,6 for TB, is the value the form later
        // reports as fRsi. Frames 1 and 2 reach these types through the frame table above.
        ASSERT_TRUE(FTabellen.TabelleLesen(
            TPsiTabelle::BereichRahmenGlas,
            testing::MitKopfzeilen(
                {"TA;Alu;0;10;0;10;0,05;0;10;0;10;0,7", "TB;Alu;0;10;0;10;0,05;0;10;0;10;0,6"})));
        Form = std::make_unique<TFRtauwasserCalculator>(nullptr, FTabellen);
    }

    void TearDown() override {
        Form.reset();
        ResetGlobalSettings();
    }

    // Builds a grid of identical elements, with frame 1, spacer 1 and a glass fill on every side.
    // Note that the arguments come as rows first, then columns.
    static TFassadenSatz Raster(bool fassade, int zeilen, int spalten) {
        TFassadenSatz satz;
        satz.Fassade = fassade;
        satz.AnzahlVertikal = zeilen;
        satz.AnzahlHorizontal = spalten;
        // The window test expects this print name in the spacer label, whereas a facade shows the
        // spacer's table name.
        satz.DruckAbstand = QStringLiteral("Druck-Abstandhalter");
        for (int i = 0; i < zeilen * spalten; ++i) {
            TElement& element = satz.Elemente.Add();
            element.Fuellung.Bezeichnung = QStringLiteral("Glas");
            element.Fuellung.UWert = 1.1;
            element.Rahmen.Abstandshalter = 1;
            for (TSeite seite : AlleSeiten) {
                element.Rahmen.Material[seite] = RahmenA;
                element.Rahmen.UWerte[seite] = 1.3;
                element.Rahmen.Bezeichnung[seite] = QStringLiteral("Rahmen A");
            }
        }
        return satz;
    }

    // Replaces the field's text by typing, without leaving the field.
    static void Tippe(TNumericEdit* feld, const QString& text) {
        // The focus is set first so that the key events reach the field. Backspace clears the
        // selected text, and since no Enter or Tab follows, the field keeps the focus.
        feld->setFocus();
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Backspace);
        QTest::keyClicks(feld, text);
    }

    static QString Zahl(const char* text) {
        return QString::fromLatin1(text).replace(u'.', QLocale().decimalPoint());
    }

    // FTabellen is declared before Form, so the tables are destroyed after the form that was built
    // on them.
    t_satzdaten FTabellen;
    std::unique_ptr<TFRtauwasserCalculator> Form;
};

TEST_F(TFRtauwasserCalculatorTest, EveryTypedValueRecalculatesTheResultAtOnce) {
    TFassadenSatz satz = Raster(false, 1, 1);
    Form->SetDatensatz(&satz);
    Form->show();
    // With fRsi 0.7, every Tsi below equals outside + 0.7 × (inside − outside). For example, -5
    // and 20 give -5 + 0.7 × 25 = 12.5, and -30 and 20 give -30 + 0.7 × 50 = 5.0.
    ASSERT_TRUE(Form->TauwasserRechnenClick());
    EXPECT_DOUBLE_EQ(Form->fRsi(), 0.7);

    struct TFall {
        const char* Aussen;
        const char* Innen;
        const char* Feuchte;
        const char* Tsi;
        const char* Taupunkt;
        const char* Ergebnis;
        QColor Farbe;
    };
    const QColor gruen(0, 128, 0);
    const QColor rot(255, 0, 0);
    // The cases fit condensation being reported when Tsi is below the dew point: 12.5 above 9.2
    // gives none, while 12.5 below 16.4 and 5.0 below 9.2 give condensation. Both 20/50 cases have
    // the same dew point, although their outside temperatures differ.
    const TFall faelle[]{
        {"-5", "20", "50", "12.5", "9.2", "Kein Tauwasser", gruen},
        {"-5", "20", "80", "12.5", "16.4", "Tauwasserausfall", rot},
        {"-30", "20", "50", "5.0", "9.2", "Tauwasserausfall", rot},
        {"10", "25", "60", "20.5", "16.6", "Kein Tauwasser", gruen},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.Aussen) + "/" + fall.Innen + "/" + fall.Feuchte);
        Tippe(Form->SEaussentemp, QString::fromLatin1(fall.Aussen));
        Tippe(Form->SEinnentemp, QString::fromLatin1(fall.Innen));
        Tippe(Form->SErelFeuchte, QString::fromLatin1(fall.Feuchte));
        // Still typing in the last field: no Enter, no Tab.
        EXPECT_EQ(Form->LTsi->text(), Zahl(fall.Tsi));
        EXPECT_EQ(Form->LTtaupunkt->text(), Zahl(fall.Taupunkt));
        EXPECT_EQ(Form->Ltauwasser->text(), QString::fromLatin1(fall.Ergebnis));
        EXPECT_EQ(Form->Ltauwasser->palette().color(QPalette::WindowText), fall.Farbe);
        EXPECT_FALSE(Form->Itauwasser->pixmap().isNull());
    }
}

TEST_F(TFRtauwasserCalculatorTest, InputsStayWithinTheirRanges) {
    TFassadenSatz satz = Raster(false, 1, 1);
    Form->SetDatensatz(&satz);
    Form->show();
    // Tab leaves a field only in the active window.
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    struct TFall {
        TNumericEdit* Feld;
        const char* Getippt;
        int Bleibt;
    };
    // Each typed value lies outside the field's range. After Tab the field falls back to the value
    // it held before, which is the start value -5, 20 or 50.
    const TFall faelle[]{
        {Form->SErelFeuchte, "95", 50},  {Form->SErelFeuchte, "5", 50},
        {Form->SEinnentemp, "41", 20},   {Form->SEinnentemp, "4", 20},
        {Form->SEaussentemp, "-31", -5}, {Form->SEaussentemp, "31", -5},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Getippt);
        Tippe(fall.Feld, QString::fromLatin1(fall.Getippt));
        QTest::keyClick(fall.Feld, Qt::Key_Tab);
        EXPECT_EQ(fall.Feld->text(), QString::number(fall.Bleibt));
    }
    // The calculator behind the form also kept the start values, so the rejected input never
    // reached it.
    EXPECT_EQ(Form->Rechner().RelFeuchte(), 50);
    EXPECT_EQ(Form->Rechner().Einnentemp(), 20);
    EXPECT_EQ(Form->Rechner().Aussentemp(), -5);
}

TEST_F(TFRtauwasserCalculatorTest, WindowsShowTheGlassNoteAndFacadesThePositionOfTheEdge) {
    TFassadenSatz fenster = Raster(false, 1, 1);
    Form->SetDatensatz(&fenster);
    ASSERT_TRUE(Form->TauwasserRechnenClick());
    // For a window the glass correction note is shown and the element position is hidden.
    EXPECT_FALSE(Form->lFensterKorrektur->isHidden());
    EXPECT_TRUE(Form->lElement->isHidden());
    EXPECT_EQ(Form->Labstandhalter->text(), QStringLiteral("Druck-Abstandhalter"));
    EXPECT_EQ(Form->Lrahmen->text(), QStringLiteral("Rahmen A"));

    TFassadenSatz fassade = Raster(true, 2, 3);
    TElement* kritisch = fassade.GetElement(2, 3);
    // Frame B on the left side of [2,3] has fRsi 0.6, lower than the 0.7 of every other side, so
    // that side becomes the critical edge.
    kritisch->Rahmen.Material.Links = RahmenB;
    kritisch->Rahmen.Bezeichnung.Links = QStringLiteral("Rahmen B");
    Form->SetDatensatz(&fassade);
    ASSERT_TRUE(Form->TauwasserRechnenClick());
    EXPECT_TRUE(Form->lFensterKorrektur->isHidden());
    EXPECT_FALSE(Form->lElement->isHidden());
    EXPECT_EQ(Form->lElement->text(), QStringLiteral("Zeile 2, Spalte 3: Pfosten links"));
    // For a facade the spacer label shows the table name "Alu" instead of the record's
    // DruckAbstand.
    EXPECT_EQ(Form->Labstandhalter->text(), QStringLiteral("Alu"));
    EXPECT_EQ(Form->Lrahmen->text(), QStringLiteral("Rahmen B"));
    EXPECT_EQ(Form->KritischeZeile(), 2);
    EXPECT_EQ(Form->KritischeSpalte(), 3);
}

TEST_F(TFRtauwasserCalculatorTest, WithoutAnEdgeTheFormKeepsThePreviousResult) {
    TFassadenSatz satz = Raster(false, 1, 1);
    Form->SetDatensatz(&satz);
    ASSERT_TRUE(Form->TauwasserRechnenClick());
    const QString tsi = Form->LTsi->text();
    for (TSeite seite : AlleSeiten) {
        // With this designation on every side, the form finds no edge it can rate.
        satz.Elemente.GetItem(0).Rahmen.Bezeichnung[seite] = QStringLiteral("eigener (man)");
    }
    // The calculation reports failure and fRsi drops to 0, but the labels keep the values of the
    // last successful run.
    EXPECT_FALSE(Form->TauwasserRechnenClick());
    EXPECT_EQ(Form->fRsi(), 0.0);
    EXPECT_EQ(Form->LTsi->text(), tsi);
    EXPECT_EQ(Form->Ltauwasser->text(), QStringLiteral("Kein Tauwasser"));
}

TEST_F(TFRtauwasserCalculatorTest, AMissingPictureClearsThePictureButNotTheText) {
    TFassadenSatz satz = Raster(false, 1, 1);
    Form->SetDatensatz(&satz);
    ASSERT_TRUE(Form->TauwasserRechnenClick());
    ASSERT_FALSE(Form->Itauwasser->pixmap().isNull());
    QTemporaryDir leer;
    // The folder is changed after the first calculation, so the recalculation started by typing
    // finds no picture.
    GlobalSettings().PictureFolder = leer.path() + QLatin1Char('/');
    Tippe(Form->SErelFeuchte, QStringLiteral("80"));
    EXPECT_TRUE(Form->Itauwasser->pixmap().isNull());
    // Only the picture is cleared: the text is still updated for the new humidity.
    EXPECT_EQ(Form->Ltauwasser->text(), QStringLiteral("Tauwasserausfall"));
}

TEST_F(TFRtauwasserCalculatorTest, ResettingTheInputsGivesTheStartValues) {
    TFassadenSatz satz = Raster(false, 1, 1);
    Form->SetDatensatz(&satz);
    Form->show();
    Tippe(Form->SEaussentemp, QStringLiteral("3"));
    Tippe(Form->SEinnentemp, QStringLiteral("30"));
    Tippe(Form->SErelFeuchte, QStringLiteral("70"));
    // After the reset, a new calculation gives the same 12.5 as the first case of the
    // recalculation test.
    Form->EingabenZuruecksetzen();
    EXPECT_EQ(Form->SEaussentemp->text(), QStringLiteral("-5"));
    EXPECT_EQ(Form->SEinnentemp->text(), QStringLiteral("20"));
    EXPECT_EQ(Form->SErelFeuchte->text(), QStringLiteral("50"));
    ASSERT_TRUE(Form->TauwasserRechnenClick());
    EXPECT_EQ(Form->LTsi->text(), Zahl("12.5"));
}

} // namespace
} // namespace vitrano
