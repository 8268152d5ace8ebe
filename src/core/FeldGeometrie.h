#pragma once

// Geometry changes of finished grids: merging marked fields into larger openings and moving the
// border between two neighbouring fields.

#include <optional>

namespace vitrano {

class TElement;
class TFassadenSatz;

// Outer and inner frame lengths and the frame areas of one element after its width or height
// changed; the record's calculation refines them afterwards.
void calcRahmen(TElement& element);

// Removes the profile between every two marked neighbours in both frames of each (a shared
// profile is held as two halves, one per field) and lengthens the glass edges running up to it.
// Neighbours are looked for within the given grid of columns and rows. Answers the number of
// profile halves removed; the record is not recalculated.
int ElementeVereinigen(TFassadenSatz& satz, int spalten, int zeilen);

// How two marked fields lie to each other, for moving the border between them.
enum class TPaarAnordnung {
    Nebeneinander,     // same row, the second directly right of the first
    Uebereinander,     // same column, the second directly below the first
    ZuWeitAuseinander, // the first lies more than a row below or a column right of the second
    NichtBenachbart,   // any other pair
};

// The first and second field in collection order (row by row, left to right).
TPaarAnordnung PaarAnordnung(const TElement& erstes, const TElement& zweites);

} // namespace vitrano
