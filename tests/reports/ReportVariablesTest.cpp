/*
 * Tests the values that report template fields resolve to, built from a TFassadenSatz record and a
 * TReportContext. The fixture sets a German default locale so numbers come back with decimal
 * commas, starts from window type 2, and fills a context with two spacer materials, a condensation
 * fRsi and an inside temperature. Each test edits Satz or Context and then calls Variables(),
 * which builds a new TReportVariables from their current state. Document(name) answers fields of
 * the whole report, Element(index, name) answers fields of one element, and both return an empty
 * optional for a field that is not offered. TemplateFile picks the template for a record without
 * building any variables.
 */
#include "reports/ReportVariables.h"

#include "common/WorkedRatingWindow.h"
#include "core/FassadenSatz.h"
#include "l10n/FRStringResource.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace vitrano {
namespace {

QString Text(const std::optional<QVariant>& value) {
    return value ? value->toString() : QStringLiteral("<none>");
}

class ReportVariablesTest : public testing::Test {
protected:
    // Expected strings such as "1,234" only hold under the German locale, and TearDown restores C
    // so later tests format with points again.
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::German));
        Satz.SetFenstertyp(2);
        Context.Abstandhalter = {QStringLiteral("Aluminium"), QStringLiteral("Edelstahl")};
        Context.TauwasserFRsi = 0.7;
        Context.Ti = QStringLiteral("20");
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Each call reads Satz and Context as they are now, so a test can change either between calls
    // and see the effect.
    TReportVariables Variables() const { return TReportVariables(Satz, Context); }

    TFassadenSatz Satz;
    TReportContext Context;
};

// The cases show the precedence: a facade takes the facade template even with type "wer", "wer"
// otherwise takes a rating template whose name the HotBox flag extends, and HotBox alone still
// gives the plain window template.
TEST(ReportTemplateChoice, FacadeFirstThenRatingThenHotBox) {
    struct TCase {
        bool Fassade;
        const char* Type;
        bool HotBox;
        const char* File;
    };
    for (const TCase& c : {TCase{true, "wer", false, "report/report_fassade.fr3"},
                           TCase{false, "", true, "report/report_fenster.fr3"},
                           TCase{false, "wer", false, "report/report_WER.fr3"},
                           TCase{false, "wer", true, "report/report_WER_HotBox.fr3"}}) {
        TFassadenSatz satz;
        satz.Fassade = c.Fassade;
        satz.WindowEnergyType = QString::fromLatin1(c.Type);
        satz.HotBox = c.HotBox;
        EXPECT_EQ(TReportVariables::TemplateFile(satz), QString::fromLatin1(c.File));
    }
}

TEST_F(ReportVariablesTest, RoundedTotalAndScrewFixingFollowTheirRules) {
    struct TCase {
        double Uw;
        const char* Rounded;
    };
    // The cases trace the rounding: 1.234 drops to one decimal ("1,2") and 1.0 gives "1,0", but
    // 0.999 gives "1,00", with two decimals.
    for (const TCase c : {TCase{1.0, "1,0"}, TCase{0.999, "1,00"}, TCase{1.234, "1,2"}}) {
        Satz.ErgebnisUwertGesamt = c.Uw;
        EXPECT_EQ(Text(Variables().Document(QStringLiteral("UcwRounded"))),
                  QString::fromLatin1(c.Rounded));
    }
    // This relies on the loop leaving Uw at 1.234; the unrounded field prints three decimals.
    EXPECT_EQ(Text(Variables().Document(QStringLiteral("Ucw"))), QStringLiteral("1,234"));
    struct TScrew {
        int Type;
        double DeltaU;
        int Expected;
    };
    // No surcharge gives 0 whatever the method; with 0.3, method 100 gives 1 and method 200 gives
    // 2.
    for (const TScrew c :
         {TScrew{100, 0.0, 0}, TScrew{2, 0.0, 0}, TScrew{100, 0.3, 1}, TScrew{200, 0.3, 2}}) {
        Satz.Fenstertyp = c.Type;
        Satz.VerschraubungDeltaU = c.DeltaU;
        EXPECT_EQ(Variables().Document(QStringLiteral("bVerschraubung"))->toInt(), c.Expected);
    }
}

