/*
 * Tests how facade pictures are drawn. First, TElement::BildGenerieren turns one element into an
 * image at two pixels per rounded centimetre, with frame bands, mark-dependent fill colour,
 * glazing bars and opening lines. Second, LinieGlatt draws smoothed lines and FarbeMischen mixes
 * colours. Third, TFassadenSatz composes the whole picture from its elements, scales it down
 * through TPictureLayout when a bound is passed, cuts it into equal editor cells and reports
 * damaged records through BildProblem. Colours come from the process-wide PictureColours, which
 * the fixture resets around each test, and the last tests check that the shipped JPEG files are
 * readable.
 */
#include "RecordBuilders.h"
#include "core/Edition.h"
#include "core/FassadenSatz.h"
#include "core/FenstertypBild.h"
#include "core/PictureColours.h"
#include "core/PictureDrawing.h"
#include "core/PictureLayout.h"
#include "core/PictureProblem.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace vitrano {
namespace {

// PictureColours values hold red in the low byte and blue in the high byte, so 0x123456 draws as
// qRgb(0x56, 0x34, 0x12); expected colours below are written in that swapped order.
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
// The standard glass colour 16434539 is 0xFAC56B.
const QRgb Glass = qRgb(107, 197, 250);

// Every test starts and ends with the start colours.
class PictureTest : public testing::Test {
protected:
    // Several tests set FrameColour or RowFillColour process-wide; resetting in TearDown too keeps
    // those values out of the plain TEST cases that run later.
    void SetUp() override { ResetPictureColours(); }
    void TearDown() override { ResetPictureColours(); }
};

// Only width and height are set, so frame widths, marks and bars keep their TElement defaults.
TElement Element(double breite, double hoehe) {
    TElement element;
    element.SetBreite(breite);
    element.SetHoehe(hoehe);
    return element;
}

// Number of pixels of the given colour from an edge inwards along a line.
int RunFromTop(const QImage& bild, int x, QRgb farbe) {
    int n = 0;
    // The run stops at the first pixel of another colour; a line wholly in that colour gives the
    // full height.
    while (n < bild.height() && bild.pixel(x, n) == farbe) {
        ++n;
    }
    return n;
}

int RunFromBottom(const QImage& bild, int x, QRgb farbe) {
    int n = 0;
    // Same count as RunFromTop but starting at row height - 1 and moving upwards.
    while (n < bild.height() && bild.pixel(x, bild.height() - 1 - n) == farbe) {
        ++n;
    }
    return n;
}

int RunFromLeft(const QImage& bild, int y, QRgb farbe) {
    int n = 0;
    while (n < bild.width() && bild.pixel(n, y) == farbe) {
        ++n;
    }
    return n;
}

int RunFromRight(const QImage& bild, int y, QRgb farbe) {
    int n = 0;
    while (n < bild.width() && bild.pixel(bild.width() - 1 - n, y) == farbe) {
        ++n;
    }
    return n;
}

TEST(Pixel, RoundsCentimetresAndKeepsMethod300FieldsApart) {
    struct Case {
        double laenge;
        bool flag;
        int typ;
        int expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases = {
        {1.235, false, 1, 124}, {1.234, false, 1, 123}, {0.0249, false, 100, 2},
        {0.0, true, 100, 0},    {0.0, false, 300, 1},   {0.0, true, 300, 2},
        {0.004, true, 300, 2},  {0.005, true, 300, 1},  {0.1, true, 300, 10},
        {-0.3, false, 1, -30},  {-0.3, true, 300, 2},   {nan, false, 1, 1},
        {1e300, false, 100, 1}, {-1e300, true, 300, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.laenge << " flag " << c.flag << " type " << c.typ);
        EXPECT_EQ(Pixel(c.laenge, c.flag, c.typ), c.expected);
    }
}

TEST_F(PictureTest, ElementPictureIsTwoPixelsPerRoundedCentimetre) {
    struct Case {
        double breite, hoehe;
        int typ;
        int w, h;
    };
    const std::vector<Case> cases = {
        {1.235, 1.234, 1, 248, 246},
        {1.234, 1.235, 100, 246, 248},
        {0.0, 0.6, 300, 2, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.breite << " x " << c.hoehe);
        TElement element = Element(c.breite, c.hoehe);
        element.BildGenerieren(c.typ);
        EXPECT_EQ(element.FBild.width(), c.w);
        EXPECT_EQ(element.FBild.height(), c.h);
    }
}

// Zero, negative and a million metres all leave FBild null instead of producing an empty or
// oversized image.
TEST_F(PictureTest, AnElementWithoutSizeHasNoPicture) {
    for (double breite : {0.0, -1.0, 1e6}) {
        SCOPED_TRACE(breite);
        TElement element = Element(breite, 1.0);
        element.BildGenerieren(1);
        EXPECT_TRUE(element.FBild.isNull());
    }
}

TEST_F(PictureTest, FrameBandsFollowTheFrameWidths) {
    struct Case {
        const char* name;
        int typ;
        TRealQuadrupel breite; // Oben, Unten, Links, Rechts
        int oben, unten, links, rechts;
        QRgb farbe;
    };
    const QRgb frame = qRgb(0x11, 0x22, 0x33);
    const std::vector<Case> cases = {
        {"no frame", 1, {0, 0, 0, 0}, 0, 0, 0, 0, frame},
        {"method 300 without frame", 300, {0, 0, 0, 0}, 4, 4, 2, 2, White},
        {"rounded widths", 100, {0.05, 0.1, 0.0, 0.025}, 10, 20, 0, 6, frame},
        {"method 300 with frame", 300, {0.05, 0.0, 0.03, 0.0}, 10, 4, 6, 2, White},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PictureColours().FrameColour = 0x332211;
        TElement element = Element(1.0, 1.5);
        element.Rahmen.Rahmenbreite = c.breite;
        element.BildGenerieren(c.typ);
        const QImage& bild = element.FBild;
        // 1.0 m x 1.5 m at two pixels per centimetre; the probes at x 100 and y 150 run through
        // the middle of each side.
        ASSERT_EQ(bild.size(), QSize(200, 300));
        // Band widths follow Pixel per side: 0.05 m gives 10 pixels, 0.025 m rounds to 3 cm and
        // gives 6. Method 300 draws white bands of at least 4 pixels at top and bottom and 2 at
        // the sides even with zero width.
        EXPECT_EQ(RunFromTop(bild, 100, c.farbe), c.oben);
        EXPECT_EQ(RunFromBottom(bild, 100, c.farbe), c.unten);
        EXPECT_EQ(RunFromLeft(bild, 150, c.farbe), c.links);
        EXPECT_EQ(RunFromRight(bild, 150, c.farbe), c.rechts);
        // The infill shows inside the bands, and the white of method 300
        // does not stay behind in the process-wide frame colour.
        EXPECT_EQ(bild.pixel(100, 150), Glass);
        EXPECT_EQ(PictureColours().FrameColour, 0x332211U);
    }
}

// The cases show the priority manual, then row, then column, then other infill, then plain glass;
// each flag wins over all flags to its right.
TEST_F(PictureTest, FillColourFollowsTheMarksWithManualFirst) {
    struct Case {
        const char* name;
        bool manuell, zeile, spalte, element;
        QRgb expected;
    };
    const std::vector<Case> cases = {
        {"no mark", false, false, false, false, Glass},
        {"other infill", false, false, false, true, qRgb(0x80, 0, 0x80)},
        {"column before infill", false, false, true, true, qRgb(0, 0x80, 0)},
        {"row before column", false, true, true, true, qRgb(0xFF, 0xFF, 0)},
        {"manual before row", true, true, false, false, qRgb(0xFF, 0xFF, 0xE1)},
        {"manual alone", true, false, false, false, qRgb(0xFF, 0xFF, 0xE1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TElement element = Element(0.5, 0.5);
        element.ManuellZeichnen = c.manuell;
        element.ZeileZeichnen = c.zeile;
        element.SpalteZeichnen = c.spalte;
        element.ElementZeichnen = c.element;
        element.BildGenerieren(1);
        // Without frame bands the fill reaches every edge, so both corners of the 100 x 100
        // picture show it.
        EXPECT_EQ(element.FBild.pixel(0, 0), c.expected);
        EXPECT_EQ(element.FBild.pixel(99, 99), c.expected);
    }
}

// The colour is read when the picture is drawn, not fixed in advance; FromQColor converts back to
// the swapped stored form.
TEST_F(PictureTest, FillColoursAreTheCurrentProcessWideOnes) {
    PictureColours().RowFillColour = 0x123456;
    TElement element = Element(0.5, 0.5);
    element.ZeileZeichnen = true;
    element.BildGenerieren(1);
    EXPECT_EQ(element.FBild.pixel(50, 50), qRgb(0x56, 0x34, 0x12));
    EXPECT_EQ(FromQColor(QColor(0x56, 0x34, 0x12)), 0x123456U);
}

TEST_F(PictureTest, GlazingBarsAreTwoPixelLinesAtCutPositions) {
    struct Case {
        int aufteilung;
        std::set<int> zeilen;  // rows covered by horizontal bars
        std::set<int> spalten; // columns covered by vertical bars
    };
    // The picture is 200 x 302: H/3 = 100, 2H/3 = 201, H/4 = 75, 3H/4 = 226.
    const std::vector<Case> cases = {
        {0, {}, {}},
        {1, {150, 151}, {}},
        {2, {99, 100, 200, 201}, {}},
        {3, {150, 151}, {99, 100}},
        {4, {99, 100, 200, 201}, {99, 100}},
        {5, {74, 75, 150, 151, 225, 226}, {99, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aufteilung);
        // A height of 1.51 m gives the 302-pixel height the bar positions above are based on. Each
        // bar covers the pixel before its cut position and the cut pixel itself, for example H/2 =
        // 151 gives rows 150 and 151.
        TElement element = Element(1.0, 1.51);
        element.Sprossenaufteilung = c.aufteilung;
        element.BildGenerieren(1);
        const QImage& bild = element.FBild;
        std::set<int> zeilen;
        // Column 30 and row 30 avoid every bar of the other direction (the nearest lie at 74 and
        // 99), so each scan sees only one direction's bars.
        for (int y = 0; y < bild.height(); ++y) {
            if (bild.pixel(30, y) == Black) {
                zeilen.insert(y);
            }
        }
        std::set<int> spalten;
        for (int x = 0; x < bild.width(); ++x) {
            if (bild.pixel(x, 30) == Black) {
                spalten.insert(x);
            }
        }
        EXPECT_EQ(zeilen, c.zeilen);
        EXPECT_EQ(spalten, c.spalten);
    }
}

TEST_F(PictureTest, GlazingBarsLieUnderTheFrameBands) {
    // Stored 0x0000FF draws as pure red; 5 cm bands are 10 pixels wide.
    PictureColours().FrameColour = 0x0000FF;
    TElement element = Element(1.0, 1.0);
    element.Sprossenaufteilung = 3;
    element.Rahmen.Rahmenbreite = {0.05, 0.05, 0.05, 0.05};
    element.BildGenerieren(1);
    // Both probes lie on a bar inside a frame band and show the frame colour, so bars are drawn
    // before the frame. The third probe, at (50, 100), lies on a bar in the open glass and stays
    // black.
    EXPECT_EQ(element.FBild.pixel(0, 100), qRgb(255, 0, 0));
    EXPECT_EQ(element.FBild.pixel(100, 5), qRgb(255, 0, 0));
    EXPECT_EQ(element.FBild.pixel(50, 100), Black);
}

TEST_F(PictureTest, OpeningSymbolsDrawTheirLines) {
    // A 400 x 200 picture. Each probe lies on exactly one of the possible
    // lines where that line passes a pixel centre, so it takes the full
    // frame colour there.
    enum Linie { L1, L2, R1, R2, O1, O2, Diagonale };
    const std::map<Linie, QPoint> probe = {
        {L1, {100, 25}},  {L2, {100, 175}}, {R1, {100, 75}},        {R2, {100, 125}},
        {O1, {100, 100}}, {O2, {300, 100}}, {Diagonale, {100, 50}},
    };
    struct Case {
        bool sonderbauteil;
        QString oeffnung;
        std::set<Linie> linien;
    };
    // Letters l, r and o each add their pair of lines, and combinations add both pairs. An empty
    // string and the upper-case "RO" both give only the diagonal, and without Sonderbauteil no
    // line is drawn at all.
    const std::vector<Case> cases = {
        {true, "l", {L1, L2}},          {true, "r", {R1, R2}},
        {true, "o", {O1, O2}},          {true, "lo", {O1, O2, L1, L2}},
        {true, "ro", {O1, O2, R1, R2}}, {true, "", {Diagonale}},
        {true, "RO", {Diagonale}},      {false, "ro", {}},
    };
    const QRgb frame = qRgb(0x20, 0x10, 0x00);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.sonderbauteil << " '" << c.oeffnung.toStdString() << "'");
        PictureColours().FrameColour = 0x001020;
        TElement element = Element(2.0, 1.0);
        element.Sonderbauteil = c.sonderbauteil;
        element.SonderOeffnung = c.oeffnung;
        element.BildGenerieren(100);
        // Every probe is checked in every case, so lines a case does not ask for must leave glass
        // at their probe.
        for (const auto& [linie, punkt] : probe) {
            SCOPED_TRACE(linie);
            const QRgb expected = c.linien.count(linie) != 0 ? frame : Glass;
            EXPECT_EQ(element.FBild.pixel(punkt), expected);
        }
    }
}

// With the default empty SonderOeffnung only the diagonal is drawn; its probe at (100, 50) shows
// method 300 drawing it white instead of in the frame colour.
TEST_F(PictureTest, OpeningLinesOfMethod300AreWhite) {
    TElement element = Element(2.0, 1.0);
    element.Sonderbauteil = true;
    element.BildGenerieren(300);
    EXPECT_EQ(element.FBild.pixel(100, 50), White);
}

// The pixels that differ from white, with their grey level.
std::map<std::pair<int, int>, int> Painted(const QImage& bild) {
    std::map<std::pair<int, int>, int> painted;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb pixel = bild.pixel(x, y);
            if (pixel != White) {
                // Lines here are black on white, so all three channels are equal and red alone
                // gives the grey level.
                painted[{x, y}] = qRed(pixel);
            }
        }
    }
    return painted;
}

TEST(LinieGlatt, PlotsOnePointPerStepAndBlendsAcross) {
    struct Case {
        const char* name;
        QPoint a, b;
        std::map<std::pair<int, int>, int> expected;
    };
    // Drawing steps one pixel at a time along the longer axis. A forward line leaves out a and
    // ends on b, while a backward one starts on a and leaves out b. Where the exact line falls
    // between two pixels the colour is split by distance: going 4 across and 1 down, x 1 is at y
    // 0.25, so (1, 0) gets 0.75 black, grey 64, and (1, 1) gets 0.25, grey 191.
    const std::vector<Case> cases = {
        {"forward leaves out a, ends on b",
         {1, 1},
         {5, 3},
         {{{2, 1}, 128}, {{2, 2}, 128}, {{3, 2}, 0}, {{4, 2}, 128}, {{4, 3}, 128}, {{5, 3}, 0}}},
        {"backward starts on a, leaves out b",
         {5, 1},
         {1, 3},
         {{{5, 1}, 0}, {{4, 1}, 128}, {{4, 2}, 128}, {{3, 2}, 0}, {{2, 2}, 128}, {{2, 3}, 128}}},
        {"equal differences step vertically",
         {0, 0},
         {3, 3},
         {{{1, 1}, 0}, {{2, 2}, 0}, {{3, 3}, 0}}},
        {"steep backward", {2, 3}, {2, 0}, {{{2, 3}, 0}, {{2, 2}, 0}, {{2, 1}, 0}}},
        {"quarter steps", {0, 0}, {2, 1}, {{{1, 0}, 128}, {{1, 1}, 128}, {{2, 1}, 0}}},
        {"quarter weights",
         {0, 0},
         {4, 1},
         {{{1, 0}, 64},
          {{1, 1}, 191},
          {{2, 0}, 128},
          {{2, 1}, 128},
          {{3, 0}, 191},
          {{3, 1}, 64},
          {{4, 1}, 0}}},
        {"pixels off the picture are skipped", {7, 7}, {11, 11}, {{{8, 8}, 0}, {{9, 9}, 0}}},
        {"a equals b", {4, 4}, {4, 4}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage bild(10, 10, QImage::Format_RGB32);
        bild.fill(White);
        LinieGlatt(bild, c.a, c.b, Black);
        // Points outside the 10 x 10 image are skipped without stopping the line, and a equal to b
        // draws nothing.
        EXPECT_EQ(Painted(bild), c.expected);
    }
}

TEST(LinieGlatt, BlendsWithThePixelsAlreadyThere) {
    QImage bild(4, 4, QImage::Format_RGB32);
    bild.fill(qRgb(0, 100, 200));
    // The halfway pixel mixes half and half with what was there: (0 + 255) / 2 = 127.5 gives 128,
    // 100 / 2 = 50 and (200 + 100) / 2 = 150; the end pixel takes the full colour.
    LinieGlatt(bild, {0, 0}, {2, 1}, qRgb(255, 0, 100));
    EXPECT_EQ(bild.pixel(1, 0), qRgb(128, 50, 150));
    EXPECT_EQ(bild.pixel(2, 1), qRgb(255, 0, 100));
}

TEST(FarbeMischen, WeighsEachChannel) {
    struct Case {
        QRgb a, b;
        double x;
        QRgb expected;
    };
    // x is the weight of a: 0 gives b and 1 gives a. At 0.25 red is 0.25 * 10 + 0.75 * 110 = 85.
    // Halves round up: 0.5 * 255 gives 128 and 0.5 * 1 gives 1.
    const std::vector<Case> cases = {
        {qRgb(10, 20, 30), qRgb(110, 220, 130), 0.0, qRgb(110, 220, 130)},
        {qRgb(10, 20, 30), qRgb(110, 220, 130), 1.0, qRgb(10, 20, 30)},
        {qRgb(10, 20, 30), qRgb(110, 220, 130), 0.25, qRgb(85, 170, 105)},
        {qRgb(255, 0, 1), qRgb(0, 255, 0), 0.5, qRgb(128, 128, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(FarbeMischen(c.a, c.b, c.x), c.expected);
    }
}

// Three columns 1.0, 2.0 and 1.0 m wide, two rows 1.0 m high, no frames; the
// middle column highlighted, the right column with another infill.
TFassadenSatz ThreeByTwoFacade() {
    // Widths are changed per element after the record is built, then Rechne is called before any
    // picture is drawn.
    TFassadenSatz satz = test::Facade(3, 2, 4.0, 2.0, test::FrameValues{0.0, 1.3, 0.0});
    const double breiten[] = {1.0, 2.0, 1.0};
    for (int zeile = 1; zeile <= 2; ++zeile) {
        for (int spalte = 1; spalte <= 3; ++spalte) {
            TElement* element = satz.GetElement(zeile, spalte);
            element->SetBreite(breiten[spalte - 1]);
            element->SpalteZeichnen = spalte == 2;
            element->ElementZeichnen = spalte == 3;
        }
    }
    satz.Rechne();
    return satz;
}

// Window type 5 with frames on every element, an opening "ro" on sash (2, 2), four-part bars on
// (2, 1) and a manual mark on (1, 2), so redraw and copy tests cover every kind of drawn detail.
TFassadenSatz MarkedWindow() {
    TFassadenSatz satz;
    satz.SetFenstertyp(5);
    for (TElement& element : satz.Elemente) {
        test::SetFrame(element, test::FrameValues{0.05, 1.3, 0.06});
    }
    satz.SetzeFensterlaengen(1.5, 1.2, 0.4, 5);
    TElement* sash = satz.GetElement(2, 2);
    sash->Sonderbauteil = true;
    sash->SonderOeffnung = QStringLiteral("ro");
    satz.GetElement(2, 1)->Sprossenaufteilung = 4;
    satz.GetElement(1, 2)->ManuellZeichnen = true;
    return satz;
}

TEST_F(PictureTest, WholePictureIsCutIntoEqualEditorCells) {
    TFassadenSatz satz = ThreeByTwoFacade();
    satz.BilderErzeugen();
    const QImage gesamt = satz.GeneriereGesamtBild();
    // 4 m x 2 m at two pixels per centimetre. Columns are 200, 400 and 200 pixels wide, so element
    // (2, 3) starts at x 600 in row 2 at y 200.
    ASSERT_EQ(gesamt.size(), QSize(800, 400));
    EXPECT_EQ(satz.GetElement(2, 3)->FTopLeft, QPoint(600, 200));
    EXPECT_EQ(satz.GetElement(1, 2)->FTopLeft, QPoint(200, 0));

    const QRgb green = qRgb(0, 0x80, 0);
    const QRgb purple = qRgb(0x80, 0, 0x80);
    for (const TElement& element : satz.Elemente) {
        // Editor cells ignore the element widths and divide the picture evenly: 800 / 3 = 266 and
        // 400 / 2 = 200, the two leftover pixels going to no cell.
        EXPECT_EQ(element.FBildEditor.size(), QSize(266, 200));
    }
    // Cell 1 ends inside the first element; cell 3 starts inside the second
    // element (global x 532) and meets the third one at global x 600.
    const QImage& zelle1 = satz.GetElement(1, 1)->FBildEditor;
    EXPECT_EQ(zelle1.pixel(199, 10), Glass);
    EXPECT_EQ(zelle1.pixel(200, 10), green);
    const QImage& zelle3 = satz.GetElement(2, 3)->FBildEditor;
    EXPECT_EQ(zelle3.pixel(67, 10), green);
    EXPECT_EQ(zelle3.pixel(68, 10), purple);
    EXPECT_EQ(satz.GetElement(2, 2)->FBildEditor, gesamt.copy(266, 200, 266, 200));
}

TEST_F(PictureTest, EveryEditorCellIsItsPartOfTheWholePicture) {
    struct Case {
        const char* name;
        TFassadenSatz satz;
    };
    std::vector<Case> cases;
    cases.push_back({"unequal columns", ThreeByTwoFacade()});
    cases.push_back({"regular grid", test::Facade(3, 2, 1.0, 0.5)});
    TFassadenSatz kuerzer = test::Facade(2, 2, 2.0, 2.0, test::FrameValues{0.0, 1.3, 0.0});
    kuerzer.GetElement(2, 2)->SetBreite(0.5); // row 2 leaves white
    cases.push_back({"short row", std::move(kuerzer)});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFassadenSatz& satz = c.satz;
        satz.BilderErzeugen();
        const QImage gesamt = satz.GeneriereGesamtBild();
        ASSERT_FALSE(gesamt.isNull());
        const int breite = gesamt.width() / satz.AnzahlHorizontal;
        const int hoehe = gesamt.height() / satz.AnzahlVertikal;
        for (const TElement& element : satz.Elemente) {
            // FSpalte and FZeile count from zero here, as element (1, 1) sits at 0, 0; integer
            // division leaves any remainder at the right or bottom outside every cell.
            EXPECT_EQ(element.FBildEditor,
                      gesamt.copy(element.FSpalte * breite, element.FZeile * hoehe, breite, hoehe));
        }
    }
}

TEST_F(PictureTest, PicturesDrawnAgainShowOnlyTheRecordsPresentState) {
    // The second drawing reuses the first one's pictures; nothing of the glazing bars and marks
    // may remain.
    TFassadenSatz satz = MarkedWindow();
    satz.BilderErzeugen();
    for (TElement& element : satz.Elemente) {
        element.Sprossenaufteilung = 0;
        element.ManuellZeichnen = false;
    }
    satz.GetElement(2, 2)->SonderOeffnung.clear();
    satz.BilderErzeugen();
    // A copy starts without pictures, as ACopyDrawsThePicturesOfItsSource shows, so frisch draws
    // everything from scratch for comparison.
    TFassadenSatz frisch(satz);
    frisch.BilderErzeugen();
    EXPECT_EQ(satz.GeneriereGesamtBild(), frisch.GeneriereGesamtBild());
    for (int i = 0; i < satz.Elemente.Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(satz.Elemente.GetItem(i).FBild, frisch.Elemente.GetItem(i).FBild);
        EXPECT_EQ(satz.Elemente.GetItem(i).FBildEditor, frisch.Elemente.GetItem(i).FBildEditor);
    }
}

TEST_F(PictureTest, UncoveredPartsOfTheWholePictureAreWhite) {
    // Row 2 is narrower than row 1, which sets the width.
    TFassadenSatz satz = test::Facade(2, 2, 2.0, 2.0, test::FrameValues{0.0, 1.3, 0.0});
    satz.GetElement(2, 2)->SetBreite(0.5);
    // No BilderErzeugen call comes first; GeneriereGesamtBild draws the element pictures it needs.
    const QImage gesamt = satz.GeneriereGesamtBild();
    ASSERT_EQ(gesamt.size(), QSize(400, 400));
    // Element (2, 2) is 0.5 m wide and starts at x 200, so it ends before x 300, where the white
    // background shows.
    EXPECT_EQ(gesamt.pixel(299, 300), Glass);
    EXPECT_EQ(gesamt.pixel(300, 300), White);
}

// A record whose grid declares far more cells than it holds elements.
TFassadenSatz DeclaredGrid(int spalten, int zeilen) {
    // 100 elements, but the declared column and row counts can be set far beyond them.
    TFassadenSatz satz = test::Facade(10, 10, 10.0, 10.0);
    satz.AnzahlHorizontal = spalten;
    satz.AnzahlVertikal = zeilen;
    return satz;
}

TEST_F(PictureTest, OnlyDamagedRecordsHaveNoWholePicture) {
    struct Case {
        const char* name;
        TFassadenSatz satz;
        PictureProblem problem;
    };
    const int most = std::numeric_limits<int>::max();
    std::vector<Case> cases;
    // An empty record reports NoGrid; a declared grid with more cells than elements reports
    // IncompleteGrid.
    cases.push_back({"no elements", TFassadenSatz(), PictureProblem::NoGrid});
    TFassadenSatz fehlend = test::Facade(2, 1, 2.0, 1.0);
    fehlend.AnzahlHorizontal = 3; // more cells than elements
    cases.push_back(
        {"grid larger than the elements", std::move(fehlend), PictureProblem::IncompleteGrid});
    // Walking the declared cells of these would take hours or overflow the
    // column counter.
    cases.push_back({"most columns", DeclaredGrid(most, 1), PictureProblem::IncompleteGrid});
    cases.push_back({"most rows", DeclaredGrid(1, most), PictureProblem::IncompleteGrid});
    cases.push_back({"most of both", DeclaredGrid(most, most), PictureProblem::IncompleteGrid});
    cases.push_back({"65536 x 65536", DeclaredGrid(65536, 65536), PictureProblem::IncompleteGrid});
    // A first row of zero width gives NoArea, and 5e6 m gives TooLarge instead of a scaled-down
    // picture.
    cases.push_back(
        {"first row without width", test::Facade(2, 1, 0.0, 1.0), PictureProblem::NoArea});
    cases.push_back(
        {"thousands of kilometres", test::Facade(1, 1, 5e6, 1.0), PictureProblem::TooLarge});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.satz.GeneriereGesamtBild().isNull());
        EXPECT_EQ(c.satz.BildProblem(), c.problem);
        EXPECT_FALSE(PictureProblemText(c.satz.BildProblem()).isEmpty());
        // Drawing the element pictures does not change the reported problem and gives no editor
        // cells.
        c.satz.BilderErzeugen();
        EXPECT_EQ(c.satz.BildProblem(), c.problem);
        for (const TElement& element : c.satz.Elemente) {
            EXPECT_TRUE(element.FBildEditor.isNull());
        }
    }
}

TEST_F(PictureTest, KeepsTwoPixelsPerCentimetreWheneverThePictureAllowsIt) {
    struct Case {
        double breite; // m, one row of two fields 50 cm high
        double massstab;
        int w;
    };
    const double reduced = MaxPictureSide / 16384.0;
    // Two pixels per centimetre hold until the width passes MaxPictureSide: 16382 cm gives 32764
    // pixels. At 16384 cm the scale drops to MaxPictureSide / 16384, which puts the width exactly
    // at MaxPictureSide (32767 here).
    const std::vector<Case> cases = {
        {1.0, 2.0, 200},
        {163.82, 2.0, 32764},
        {163.84, reduced, 32767},
        {500.0, MaxPictureSide / 50000.0, 32767},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.breite);
        TFassadenSatz satz = test::Facade(2, 1, c.breite, 0.5, test::FrameValues{0.05, 1.3, 0.0});
        const QImage gesamt = satz.GeneriereGesamtBild();
        ASSERT_FALSE(gesamt.isNull());
        EXPECT_EQ(satz.BildProblem(), PictureProblem::None);
        EXPECT_DOUBLE_EQ(satz.BildMassstab(), c.massstab);
        EXPECT_EQ(gesamt.width(), c.w);
        EXPECT_EQ(gesamt.height(), std::lround(50 * c.massstab));
        // The second field starts where the first ends, and the frame band
        // shrinks with the picture (5 cm).
        const TElement* zweites = satz.GetElement(1, 2);
        EXPECT_EQ(zweites->FTopLeft.x(), satz.GetElement(1, 1)->FBild.width());
        EXPECT_EQ(zweites->FTopLeft.x() + zweites->FBild.width(), c.w);
        const int mitte = zweites->FBild.height() / 2;
        // The run from the left edge in the colour of pixel (0, mitte) measures the frame band,
        // which must be 5 cm times the scale used, rounded.
        EXPECT_EQ(RunFromLeft(zweites->FBild, mitte, zweites->FBild.pixel(0, mitte)),
                  std::lround(5 * c.massstab));
    }
}

