/*
 * Compares two windows over one heating period. UWertFenster and FlaecheFenster pick manual values
 * or the windows' results, and Rechne derives the differences in heat loss, heat demand, oil, cost
 * and CO2 in that order. Each step builds on the previous result. FensterUndVergleichRechnen
 * recalculates both windows before comparing.
 */
#include "core/WESDatensatz.h"

#include "core/CoreErrors.h"
#include "core/FiniteCheck.h"

#include <cmath>

namespace vitrano {

namespace {
// Multiplied by the litres of oil to give the CO2 difference.
constexpr double Co2PerLitreOil = 2.7; // kg of CO2 per litre of light heating oil
} // namespace

double TWESDatensatz::UWertFenster(int fenster) const {
    if (fenster == 1) {
        // Any number other than 1 selects window 2.
        return UWertManuell1 ? UWert1 : Fenster1.ErgebnisUwertGesamt;
    }
    return UWertManuell2 ? UWert2 : Fenster2.ErgebnisUwertGesamt;
}

double TWESDatensatz::FlaecheFenster(int fenster) const {
    if (fenster == 1) {
        return FlaecheManuell1 ? FLaeche1 : AnzahlFenster1 * Fenster1.ErgebnisFlaecheGesamt;
    }
    return FlaecheManuell2 ? FLaeche2 : AnzahlFenster2 * Fenster2.ErgebnisFlaecheGesamt;
}

bool TWESDatensatz::Rechne() {
    try {
        const double u1 = UWertFenster(1);
        const double u2 = UWertFenster(2);
        const double a1 = FlaecheFenster(1);
        const double a2 = FlaecheFenster(2);
        // The absolute value makes the result independent of which window is better. Example: 1.3
        // × 2 against 0.9 × 2 gives 0.8 W/K, then 250 days × 0.8 × 24 h × 20 K / 1000 = 96 kWh. At
        // 75% and 10.5 kWh per litre that is 12.19 litres, 7.92 at 0.65 per litre and 32.9 kg of
        // CO2.
        FDiffernzWaermeverluste = Finite(std::fabs(u1 * a1 - u2 * a2));
        FDifferenzWaermebedarf =
            Finite(DauerHeizperiode * FDiffernzWaermeverluste * 24 *
                   std::fabs(MittlereRaumlufttemperatur - MittlereAussentemperatur) / 1000);
        FDifferenzHeizoelBedarf =
            Finite(FDifferenzWaermebedarf / (Wirkungsgrad / 100 * HeizwertLeichtesHeizoel));
        FDiffernzHeizoelKosten = Finite(FDifferenzHeizoelBedarf * KostenProLiterHeizoel);
        FDifferenzCO2 = Finite(FDifferenzHeizoelBedarf * Co2PerLitreOil);
    } catch (const ECalcError&) {
        return false; // the results computed so far stay
    }
    return true;
}

bool TWESDatensatz::FensterUndVergleichRechnen() {
    // The results are held in variables first, so all three calculations run even when an earlier
    // one fails.
    const bool fenster1 = Fenster1.Rechne();
    const bool fenster2 = Fenster2.Rechne();
    const bool vergleich = Rechne();
    return fenster1 && fenster2 && vergleich;
}

} // namespace vitrano
