#pragma once

// Where the frame positions of the nine standard windows lie: which element sides each row of
// the frame dialog fills, and which of them are shared by two elements (half the width each).

#include "core/FenstertypBild.h"
#include "core/Quadrupel.h"

#include <QString>
#include <vector>

namespace vitrano {

inline constexpr int MaxRahmenPositionen = 7;

struct TRahmenSeite {
    int Zeile;  // 1-based, row 1 on top
    int Spalte; // 1-based
    TSeite Seite;
    bool Halb; // shared with the neighbouring element: half the width
};

using TRahmenPosition = std::vector<TRahmenSeite>;

struct TFensterRaster {
    int Zeilen;
    int Spalten;
};

bool IstFenstertyp(int fenstertyp);
TFensterRaster FensterRaster(int fenstertyp);
// The frame positions of a window type, position 1 first; empty for an unknown type.
const std::vector<TRahmenPosition>& RahmenPositionen(int fenstertyp);
// Sides that carry no frame: the common side of the two top-light elements of type 5, which
// form one pane.
const std::vector<TRahmenSeite>& RahmenloseSeiten(int fenstertyp);
// Whether the side lies on the outer edge of the window.
bool IstAussenseite(int fenstertyp, int zeile, int spalte, TSeite seite);

} // namespace vitrano
