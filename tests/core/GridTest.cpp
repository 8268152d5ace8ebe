/*
 * Tests the grid of fields held by TFassadenSatz. It covers how SetFenstertyp and SetFassadenTyp
 * fill the element collection, how SetzeFensterlaengen sizes the fields, how GetElement and
 * GetElementZu find a field by row and column or by point, and how TElemente selects and resizes
 * checked elements. Elements are stored in Elemente row by row, and GetElement maps a 1-based row
 * and column onto that order through AnzahlHorizontal, giving null for any cell outside the counts
 * or past the last stored element. Several tests break the agreement between the counts and the
 * stored elements on purpose, to check that lookups and Rechne stay within the elements actually
 * present.
 */
#include "RecordBuilders.h"
#include "core/FassadenSatz.h"

#include <gtest/gtest.h>
#include <limits>
#include <utility>

namespace vitrano {
namespace {

// Tolerance for lengths that come from sums and divisions, such as 1.23 / 2 = 0.615.
constexpr double Exact = 1e-12;

TEST(SetFenstertyp, CreatesTheGridOfEachWindowType) {
    struct Case {
        int typ;
        int spalten;
        int zeilen;
    };
    // Window type, then the expected columns and rows. The element count must equal their product.
    const Case cases[] = {{1, 1, 1}, {2, 2, 1}, {3, 3, 1}, {4, 1, 2}, {5, 2, 2},
                          {6, 1, 1}, {7, 1, 2}, {8, 2, 1}, {9, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typ);
        TFassadenSatz satz;
        satz.SetFenstertyp(c.typ);
        EXPECT_EQ(satz.Fenstertyp, c.typ);
        EXPECT_EQ(satz.AnzahlHorizontal, c.spalten);
        EXPECT_EQ(satz.AnzahlVertikal, c.zeilen);
        EXPECT_EQ(satz.Elemente.Count(), c.spalten * c.zeilen);
        // The bottom-right cell must exist, so the grid is complete and not just counted.
        EXPECT_NE(satz.GetElement(c.zeilen, c.spalten), nullptr);
    }
}

TEST(SetFenstertyp, OtherCodesEmptyTheGridAndKeepTheCounts) {
    // None of these codes builds a grid, including 0 and negative values.
    for (int code : {0, 10, 100, 200, 300, -1}) {
        SCOPED_TRACE(code);
        TFassadenSatz satz;
        satz.SetFenstertyp(5);
        satz.SetFenstertyp(code);
        EXPECT_EQ(satz.Fenstertyp, code);
        EXPECT_EQ(satz.Elemente.Count(), 0);
        // The counts stay at type 5's 2 by 2 even though no element remains, so GetElement must
        // rely on the elements present as well as on the counts.
        EXPECT_EQ(satz.AnzahlHorizontal, 2);
        EXPECT_EQ(satz.AnzahlVertikal, 2);
        EXPECT_EQ(satz.GetElement(1, 1), nullptr);
    }
}

TEST(SetzeFensterlaengen, LaysOutTheFieldsOfEachTypeFamily) {
    struct Case {
        int typ;
        double a, b, c;
        double gesamtbreite, gesamthoehe;
        double breite11, hoehe11;         // top-left field
        double breiteLetzte, hoeheLetzte; // bottom-right field
    };
    // Inputs a, b, c and the expected totals and corner fields. For type 5, a = 1.6 is split into
    // two 0.8 columns and the height is b + c = 1.6, with c = 0.4 as the top row and b = 1.2 as
    // the bottom. Type 3 ignores c = 9.9 and splits 2.4 into three 0.8 columns. Type 9 puts a =
    // 1.2 and b = 0.8 side by side for a width of 2.0.
    const Case cases[] = {
        {9, 1.2, 0.8, 0.4, 2.0, 0.4, 1.2, 0.4, 0.8, 0.4},
        {4, 1.0, 1.2, 0.4, 1.0, 1.6, 1.0, 0.4, 1.0, 1.2},
        {5, 1.6, 1.2, 0.4, 1.6, 1.6, 0.8, 0.4, 0.8, 1.2},
        {7, 1.0, 0.9, 0.8, 1.0, 1.7, 1.0, 0.8, 1.0, 0.9},
        {3, 2.4, 1.5, 9.9, 2.4, 1.5, 0.8, 1.5, 0.8, 1.5},
        {8, 1.23, 1.48, 0.0, 1.23, 1.48, 0.615, 1.48, 0.615, 1.48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typ);
        TFassadenSatz satz;
        satz.SetFenstertyp(c.typ);
        satz.SetzeFensterlaengen(c.a, c.b, c.c, c.typ);
        EXPECT_NEAR(satz.Gesamtbreite, c.gesamtbreite, Exact);
        EXPECT_NEAR(satz.Gesamthoehe, c.gesamthoehe, Exact);
        const TElement* first = satz.GetElement(1, 1);
        const TElement* last = satz.GetElement(satz.AnzahlVertikal, satz.AnzahlHorizontal);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(last, nullptr);
        EXPECT_NEAR(first->Breite(), c.breite11, Exact);
        EXPECT_NEAR(first->Hoehe(), c.hoehe11, Exact);
        EXPECT_NEAR(last->Breite(), c.breiteLetzte, Exact);
        EXPECT_NEAR(last->Hoehe(), c.hoeheLetzte, Exact);
        // Every laid-out field must be visible, unchecked and given the standard picture. Its
        // outer top and right frame lengths must equal its width and height.
        for (const TElement& element : satz.Elemente) {
            EXPECT_TRUE(element.Visible);
            EXPECT_FALSE(element.Checked);
            EXPECT_EQ(element.Bildname, QStringLiteral("\\bmp\\bild01111.bmp"));
            EXPECT_EQ(element.Rahmen.LaengeAussen.Oben, element.Breite());
            EXPECT_EQ(element.Rahmen.LaengeAussen.Rechts, element.Hoehe());
        }
    }
}

TEST(SetzeFensterlaengen, NonPositiveTypeKeepsTotalsAndDividesThemEvenly) {
    TFassadenSatz satz;
    satz.SetFenstertyp(5);
    satz.Gesamtbreite = 3.0;
    satz.Gesamthoehe = 2.0;
    // A type of 0 ignores the three lengths. It keeps the 3 by 2 totals and splits them over the 2
    // by 2 grid: 3.0 / 2 = 1.5 wide and 2.0 / 2 = 1.0 high.
    satz.SetzeFensterlaengen(9.0, 9.0, 9.0, 0);
    for (const TElement& element : satz.Elemente) {
        EXPECT_NEAR(element.Breite(), 1.5, Exact);
        EXPECT_NEAR(element.Hoehe(), 1.0, Exact);
    }
    EXPECT_NEAR(satz.Gesamtbreite, 3.0, Exact);
}

TEST(SetzeFensterlaengen, LaysOutOnlyThePlacedFieldsOfAnOversizedGrid) {
    // A damaged file may declare far more cells than it holds; walking them
    // all would take hours and overflow the column counter.
    TFassadenSatz satz;
    satz.SetFenstertyp(5);
    // With this column count, each of the four stored elements has an index below the count, so
    // the row-by-row mapping places it in the first row.
    satz.AnzahlHorizontal = std::numeric_limits<int>::max();
    satz.SetzeFensterlaengen(1.5, 1.2, 0.4, 5);
    // All four fields now lie in row 1, the top-light row.
    for (const TElement& element : satz.Elemente) {
        EXPECT_TRUE(element.Visible);
        EXPECT_NEAR(element.Hoehe(), 0.4, Exact);
    }
}

TEST(SetFassadenTyp, GivesEqualFieldsWithTheirOuterLengths) {
    TFassadenSatz satz;
    // Arguments are the type, 3 columns, 2 rows, and a total width and height of 4.5 and 6.0. The
    // expected field size is 4.5 / 3 = 1.5 by 6.0 / 2 = 3.0.
    satz.SetFassadenTyp(100, 3, 2, 4.5, 6.0);
    EXPECT_EQ(satz.Fenstertyp, 100);
    EXPECT_EQ(satz.AnzahlHorizontal, 3);
    EXPECT_EQ(satz.AnzahlVertikal, 2);
    ASSERT_EQ(satz.Elemente.Count(), 6);
    for (const TElement& element : satz.Elemente) {
        EXPECT_NEAR(element.Breite(), 1.5, Exact);
        EXPECT_NEAR(element.Hoehe(), 3.0, Exact);
        EXPECT_NEAR(element.Rahmen.LaengeAussen.Unten, 1.5, Exact);
        EXPECT_NEAR(element.Rahmen.LaengeAussen.Links, 3.0, Exact);
    }
}

TEST(GridIndex, PlacesElementsRowByRowAndSetsTheirPositions) {
    TFassadenSatz satz;
    satz.SetFassadenTyp(100, 3, 2, 3.0, 2.0);
    for (int zeile = 1; zeile <= 2; ++zeile) {
        for (int spalte = 1; spalte <= 3; ++spalte) {
            TElement* element = satz.GetElement(zeile, spalte);
            // Storage index is (row - 1) * columns + column - 1, so cell (2, 3) is item 5. FZeile
            // and FSpalte are the 0-based row and column.
            ASSERT_EQ(element, &satz.Elemente.GetItem((zeile - 1) * 3 + spalte - 1));
            EXPECT_EQ(element->FZeile, zeile - 1);
            EXPECT_EQ(element->FSpalte, spalte - 1);
        }
    }
}

TEST(GridIndex, OutsideTheGridOrBeyondTheElementsThereIsNoElement) {
    TFassadenSatz satz;
    satz.SetFassadenTyp(100, 2, 2, 2.0, 2.0);
    // Leaves three elements, so cell (2, 2), which maps to index 3, has nothing behind it.
    satz.Elemente.Delete(3); // a file holding fewer elements than its grid
    struct Case {
        int zeile;
        int spalte;
        bool found;
    };
    // Cell (1, 3) fails even though item 2 exists, because the column lies beyond
    // AnzahlHorizontal. Rows and columns of 0 or below fail as well.
    const Case cases[] = {{1, 1, true},  {2, 1, true},  {2, 2, false}, {0, 1, false},
                          {1, 0, false}, {3, 1, false}, {1, 3, false}, {-5, -5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zeile << "," << c.spalte);
        EXPECT_EQ(satz.GetElement(c.zeile, c.spalte) != nullptr, c.found);
    }
}

TEST(GridIndex, FollowsChangedCountsAndElementsInsteadOfPointingIntoFreedItems) {
    TFassadenSatz satz;
    satz.SetFassadenTyp(100, 2, 2, 2.0, 2.0);
    ASSERT_NE(satz.GetElement(2, 2), nullptr);

    satz.Elemente.Clear();
    EXPECT_EQ(satz.GetElement(1, 1), nullptr);

    satz.Elemente.Add();
    satz.Elemente.Add();
    satz.AnzahlHorizontal = 1;
    // With one column, cell (2, 1) maps to index 1.
    EXPECT_EQ(satz.GetElement(2, 1), &satz.Elemente.GetItem(1));

    satz.AnzahlHorizontal = 2000000000;
    satz.AnzahlVertikal = 2000000000;
    // Index (1 - 1) * 2000000000 + 2 - 1 = 1 still lies within the two elements.
    EXPECT_EQ(satz.GetElement(1, 2), &satz.Elemente.GetItem(1));
    // The index for this cell lies far beyond the int range and beyond the two stored elements, so
    // the lookup must give null rather than a wrapped index.
    EXPECT_EQ(satz.GetElement(2000000000, 2000000000), nullptr);
    satz.Rechne(); // must neither allocate the whole grid nor read past the elements
    EXPECT_EQ(satz.Gesamtbreite, 0.0);
}

TEST(GetElementZu, FindsTheFieldAtAPointWithInclusiveBorders) {
    TFassadenSatz satz;
    // Points are given in centimetres, while the fields are sized in metres.
    satz.SetFassadenTyp(100, 2, 2, 2.0, 3.0); // fields of 1.0 m x 1.5 m
    struct Case {
        double x; // cm
        double y;
        int zeile; // 0: none
        int spalte;
    };
    // Borders belong to the lower field: x = 100 lies in column 1 and 100.01 in column 2, and y =
    // 150 still lies in row 1. Points outside 0..200 by 0..300 find nothing.
    const Case cases[] = {
        {50, 50, 1, 1},     {100, 50, 1, 1},   {100.01, 50, 1, 2}, {150, 200, 2, 2},
        {0, 0, 1, 1},       {200, 300, 2, 2},  {100, 150, 1, 1},   {-0.01, 50, 0, 0},
        {200.01, 50, 0, 0}, {50, 300.5, 0, 0}, {50, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        TElement* found = satz.GetElementZu(c.x, c.y);
        if (c.zeile == 0) {
            EXPECT_EQ(found, nullptr);
        } else {
            EXPECT_EQ(found, satz.GetElement(c.zeile, c.spalte));
        }
    }
    const TElement* rechtsUnten = satz.GetElement(2, 2);
    // FKoord holds the field's edges in metres, with Oben above Unten, so y grows downward.
    EXPECT_NEAR(rechtsUnten->FKoord.Links, 1.0, Exact);
    EXPECT_NEAR(rechtsUnten->FKoord.Rechts, 2.0, Exact);
    EXPECT_NEAR(rechtsUnten->FKoord.Oben, 1.5, Exact);
    EXPECT_NEAR(rechtsUnten->FKoord.Unten, 3.0, Exact);
}

TEST(GetElementZu, IncompleteGridFindsNothing) {
    TFassadenSatz satz;
    satz.SetFassadenTyp(100, 2, 2, 2.0, 2.0);
    satz.Elemente.Delete(3);
    // Field (1, 1) is still stored, yet the point inside it finds nothing, because the grid is no
    // longer complete.
    EXPECT_EQ(satz.GetElementZu(50, 50), nullptr);
}

TEST(Selection, CheckedElementsAndRowsColumnsInCollectionOrder) {
    TFassadenSatz satz;
    satz.SetFassadenTyp(100, 3, 2, 3.0, 2.0);
    satz.ElementArrayAufbauen();
    EXPECT_EQ(satz.Elemente.CountChecked(), 0);
    EXPECT_EQ(satz.Elemente.GetFirstChecked(), nullptr);
    EXPECT_EQ(satz.Elemente.GetLastChecked(), nullptr);

    // Elements are checked in the order 4, 1, 5, but every query below reports them in collection
    // order 1, 4, 5.
    for (int index : {4, 1, 5}) {
        satz.Elemente.GetItem(index).Checked = true;
    }
    EXPECT_EQ(satz.Elemente.CountChecked(), 3);
    const TElementListe checked = satz.Elemente.GetCheckedElements();
    ASSERT_EQ(checked.Count(), 3);
    EXPECT_EQ(checked.Get(0), &satz.Elemente.GetItem(1));
    EXPECT_EQ(checked.Get(2), &satz.Elemente.GetItem(5));
    EXPECT_EQ(satz.Elemente.GetFirstChecked(), &satz.Elemente.GetItem(1));
    EXPECT_EQ(satz.Elemente.GetLastChecked(), &satz.Elemente.GetItem(5));
    // Reading past the end of an element list throws EListError instead of giving null.
    EXPECT_THROW(checked.Get(3), EListError);

    // ElementeZuZeile and ElementeZuSpalte take 0-based indexes, unlike GetElement. A row beyond
    // the grid gives an empty list.
    const TElementListe topRow = satz.Elemente.ElementeZuZeile(0);
    ASSERT_EQ(topRow.Count(), 3);
    EXPECT_EQ(topRow.Get(0), satz.GetElement(1, 1));
    EXPECT_EQ(topRow.Get(2), satz.GetElement(1, 3));
    const TElementListe lastColumn = satz.Elemente.ElementeZuSpalte(2);
    ASSERT_EQ(lastColumn.Count(), 2);
    EXPECT_EQ(lastColumn.Get(1), satz.GetElement(2, 3));
    EXPECT_EQ(satz.Elemente.ElementeZuZeile(7).Count(), 0);
}

TEST(Resizing, CheckedElementsGetTheNewSizeAndAreRecalculated) {
    TFassadenSatz satz = test::Facade(2, 1, 2.0, 1.0, test::FrameValues{0.05, 1.5, 0.1}, 1.0);
    TElement& resized = satz.Elemente.GetItem(0);
    const TElement& untouched = satz.Elemente.GetItem(1);
    resized.Checked = true;

    // Only the checked element is resized. Its outer lengths, inner lengths and area are
    // recalculated at once; here its area becomes 1.4 * 1.0.
    satz.Elemente.BreiteAendern(1.4);
    EXPECT_NEAR(resized.Breite(), 1.4, Exact);
    EXPECT_NEAR(resized.Rahmen.LaengeAussen.Unten, 1.4, Exact);
    EXPECT_NEAR(resized.Rahmen.LaengeInnen.Oben, 1.3, Exact);
    EXPECT_NEAR(resized.FlaecheElement, 1.4, Exact);
    EXPECT_NEAR(untouched.Breite(), 1.0, Exact);
    EXPECT_NEAR(satz.Gesamtbreite, 2.0, Exact); // the caller recalculates the totals

    // The height change keeps the width of 1.4 set before, so the area becomes 1.4 * 0.8.
    satz.Elemente.HoeheAendern(0.8);
    EXPECT_NEAR(resized.Rahmen.LaengeInnen.Rechts, 0.7, Exact);
    EXPECT_NEAR(resized.FlaecheElement, 1.4 * 0.8, Exact);
    EXPECT_NEAR(resized.Rahmen.FUWert, 1.5 + 0.0, Exact);
    EXPECT_NEAR(untouched.Hoehe(), 1.0, Exact);
}

TEST(Resizing, AnOverflowingElementStopsTheLoopWithoutRaising) {
    using TAendern = bool (TElemente::*)(double);
    const std::pair<const char*, TAendern> operations[] = {
        {"BreiteAendern", &TElemente::BreiteAendern},
        {"HoeheAendern", &TElemente::HoeheAendern},
    };
    for (const auto& [name, aendern] : operations) {
        SCOPED_TRACE(name);
        TFassadenSatz satz = test::Facade(2, 1, 2.0, 1.0);
        for (TElement& element : satz.Elemente) {
            element.Checked = true;
        }
        // Only the first element gets the extreme value, so only its recalculation can overflow.
        satz.Elemente.GetItem(0).Fuellung.UWert = std::numeric_limits<double>::max();
        bool completed = true;
        // 5 m long: an infill area above 1 m² times the largest double overflows.
        EXPECT_NO_THROW(completed = (satz.Elemente.*aendern)(5.0));
        // A false result reports that the loop stopped before every checked element was
        // calculated.
        EXPECT_FALSE(completed);
        const TElement& after = satz.Elemente.GetItem(1);
        EXPECT_NEAR(after.Breite() * after.Hoehe(), 1.0, Exact); // not reached
    }
}

// Only element 1 is checked; both resizes complete and report true.
TEST(Resizing, AnswersTrueWhenEveryCheckedElementWasCalculated) {
    TFassadenSatz satz = test::Facade(2, 1, 2.0, 1.0);
    satz.Elemente.GetItem(1).Checked = true;
    EXPECT_TRUE(satz.Elemente.BreiteAendern(0.5));
    EXPECT_TRUE(satz.Elemente.HoeheAendern(0.5));
}

} // namespace
} // namespace vitrano
