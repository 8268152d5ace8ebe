#include "common/WorkedRatingWindow.h"
#include "core/FassadenSatz.h"
#include "files/NumberFormat.h"
#include "reports/RatingScale.h"
#include "ui/common/StringGrid.h"
#include "ui/rating/TFWERatingTable.h"
#include "ui/rating/TFrameWERDetails.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace vitrano {
namespace {

// A number as the user's number format writes it.
QString D(const char* text) {
    return QString::fromLatin1(text).replace(QLatin1Char('.'),
                                             TNumberFormat::Current().DecimalSeparator);
}

TFassadenSatz BeispielFenster() {
    return test::WorkedRatingWindow();
}

QStringList Zeile(const TFWERatingTable& tabelle, int zeile) {
    QStringList zellen;
    for (int spalte = 0; spalte < 7; ++spalte) {
        zellen << tabelle.Tabelle()->Cell(zeile, spalte);
    }
    return zellen;
}

QString Text(const QWidget& frame, const QString& name) {
    const auto* label = frame.findChild<QLabel*>(name);
    EXPECT_NE(label, nullptr) << name.toStdString();
    return label != nullptr ? label->text() : QString();
}

TEST(RatingTable, WorkedExampleMarksBandCWithItsIndex) {
    const TFassadenSatz satz = BeispielFenster();
    TFWERatingTable tabelle;
    tabelle.SetDatensatz(&satz);
    EXPECT_EQ(tabelle.RatingIndex(), -15);
    EXPECT_EQ(tabelle.Zeile(), 4);
    EXPECT_EQ(Zeile(tabelle, 4),
              QStringList({"-20 to < -10", "<--", "-15", "-->", "C", "<--", "C"}));
    EXPECT_EQ(Zeile(tabelle, 0),
              QStringList({"BFRC Rating", "", "Label", "", "EWER", "", "Window"}));
    EXPECT_EQ(Zeile(tabelle, 1),
              QStringList({"kWh/(m²*yr)", "", "index", "", "Rating scale", "", "Rating"}));
    EXPECT_EQ(Zeile(tabelle, 3), QStringList({"-10 to < 0", "", "", "", "B", "", ""}));
}

TEST(RatingTable, EachIndexMarksTheRowOfItsBandOnly) {
    struct TFall {
        int Index;
        int Zeile; // -1: nothing marked
        const char* Buchstabe;
    };
    const TFall faelle[] = {{0, 2, "A"},   {-10, 3, "B"},    {-11, 4, "C"},   {-20, 4, "C"},
                            {-21, 5, "D"}, {-50, 6, "E"},    {-70, 7, "F"},   {-71, 8, "G"},
                            {120, 2, "A"}, {500000, -1, ""}, {499999, 2, "A"}};
    TFWERatingTable tabelle;
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Index);
        tabelle.SetRatingIndex(-30); // a mark left from before must go
        tabelle.SetRatingIndex(fall.Index);
        EXPECT_EQ(tabelle.Zeile(), fall.Zeile);
        for (int zeile = 2; zeile < 9; ++zeile) {
            const bool markiert = zeile == fall.Zeile;
            EXPECT_EQ(tabelle.Tabelle()->Cell(zeile, 1), markiert ? "<--" : "") << zeile;
            EXPECT_EQ(tabelle.Tabelle()->Cell(zeile, 2),
                      markiert ? QString::number(fall.Index) : QString())
                << zeile;
            EXPECT_EQ(tabelle.Tabelle()->Cell(zeile, 6),
                      markiert ? QString::fromLatin1(fall.Buchstabe) : QString())
                << zeile;
        }
    }
}

// The energy index rounds halves away from zero before the band is chosen.
TEST(RatingTable, HalfAnIndexBelowABandEdgeFallsIntoTheNextBand) {
    TFWERatingTable tabelle;
    tabelle.SetRatingIndex(RatingIndex(-10.4));
    EXPECT_EQ(tabelle.Tabelle()->Cell(3, 6), "B");
    tabelle.SetRatingIndex(RatingIndex(-10.5));
    EXPECT_EQ(tabelle.Tabelle()->Cell(4, 2), "-11");
    EXPECT_EQ(tabelle.Tabelle()->Cell(4, 6), "C");
}

// The report prints the scale as a picture drawn without the widget, so the command line draws
// the same one; the bands keep their colours and the marked row carries the index.
TEST(RatingTable, ImageShowsTheWholeScaleWithItsColours) {
    TFWERatingTable tabelle;
    tabelle.SetRatingIndex(-15);
    const QImage bild = tabelle.GetImage();
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild, RatingScalePicture(-15));
    const int zeilenhoehe = (bild.height() - 1) / RatingScaleRows;
    const auto links = [&](int zeile) { return bild.pixelColor(3, zeile * zeilenhoehe + 3); };
    EXPECT_EQ(links(2), QColor(0, 128, 0));
    EXPECT_EQ(links(4), QColor(0, 255, 0));
    EXPECT_EQ(links(8), QColor(153, 51, 0));
    bool hellblau = false;
    for (int x = 0; x < bild.width(); ++x) {
        hellblau = hellblau || bild.pixelColor(x, 4 * zeilenhoehe + 3) == QColor(153, 204, 255);
    }
    EXPECT_TRUE(hellblau);
    const QStringList markiert = {RatingScaleText(4, 1, -15), RatingScaleText(4, 2, -15),
                                  RatingScaleText(4, 3, -15), RatingScaleText(4, 6, -15)};
    EXPECT_EQ(markiert, (QStringList{"<--", "-15", "-->", "C"}));
    EXPECT_EQ(RatingScaleText(3, 2, -15), QString());
}