TEST(PictureLayout, FitsALargeFacadeIntoThePixelBoundWithoutGaps) {
    // 70 m x 50 m in 10 m fields: 14000 x 10000 pixels at 2 pixels per
    // centimetre would exceed the bound of all pictures together.
    std::vector<TPictureCell> zellen;
    for (int zeile = 0; zeile < 5; ++zeile) {
        for (int spalte = 0; spalte < 7; ++spalte) {
            zellen.push_back({zeile, spalte, 1000, 1000});
        }
    }
    // The layout is given the cells in row order with 7 columns, and Rechtecke keeps that order,
    // so index i - 7 is the cell above.
    const TPictureLayout layout(zellen, 7);
    ASSERT_TRUE(layout.Passt());
    EXPECT_LT(layout.Massstab(), 2.0);
    EXPECT_GT(layout.Massstab(), 1.95);
    qint64 pixel = 0;
    QRect gesamt;
    for (std::size_t i = 0; i < zellen.size(); ++i) {
        const QRect& rechteck = layout.Rechtecke()[i];
        pixel += qint64{rechteck.width()} * rechteck.height();
        gesamt |= rechteck;
        if (zellen[i].spalte > 0) {
            // Each rectangle starts one pixel after its left and upper neighbours, leaving no gaps
            // or overlaps.
            EXPECT_EQ(rechteck.left(), layout.Rechtecke()[i - 1].right() + 1) << i;
        }
        if (zellen[i].zeile > 0) {
            EXPECT_EQ(rechteck.top(), layout.Rechtecke()[i - 7].bottom() + 1) << i;
        }
    }
    EXPECT_LE(pixel, MaxPicturePixels);
    // The whole picture equals the total centimetres times the scale, rounded once, not a sum of
    // separately rounded cells.
    EXPECT_EQ(gesamt.width(), std::lround(7000 * layout.Massstab()));
    EXPECT_EQ(gesamt.height(), std::lround(5000 * layout.Massstab()));
}

