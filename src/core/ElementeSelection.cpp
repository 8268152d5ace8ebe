// Selection, row/column queries and resizing of checked elements.

#include "core/CoreErrors.h"
#include "core/Elemente.h"

namespace vitrano {

namespace {
template <class Predicate>
TElementListe Select(TElemente& elemente, Predicate predicate) {
    TElementListe liste;
    for (TElement& element : elemente) {
        if (predicate(element)) {
            liste.Add(&element);
        }
    }
    return liste;
}
} // namespace

template <class Change>
bool TElemente::CheckedElementsRecalculated(Change change) {
    bool allCalculated = true;
    try {
        for (TElement& element : *this) {
            if (!element.Checked) {
                continue;
            }
            change(element);
            allCalculated = element.RechneImGanzen() && allCalculated;
        }
    } catch (const ECalcError&) {
        // The elements changed before the error keep their new size.
        return false; // the elements after it keep their size
    }
    return allCalculated;
}

int TElemente::CountChecked() const {
    int count = 0;
    for (const TElement& element : *this) {
        count += element.Checked ? 1 : 0;
    }
    return count;
}

TElementListe TElemente::GetCheckedElements() {
    return Select(*this, [](const TElement& e) { return e.Checked; });
}

// Returns nullptr when nothing is checked.
TElement* TElemente::GetFirstChecked() {
    for (TElement& element : *this) {
        if (element.Checked) {
            return &element;
        }
    }
    return nullptr;
}

TElement* TElemente::GetLastChecked() {
    TElement* last = nullptr;
    for (TElement& element : *this) {
        if (element.Checked) {
            last = &element;
        }
    }
    return last;
}

TElementListe TElemente::ElementeZuZeile(int zeile) {
    // Relies on FZeile from the grid index. Elements without a position all report row 0.
    return Select(*this, [zeile](const TElement& e) { return e.FZeile == zeile; });
}

TElementListe TElemente::ElementeZuSpalte(int spalte) {
    return Select(*this, [spalte](const TElement& e) { return e.FSpalte == spalte; });
}

bool TElemente::BreiteAendern(double breite) {
    return CheckedElementsRecalculated([breite](TElement& element) {
        TRahmen& rahmen = element.Rahmen;
        element.SetBreite(breite);
        rahmen.LaengeAussen.Oben = breite;
        rahmen.LaengeAussen.Unten = breite;
        // Inner width is the new width minus the left and right frame widths: 1.20 - 0.08 - 0.08 =
        // 1.04 m.
        rahmen.LaengeInnen.Oben = breite - rahmen.Rahmenbreite.Links - rahmen.Rahmenbreite.Rechts;
        rahmen.LaengeInnen.Unten = rahmen.LaengeInnen.Oben;
    });
}

bool TElemente::HoeheAendern(double hoehe) {
    return CheckedElementsRecalculated([hoehe](TElement& element) {
        TRahmen& rahmen = element.Rahmen;
        element.SetHoehe(hoehe);
        rahmen.LaengeAussen.Links = hoehe;
        rahmen.LaengeAussen.Rechts = hoehe;
        // Inner height is the new height minus the top and bottom frame widths.
        rahmen.LaengeInnen.Links = hoehe - rahmen.Rahmenbreite.Oben - rahmen.Rahmenbreite.Unten;
        rahmen.LaengeInnen.Rechts = rahmen.LaengeInnen.Links;
    });
}

} // namespace vitrano