// The screw-fixing sentence follows the record's surcharge and method, in the words of the
// screw-fixing dialog, whatever that dialog last showed.
TEST_F(ReportVariablesTest, TheScrewFixingSentenceComesFromTheRecord) {
    struct TCase {
        int Type;
        double DeltaU;
        const char16_t* Sentence;
    };
    // Method 100 takes the component wording and methods 200 and 300 the single-value wording,
    // while a zero or nonzero surcharge picks yes or no.
    for (const TCase c :
         {TCase{100, 0.3, u"lSchraubeJaKomponenten"}, TCase{100, 0.0, u"lSchraubeNeinKomponente"},
          TCase{200, 0.3, u"lSchraubeJaEinzel"}, TCase{300, 0.0, u"lSchraubelNeinEinzel"}}) {
        SCOPED_TRACE(c.Type);
        Satz.Fenstertyp = c.Type;
        Satz.VerschraubungDeltaU = c.DeltaU;
        // An empty resource would make an empty field match, so the test first proves that the
        // expected sentence exists.
        ASSERT_FALSE(Msg(c.Sentence).isEmpty());
        // Both label fields print the same sentence, chosen by the record rather than by the
        // field's name.
        for (const char* name :
             {"lVerschraubungWurdeBerücksichtigt", "lVerschraubungNichtBerücksichtigt"}) {
            EXPECT_EQ(Text(Variables().Document(QString::fromUtf8(name))), Msg(c.Sentence));
        }
    }
}

// With frames not entered by hand, the condensation flag is on and Ti is the context's "20".
TEST_F(ReportVariablesTest, ManualFramesHideTheCondensationBlock) {
    EXPECT_TRUE(Variables().Document(QStringLiteral("bTauwasser"))->toBool());
    EXPECT_EQ(Text(Variables().Document(QStringLiteral("Ti"))), QStringLiteral("20"));
    EXPECT_TRUE(Variables().Document(QStringLiteral("lTi")).has_value());
    // Manual frames remove both the value and its label, not just the flag.
    Satz.RahmenManuell = true;
    EXPECT_FALSE(Variables().Document(QStringLiteral("bTauwasser"))->toBool());
    EXPECT_FALSE(Variables().Document(QStringLiteral("Ti")).has_value());
    EXPECT_FALSE(Variables().Document(QStringLiteral("lTi")).has_value());
    // Labels that do not depend on it stay.
    EXPECT_TRUE(Variables().Document(QStringLiteral("lRahmen")).has_value());
    // An unknown name gives no value rather than an empty one.
    EXPECT_FALSE(Variables().Document(QStringLiteral("unbekannt")).has_value());
}

