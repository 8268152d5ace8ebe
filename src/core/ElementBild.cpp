// The element picture: infill, glazing bars, frame bands and opening symbol.

#include "core/Element.h"
#include "core/FassadenMethoden.h"
#include "core/PictureColours.h"
#include "core/PictureDrawing.h"

#include <algorithm>

namespace vitrano {

namespace {

// Glazing bars are drawn with a 2-pixel pen: a bar at y covers rows y - 1 and y.
constexpr int BarWidth = 2;
const QRgb BarColour = qRgb(0, 0, 0);

// The rectangle is clipped to the picture, so bands and bars at the edges never index past a scan
// line. Each scan line is treated as QRgb pixels. QRect's right and bottom are inclusive, hence
// the + 1.
void FillRect(QImage& bild, const QRect& rect, QRgb farbe) {
    const QRect sichtbar = rect.intersected(bild.rect());
    for (int y = sichtbar.top(); y <= sichtbar.bottom(); ++y) {
        QRgb* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        std::fill(zeile + sichtbar.left(), zeile + sichtbar.right() + 1, farbe);
    }
}

void HorizontalBar(QImage& bild, int y) {
    // In a 300-pixel-high picture, a bar at y = 150 fills rows 149 and 150.
    FillRect(bild, QRect(0, y - BarWidth / 2, bild.width(), BarWidth), BarColour);
}

void VerticalBar(QImage& bild, int x) {
    // A bar at x fills columns x - 1 and x over the full height.
    FillRect(bild, QRect(x - BarWidth / 2, 0, BarWidth, bild.height()), BarColour);
}

void Polyline(QImage& bild, QPoint a, QPoint b, QPoint c, QRgb farbe) {
    LinieGlatt(bild, a, b, farbe);
    LinieGlatt(bild, b, c, farbe);
}

} // namespace

// Row marking wins over column and element marking, and a manual mark overrides all three. Without
// any mark the standard glass colour is used.
QRgb TElement::Fuellfarbe() const {
    const TPictureColours& farben = PictureColours();
    TColor farbe = StandardGlassColour;
    if (ZeileZeichnen) {
        farbe = farben.RowFillColour;
    } else if (SpalteZeichnen) {
        farbe = farben.ColumnFillColour;
    } else if (ElementZeichnen) {
        farbe = farben.ElementFillColour;
    }
    if (ManuellZeichnen) {
        farbe = farben.ManualFillColour;
    }
    return ToQRgb(farbe);
}

QSize TElement::BildGroesse(int fenstertyp) const {
    // Both axes pass false as the flag, unlike the top and bottom frame bands.
    return {2 * Pixel(FBreite, false, fenstertyp), 2 * Pixel(FHoehe, false, fenstertyp)};
}

void TElement::BildGenerieren(int fenstertyp) {
    BildGenerieren(fenstertyp, BildGroesse(fenstertyp), StandardBildMassstab);
}

// The drawing order matters: the frame bands are painted over the bar ends, and the opening symbol
// comes last so it lies on top of everything.
void TElement::BildGenerieren(int fenstertyp, QSize groesse, double massstab) {
    // Facade method 300 separates every field with white bands.
    const TColor rahmen =
        fenstertyp == MethodePsiTJ ? WhiteColour : PictureColours().FrameColour;
    const QRgb rahmenfarbe = ToQRgb(rahmen);
    // A picture of the same size that nothing else shares is drawn over, which spares the
    // allocation when the editor draws every picture again after a command.
    const bool wiederverwendbar =
        FBild.size() == groesse && FBild.isDetached() && FBild.format() == QImage::Format_RGB32;
    if (!wiederverwendbar) {
        FBild = NeuesBild(groesse.width(), groesse.height());
    }
    // A null picture from NeuesBild leaves FBild empty and nothing is drawn.
    if (FBild.isNull()) {
        return;
    }
    FBild.fill(Fuellfarbe());
    SprossenZeichnen();
    RahmenZeichnen(fenstertyp, massstab, rahmenfarbe);
    OeffnungZeichnen(rahmenfarbe);
}

// Bar positions use integer division of the picture size. For h = 301, division 2 places bars at
// 100 and 200. The bars per division match the lengths counted in SprossenLaengeBerechnen.
void TElement::SprossenZeichnen() {
    const int w = FBild.width();
    const int h = FBild.height();
    switch (Sprossenaufteilung) {
    case 1:
        HorizontalBar(FBild, h / 2);
        break;
    case 2:
        HorizontalBar(FBild, h / 3);
        HorizontalBar(FBild, 2 * h / 3);
        break;
    case 3:
        VerticalBar(FBild, w / 2);
        HorizontalBar(FBild, h / 2);
        break;
    case 4:
        VerticalBar(FBild, w / 2);
        HorizontalBar(FBild, h / 3);
        HorizontalBar(FBild, 2 * h / 3);
        break;
    case 5:
        VerticalBar(FBild, w / 2);
        HorizontalBar(FBild, h / 4);
        HorizontalBar(FBild, h / 2);
        HorizontalBar(FBild, 3 * h / 4);
        break;
    default:
        break;
    }
}

// Each band width is converted with Pixel and then scaled. A band that rounds to 0 pixels is
// skipped. The right and bottom bands are measured back from the far edge, and all bands overlap
// at the corners.
void TElement::RahmenZeichnen(int fenstertyp, double massstab, QRgb rahmenfarbe) {
    const int w = FBild.width();
    const int h = FBild.height();
    const TRealQuadrupel& breite = Rahmen.Rahmenbreite;
    // Top and bottom take the flag: for method 300 they stay twice as thick
    // as the sides.
    const auto band = [&](double laenge, bool flag) {
        return PixelBeiMassstab(Pixel(laenge, flag, fenstertyp), massstab);
    };
    const int oben = band(breite.Oben, true);
    const int rechts = band(breite.Rechts, false);
    const int unten = band(breite.Unten, true);
    const int links = band(breite.Links, false);
    if (oben > 0) {
        FillRect(FBild, QRect(0, 0, w, oben), rahmenfarbe);
    }
    if (rechts > 0) {
        FillRect(FBild, QRect(w - rechts, 0, rechts, h), rahmenfarbe);
    }
    if (unten > 0) {
        FillRect(FBild, QRect(0, h - unten, w, unten), rahmenfarbe);
    }
    if (links > 0) {
        FillRect(FBild, QRect(0, 0, links, h), rahmenfarbe);
    }
}

// Draws only for an inserted window. "lo" and "ro" draw the top shape and then the side shape.
void TElement::OeffnungZeichnen(QRgb rahmenfarbe) {
    if (!Sonderbauteil) {
        return;
    }
    const int w = FBild.width();
    const int h = FBild.height();
    const auto links = [&] { Polyline(FBild, {0, 0}, {w, h / 2}, {0, h}, rahmenfarbe); };
    const auto rechts = [&] { Polyline(FBild, {w, 0}, {0, h / 2}, {w, h}, rahmenfarbe); };
    const auto oben = [&] { Polyline(FBild, {0, h}, {w / 2, 0}, {w, h}, rahmenfarbe); };
    const QString& art = SonderOeffnung;
    if (art == u"l") {
        links();
    } else if (art == u"r") {
        rechts();
    } else if (art == u"o") {
        oben();
    } else if (art == u"lo") {
        oben();
        links();
    } else if (art == u"ro") {
        oben();
        rechts();
    } else {
        // Any other symbol, including an empty one, gives a single diagonal from top left to
        // bottom right.
        LinieGlatt(FBild, {0, 0}, {w, h}, rahmenfarbe);
    }
}

} // namespace vitrano