TEST(PictureLayout, RoundingDoesNotAddUpAlongARow) {
    // 3 cm fields at about 0.55 pixels per centimetre: rounding each width on
    // its own would give 2 pixels each, 20000 pixels instead of about 32767.
    std::vector<TPictureCell> zellen;
    for (int spalte = 0; spalte < 20000; ++spalte) {
        zellen.push_back({0, spalte, 3, 100});
    }
    const TPictureLayout layout(zellen, 20000);
    ASSERT_TRUE(layout.Passt());
    // 20000 fields of 3 cm are 60000 cm, so the whole row is mapped onto MaxPictureSide and the
    // last rectangle ends exactly there.
    EXPECT_DOUBLE_EQ(layout.Massstab(), MaxPictureSide / 60000.0);
    const QRect& letztes = layout.Rechtecke().back();
    EXPECT_EQ(letztes.right() + 1, MaxPictureSide);
}

TEST_F(PictureTest, PointsOfThePictureFindTheirElementAtTheScaleDrawn) {
    TFassadenSatz klein = ThreeByTwoFacade(); // 2 pixels per centimetre
    klein.BilderErzeugen();
    // Two fields of 250 m: about 0.655 pixels per centimetre, the border
    // between them at 16384 pixels.
    TFassadenSatz gross = test::Facade(2, 1, 500.0, 0.5);
    gross.BilderErzeugen();
    ASSERT_LT(gross.BildMassstab(), 1.0);
    struct Case {
        TFassadenSatz* satz;
        QPoint punkt;
        int zeile, spalte;
    };
    // At two pixels per centimetre x 201 still falls in the first field and x 202 in the second.
    // In gross the border at 25000 cm lies near pixel 16383.5, so 16380 and 16390 fall on either
    // side of it.
    const std::vector<Case> cases = {
        {&klein, {199, 10}, 1, 1},   {&klein, {201, 10}, 1, 1}, // 100 cm: the border
        {&klein, {202, 10}, 1, 2},   {&klein, {700, 250}, 2, 3},  {&gross, {16380, 10}, 1, 1},
        {&gross, {16390, 10}, 1, 2}, {&gross, {32766, 30}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.punkt.x() << ", " << c.punkt.y());
        EXPECT_EQ(c.satz->GetElementImBild(c.punkt), c.satz->GetElement(c.zeile, c.spalte));
    }
    // The 50 cm height is only about 33 pixels at that scale, so y 400 lies below every element.
    EXPECT_EQ(gross.GetElementImBild({10, 400}), nullptr); // below the 50 cm
}

