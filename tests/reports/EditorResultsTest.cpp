/*
 * Checks how editor results become text. GesamtUText, UngerundetText and FlaecheText format a
 * number with a given decimal separator. UfText shows stars when the frame values differ.
 * FensterErgebnisse builds the window panel's texts from a TFassadenSatz and its first element.
 */
#include "reports/EditorResults.h"

#include "core/FassadenSatz.h"
#include "l10n/Localisation.h"

#include <gtest/gtest.h>

namespace vitrano {
namespace {

TEST(EditorResultsTest, TotalsAreShownWithTheirPatterns) {
    struct {
        double Wert;
        const char* Gerundet;
        const char* Ungerundet;
        const char* Flaeche;
    } const faelle[]{
        {0.95, "0.95", "(0.950)", "0.95"},     {1.234, "1.2", "(1.234)", "1.23"},
        {1.0, "1.0", "(1.000)", "1.00"},       {0.9999, "1.00", "(1.000)", "1.00"},
        {1.25, "1.3", "(1.250)", "1.25"},      {0.0, "0.00", "(0.000)", "0.00"},
        {12.345, "12.3", "(12.345)", "12.35"}, {136.0, "136.0", "(136.000)", "136.00"},
    };
    // GesamtUText keeps two decimals below 1 and one from 1 up, judged on the value before
    // rounding: 0.9999 becomes 1.00 while 1.0 is 1.0. UngerundetText gives three decimals in
    // brackets, and FlaecheText two.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Wert);
        EXPECT_EQ(GesamtUText(fall.Wert, u'.'), QString::fromLatin1(fall.Gerundet));
        EXPECT_EQ(UngerundetText(fall.Wert, u'.'), QString::fromLatin1(fall.Ungerundet));
        EXPECT_EQ(FlaecheText(fall.Wert, u'.'), QString::fromLatin1(fall.Flaeche));
    }
    // The separator is passed in, not taken from the locale, so a comma replaces the point in the
    // same patterns.
    EXPECT_EQ(GesamtUText(1.234, u','), QStringLiteral("1,2"));
    EXPECT_EQ(UngerundetText(0.95, u','), QStringLiteral("(0,950)"));
}

TEST(EditorResultsTest, UfOfWindowWithDifferingFramesIsStars) {
    struct {
        double Ergebnis;
        double Links;
        const char* Text;
    } const faelle[]{{1.3, 1.3, "1.30"}, {1.305, 1.3, "1.31"}, {1.3, 1.29, "***"},
                     {1.3, 1.31, "***"}, {1.3, 2.0, "***"},    {1.2999, 1.2901, "1.30"}};
    // A left value 0.005 from the result still shows the result, one 0.01 away or more gives
    // stars, and 1.2999 against 1.2901 still shows 1.30.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Text);
        EXPECT_EQ(UfText(fall.Ergebnis, fall.Links, u'.'), QString::fromLatin1(fall.Text));
    }
}

TEST(EditorResultsTest, WindowPanelReadsTheResultsAndTheFirstField) {
    ResetLocalisation();
    TFassadenSatz satz;
    satz.SetFenstertyp(1);
    TElement& erstes = satz.Elemente.GetItem(0);
    erstes.Rahmen.UWerte.Links = 1.3;
    erstes.Rahmen.PSIInnen.Oben = 0.045;
    erstes.Rahmen.Bezeichnung.Oben = QStringLiteral("Holz");
    erstes.Fuellung.Bezeichnung = QStringLiteral("Zweifach");
    erstes.Sprossentyp = 3;
    erstes.SprossenPSI = 0.04;
    satz.ErgebnisFlaecheGlase = 1.2;
    satz.ErgebnisFlaecheRahmen = 0.6;
    satz.ErgebnisFlaecheGesamt = 1.8;
    satz.ErgebnisProzentRahmen = 33.33;
    satz.ErgebnisURahmen = 1.3;
    satz.ErgebnisUGlas = 1.1;
    satz.ErgebnisGlasrandlaenge = 4.5;
    satz.FensterPsiBasis = 0.04;
    satz.FensterGlasdickeAussen = 6;
    satz.FensterGlasdickeInnen = 4;
    satz.DruckAbstand = QStringLiteral("Edelstahl");

    // Areas print with two decimals and m², and the frame share as a whole percent. The glass
    // share is Ag over Aw with one decimal: 1.2 / 1.8 gives 66.7 %.
    const TFensterErgebnisse e = FensterErgebnisse(satz, u'.');
    EXPECT_EQ(e.Ag, QString::fromUtf8("1.20 m²"));
    EXPECT_EQ(e.Af, QString::fromUtf8("0.60 m²"));
    EXPECT_EQ(e.Aw, QString::fromUtf8("1.80 m²"));
    EXPECT_EQ(e.Rahmenanteil, QStringLiteral("33 %"));
    EXPECT_EQ(e.Glasanteil, QStringLiteral("66.7 %"));
    EXPECT_EQ(e.Uf, QStringLiteral("1.30"));
    EXPECT_EQ(e.PsiRahmen, QStringLiteral("0.045"));
    // Holds here with the frame's 0.045 against the base of 0.04; with the base set to 0.045 below
    // it turns false.
    EXPECT_TRUE(e.PsiKorrigiert);
    EXPECT_EQ(e.Glasdicken, QStringLiteral("6 + 4 mm"));
    // The first element's Sprossentyp 3 shows as glasteilend with the localisation reset at the
    // start.
    EXPECT_EQ(e.Sprossentyp, QStringLiteral("glasteilend"));
    EXPECT_EQ(e.PsiSprossen, QStringLiteral("0.040"));
    EXPECT_EQ(e.Abstandhalter, QStringLiteral("Edelstahl"));

    // No area: no glass share instead of a division by zero.
    satz.ErgebnisFlaecheGesamt = 0.0;
    satz.FensterPsiBasis = 0.045;
    const TFensterErgebnisse leer = FensterErgebnisse(satz, u'.');
    EXPECT_EQ(leer.Glasanteil, QStringLiteral("0.0 %"));
    EXPECT_FALSE(leer.PsiKorrigiert);
}

} // namespace
} // namespace vitrano
