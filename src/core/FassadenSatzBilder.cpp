// Pictures of the whole window or facade and the editor's cells.

#include "core/FassadenSatz.h"
#include "core/PictureDrawing.h"
#include "core/PictureLayout.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vitrano {

namespace {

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
    const long long zellen = static_cast<long long>(AnzahlVertikal) * AnzahlHorizontal;
    if (static_cast<long long>(PlatzierteElemente().size()) < zellen) {
        return PictureProblem::IncompleteGrid;
    }
    return PictureProblem::None;
}

void TFassadenSatz::ElementBilderErzeugen(int fenstertyp) {
    FBildProblem = RasterProblem();
    if (FBildProblem != PictureProblem::None) {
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
    FBildMassstab = layout.Massstab();
    for (std::size_t i = 0; i < elemente.size(); ++i) {
        const QRect& rechteck = layout.Rechtecke()[i];
        elemente[i]->BildGenerieren(fenstertyp, rechteck.size(), FBildMassstab);
        elemente[i]->FTopLeft = rechteck.topLeft();
    }
}

void TFassadenSatz::ElementBilderLoeschen() {
    for (TElement& element : Elemente) {
        element.FBild = QImage();
    }
}

bool TFassadenSatz::ElementBilderFehlen() {
    const std::vector<TElement*>& elemente = PlatzierteElemente();
    return std::any_of(elemente.begin(), elemente.end(),
                       [](const TElement* element) { return element->FBild.isNull(); });
}

QImage TFassadenSatz::GeneriereGesamtBild() {
    FBildProblem = RasterProblem();
    if (FBildProblem != PictureProblem::None) {
        return {};
    }
    if (ElementBilderFehlen()) {
        ElementBilderErzeugen(Fenstertyp);
        if (FBildProblem != PictureProblem::None) {
            return {};
        }
    }
    // Row 1 sets the width and column 1 the height.
    int breite = 0;
    int hoehe = 0;
    for (const TElement* element : PlatzierteElemente()) {
        if (element->FZeile == 0) {
            breite = std::max(breite, element->FTopLeft.x() + element->FBild.width());
        }
        if (element->FSpalte == 0) {
            hoehe = std::max(hoehe, element->FTopLeft.y() + element->FBild.height());
        }
    }
    if (breite <= 0 || hoehe <= 0) {
        FBildProblem = PictureProblem::NoArea;
        return {};
    }
    QImage gesamt = NeuesBild(breite, hoehe);
    if (gesamt.isNull()) {
        FBildProblem = PictureProblem::TooLarge;
        return {};
    }
    // Rows or columns of unequal length leave parts uncovered.
    gesamt.fill(Qt::white);
    QPainter painter(&gesamt);
    for (const TElement* element : PlatzierteElemente()) {
        painter.drawImage(element->FTopLeft, element->FBild);
    }
    return gesamt;
}

void TFassadenSatz::EditorBilderSchneiden() {
    const QImage gesamt = GeneriereGesamtBild();
    if (gesamt.isNull()) {
        return;
    }
    const int zellenBreite = gesamt.width() / AnzahlHorizontal;
    const int zellenHoehe = gesamt.height() / AnzahlVertikal;
    for (TElement* element : PlatzierteElemente()) {
        element->FBildEditor =
            gesamt.copy(element->FSpalte * zellenBreite, element->FZeile * zellenHoehe,
                        zellenBreite, zellenHoehe);
    }
}

void TFassadenSatz::BilderErzeugen() {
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
