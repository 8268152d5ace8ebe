#pragma once

// Where each element picture lies within the whole picture, and at which
// scale. Pictures are drawn at 2 pixels per centimetre when the bounds of a
// picture (core/PictureDrawing.h) allow it, and at the largest scale that fits
// otherwise, so that large facades still get a picture. The cost is bounded by
// the number of cells, never by the declared grid.

#include "core/PictureDrawing.h"

#include <QRect>
#include <QSize>
#include <QtGlobal>
#include <vector>

namespace vitrano {

// One element of a complete grid: 0-based position and its size in whole
// centimetres (core/PictureDrawing.h Pixel); sizes below 0 count as 0.
struct TPictureCell {
    int zeile = 0;
    int spalte = 0;
    qint64 breite = 0;
    qint64 hoehe = 0;
};

// The largest scale and the most pixels the pictures of a record may take: by default 2 pixels
// per centimetre and the bounds of core/PictureDrawing.h. A picture only written out (not edited)
// can do with fewer.
struct TPictureBounds {
    double Massstab = StandardBildMassstab; // pixels per centimetre
    qint64 Pixel = MaxPicturePixels;

    bool operator==(const TPictureBounds&) const = default;
};

class TPictureLayout {
public:
    // The cells of a grid of the given number of columns, row by row.
    TPictureLayout(const std::vector<TPictureCell>& zellen, int spalten,
                   const TPictureBounds& grenzen = {});

    // False when the pictures exceed the bounds even at the smallest scale.
    bool Passt() const { return FPasst; }
    // Pixels per centimetre.
    double Massstab() const { return FMassstab; }
    // Rectangle of each cell in the whole picture, in the order given. A cell
    // of 0 cm has an empty rectangle; any other is at least 1 pixel.
    const std::vector<QRect>& Rechtecke() const { return FRechtecke; }

private:
    TPictureBounds FGrenzen;
    double FMassstab;
    std::vector<QRect> FRechtecke;
    bool FPasst = false;

    void Anordnen(const std::vector<TPictureCell>& zellen, int spalten);
    bool InnerhalbDerGrenzen() const;
};

} // namespace vitrano
