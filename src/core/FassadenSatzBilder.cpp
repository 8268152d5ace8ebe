// Pictures of the whole window or facade and the editor's cells.

#include "core/FassadenSatz.h"
#include "core/PictureDrawing.h"
#include "core/PictureLayout.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vitrano {

namespace {

// One cell per placed element in the same order, so the layout's rectangle i belongs to
// elemente[i]; the sizes are the element's width and height passed through Pixel for the window
// type.
std::vector<TPictureCell> Zellen(const std::vector<TElement*>& elemente, int fenstertyp) {
    std::vector<TPictureCell> zellen;
    zellen.reserve(elemente.size());
    for (const TElement* element : elemente) {
        zellen.push_back({element->FZeile, element->FSpalte,
                          Pixel(element->Breite(), false, fenstertyp),
                          Pixel(element->Hoehe(), false, fenstertyp)});
    }
    return zellen;
}

} // namespace

PictureProblem TFassadenSatz::RasterProblem() {
    if (AnzahlVertikal <= 0 || AnzahlHorizontal <= 0) {
        return PictureProblem::NoGrid;
    }
    // The product is taken in long long so large counts of a damaged grid cannot overflow int.
    // Example: 3 rows by 4 columns with 11 placed elements is IncompleteGrid.
    const long long zellen = static_cast<long long>(AnzahlVertikal) * AnzahlHorizontal;
    if (static_cast<long long>(PlatzierteElemente().size()) < zellen) {
        return PictureProblem::IncompleteGrid;
    }
    return PictureProblem::None;
}

void TFassadenSatz::ElementBilderErzeugen(int fenstertyp) {
    FBildProblem = RasterProblem();
    if (FBildProblem != PictureProblem::None) {
        // Pictures of an earlier grid are dropped so that no whole picture is put together from
        // them.
        ElementBilderLoeschen();
        return;
    }
    const std::vector<TElement*>& elemente = PlatzierteElemente();
    const TPictureLayout layout(Zellen(elemente, fenstertyp), AnzahlHorizontal, FBildGrenzen);
    if (!layout.Passt()) {
        FBildProblem = PictureProblem::TooLarge;
        ElementBilderLoeschen();
        return;
    }
    // The scale comes from the layout, which goes below the standard when FBildGrenzen requires
    // it; GetElementImBild later divides by this value.
    FBildMassstab = layout.Massstab();
    for (std::size_t i = 0; i < elemente.size(); ++i) {
        const QRect& rechteck = layout.Rechtecke()[i];
        elemente[i]->BildGenerieren(fenstertyp, rechteck.size(), FBildMassstab);
        elemente[i]->FTopLeft = rechteck.topLeft();
    }
}

void TFassadenSatz::ElementBilderLoeschen() {
    // Clears every element of the collection, including any beyond the grid, not only the placed
    // ones.
    for (TElement& element : Elemente) {
        element.FBild = QImage();
    }
}

bool TFassadenSatz::ElementBilderFehlen() {
    const std::vector<TElement*>& elemente = PlatzierteElemente();
    return std::any_of(elemente.begin(), elemente.end(),
                       [](const TElement* element) { return element->FBild.isNull(); });
}

QSize TFassadenSatz::GesamtBildGroesse() {
    // Row 1 sets the width and column 1 the height.
    int breite = 0;
    int hoehe = 0;
    for (const TElement* element : PlatzierteElemente()) {
        // FZeile and FSpalte are 0-based, so this is row 1. Example: row 1 pictures at x 0 with
        // width 200 and at x 200 with width 150 give a width of 350.
        if (element->FZeile == 0) {
            breite = std::max(breite, element->FTopLeft.x() + element->FBild.width());
        }
        if (element->FSpalte == 0) {
            hoehe = std::max(hoehe, element->FTopLeft.y() + element->FBild.height());
        }
    }
    return {breite, hoehe};
}

bool TFassadenSatz::ElementBilderBereit() {
    FBildProblem = RasterProblem();
    if (FBildProblem != PictureProblem::None) {
        return false;
    }
    if (ElementBilderFehlen()) {
        // Drawn with the record's own Fenstertyp, and only when some picture is missing; pictures
        // already drawn stay as they are.
        ElementBilderErzeugen(Fenstertyp);
        if (FBildProblem != PictureProblem::None) {
            return false;
        }
    }
    const QSize groesse = GesamtBildGroesse();
    // Pictures that are all empty leave no area to draw.
    if (groesse.width() <= 0 || groesse.height() <= 0) {
        FBildProblem = PictureProblem::NoArea;
        return false;
    }
    return true;
}

QImage TFassadenSatz::GeneriereGesamtBild() {
    // An empty rectangle makes Ausschnitt return a null picture, with BildProblem already set by
    // ElementBilderBereit.
    return Ausschnitt(ElementBilderBereit() ? QRect(QPoint(0, 0), GesamtBildGroesse()) : QRect());
}