TEST_F(PictureTest, ACopyDrawsThePicturesOfItsSource) {
    // A frame colour other than the start one makes the compared pictures depend on it.
    PictureColours().FrameColour = 0x3399;
    TFassadenSatz source = MarkedWindow();
    source.BilderErzeugen();
    const QImage sourcePicture = source.GeneriereGesamtBild();
    ASSERT_FALSE(sourcePicture.isNull());

    TFassadenSatz copy(source);
    // Copying does not carry the pictures over; they stay null until drawn.
    for (const TElement& element : copy.Elemente) {
        EXPECT_TRUE(element.FBild.isNull());
        EXPECT_TRUE(element.FBildEditor.isNull());
    }
    // The whole picture can be generated from the copy's data alone and matches the source's.
    EXPECT_EQ(copy.GeneriereGesamtBild(), sourcePicture);
    copy.BilderErzeugen();
    for (int i = 0; i < source.Elemente.Count(); ++i) {
        SCOPED_TRACE(i);
        const TElement& original = source.Elemente.GetItem(i);
        const TElement& kopie = copy.Elemente.GetItem(i);
        EXPECT_EQ(kopie.FBild, original.FBild);
        EXPECT_EQ(kopie.FBildEditor, original.FBildEditor);
        EXPECT_EQ(kopie.FTopLeft, original.FTopLeft);
    }
}

