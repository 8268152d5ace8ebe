/*
 * Derives an element's frame lengths and areas from its size and frame widths, and joins
 * neighbouring fields of a record. For every checked element whose neighbour in the grid is also
 * checked, the frame on the shared side is removed and the glass edges crossing that side grow by
 * the removed width. PaarAnordnung classifies two elements by the 0-based row and column the
 * record's grid index gives them, so that index must have been built, as GetElement does.
 */
#include "core/FeldGeometrie.h"

#include "core/FassadenSatz.h"

namespace vitrano {

void calcRahmen(TElement& element) {
    TRahmen& r = element.Rahmen;
    const double w = element.Breite();
    const double h = element.Hoehe();
    r.LaengeAussen.Oben = w;
    r.LaengeAussen.Unten = w;
    r.LaengeAussen.Links = h;
    r.LaengeAussen.Rechts = h;
    // Example: 1.0 m wide with 0.05 m frames left and right gives 0.9 m inner length at the top
    // and bottom.
    r.LaengeInnen.Oben = w - r.Rahmenbreite.Links - r.Rahmenbreite.Rechts;
    r.LaengeInnen.Unten = r.LaengeInnen.Oben;
    r.LaengeInnen.Links = h - r.Rahmenbreite.Oben - r.Rahmenbreite.Unten;
    r.LaengeInnen.Rechts = r.LaengeInnen.Links;
    // Top and bottom areas run over the full width and side areas over the full height, so each
    // corner is counted twice.
    r.FLaeche.Oben = w * r.Rahmenbreite.Oben;
    r.FLaeche.Unten = w * r.Rahmenbreite.Unten;
    r.FLaeche.Links = r.Rahmenbreite.Links * h;
    r.FLaeche.Rechts = r.Rahmenbreite.Rechts * h;
}

namespace {

bool Waagerecht(TSeite seite) {
    // A left or right side is crossed by the horizontal edges, top and bottom.
    return seite == TSeite::Links || seite == TSeite::Rechts;
}

// The profile half on one side goes, in the element's frame and in its special frame.
void SeiteEntfernen(TElement& element, TSeite seite) {
    for (TRahmen* rahmen : {&element.Rahmen, &element.Sonderrahmen}) {
        // U-value and inner psi go together with the width, in both frames.
        rahmen->Rahmenbreite[seite] = 0.0;
        rahmen->UWerte[seite] = 0.0;
        rahmen->PSIInnen[seite] = 0.0;
    }
}

// The glass edges across the removed side run on by its width; the special frame takes the
// lengths of the element's own frame.
void GlaskantenVerlaengern(TElement& element, TSeite seite, double breite) {
    TRealQuadrupel& innen = element.Rahmen.LaengeInnen;
    if (Waagerecht(seite)) {
        // Both horizontal edges take the bottom length plus the width. Example: bottom 0.9 m and
        // 0.05 m removed give 0.95 m for both; removing left and then right adds both widths.
        innen.Oben = innen.Unten + breite;
        innen.Unten = innen.Oben;
    } else {
        innen.Links = innen.Links + breite;
        innen.Rechts = innen.Links;
    }
    TRealQuadrupel& sonder = element.Sonderrahmen.LaengeInnen;
    if (Waagerecht(seite)) {
        sonder.Oben = innen.Oben;
        sonder.Unten = innen.Unten;
    } else {
        sonder.Links = innen.Links;
        sonder.Rechts = innen.Rechts;
    }
}

struct TNachbar {
    TSeite Seite;
    int DeltaZeile;
    int DeltaSpalte;
};

// Offsets in rows and columns to the neighbour across each side.
constexpr TNachbar Nachbarn[] = {
    {TSeite::Links, 0, -1}, {TSeite::Rechts, 0, 1}, {TSeite::Oben, -1, 0}, {TSeite::Unten, 1, 0}};

} // namespace

int ElementeVereinigen(TFassadenSatz& satz, int spalten, int zeilen) {
    int entfernt = 0;
    for (int zeile = 1; zeile <= zeilen; ++zeile) {
        for (int spalte = 1; spalte <= spalten; ++spalte) {
            TElement* element = satz.GetElement(zeile, spalte);
            if (element == nullptr || !element->Checked) {
                continue;
            }
            // Each element handles its own sides, so an edge shared by two checked elements is
            // removed from both and counted twice. Example: two checked fields side by side return
            // 2.
            for (const TNachbar& n : Nachbarn) {
                const int z = zeile + n.DeltaZeile;
                const int s = spalte + n.DeltaSpalte;
                // Bounds come from the caller's counts; GetElement still answers none outside the
                // record's grid.
                if (z < 1 || z > zeilen || s < 1 || s > spalten) {
                    continue;
                }
                const TElement* nachbar = satz.GetElement(z, s);
                if (nachbar == nullptr || !nachbar->Checked) {
                    continue;
                }
                // Read before SeiteEntfernen zeroes it; on a second run the width is already 0, so
                // the lengths stay while the count still grows.
                const double breite = element->Rahmen.Rahmenbreite[n.Seite];
                SeiteEntfernen(*element, n.Seite);
                GlaskantenVerlaengern(*element, n.Seite, breite);
                ++entfernt;
            }
        }
    }
    return entfernt;
}

TPaarAnordnung PaarAnordnung(const TElement& erstes, const TElement& zweites) {
    // Direction matters: the second element must be right of or below the first.
    if (erstes.FZeile == zweites.FZeile && zweites.FSpalte == erstes.FSpalte + 1) {
        return TPaarAnordnung::Nebeneinander;
    }
    if (erstes.FSpalte == zweites.FSpalte && zweites.FZeile == erstes.FZeile + 1) {
        return TPaarAnordnung::Uebereinander;
    }
    // Example: first at row 3 and second at row 0 are too far apart; first at (0, 0) and second at
    // (0, 2) are not adjacent.
    if (erstes.FZeile > zweites.FZeile + 1 || erstes.FSpalte > zweites.FSpalte + 1) {
        return TPaarAnordnung::ZuWeitAuseinander;
    }
    return TPaarAnordnung::NichtBenachbart;
}

} // namespace vitrano
