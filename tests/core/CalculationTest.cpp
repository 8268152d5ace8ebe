/*
 * Tests the facade and window calculation against hand-worked numbers. Each test builds a record
 * with the shared builders (SingleSashWindow, Facade, FrameValues, SetAllSides), changes inputs,
 * calls Rechne and then reads element and record results, so any input changed after building
 * needs another Rechne before it shows. Besides the worked window, the cases cover zero, tiny and
 * negative sizes, glazing bar layouts, the screw fixing surcharge, rounding and grids that
 * disagree with their element list. They also cover overflow, where Rechne reports failure and the
 * getters answer zero instead of raising.
 */
#include "RecordBuilders.h"
#include "core/FassadenSatz.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <utility>

namespace vitrano {
namespace {

using test::FrameValues;
using test::SingleSashWindow;

// Tolerance for results that differ from the hand value only by floating-point rounding of decimal
// inputs.
constexpr double Exact = 1e-12;

TEST(WorkedExample, SingleSashWindowGivesUw130743) {
    TFassadenSatz satz = SingleSashWindow(1.23, 1.48);
    const TElement& element = satz.Elemente.GetItem(0);
    const TRahmen& rahmen = element.Rahmen;

    // 1.03 is the outer width 1.23 less 0.1 on each side; top and bottom frame pieces run along
    // these inner lengths.
    EXPECT_NEAR(rahmen.LaengeInnen.Oben, 1.03, Exact);
    EXPECT_NEAR(rahmen.LaengeInnen.Unten, 1.03, Exact);
    EXPECT_NEAR(rahmen.LaengeInnen.Links, 1.28, Exact);
    EXPECT_NEAR(rahmen.LaengeInnen.Rechts, 1.28, Exact);
    EXPECT_NEAR(element.Glaskantenlaenge(), 4.62, Exact);
    // Top piece 1.03 x 0.1 = 0.103 and side piece 1.48 x 0.1 = 0.148, so the corners belong to the
    // side pieces; total 2 x 0.103 + 2 x 0.148 = 0.502.
    EXPECT_NEAR(rahmen.FLaeche.Oben, 0.103, Exact);
    EXPECT_NEAR(rahmen.FLaeche.Links, 0.148, Exact);
    EXPECT_NEAR(rahmen.FGesamtRahmenflaeche, 0.502, Exact);
    EXPECT_NEAR(rahmen.FUWert, 1.3, Exact);
    EXPECT_NEAR(element.FlaecheElement, 1.8204, Exact);
    // Infill is element area less frame: 1.8204 - 0.502 = 1.3184.
    EXPECT_NEAR(element.FlaecheFuellung, 1.3184, Exact);
    // 0.06 per metre of glass edge times 4.62 m gives 0.2772.
    EXPECT_NEAR(element.GetGesamtPSI(), 0.2772, Exact);
    // Uw = (0.502 x 1.3 + 1.3184 x 1.1 + 0.2772) / 1.8204 = 2.38004 / 1.8204, about 1.30743.
    EXPECT_NEAR(element.Uwert, 1.30743, 1e-5);

    EXPECT_NEAR(satz.Gesamtbreite, 1.23, Exact);
    EXPECT_NEAR(satz.Gesamthoehe, 1.48, Exact);
    EXPECT_NEAR(satz.ErgebnisFlaecheGesamt, 1.8204, Exact);
    EXPECT_NEAR(satz.ErgebnisUwertGesamt, 1.30743, 1e-5);
    // Frame share 0.502 / 1.8204 as a percentage.
    EXPECT_NEAR(satz.ErgebnisProzentRahmen, 27.576, 1e-3);
    EXPECT_NEAR(satz.ErgebnisFlaecheRahmen, 0.502, Exact);
    // Compared exactly because the record's glass area is rounded to four decimals, which 1.3184
    // already is.
    EXPECT_DOUBLE_EQ(satz.ErgebnisFlaecheGlase, 1.3184);
    EXPECT_NEAR(satz.ErgebnisUGlas, 1.1, Exact);
    EXPECT_NEAR(satz.ErgebnisURahmen, 1.3, Exact);
    EXPECT_NEAR(satz.ErgebnisGlasrandlaenge, 4.62, Exact);
    EXPECT_EQ(satz.ErgebnisSprossenlaenge, 0.0);
}

TEST(WorkedExample, GasketAreasCountCornersOnce) {
    TFassadenSatz satz = SingleSashWindow(1.23, 1.48);
    test::SetAllSides(satz.Elemente.GetItem(0).Rahmen.DichtungsUberstand, 5.0);
    satz.Rechne();
    const TRahmen& rahmen = satz.Elemente.GetItem(0).Rahmen;

    // Each side is its inner length times 5 mm (1.03 x 0.005 = 0.00515), so neighbouring sides
    // overlap at the corners.
    EXPECT_NEAR(rahmen.FLaecheDichtung.Oben, 0.00515, Exact);
    EXPECT_NEAR(rahmen.FLaecheDichtung.Unten, 0.00515, Exact);
    EXPECT_NEAR(rahmen.FLaecheDichtung.Links, 0.0064, Exact);
    EXPECT_NEAR(rahmen.FLaecheDichtung.Rechts, 0.0064, Exact);
    // The four sides add to 0.0231, but the total is 1.3184 less the reduced glass 1.02 x 1.27 =
    // 0.023, counting each 5 mm corner square once.
    EXPECT_NEAR(rahmen.FGesamtDichtungsFlaeche, 0.023, Exact);
    EXPECT_DOUBLE_EQ(satz.Dichtungsflaeche(), 0.023);
    EXPECT_DOUBLE_EQ(satz.GlasFlaecheOhneDichtung(), 1.3184 - 0.023);
}

TEST(ElementCalculation, ZeroFrameWidthsLeaveInfillAndPsiOnly) {
    TFassadenSatz satz = SingleSashWindow(1.0, 2.0, FrameValues{0.0, 1.3, 0.05}, 0.7);
    const TElement& element = satz.Elemente.GetItem(0);
    // With no frame area the frame U-value is reported as zero, not as the 1.3 that was entered.
    EXPECT_EQ(element.Rahmen.FGesamtRahmenflaeche, 0.0);
    EXPECT_EQ(element.Rahmen.FUWert, 0.0);
    // Inner lengths equal the outer ones here, so the edge runs the full perimeter of 6 m; Uw =
    // (1.4 + 0.3) / 2 = 0.85.
    const double psiTerm = 0.05 * (1.0 + 1.0 + 2.0 + 2.0);
    EXPECT_NEAR(element.Uwert, (2.0 * 0.7 + psiTerm) / 2.0, Exact);
    EXPECT_EQ(satz.ErgebnisURahmen, 0.0);
}

TEST(ElementCalculation, ZeroSizedElementGetsZeroWithoutDivision) {
    struct Case {
        double breite;
        double hoehe;
    };
    // The third case has a nonzero area of 0.00005 m² and still gives zero, like the empty ones.
    for (const Case& c : {Case{0.0, 1.0}, Case{1.0, 0.0}, Case{0.005, 0.01}}) {
        SCOPED_TRACE(testing::Message() << c.breite << " x " << c.hoehe);
        TFassadenSatz satz = SingleSashWindow(c.breite, c.hoehe, FrameValues{0.0, 1.3, 0.06});
        EXPECT_EQ(satz.Elemente.GetItem(0).Uwert, 0.0);
        EXPECT_EQ(satz.ErgebnisUwertGesamt, 0.0);
        EXPECT_EQ(satz.ErgebnisProzentRahmen, 0.0);
        EXPECT_TRUE(std::isfinite(satz.ErgebnisUGlas));
    }
}

TEST(RecordCalculation, RecordWithoutElementsGivesZeroResults) {
    TFassadenSatz satz;
    // A stale value proves that Rechne overwrites results with zero rather than leaving them.
    satz.ErgebnisUwertGesamt = 9.0;
    satz.Rechne();
    for (double result :
         {satz.Gesamtbreite, satz.Gesamthoehe, satz.ErgebnisFlaecheGesamt,
          satz.ErgebnisFlaecheRahmen, satz.ErgebnisFlaecheGlase, satz.ErgebnisUwertGesamt,
          satz.ErgebnisUGlas, satz.ErgebnisURahmen, satz.ErgebnisProzentRahmen,
          satz.ErgebnisGlasrandlaenge, satz.ErgebnisSprossenlaenge}) {
        EXPECT_EQ(result, 0.0);
    }
}

TEST(ElementCalculation, GlazingBarLengthByDivisionAndType) {
    // Inner width 1.03 m, inner height 1.28 m.
    const double w = 1.03;
    const double h = 1.28;
    struct Case {
        int aufteilung;
        int typ;
        double laenge;
    };
    // Division chooses the bars (1 one across, 3 a cross, 5 three across and one upright); type 3
    // doubles the length, type 4 counts as 1, and unknown divisions give none.
    const Case cases[] = {
        {0, 1, 0.0},
        {1, 1, w},
        {2, 1, 2 * w},
        {3, 1, w + h},
        {4, 1, 2 * w + h},
        {5, 2, 3 * w + h},
        {6, 1, 0.0},
        {-1, 3, 0.0},
        {1, 3, 2 * w},
        {3, 3, 2 * (w + h)},
        {5, 3, 2 * (3 * w + h)},
        {3, 4, w + h},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "division " << c.aufteilung << ", type " << c.typ);
        TFassadenSatz satz = SingleSashWindow(1.23, 1.48);
        TElement& element = satz.Elemente.GetItem(0);
        element.Sprossenaufteilung = c.aufteilung;
        element.Sprossentyp = c.typ;
        element.SprossenPSI = 0.04;
        satz.Rechne();
        EXPECT_NEAR(element.SprossenLaenge, c.laenge, Exact);
        EXPECT_NEAR(satz.ErgebnisSprossenlaenge, c.laenge, Exact);
        // Each metre of bar adds 0.04 to the element's edge psi; division 3, type 3 adds 0.04 x
        // 4.62 = 0.1848.
        EXPECT_NEAR(element.GetGesamtPSI(), 0.2772 + 0.04 * c.laenge, Exact);
        EXPECT_NEAR(element.Uwert, (0.502 * 1.3 + 1.3184 * 1.1 + 0.2772 + 0.04 * c.laenge) / 1.8204,
                    Exact);
    }
}

TEST(RecordCalculation, ScrewFixingSurchargeOnlyForComponentMethod) {
    struct Case {
        int fenstertyp;
        bool surcharged;
    };
    for (const Case& c :
         {Case{100, true}, Case{200, false}, Case{300, false}, Case{1, false}, Case{8, false}}) {
        SCOPED_TRACE(c.fenstertyp);
        TFassadenSatz satz =
            test::Facade(2, 2, 3.0, 4.0, FrameValues{0.05, 1.5, 0.1}, 0.9, c.fenstertyp);
        satz.VerschraubungDeltaU = 0.3;
        satz.Rechne();
        // Only type 100 among these gets the 0.3 added to its frame U-value: 1.5 + 0.3 = 1.8.
        const double expectedUf = c.surcharged ? 1.8 : 1.5;
        for (const TElement& element : satz.Elemente) {
            EXPECT_NEAR(element.Rahmen.FUWert, expectedUf, Exact);
        }
        EXPECT_NEAR(satz.ErgebnisURahmen, expectedUf, Exact);
    }
}

TEST(RecordCalculation, InfillAreaIsRoundedAndGlassUValueDividesByRoundedArea) {
    // Two frameless elements whose infill areas add up to 1.23456 m².
    TFassadenSatz satz;
    satz.SetFassadenTyp(100, 2, 1, 2.0, 1.0);
    satz.Elemente.GetItem(0).SetBreite(1.0);
    satz.Elemente.GetItem(1).SetBreite(0.23456);
    satz.Elemente.GetItem(0).Fuellung.UWert = 1.0;
    satz.Elemente.GetItem(1).Fuellung.UWert = 1.0;
    satz.Rechne();

    // Infill areas 1.0 + 0.23456 are rounded to four decimals.
    EXPECT_DOUBLE_EQ(satz.ErgebnisFlaecheGlase, 1.2346);
    // Glass U sums U times unrounded area (1.23456) but divides by the rounded area, so it lands
    // just below 1.0 while the overall U-value stays 1.0.
    EXPECT_DOUBLE_EQ(satz.ErgebnisUGlas, 1.23456 / 1.2346);
    EXPECT_NEAR(satz.ErgebnisUwertGesamt, 1.0, Exact);
}

TEST(RecordCalculation, NegativeInnerLengthsAreAppliedAsTheyStand) {
    TFassadenSatz satz = SingleSashWindow(0.15, 0.15);
    const TRahmen& rahmen = satz.Elemente.GetItem(0).Rahmen;
    // 0.15 less twice the 0.1 frame leaves -0.05; nothing clamps it.
    EXPECT_NEAR(rahmen.LaengeInnen.Oben, -0.05, Exact);
    EXPECT_NEAR(rahmen.LaengeInnen.Links, -0.05, Exact);
    EXPECT_NEAR(rahmen.FLaeche.Oben, -0.005, Exact);
    // Top area -0.05 x 0.1 and side area 0.15 x 0.1 add to 2 x (-0.005) + 2 x 0.015 = 0.02.
    EXPECT_NEAR(rahmen.FLaeche.Links, 0.015, Exact);
    EXPECT_NEAR(rahmen.FGesamtRahmenflaeche, 0.02, Exact);
    const TElement& element = satz.Elemente.GetItem(0);
    EXPECT_NEAR(element.FlaecheFuellung, 0.0225 - 0.02, Exact);
    // The psi term is negative because the glass edge sums the four negative inner lengths to
    // -0.2.
    EXPECT_NEAR(element.Uwert, (0.02 * 1.3 + 0.0025 * 1.1 + 0.06 * (-0.05 * 4)) / 0.0225, Exact);
}

TEST(RecordCalculation, ElementsMissingFromTheGridGiveZeroTotalsButAreCalculated) {
    TFassadenSatz satz = test::Facade(2, 1, 2.0, 1.0);
    satz.AnzahlHorizontal = 3; // the file claims a third column it does not hold
    satz.Rechne();
    // Width and total area drop to zero when the first row cannot be summed over the claimed
    // columns, while the height from the first column survives.
    EXPECT_EQ(satz.Gesamtbreite, 0.0);
    EXPECT_NEAR(satz.Gesamthoehe, 1.0, Exact);
    EXPECT_EQ(satz.ErgebnisFlaecheGesamt, 0.0);
    EXPECT_GT(satz.ErgebnisUwertGesamt, 0.0);
    EXPECT_GT(satz.Elemente.GetItem(1).Uwert, 0.0);
}

TEST(RecordCalculation, OverflowingElementKeepsItsPreviousValueAndResultsStayFinite) {
    TFassadenSatz satz = test::Facade(2, 1, 2.0, 1.0);
    // Read before the change, from the calculation the builder already ran.
    const double previous = satz.Elemente.GetItem(1).Uwert;
    satz.Elemente.GetItem(1).SetBreite(1e300);
    satz.Elemente.GetItem(1).SetHoehe(1e300);
    satz.Rechne();
    // An element whose area overflows keeps its last U-value instead of taking infinity or NaN.
    EXPECT_EQ(satz.Elemente.GetItem(1).Uwert, previous);
    for (double result : {satz.ErgebnisFlaecheGesamt, satz.ErgebnisUwertGesamt,
                          satz.ErgebnisFlaecheGlase, satz.ErgebnisProzentRahmen}) {
        EXPECT_TRUE(std::isfinite(result));
    }
}

// Two elements whose stored values each fit a double but whose sums do not,
// as in a file saved with junk results; nothing is recalculated.
TFassadenSatz RecordWithOverflowingStoredValues() {
    TFassadenSatz satz = test::Facade(2, 1, 2.0, 1.0);
    for (TElement& element : satz.Elemente) {
        // Each value fits a double, but the two elements' sum exceeds the largest one; SprossenPSI
        // of 10 also makes one element's own total psi overflow.
        element.FlaecheElement = 1e308;
        element.FlaecheFuellung = 1e308;
        element.SprossenLaenge = 1e308;
        element.SprossenPSI = 10.0;
        element.Rahmen.FGesamtRahmenflaeche = 1e308;
        element.Rahmen.FGesamtDichtungsFlaeche = 1e308;
        test::SetAllSides(element.Rahmen.LaengeInnen, 1e308);
    }
    return satz;
}

TEST(CalculationErrors, GettersAnswerZeroInsteadOfRaisingWhenASumOverflows) {
    const TFassadenSatz satz = RecordWithOverflowingStoredValues();
    const TElemente& elemente = satz.Elemente;
    const std::pair<const char*, std::function<double()>> getters[] = {
        {"GetGesamtFlaeche", [&] { return elemente.GetGesamtFlaeche(); }},
        {"GetRahmenFlaeche", [&] { return elemente.GetRahmenFlaeche(); }},
        {"GetGlasFlaeche", [&] { return elemente.GetGlasFlaeche(); }},
        {"GetGlasRandLaenge", [&] { return elemente.GetGlasRandLaenge(); }},
        {"GetSprossenLaenge", [&] { return elemente.GetSprossenLaenge(); }},
        {"GetUWertGesamt", [&] { return elemente.GetUWertGesamt(); }},
        {"GetUWertGlas", [&] { return elemente.GetUWertGlas(); }},
        {"GetUWertRahmen", [&] { return elemente.GetUWertRahmen(); }},
        {"GetAnteilRahmen", [&] { return elemente.GetAnteilRahmen(); }},
        {"GetDichtungsFlaeche", [&] { return elemente.GetDichtungsFlaeche(); }},
        {"Dichtungsflaeche", [&] { return satz.Dichtungsflaeche(); }},
        {"GlasFlaecheOhneDichtung", [&] { return satz.GlasFlaecheOhneDichtung(); }},
        {"GetGesamtPSI", [&] { return elemente.GetItem(0).GetGesamtPSI(); }},
    };
    for (const auto& [name, getter] : getters) {
        SCOPED_TRACE(name);
        double value = -1.0;
        EXPECT_NO_THROW(value = getter());
        // Zero, not infinity, for every overflowing sum.
        EXPECT_EQ(value, 0.0);
    }
    // The checked variant tells an overflow apart from a true zero by returning no value.
    EXPECT_FALSE(satz.GlasFlaecheOhneDichtungGeprueft().has_value());
}

TEST(CalculationErrors, RechneTellsWhetherItCompleted) {
    constexpr double Huge = std::numeric_limits<double>::max();
    struct Case {
        const char* what;
        std::function<void(TFassadenSatz&)> change;
        bool complete;
    };
    const Case cases[] = {
        {"sound window", [](TFassadenSatz&) {}, true},
        {"infill U-value overflows the element's U-value",
         [](TFassadenSatz& s) { s.Elemente.GetItem(0).Fuellung.UWert = Huge; }, false},
        {"element area overflows",
         [](TFassadenSatz& s) {
             s.Elemente.GetItem(1).SetBreite(1e300);
             s.Elemente.GetItem(1).SetHoehe(1e300);
         },
         false},
        {"total width overflows",
         [](TFassadenSatz& s) {
             s.Elemente.GetItem(0).SetBreite(Huge);
             s.Elemente.GetItem(1).SetBreite(Huge);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fields of 2 m x 2 m: an infill area above 1 m² times the largest
        // double overflows.
        TFassadenSatz satz = test::Facade(2, 1, 4.0, 2.0);
        c.change(satz);
        // Rechne returns false as soon as any step overflows, whether in one element or in the
        // record's totals.
        EXPECT_EQ(satz.Rechne(), c.complete);
    }
}

TEST(CalculationErrors, OverflowingUValueStopsTheRecordAndKeepsItsStoredResults) {
    TFassadenSatz satz = SingleSashWindow(1.23, 1.48);
    satz.Elemente.GetItem(0).Fuellung.UWert = std::numeric_limits<double>::max();
    satz.ErgebnisUwertGesamt = 9.0; // stored in the file
    EXPECT_FALSE(satz.Rechne());
    // On failure the record's stored results stay as they were, unlike the zeroed results after a
    // successful run with no elements.
    EXPECT_EQ(satz.ErgebnisUwertGesamt, 9.0);
    EXPECT_NEAR(satz.Elemente.GetItem(0).Uwert, 1.30743, 1e-5);
}

TEST(RecordCalculation, TotalAreaUsesFirstRowAndColumnWhileUValueUsesElementAreas) {
    // An irregular grid: the second row is narrower than the first.
    TFassadenSatz satz = test::Facade(2, 2, 2.0, 2.0, FrameValues{0.0, 1.0, 0.0}, 1.0);
    satz.Elemente.GetItem(2).SetBreite(0.5);
    satz.Rechne();
    // Total area multiplies the first row's widths by the first column's heights: 2 x 2 = 4.
    EXPECT_NEAR(satz.ErgebnisFlaecheGesamt, 4.0, Exact);
    // The elements' own areas add to 1 + 1 + 0.5 + 1 = 3.5, and the U-value is weighted by these,
    // so it stays 1.0.
    EXPECT_NEAR(satz.Elemente.GetGesamtFlaeche(), 3.5, Exact);
    EXPECT_NEAR(satz.ErgebnisUwertGesamt, 1.0, Exact);
}

} // namespace
} // namespace vitrano