TEST_F(PictureTest, AssignKeepsTheTargetsOwnPictures) {
    TElement source = Element(1.0, 1.0);
    source.BildGenerieren(1);
    TElement target = Element(0.5, 0.5);
    target.BildGenerieren(1);
    const QImage eigenes = target.FBild;
    // Assign takes the source's data but leaves the target's own FBild as it was, while move
    // construction keeps the moved picture (1.0 m gives 200 x 200).
    target.Assign(source);
    EXPECT_EQ(target.FBild, eigenes);

    TElement moved(std::move(source));
    EXPECT_EQ(moved.FBild.size(), QSize(200, 200));
}

TEST(FenstertypBilddatei, NamesThePictureOfEachWindowType) {
    // Window types 1 to 9 each have a file name, and numbers outside that range give an empty
    // string.
    const std::vector<std::pair<int, QString>> cases = {
        {1, "fenster_einfl.jpg"},
        {2, "fenster_zweifl.jpg"},
        {3, "fenster_dreifl.jpg"},
        {4, "fenster_einflOber.jpg"},
        {5, "fenster_zweiflOber.jpg"},
        {6, "fenster_fest.jpg"},
        {7, "fenster_vertikal.jpg"},
        {8, "fenster_zweiteil.jpg"},
        {9, "fenster_horizontal.jpg"},
        {0, ""},
        {10, ""},
        {100, ""},
    };
    for (const auto& [typ, name] : cases) {
        SCOPED_TRACE(typ);
        EXPECT_EQ(FenstertypBilddatei(typ), name);
    }
}