TEST(RatingDetails, WorkedExampleShowsTheResultsInTheirFormats) {
    const TFassadenSatz satz = BeispielFenster();
    TFrameWERDetails details;
    details.SetDatensatz(&satz);
    EXPECT_EQ(Text(details, "lblRating"), D("-15.02"));
    EXPECT_EQ(Text(details, "lblUw"), D("1.4"));
    EXPECT_EQ(Text(details, "lblSolarFactor"), D("0.37"));
    EXPECT_EQ(Text(details, "lblLFactor"), D("0.00"));
    EXPECT_EQ(Text(details, "lblAirLeakage"), D("0.10"));

    // No record clears the values; a record that is not rated leaves them.
    TFassadenSatz nichtBewertet = satz;
    nichtBewertet.WindowEnergyType.clear();
    details.SetDatensatz(&nichtBewertet);
    EXPECT_EQ(Text(details, "lblRating"), D("-15.02"));
    details.SetDatensatz(nullptr);
    EXPECT_EQ(Text(details, "lblRating"), QString());
    EXPECT_EQ(Text(details, "lblUw"), QString());
}

// The fixed light and the sash of a rated window; their halves of the mullion make it whole.
TFassadenSatz ZweiFelder() {
    TFassadenSatz satz;
    satz.WindowEnergyType = QStringLiteral("wer");
    TRahmen& fest = satz.Elemente.Add().Rahmen;
    TRahmen& fluegel = satz.Elemente.Add().Rahmen;
    fest.UWerte = {1.1, 1.2, 1.3, 1.45678};
    fest.Rahmenbreite = {0.051, 0.052, 0.053, 0.0405};
    fest.DichtungsUberstand = {2.0, 3.0, 4.0, 5.5};
    fluegel.UWerte = {1.6, 1.7, 1.0, 1.9};
    fluegel.Rahmenbreite = {0.111, 0.112, 0.0405, 0.114};
    fluegel.DichtungsUberstand = {6.0, 7.0, 1.0, 9.0};
    satz.UValueHotBox = 0.95;
    satz.HotBox = true;
    return satz;
}

TEST(RatingDetails, ProfilePositionsComeFromFixedLightAndSash) {
    const TFassadenSatz satz = ZweiFelder();
    TFrameWERDetails details;
    details.SetDatensatz(&satz);
    const std::vector<std::array<const char*, 3>> erwartet{
        {"1.3000", "53.00", "4.00"},  // fixed jamb: fixed light, left
        {"1.1000", "51.00", "2.00"},  // fixed head
        {"1.2000", "52.00", "3.00"},  // fixed sill
        {"1.9000", "114.00", "9.00"}, // sash jamb: sash, right
        {"1.6000", "111.00", "6.00"}, // sash head
        {"1.7000", "112.00", "7.00"}, // sash sill
        {"1.4568", "81.00", "5.50"},  // mullion: both halves
    };
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const auto& zeile = erwartet[static_cast<std::size_t>(i)];
        EXPECT_EQ(Text(details, QStringLiteral("lblUf%1").arg(i)), D(zeile[0]));
        EXPECT_EQ(Text(details, QStringLiteral("lblBf%1").arg(i)), D(zeile[1]));
        EXPECT_EQ(Text(details, QStringLiteral("lblGasket%1").arg(i)), D(zeile[2]));
    }
    // The hot-box value below 1 shows two decimals.
    EXPECT_EQ(Text(details, "lblUw"), D("0.95"));
}

// A rated window whose area counts as zero has no rating: L-factor and solar factor fall back
// to 1, which would pass for a result.
TEST(RatingDetails, WindowWithoutAreaShowsNoRatingAnywhere) {
    TFassadenSatz satz = BeispielFenster();
    satz.SetzeFensterlaengen(0.0, 1.48, 0.0, 1);
    satz.Rechne();
    ASSERT_LE(satz.ErgebnisFlaecheGesamt, 1e-4);
    TFWERatingTable tabelle;
    tabelle.SetDatensatz(&satz);
    EXPECT_EQ(tabelle.RatingIndex(), NoRatingIndex);
    EXPECT_EQ(tabelle.Zeile(), -1);
    TFrameWERDetails details;
    details.SetDatensatz(&satz);
    EXPECT_EQ(Text(details, "lblRating"), QString());
    EXPECT_EQ(Text(details, "lblSolarFactor"), QString());
    EXPECT_EQ(Text(details, "lblLFactor"), QString());
    EXPECT_EQ(Text(details, "lblAirLeakage"), D("0.10"));
}

} // namespace
} // namespace vitrano
