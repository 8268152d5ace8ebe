/*
 * Describes each window type's grid of fields and how their frame sides group into frame
 * positions. Each TRahmenPosition lists the field sides that make up one position, for example
 * both outer verticals of a two-sash window. Sides marked half belong to a frame piece shared by
 * two neighbouring fields. Every lookup is guarded by IstFenstertyp and returns an empty result
 * for an unknown type.
 */
#include "ui/window/FensterRahmenPositionen.h"

#include <array>

namespace vitrano {

namespace {

using S = TSeite;

// The last value is false for a side owned by one field; Halb sets it true for a side shared with
// the neighbouring field.
TRahmenSeite Voll(int zeile, int spalte, TSeite seite) {
    return {zeile, spalte, seite, false};
}

TRahmenSeite Halb(int zeile, int spalte, TSeite seite) {
    return {zeile, spalte, seite, true};
}

std::vector<TRahmenPosition> EinFeld() {
    return {{Voll(1, 1, S::Links), Voll(1, 1, S::Rechts)},
            {Voll(1, 1, S::Oben)},
            {Voll(1, 1, S::Unten)}};
}

std::vector<TRahmenPosition> ZweiFluegel() {
    // The two outer verticals form one position, and the shared middle post pairs (1,1)'s right
    // side with (1,2)'s left, both as halves.
    return {{Voll(1, 1, S::Links), Voll(1, 2, S::Rechts)},
            {Voll(1, 1, S::Oben), Voll(1, 2, S::Oben)},
            {Voll(1, 1, S::Unten), Voll(1, 2, S::Unten)},
            {Halb(1, 1, S::Rechts), Halb(1, 2, S::Links)}};
}

std::vector<TRahmenPosition> DreiFluegel() {
    return {{Voll(1, 1, S::Links)},
            {Voll(1, 3, S::Rechts)},
            {Voll(1, 1, S::Oben), Voll(1, 2, S::Oben), Voll(1, 3, S::Oben)},
            {Voll(1, 1, S::Unten), Voll(1, 2, S::Unten), Voll(1, 3, S::Unten)},
            {Halb(1, 1, S::Rechts), Halb(1, 2, S::Links)},
            {Halb(1, 2, S::Rechts), Halb(1, 3, S::Links)}};
}

std::vector<TRahmenPosition> MitOberlicht() {
    return {{Voll(1, 1, S::Links), Voll(1, 1, S::Rechts)},
            {Voll(1, 1, S::Oben)},
            {Voll(2, 1, S::Links), Voll(2, 1, S::Rechts)},
            {Halb(1, 1, S::Unten), Halb(2, 1, S::Oben)},
            {Voll(2, 1, S::Unten)}};
}

std::vector<TRahmenPosition> ZweiFluegelMitOberlicht() {
    return {{Voll(1, 1, S::Links), Voll(1, 2, S::Rechts)},
            {Voll(1, 1, S::Oben), Voll(1, 2, S::Oben)},
            {Voll(2, 1, S::Links), Voll(2, 2, S::Rechts)},
            {Halb(1, 1, S::Unten), Halb(1, 2, S::Unten), Halb(2, 1, S::Oben), Halb(2, 2, S::Oben)},
            {Voll(2, 1, S::Unten), Voll(2, 2, S::Unten)},
            {Halb(2, 1, S::Rechts), Halb(2, 2, S::Links)}};
}

std::vector<TRahmenPosition> ZweiTeile() {
    return {{Voll(1, 1, S::Links)},
            {Voll(1, 1, S::Oben)},
            {Voll(1, 1, S::Unten)},
            {Voll(1, 2, S::Rechts)},
            {Voll(1, 2, S::Oben)},
            {Voll(1, 2, S::Unten)},
            {Halb(1, 1, S::Rechts), Halb(1, 2, S::Links)}};
}

} // namespace

bool IstFenstertyp(int fenstertyp) {
    return fenstertyp >= ErsterFenstertyp && fenstertyp <= LetzterFenstertyp;
}

TFensterRaster FensterRaster(int fenstertyp) {
    // Entries are indexed by type minus one. For example, type 3 gives {1, 3}, matching the fields
    // (1,1) to (1,3) that DreiFluegel uses.
    static constexpr std::array<TFensterRaster, 9> raster = {
        {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {1, 1}, {2, 1}, {1, 2}, {1, 2}}};
    return IstFenstertyp(fenstertyp) ? raster[static_cast<std::size_t>(fenstertyp - 1)]
                                     : TFensterRaster{0, 0};
}

const std::vector<TRahmenPosition>& RahmenPositionen(int fenstertyp) {
    // Types 6, 7, 8 and 9 reuse the layouts of types 1, 4 and 8. The function-local statics are
    // built on first use, so the returned references stay valid for the whole run.
    static const std::array<std::vector<TRahmenPosition>, 9> positionen = {
        EinFeld(), ZweiFluegel(),  DreiFluegel(), MitOberlicht(), ZweiFluegelMitOberlicht(),
        EinFeld(), MitOberlicht(), ZweiTeile(),   ZweiTeile()};
    static const std::vector<TRahmenPosition> keine;
    return IstFenstertyp(fenstertyp) ? positionen[static_cast<std::size_t>(fenstertyp - 1)] : keine;
}

const std::vector<TRahmenSeite>& RahmenloseSeiten(int fenstertyp) {
    // Only type 5 has these sides: the two facing sides of row 1, which no position in
    // ZweiFluegelMitOberlicht covers.
    static const std::vector<TRahmenSeite> oberlicht = {Voll(1, 1, S::Rechts),
                                                        Voll(1, 2, S::Links)};
    static const std::vector<TRahmenSeite> keine;
    return fenstertyp == 5 ? oberlicht : keine;
}

// Top and left depend only on the index being 1; bottom and right compare against the grid size.
// For example, type 4 has two rows, so (2,1)'s bottom is outside and (1,1)'s is not.
bool IstAussenseite(int fenstertyp, int zeile, int spalte, TSeite seite) {
    const TFensterRaster raster = FensterRaster(fenstertyp);
    switch (seite) {
    case TSeite::Oben:
        return zeile == 1;
    case TSeite::Unten:
        // For an unknown type the grid is {0, 0}, so no 1-based row or column counts as bottom or
        // right.
        return zeile == raster.Zeilen;
    case TSeite::Links:
        return spalte == 1;
    case TSeite::Rechts:
        break;
    }
    return spalte == raster.Spalten;
}

} // namespace vitrano