TEST_F(ReportVariablesTest, ElementFieldsOfTheFirstElement) {
    TElement& erstes = Satz.Elemente.GetItem(0);
    erstes.Rahmen.Abstandshalter = 0;
    Satz.Elemente.GetItem(1).Rahmen.Abstandshalter = 2;
    // Row and column come from Rechne; without it the grid positions would not be set.
    Satz.Rechne(); // as before every print: the grid knows where each element stands
    const TReportVariables variables = Variables();
    // Element indexes start at 0, while row and column print from 1: type 2 puts element 1 in
    // column 2.
    EXPECT_EQ(variables.Element(0, QStringLiteral("zeile"))->toInt(), 1);
    EXPECT_EQ(variables.Element(0, QStringLiteral("spalte"))->toInt(), 1);
    EXPECT_EQ(variables.Element(1, QStringLiteral("spalte"))->toInt(), 2);
    // Spacer index 0 prints "manuell", and index n from 1 picks the context's entry n, so 2 gives
    // "Edelstahl".
    EXPECT_EQ(Text(variables.Element(0, QStringLiteral("Mat_Absthalter"))),
              QStringLiteral("manuell"));
    EXPECT_EQ(Text(variables.Element(1, QStringLiteral("Mat_Absthalter"))),
              QStringLiteral("Edelstahl"));
    // Without glazing bars.
    EXPECT_EQ(Text(variables.Element(0, QStringLiteral("Typ_Sprossen"))), QString());
    EXPECT_EQ(Text(variables.Element(0, QStringLiteral("Mat_Sprossen"))), QString());
    // Type and material are empty, but the psi value still prints as a formatted zero with three
    // decimals.
    EXPECT_EQ(Text(variables.Element(0, QStringLiteral("Psi_Sprossen"))), QStringLiteral("0,000"));
    // No inserted window: every special field is "-".
    for (const char* name : {"A_sElement", "Bez_sRahmen_o", "U_sFuellung", "Psi_sRahmen_r"}) {
        EXPECT_EQ(Text(variables.Element(0, QString::fromLatin1(name))), QStringLiteral("-"))
            << name;
    }
    // An index past the elements gives no value.
    EXPECT_FALSE(variables.Element(7, QStringLiteral("zeile")).has_value());

    // The print options' spacer stands for every element's spacer, not for an inserted one's.
    Context.PrintOptions = std::array<QString, 4>{"Holz", "Glas", "Swisspacer", "Paneel"};
    // The third print option replaces every element's spacer material, and the fourth gives the
    // panel name.
    EXPECT_EQ(Text(Variables().Element(1, QStringLiteral("Mat_Absthalter"))),
              QStringLiteral("Swisspacer"));
    EXPECT_EQ(Text(Variables().Document(QStringLiteral("paneelBez"))), QStringLiteral("Paneel"));
}

// Type 8 puts the fixed light in element 0 and the sash in element 1, and each rating position
// reads one side of one of them.
TEST_F(ReportVariablesTest, RatedWindowTakesItsPositionsFromTheFixedLightAndTheSash) {
    Satz.SetFenstertyp(8);
    Satz.WindowEnergyType = QStringLiteral("wer");
    TRahmen& fest = Satz.Elemente.GetItem(0).Rahmen;
    TRahmen& fluegel = Satz.Elemente.GetItem(1).Rahmen;
    fest.UWerte.Links = 1.1;
    fluegel.UWerte.Rechts = 1.2;
    fest.Rahmenbreite.Rechts = 0.04;
    fluegel.Rahmenbreite.Links = 0.05;
    fest.DichtungsUberstand.Rechts = 3.0;
    const TReportVariables variables = Variables();
    EXPECT_DOUBLE_EQ(variables.Document(QStringLiteral("fjUf"))->toDouble(), 1.1);
    EXPECT_DOUBLE_EQ(variables.Document(QStringLiteral("sjUf"))->toDouble(), 1.2);
    // The 0.04 m fixed-light right frame plus the 0.05 m sash left frame gives 0.09 m, printed as
    // 90 (millimetres).
    EXPECT_NEAR(variables.Document(QStringLiteral("mbf"))->toDouble(), 90.0, 1e-9);
    EXPECT_DOUBLE_EQ(variables.Document(QStringLiteral("mgp"))->toDouble(), 3.0);
    // Without HotBox the measured value prints "N/A".
    EXPECT_EQ(Text(variables.Document(QStringLiteral("hotboxUV"))), QStringLiteral("N/A"));
}

