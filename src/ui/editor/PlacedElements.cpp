/*
 * Lists the elements that occupy their own grid place, sorted by row, then by column.
 */
#include "ui/editor/PlacedElements.h"

#include "core/FassadenSatz.h"

#include <algorithm>

namespace vitrano {

std::vector<TElement*> PlatzierteElemente(TFassadenSatz& satz) {
    std::vector<TElement*> elemente;
    for (TElement& element : satz.Elemente) {
        // An element is kept only if the lookup one above its FZeile and FSpalte returns that very
        // element.
        if (satz.GetElement(element.FZeile + 1, element.FSpalte + 1) == &element) {
            elemente.push_back(&element);
        }
    }
    std::stable_sort(elemente.begin(), elemente.end(), [](const TElement* a, const TElement* b) {
        return a->FZeile != b->FZeile ? a->FZeile < b->FZeile : a->FSpalte < b->FSpalte;
    });
    return elemente;
}

} // namespace vitrano
