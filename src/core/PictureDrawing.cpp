/*
 * Pixel helpers for window pictures: lengths in metres become whole centimetres, centimetres are
 * scaled to pixels, images are created within size limits, copied row by row and drawn with
 * anti-aliased lines. LinieGlatt blends each step into two neighbouring pixels through
 * PixelMischen and FarbeMischen.
 */
#include "core/PictureDrawing.h"

#include "core/FassadenMethoden.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace vitrano {

namespace {

// Larger lengths would overflow the doubled pixel count.
constexpr double MaxCentimetres = 1e9;

int Kanal(int a, int b, double x) {
    // Weight x goes to a and 1 - x to b: a = 200, b = 100, x = 0.25 gives 125.
    const long wert = std::lround(x * a + (1.0 - x) * b);
    return static_cast<int>(std::clamp(wert, 0L, 255L));
}

void PixelMischen(QImage& bild, int x, int y, QRgb farbe, double gewicht) {
    // Points outside the image are dropped, so lines may run past its edges.
    if (x < 0 || y < 0 || x >= bild.width() || y >= bild.height()) {
        return;
    }
    bild.setPixel(x, y, FarbeMischen(farbe, bild.pixel(x, y), gewicht));
}

} // namespace

int Pixel(double laenge, bool flag, int fenstertyp) {
    const double zentimeter = 100.0 * laenge;
    // A length that is not finite or too large gives 1 pixel.
    if (!std::isfinite(zentimeter) || std::abs(zentimeter) >= MaxCentimetres) {
        return 1;
    }
    int n = static_cast<int>(zentimeter);
    // Rounds up only above .49: 1.235 m is 123.5 cm, giving 124; 1.234 m gives 123.
    if (zentimeter - n > 0.49) {
        ++n;
    }
    // For MethodePsiTJ a length that rounds to zero or less still gets 1 pixel, or 2 when flag is
    // set.
    if (fenstertyp == MethodePsiTJ && n < 1) {
        n = flag ? 2 : 1;
    }
    return n;
}

int PixelBeiMassstab(int zentimeter, double massstab) {
    // A positive length keeps at least one pixel: 1 cm at scale 0.3 rounds to 0 and becomes 1.
    if (zentimeter <= 0) {
        return 0;
    }
    const long pixel = std::lround(massstab * zentimeter);
    return static_cast<int>(std::clamp<long>(pixel, 1, std::numeric_limits<int>::max()));
}

QImage NeuesBild(qint64 breite, qint64 hoehe) {
    // Sides and pixel count are checked in 64 bits before narrowing to int; a failed check gives a
    // null image.
    if (breite <= 0 || hoehe <= 0 || breite > MaxPictureSide || hoehe > MaxPictureSide ||
        breite * hoehe > MaxPicturePixels) {
        return {};
    }
    return QImage(static_cast<int>(breite), static_cast<int>(hoehe), QImage::Format_RGB32);
}

void BildKopieren(const QImage& quelle, QImage& ziel, QPoint ort) {
    Q_ASSERT(quelle.format() == QImage::Format_RGB32 && ziel.format() == QImage::Format_RGB32);
    // Clipping to the target keeps memcpy inside both images; source rows are read at y minus the
    // offset.
    const QRect bereich = QRect(ort, quelle.size()).intersected(ziel.rect());
    if (bereich.isEmpty()) {
        return;
    }
    const std::size_t bytes = static_cast<std::size_t>(bereich.width()) * sizeof(QRgb);
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        const auto* von = reinterpret_cast<const QRgb*>(quelle.constScanLine(y - ort.y()));
        auto* nach = reinterpret_cast<QRgb*>(ziel.scanLine(y));
        std::memcpy(nach + bereich.left(), von + (bereich.left() - ort.x()), bytes);
    }
}

QRgb FarbeMischen(QRgb a, QRgb b, double x) {
    return qRgb(Kanal(qRed(a), qRed(b), x), Kanal(qGreen(a), qGreen(b), x),
                Kanal(qBlue(a), qBlue(b), x));
}

void LinieGlatt(QImage& bild, QPoint a, QPoint b, QRgb farbe) {
    if (a == b) {
        return;
    }
    const int dx = b.x() - a.x();
    const int dy = b.y() - a.y();
    const bool horizontal = std::abs(dx) > std::abs(dy);
    const int haupt = horizontal ? dx : dy;
    const int neben = horizontal ? dy : dx;
    const int schritte = std::abs(haupt);
    const int richtung = haupt > 0 ? 1 : -1;
    const int hauptStart = horizontal ? a.x() : a.y();
    const int nebenStart = horizontal ? a.y() : a.x();
    // Going forward the line starts one step after a and ends on b; going
    // backward it starts on a and ends one step before b.
    const int erster = haupt > 0 ? 1 : 0;
    for (int k = erster; k < erster + schritte; ++k) {
        const int h = hauptStart + k * richtung;
        // m is the exact minor-axis position: from (0,0) to (4,1) at k = 2, m = 0.5, so rows 0 and
        // 1 each get half the colour.
        const double m = nebenStart + static_cast<double>(k) * neben / schritte;
        const double ganz = std::floor(m);
        const double phi = m - ganz;
        const int i = static_cast<int>(ganz);
        if (horizontal) {
            PixelMischen(bild, h, i, farbe, 1.0 - phi);
            PixelMischen(bild, h, i + 1, farbe, phi);
        } else {
            PixelMischen(bild, i, h, farbe, 1.0 - phi);
            PixelMischen(bild, i + 1, h, farbe, phi);
        }
    }
}

} // namespace vitrano
