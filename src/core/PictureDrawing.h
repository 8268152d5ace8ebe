#pragma once

// Drawing steps shared by the element and facade pictures. Pictures are drawn
// to scale, at 2 pixels per centimetre unless a record is too large for that.

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QtGlobal>

namespace vitrano {

// Bounds of one picture, and of all element pictures of a record together. A
// record that would need more is drawn at a smaller scale, down to 1 pixel
// per metre; one that needs even less (a damaged file, a typing error) gets
// no picture instead of exhausting the memory.
inline constexpr int MaxPictureSide = 32767;
inline constexpr qint64 MaxPicturePixels = qint64{1} << 27;
inline constexpr double StandardBildMassstab = 2.0; // pixels per centimetre
inline constexpr double MinBildMassstab = 0.01;

// A length in metres as whole centimetres, half pixel counts; pictures are
// 2 x Pixel(...) pixels. For facade method 300 lengths below 1 cm become 2
// (flag set) or 1, so that every field stays separated. 1 for a length that
// is not a number or out of range.
int Pixel(double laenge, bool flag, int fenstertyp);

// Pixels for a length of whole centimetres at the given scale: none for a
// length that is not positive, at least 1 for any other.
int PixelBeiMassstab(int zentimeter, double massstab);

// A new picture of the given size, or a null one when a side is not positive
// or the picture would exceed the bounds above.
QImage NeuesBild(qint64 breite, qint64 hoehe);

// Copies an opaque picture into another with its top-left corner at ort, clipped to the
// target; the pixels are those QPainter::drawImage gives for pictures of NeuesBild's format,
// without a painter's cost for each of many small copies.
void BildKopieren(const QImage& quelle, QImage& ziel, QPoint ort);

// Per channel round(x * a + (1 - x) * b).
QRgb FarbeMischen(QRgb a, QRgb b, double x);

// An anti-aliased line from a to b: along the longer axis one point per pixel,
// each blended into the two pixels that straddle it across. Pixels outside the
// picture are skipped.
void LinieGlatt(QImage& bild, QPoint a, QPoint b, QRgb farbe);

} // namespace vitrano
