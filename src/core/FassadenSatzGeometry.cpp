// Grid geometry of the record: creating the grid, laying out sizes and
// finding elements by position.

#include "core/FassadenSatz.h"

#include <algorithm>

namespace vitrano {

namespace {

struct GridSize {
    int spalten;
    int zeilen;
};

// Columns x rows of each window type; other codes create no grid.
bool WindowGrid(int fenstertyp, GridSize& size) {
    switch (fenstertyp) {
    case 1:
    case 6:
        size = {1, 1};
        return true;
    case 2:
    case 8:
    case 9:
        size = {2, 1};
        return true;
    case 3:
        size = {3, 1};
        return true;
    case 4:
    case 7:
        size = {1, 2};
        return true;
    case 5:
        size = {2, 2};
        return true;
    // Facade method codes (100, 200, 300) and 0 come here as well, so SetFenstertyp builds no
    // elements for them.
    default:
        return false;
    }
}

bool HasTopLight(int typ) {
    // These types have two rows; in SetzeFensterlaengen, row 1 (FZeile 0) is the top light.
    return typ == 4 || typ == 5 || typ == 7;
}

constexpr int HorizontalSlidingWindow = 9;

// Size, outer and inner frame lengths and the state of a new window field.
void FensterfeldAuslegen(TElement& element, double breite, double hoehe) {
    // The lengths below read the size back through Hoehe and Breite after it is set; the frame
    // widths are kept from the element as it is.
    element.SetHoehe(hoehe);
    element.SetBreite(breite);
    element.Checked = false;
    element.Bildname = QStringLiteral("\\bmp\\bild01111.bmp");
    element.Visible = true;

    TRahmen& rahmen = element.Rahmen;
    rahmen.LaengeAussen.Links = element.Hoehe();
    rahmen.LaengeAussen.Rechts = element.Hoehe();
    // An inner length is the outer length minus the frame widths of the two sides crossing it.
    // Example: height 1.5 m with 0.08 m at the top and 0.1 m at the bottom gives 1.32 m left and
    // right.
    rahmen.LaengeInnen.Links =
        element.Hoehe() - rahmen.Rahmenbreite.Oben - rahmen.Rahmenbreite.Unten;
    rahmen.LaengeInnen.Rechts = rahmen.LaengeInnen.Links;
    rahmen.LaengeAussen.Oben = element.Breite();
    rahmen.LaengeAussen.Unten = element.Breite();
    rahmen.LaengeInnen.Oben =
        element.Breite() - rahmen.Rahmenbreite.Links - rahmen.Rahmenbreite.Rechts;
    rahmen.LaengeInnen.Unten = rahmen.LaengeInnen.Oben;
}

} // namespace

void TFassadenSatz::SetFenstertyp(int fenstertyp) {
    Fenstertyp = fenstertyp;
    // Collection and index are cleared even for an unknown type, whose old row and column counts
    // then remain without elements, so the record gets no pictures until a grid is set.
    Elemente.Clear();
    ElementArrayLeeren();
    GridSize size{};
    if (!WindowGrid(fenstertyp, size)) {
        return;
    }
    AnzahlHorizontal = size.spalten;
    AnzahlVertikal = size.zeilen;
    // Example: type 5 is 2 by 2 and gets four elements.
    for (int i = 0; i < size.spalten * size.zeilen; ++i) {
        Elemente.Add();
    }
}

void TFassadenSatz::SetFassadenTyp(int fassadenTyp, int pfosten, int riegel, double breite,
                                   double hoehe) {
    Fenstertyp = fassadenTyp;
    Elemente.Clear();
    ElementArrayLeeren();
    // Counts and totals are stored before the check, so a non-positive count leaves a record with
    // dimensions but an empty collection.
    AnzahlHorizontal = pfosten;
    AnzahlVertikal = riegel;
    Gesamtbreite = breite;
    Gesamthoehe = hoehe;
    if (pfosten <= 0 || riegel <= 0) {
        return;
    }
    // long long keeps the product of large counts from overflowing int. Each element gets an equal
    // share: 6.0 m over 4 posts gives elements 1.5 m wide.
    const long long anzahl = static_cast<long long>(pfosten) * riegel;
    for (long long i = 0; i < anzahl; ++i) {
        TElement& element = Elemente.Add();
        element.SetBreite(Gesamtbreite / AnzahlHorizontal);
        element.SetHoehe(Gesamthoehe / AnzahlVertikal);
    }
}

void TFassadenSatz::SetzeFensterlaengen(double a, double b, double c, int neuerTyp) {
    const int t = neuerTyp;
    // A non-positive type leaves the totals as they are and only lays out the existing elements
    // again with equal shares.
    if (t > 0) {
        // Example, sliding window: a = 0.8, b = 1.0 and c = 1.4 give 1.8 m by 1.4 m, with fields
        // 0.8 m and 1.0 m wide.
        Gesamtbreite = t == HorizontalSlidingWindow ? a + b : a;
        // A positive type outside 1 to 9 still takes a as width but keeps its previous height.
        if (t == 1 || t == 2 || t == 3 || t == 6 || t == 8) {
            Gesamthoehe = b;
        } else if (HasTopLight(t)) {
            // Example, type 4: b = 1.2 and c = 0.4 give 1.6 m; row 1 gets 0.4 m and row 2 gets 1.2
            // m.
            Gesamthoehe = b + c;
        } else if (t == HorizontalSlidingWindow) {
            Gesamthoehe = c;
        }
    }
    // Only the placed elements: a damaged grid may declare far more cells.
    for (TElement* element : PlatzierteElemente()) {
        // c is the height of the top light, b that of the lower row; for the
        // horizontal sliding window a and b are the field widths.
        const double hoehe =
            HasTopLight(t) ? (element->FZeile == 0 ? c : b) : Gesamthoehe / AnzahlVertikal;
        const double breite = t == HorizontalSlidingWindow ? (element->FSpalte == 0 ? a : b)
                                                           : Gesamtbreite / AnzahlHorizontal;
        FensterfeldAuslegen(*element, breite, hoehe);
    }
    // Totals, areas and U-values are recalculated from the new lengths; the answer of Rechne is
    // not passed on.
    Rechne();
}

bool TFassadenSatz::ElementArrayAktuell() const {
    // The index is rebuilt when the collection's structure or either grid count changes, so code
    // that only edits element values keeps it.
    return FElementArrayGebaut && FElementArrayVersion == Elemente.StructureVersion() &&
           FElementArrayZeilen == AnzahlVertikal && FElementArraySpalten == AnzahlHorizontal;
}

void TFassadenSatz::ElementArrayLeeren() {
    FElementArray.clear();
    FElementArrayGebaut = false;
}

void TFassadenSatz::ElementArrayAufbauen() {
    FElementArray.clear();
    // Version and counts are recorded even for an empty grid, so that grid is not rebuilt on every
    // access.
    FElementArrayGebaut = true;
    FElementArrayVersion = Elemente.StructureVersion();
    FElementArrayZeilen = AnzahlVertikal;
    FElementArraySpalten = AnzahlHorizontal;
    if (AnzahlVertikal <= 0 || AnzahlHorizontal <= 0) {
        return;
    }
    // Elements beyond the grid are not placed; cells beyond the elements stay
    // empty. Only placed elements are held, so an oversized grid costs nothing.
    const long long zellen = static_cast<long long>(AnzahlVertikal) * AnzahlHorizontal;
    const long long platziert = std::min<long long>(zellen, Elemente.Count());
    FElementArray.reserve(static_cast<std::size_t>(platziert));
    for (long long i = 0; i < platziert; ++i) {
        TElement& element = Elemente.GetItem(static_cast<int>(i));
        // FZeile and FSpalte are set here, 0-based; picture placement and PaarAnordnung rely on
        // them. Example: with 2 columns, the element at index 3 is row 1, column 1.
        element.FZeile = static_cast<int>(i / AnzahlHorizontal);
        element.FSpalte = static_cast<int>(i % AnzahlHorizontal);
        FElementArray.push_back(&element);
    }
}

const std::vector<TElement*>& TFassadenSatz::PlatzierteElemente() {
    if (!ElementArrayAktuell()) {
        ElementArrayAufbauen();
    }
    return FElementArray;
}

TElement* TFassadenSatz::GetElement(int zeile, int spalte) {
    if (!ElementArrayAktuell()) {
        ElementArrayAufbauen();
    }
    if (zeile < 1 || zeile > AnzahlVertikal || spalte < 1 || spalte > AnzahlHorizontal) {
        return nullptr;
    }
    // Example: row 2, column 3 of a 4-column grid is index 6.
    const long long index = static_cast<long long>(zeile - 1) * AnzahlHorizontal + (spalte - 1);
    if (index >= static_cast<long long>(FElementArray.size())) {
        return nullptr;
    }
    return FElementArray[static_cast<std::size_t>(index)];
}

TElement* TFassadenSatz::GetElementZu(double posX, double posY) {
    // Centimetres to metres; the point must lie within the totals, edges included.
    const double x = posX / 100.0;
    const double y = posY / 100.0;
    if (x < 0 || x > Gesamtbreite || y < 0 || y > Gesamthoehe) {
        return nullptr;
    }
    // Any element missing from the grid means the point cannot be placed.
    for (int zeile = 1; zeile <= AnzahlVertikal; ++zeile) {
        double links = 0.0;
        for (int spalte = 1; spalte <= AnzahlHorizontal; ++spalte) {
            TElement* element = GetElement(zeile, spalte);
            if (element == nullptr) {
                return nullptr;
            }
            // Coordinates are written into each element of the grid as a side effect, left to
            // right along every row from that row's own widths.
            element->FKoord.Links = links;
            element->FKoord.Rechts = links + element->Breite();
            links = element->FKoord.Rechts;
        }
    }
    for (int spalte = 1; spalte <= AnzahlHorizontal; ++spalte) {
        double oben = 0.0;
        for (int zeile = 1; zeile <= AnzahlVertikal; ++zeile) {
            // No null check here: the loop above returned if any cell lacked an element.
            TElement* element = GetElement(zeile, spalte);
            element->FKoord.Oben = oben;
            element->FKoord.Unten = oben + element->Hoehe();
            oben = element->FKoord.Unten;
        }
    }
    // The first element containing the point wins; edges are inclusive, so a point on a shared
    // edge goes to the element earlier in the collection.
    for (TElement& element : Elemente) {
        const TRealQuadrupel& k = element.FKoord;
        if (k.Links <= x && x <= k.Rechts && k.Oben <= y && y <= k.Unten) {
            return &element;
        }
    }
    return nullptr;
}

} // namespace vitrano
