#pragma once

// The worked example of the energy saving comparison: 1.5 m² at 1.3 against 1.5 m² at
// 2.8 W/m²K, both entered by hand. It saves 2.25 W/K, 270 kWh a heating period.

#include "core/WESDatensatz.h"

namespace vitrano::test {

inline TWESDatensatz WorkedComparison() {
    TWESDatensatz satz;
    satz.UWertManuell1 = satz.FlaecheManuell1 = true;
    satz.UWert1 = 1.3;
    satz.FLaeche1 = 1.5;
    satz.UWertManuell2 = satz.FlaecheManuell2 = true;
    satz.UWert2 = 2.8;
    satz.FLaeche2 = 1.5;
    return satz;
}

} // namespace vitrano::test
