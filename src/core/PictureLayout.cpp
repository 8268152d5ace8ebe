/*
 * Works out the scale and the rectangle of each element picture for a grid of cells given row by
 * row. Ausdehnung measures the grid in centimetres, and MassstabFuer lowers the allowed scale
 * until every side and area bound fits. The constructor then lays the cells out at that scale with
 * Anordnen and checks the rounded rectangles with InnerhalbDerGrenzen. While they still exceed the
 * bounds it shrinks the scale by 1% and tries again, down to MinBildMassstab. When no scale fits,
 * the rectangles are emptied and Passt stays false.
 */
#include "core/PictureLayout.h"

#include "core/PictureDrawing.h"

#include <algorithm>
#include <cmath>

namespace vitrano {

namespace {

// Each retry keeps 99% of the scale, so going from 2 down to 0.01 pixels per centimetre takes at
// most about 530 layouts.
constexpr double ScaleStep = 0.99;

// breiteZeile1 ends as the full width of row 0, and hoeheSpalte1 ends as the summed height of
// column 0. Their product is the bounding box that the layout starts at the origin.
struct Extent {
    qint64 breitesteZeile = 0;
    qint64 hoechsteSpalte = 0;
    qint64 breiteZeile1 = 0;
    qint64 hoeheSpalte1 = 0;
    double flaeche = 0.0; // cm², all cells together
};

qint64 NichtNegativ(qint64 zentimeter) {
    return std::max<qint64>(zentimeter, 0);
}

// Every spalte must lie in 0..spalten-1, because it indexes spaltenHoehe unchecked, and a new row
// begins at each cell with spalte 0. Example: two rows of a 100 cm and a 200 cm cell, each 50 cm
// high, give breitesteZeile 300, hoechsteSpalte 100 and flaeche 30000.
Extent Ausdehnung(const std::vector<TPictureCell>& zellen, int spalten) {
    Extent extent;
    std::vector<qint64> spaltenHoehe(static_cast<std::size_t>(spalten), 0);
    qint64 zeilenBreite = 0;
    for (const TPictureCell& zelle : zellen) {
        const qint64 breite = NichtNegativ(zelle.breite);
        const qint64 hoehe = NichtNegativ(zelle.hoehe);
        zeilenBreite = zelle.spalte == 0 ? breite : zeilenBreite + breite;
        qint64& spaltenSumme = spaltenHoehe[static_cast<std::size_t>(zelle.spalte)];
        spaltenSumme += hoehe;
        extent.breitesteZeile = std::max(extent.breitesteZeile, zeilenBreite);
        extent.hoechsteSpalte = std::max(extent.hoechsteSpalte, spaltenSumme);
        if (zelle.zeile == 0) {
            extent.breiteZeile1 = zeilenBreite;
        }
        if (zelle.spalte == 0) {
            extent.hoeheSpalte1 = spaltenSumme;
        }
        extent.flaeche += static_cast<double>(breite) * static_cast<double>(hoehe);
    }
    return extent;
}

// The largest scale up to the standard one at which a side of the given
// length or an area of the given size stays within its bound.
double Begrenzt(double massstab, double laenge, double grenze) {
    // A length of 0 sets no limit. Example: scale 2 and a row of 20000 cm against 32767 pixels
    // gives 32767 / 20000 = 1.638.
    return laenge > 0.0 ? std::min(massstab, grenze / laenge) : massstab;
}

// Areas are compared through square roots because pixel counts grow with the square of the scale.
// Example: 1e8 cm² against 2^27 pixels allows sqrt(134217728) / 10000 ≈ 1.16.
double MassstabFuer(const Extent& e, const TPictureBounds& grenzen) {
    const double pixel = static_cast<double>(grenzen.Pixel);
    double massstab = grenzen.Massstab;
    massstab = Begrenzt(massstab, static_cast<double>(e.breitesteZeile), MaxPictureSide);
    massstab = Begrenzt(massstab, static_cast<double>(e.hoechsteSpalte), MaxPictureSide);
    massstab = Begrenzt(massstab, std::sqrt(e.flaeche), std::sqrt(pixel));
    const double gesamt = static_cast<double>(e.breiteZeile1) * static_cast<double>(e.hoeheSpalte1);
    return Begrenzt(massstab, std::sqrt(gesamt), std::sqrt(pixel));
}

} // namespace

// FGrenzen is declared before FMassstab and so is initialised first, which MassstabFuer relies on.
// The caller's bounds can only lower the standard scale and pixel bound, never raise them.
TPictureLayout::TPictureLayout(const std::vector<TPictureCell>& zellen, int spalten,
                               const TPictureBounds& grenzen)
    : FGrenzen{std::min(grenzen.Massstab, StandardBildMassstab),
               std::min(grenzen.Pixel, MaxPicturePixels)}
    , FMassstab(MassstabFuer(Ausdehnung(zellen, spalten), FGrenzen)) {
    // Rounding to whole pixels, and 1 pixel for the smallest fields, can
    // exceed the bounds by a little; a slightly smaller scale then fits.
    for (; FMassstab >= MinBildMassstab; FMassstab *= ScaleStep) {
        Anordnen(zellen, spalten);
        if (InnerhalbDerGrenzen()) {
            FPasst = true;
            return;
        }
    }
    // Without a fitting scale, no rectangles remain, while FMassstab is left below
    // MinBildMassstab.
    FRechtecke.clear();
}

// Each cell's x and y come from the running width of its row and the running height of its column,
// so every column is stacked on its own. Example: cells of 101 and 100 cm at scale 0.5 get edges
// 0, 51 (50.5 rounded away from zero) and 101, giving widths 51 and 50.
void TPictureLayout::Anordnen(const std::vector<TPictureCell>& zellen, int spalten) {
    // Edges are rounded from the running sums in centimetres, so that
    // rounding never accumulates along a row or column.
    const auto kante = [this](qint64 zentimeter) {
        return static_cast<int>(std::lround(FMassstab * static_cast<double>(zentimeter)));
    };
    const auto laenge = [](qint64 zentimeter, int von, int bis) {
        // A positive length whose edges round to the same pixel still gets 1 pixel. For example,
        // 30 cm at scale 0.01 runs from 0 to 0 and is drawn 1 pixel wide.
        return zentimeter > 0 ? std::max(1, bis - von) : 0;
    };
    std::vector<qint64> spaltenHoehe(static_cast<std::size_t>(spalten), 0);
    qint64 zeilenBreite = 0;
    FRechtecke.clear();
    FRechtecke.reserve(zellen.size());
    for (const TPictureCell& zelle : zellen) {
        const qint64 breite = NichtNegativ(zelle.breite);
        const qint64 hoehe = NichtNegativ(zelle.hoehe);
        if (zelle.spalte == 0) {
            zeilenBreite = 0;
        }
        qint64& oben = spaltenHoehe[static_cast<std::size_t>(zelle.spalte)];
        const int x = kante(zeilenBreite);
        const int y = kante(oben);
        zeilenBreite += breite;
        oben += hoehe;
        FRechtecke.emplace_back(x, y, laenge(breite, x, kante(zeilenBreite)),
                                laenge(hoehe, y, kante(oben)));
    }
}

// Checks each side, the summed pixels of all cells and the box from the origin to the farthest
// rectangle corner.
bool TPictureLayout::InnerhalbDerGrenzen() const {
    qint64 pixel = 0;
    QRect gesamt;
    for (const QRect& rechteck : FRechtecke) {
        if (rechteck.width() > MaxPictureSide || rechteck.height() > MaxPictureSide) {
            return false;
        }
        pixel += qint64{rechteck.width()} * rechteck.height();
        gesamt |= rechteck;
    }
    // right() below MaxPictureSide means the whole picture is at most 32767 pixels wide; the same
    // holds for bottom() and the height.
    return pixel <= FGrenzen.Pixel && gesamt.right() < MaxPictureSide &&
           gesamt.bottom() < MaxPictureSide &&
           qint64{gesamt.right() + 1} * (gesamt.bottom() + 1) <= FGrenzen.Pixel;
}

} // namespace vitrano