TEST(FenstertypBilddatei, ThePicturesAreInTheDataSet) {
    // The data folder is a string literal macro, joined at compile time with "/jpg/"; each picture
    // must open and exceed 100 pixels on both sides.
    for (int typ = ErsterFenstertyp; typ <= LetzterFenstertyp; ++typ) {
        const QString datei =
            QStringLiteral(VITRANO_PROGRAM_DATA_DIR "/jpg/") + FenstertypBilddatei(typ);
        SCOPED_TRACE(datei.toStdString());
        QImageReader reader(datei);
        const QImage bild = reader.read();
        ASSERT_FALSE(bild.isNull()) << reader.errorString().toStdString();
        EXPECT_GT(bild.width(), 100);
        EXPECT_GT(bild.height(), 100);
    }
}

// Every edition's logo and the four sketches of the facade profile and spacer dialogs are shipped
// (drawn by tools/logopictures and tools/profilepictures).
TEST(ShippedPictures, EveryEditionHasItsLogoAndTheFacadeDialogsTheirSketches) {
    QStringList dateien = {QStringLiteral("pfosten_rand.jpg"), QStringLiteral("pfosten_innen.jpg"),
                           QStringLiteral("riegel_rand.jpg"), QStringLiteral("riegel_innen.jpg")};
    for (TEdition edition : AllEditions) {
        dateien << PartnerLogoFile(edition);
    }
    // Equal sizes of list and set mean no two editions share a logo file and no logo has a
    // sketch's name.
    EXPECT_EQ(dateien.size(), QSet<QString>(dateien.begin(), dateien.end()).size());
    for (const QString& name : dateien) {
        SCOPED_TRACE(name.toStdString());
        QImageReader reader(QStringLiteral(VITRANO_PROGRAM_DATA_DIR "/jpg/") + name);
        const QImage bild = reader.read();
        ASSERT_FALSE(bild.isNull()) << reader.errorString().toStdString();
        EXPECT_GE(bild.height(), 100);
    }
}

} // namespace
} // namespace vitrano