TEST_F(ReportVariablesTest, AWindowInsertedIntoAFacadeFieldFillsTheSpecialFields) {
    Satz.Fassade = true;
    Satz.SetFassadenTyp(100, 2, 1, 3.0, 2.0);
    for (TElement& element : Satz.Elemente) {
        for (TSeite seite : AlleSeiten) {
            element.Rahmen.Rahmenbreite[seite] = 0.05;
            element.Rahmen.UWerte[seite] = 2.0;
        }
        element.Fuellung.UWert = 1.1;
    }
    TElement& feld = Satz.Elemente.GetItem(0);
    feld.Sonderbauteil = true;
    feld.Fuellung.UWert = 1.3; // the inserted window's Uw
    feld.SonderFuellung.Bezeichnung = QStringLiteral("Dreifachglas");
    feld.SonderFuellung.UWert = 0.6;
    for (TSeite seite : AlleSeiten) {
        feld.Sonderrahmen.Rahmenbreite[seite] = 0.1;
        feld.Sonderrahmen.UWerte[seite] = 1.4;
        feld.Sonderrahmen.Bezeichnung[seite] = QStringLiteral("Holz 68");
    }
    feld.Sonderrahmen.Abstandshalter = 1;
    Satz.Rechne();
    // Set after Rechne, so A_sFuellung is checked as the field's fill area minus 0.42 and
    // A_sRahmen as 0.42 itself.
    feld.Sonderrahmen.FGesamtRahmenflaeche = 0.42; // as the insertion stores it
    Context.PrintOptions = std::array<QString, 4>{"", "", "Swisspacer", ""};
    const TReportVariables variables = Variables();
    const auto number = [](double value) { return QLocale().toString(value, 'f', 3); };

    struct TCase {
        const char* Name;
        QString Value;
    };
    // Sonderrahmen spacer index 1 picks "Aluminium" from the context, while the element's own
    // spacer field takes the print option.
    const TCase cases[] = {
        {"A_sElement", number(feld.FlaecheFuellung)},
        {"A_sFuellung", number(feld.FlaecheFuellung - feld.Sonderrahmen.FGesamtRahmenflaeche)},
        {"A_sRahmen", number(feld.Sonderrahmen.FGesamtRahmenflaeche)},
        {"Mat_sFuellung", QStringLiteral("Dreifachglas")},
        {"Mat_sAbsthalter", QStringLiteral("Aluminium")}, // the print option is not the window's
        {"U_sElement", QStringLiteral("1,300")},
        {"U_sFuellung", QStringLiteral("0,600")},
        {"Bez_sRahmen_l", QStringLiteral("Holz 68")},
        {"U_sRahmen_o", QStringLiteral("1,400")},
        {"Mat_sRahmen", QStringLiteral("<none>")},
        {"Psi_sSprossen", QStringLiteral("<none>")},
        {"Mat_Absthalter", QStringLiteral("Swisspacer")},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(Text(variables.Element(0, QString::fromLatin1(c.Name))), c.Value) << c.Name;
    }
    // Element 1 has no inserted window, so its special fields print "-".
    EXPECT_EQ(Text(variables.Element(1, QStringLiteral("U_sFuellung"))), QStringLiteral("-"));
    EXPECT_FALSE(variables.Document(QStringLiteral("Sonder"))->toBool());
}

TEST_F(ReportVariablesTest, AHotBoxWindowPrintsItsMeasuredValue) {
    Satz.SetFenstertyp(8); // fixed light and sash, as every rated window
    Satz.WindowEnergyType = QStringLiteral("wer");
    Satz.HotBox = true;
    Satz.UValueHotBox = 1.2;
    EXPECT_EQ(TReportVariables::TemplateFile(Satz), QStringLiteral("report/report_WER_HotBox.fr3"));
    // The measured HotBox value also becomes the rating's Uw.
    EXPECT_DOUBLE_EQ(Variables().Document(QStringLiteral("hotboxUV"))->toDouble(), 1.2);
    EXPECT_DOUBLE_EQ(Variables().Document(QStringLiteral("wer_Uw"))->toDouble(), 1.2);
}

// The worked window has a single sash, so the rating is computed but the fixed-light and sash
// positions such as fjUf are not offered.
TEST(ReportVariablesRating, ASingleSashRatedWindowPrintsItsRatingWithoutProfilePositions) {
    TFassadenSatz satz = test::WorkedRatingWindow();
    satz.Airleakage = 0.1;
    const TReportVariables variables(satz, TReportContext{});
    // With an air leakage of 0.1 the rating comes out near -15, within half a point.
    EXPECT_NEAR(variables.Document(QStringLiteral("bfrcRating"))->toDouble(), -15.0, 0.5);
    EXPECT_NEAR(variables.Document(QStringLiteral("wer_Uw"))->toDouble(), 1.4002, 1e-4);
    EXPECT_EQ(Text(variables.Document(QStringLiteral("hotboxUV"))), QStringLiteral("N/A"));
    EXPECT_FALSE(variables.Document(QStringLiteral("fjUf")).has_value());
}

} // namespace
} // namespace vitrano