QImage TFassadenSatz::Ausschnitt(const QRect& bereich) {
    if (bereich.isEmpty()) {
        return {};
    }
    QImage bild = NeuesBild(bereich.width(), bereich.height());
    // NeuesBild gave no image for this size, which is reported as TooLarge.
    if (bild.isNull()) {
        FBildProblem = PictureProblem::TooLarge;
        return {};
    }
    // Rows or columns of unequal length leave parts uncovered.
    bild.fill(Qt::white);
    QPainter painter(&bild);
    for (const TElement* element : PlatzierteElemente()) {
        const QRect rechteck(element->FTopLeft, element->FBild.size());
        // Only elements touching the region are drawn, shifted by its top-left corner; where
        // pictures overlap, the later one in the placed order ends on top.
        if (rechteck.intersects(bereich)) {
            painter.drawImage(rechteck.topLeft() - bereich.topLeft(), element->FBild);
        }
    }
    return bild;
}

void TFassadenSatz::EditorBilderSchneiden() {
    if (!ElementBilderBereit()) {
        return;
    }
    const QSize gesamt = GesamtBildGroesse();
    // Integer division makes the cells equal, and pixels left over at the right or bottom fall
    // outside them. Example: 700 by 400 pixels in 3 columns and 2 rows give cells of 233 by 200
    // pixels.
    const QSize zelle(gesamt.width() / AnzahlHorizontal, gesamt.height() / AnzahlVertikal);
    const auto zellenRechteck = [zelle](const TElement* element) {
        return QRect(QPoint(element->FSpalte * zelle.width(), element->FZeile * zelle.height()),
                     zelle);
    };
    const std::vector<TElement*>& elemente = PlatzierteElemente();
    // When every element fills its cell exactly, the cells tile the picture and each is its
    // element's own picture, shared rather than drawn again.
    const bool regelmaessig =
        std::all_of(elemente.begin(), elemente.end(), [&](const TElement* element) {
            return QRect(element->FTopLeft, element->FBild.size()) == zellenRechteck(element);
        });
    if (regelmaessig) {
        for (TElement* element : elemente) {
            // QImage assignment shares the pixel data, so nothing is copied here; BilderErzeugen
            // releases these shares before drawing again.
            element->FBildEditor = element->FBild;
        }
        return;
    }
    // Example: a picture 5 pixels wide split into 10 columns gives cells 0 pixels wide.
    if (zelle.isEmpty()) {
        // More cells than pixels: nothing to show in them.
        for (TElement* element : elemente) {
            element->FBildEditor = QImage();
        }
        return;
    }
    // Otherwise each cell starts white and every element is copied into the cells it covers,
    // in the order the whole picture draws them.
    for (TElement* element : elemente) {
        QImage& bild = element->FBildEditor;
        // A buffer of the right size that no other image shares is reused; otherwise a new one is
        // made.
        if (bild.size() != zelle || !bild.isDetached()) {
            bild = NeuesBild(zelle.width(), zelle.height());
        }
        bild.fill(Qt::white);
    }
    const auto zelleBei = [&](int zeile, int spalte) -> QImage& {
        // Valid for every row and column of the grid, because RasterProblem ensured rows times
        // columns placed elements, stored row by row.
        return elemente[static_cast<std::size_t>(zeile) * AnzahlHorizontal + spalte]->FBildEditor;
    };
    for (const TElement* element : elemente) {
        const QRect rechteck(element->FTopLeft, element->FBild.size());
        if (rechteck.isEmpty()) {
            continue;
        }
        // QRect right and bottom are inclusive, so an element from x 233 to 465 with 233-pixel
        // cells covers column 1 only; cells beyond the grid are clamped to the last row or column.
        const int ersteSpalte = std::max(rechteck.left() / zelle.width(), 0);
        const int letzteSpalte = std::min(rechteck.right() / zelle.width(), AnzahlHorizontal - 1);
        const int ersteZeile = std::max(rechteck.top() / zelle.height(), 0);
        const int letzteZeile = std::min(rechteck.bottom() / zelle.height(), AnzahlVertikal - 1);
        for (int zeile = ersteZeile; zeile <= letzteZeile; ++zeile) {
            for (int spalte = ersteSpalte; spalte <= letzteSpalte; ++spalte) {
                const QPoint ecke(spalte * zelle.width(), zeile * zelle.height());
                // The offset is the element picture's corner relative to the cell's corner,
                // negative when the element starts left of or above the cell.
                BildKopieren(element->FBild, zelleBei(zeile, spalte), rechteck.topLeft() - ecke);
            }
        }
    }
}

void TFassadenSatz::BilderErzeugen() {
    // The editor cells let go of the element pictures they share, so that these can be drawn
    // over in place.
    for (TElement& element : Elemente) {
        // A cell that is not detached shares its data with another image, as in the regular case
        // above, where it is the element picture itself.
        if (!element.FBildEditor.isDetached()) {
            element.FBildEditor = QImage();
        }
    }
    ElementBilderErzeugen(Fenstertyp);
    EditorBilderSchneiden();
}

TElement* TFassadenSatz::GetElementImBild(QPoint punkt) {
    // Whole centimetres, cut towards zero as an integer division would.
    const double x = std::trunc(punkt.x() / FBildMassstab);
    const double y = std::trunc(punkt.y() / FBildMassstab);
    return GetElementZu(x, y);
}

} // namespace vitrano
