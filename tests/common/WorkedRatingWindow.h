#pragma once

// The worked example of the energy rating: a single-sash window of 1.23 m x 1.48 m, frame sides
// 0.115 m, head and sill 0.14 m, so the glass is 1.00 m x 1.20 m; gaskets of 10 mm at head and
// sill cover 0.02 m², leaving 1.18 m². Uf 1.3, Ug 1.1 and an edge psi of 0.096 give Uw 1.4002;
// the g-value is 63 %. With an air leakage of 0.1 the index is -15, "C".

#include "core/FassadenSatz.h"

namespace vitrano::test {

inline TFassadenSatz WorkedRatingWindow() {
    TFassadenSatz satz;
    satz.WindowEnergyType = QStringLiteral("wer");
    satz.SetFenstertyp(1);
    TElement& element = satz.Elemente.GetItem(0);
    TRahmen& rahmen = element.Rahmen;
    rahmen.Rahmenbreite.Oben = 0.14;
    rahmen.Rahmenbreite.Unten = 0.14;
    rahmen.Rahmenbreite.Links = 0.115;
    rahmen.Rahmenbreite.Rechts = 0.115;
    for (TSeite seite : AlleSeiten) {
        rahmen.UWerte[seite] = 1.3;
        rahmen.PSIInnen[seite] = 0.096;
    }
    rahmen.DichtungsUberstand.Oben = 10.0;
    rahmen.DichtungsUberstand.Unten = 10.0;
    element.Fuellung.UWert = 1.1;
    element.Fuellung.GWert = 63.0;
    satz.SetzeFensterlaengen(1.23, 1.48, 0.0, 1);
    satz.Rechne();
    return satz;
}

} // namespace vitrano::test
