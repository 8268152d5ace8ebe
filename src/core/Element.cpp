/*
 * Calculates one grid element: its areas, glazing-bar length, psi term and area-weighted U-value,
 * from its frame and infill. SetBreite and SetHoehe keep the frame's outer lengths in step with
 * the element size. SetParameter hands the calculation parameters to both frames and both infills.
 * RechneImGanzen runs the frame calculation first, because the element's areas depend on its
 * results, and then derives the element's own values. Each result passes through Finite, and
 * Rechne and GetGesamtPSI turn an ECalcError into false or 0.
 */
#include "core/Element.h"

#include "core/CoreErrors.h"
#include "core/FiniteCheck.h"

namespace vitrano {

namespace {
// Areas at or below this count as zero in every division.
constexpr double AreaThreshold = 1e-4;
// The Sprossentyp value whose bar length is counted twice.
constexpr int GlassDividingBars = 3;
} // namespace

// FBreite and FHoehe are copied directly rather than through SetBreite and SetHoehe, so the
// frame's outer lengths come only from Rahmen.Assign.
void TElement::Assign(const TElement& source) {
    Sonderbauteil = source.Sonderbauteil;
    SonderOeffnung = source.SonderOeffnung;
    Bildname = source.Bildname;
    Checked = source.Checked;
    Visible = source.Visible;
    Panele = source.Panele;
    Lage.Assign(source.Lage);
    FBreite = source.FBreite;
    FHoehe = source.FHoehe;
    FlaecheElement = source.FlaecheElement;
    Rahmen.Assign(source.Rahmen);
    Sonderrahmen.Assign(source.Sonderrahmen);
    Fuellung.Assign(source.Fuellung);
    SonderFuellung.Assign(source.SonderFuellung);
    FlaecheFuellung = source.FlaecheFuellung;
    FlaecheSonderFuellung = source.FlaecheSonderFuellung;
    Uwert = source.Uwert;
    ManuellZeichnen = source.ManuellZeichnen;
    ZeileZeichnen = source.ZeileZeichnen;
    SpalteZeichnen = source.SpalteZeichnen;
    ElementZeichnen = source.ElementZeichnen;
    FensterAlleRahmenGleich = source.FensterAlleRahmenGleich;
    GlasManuell = source.GlasManuell;
    Sprossenaufteilung = source.Sprossenaufteilung;
    Sprossentyp = source.Sprossentyp;
    SprossenPSI = source.SprossenPSI;
    SprossenLaenge = source.SprossenLaenge;
    FZeile = source.FZeile;
    FSpalte = source.FSpalte;
}

// Width sets the top and bottom outer lengths.
void TElement::SetBreite(double breite) {
    FBreite = breite;
    Rahmen.LaengeAussen.Oben = breite;
    Rahmen.LaengeAussen.Unten = breite;
}

// Height sets the left and right outer lengths.
void TElement::SetHoehe(double hoehe) {
    FHoehe = hoehe;
    Rahmen.LaengeAussen.Links = hoehe;
    Rahmen.LaengeAussen.Rechts = hoehe;
}

void TElement::SetParameter(const TBerechnungsParameter& parameter) {
    FParameter = parameter;
    Rahmen.SetParameter(parameter);
    Sonderrahmen.SetParameter(parameter);
    Fuellung.SetParameter(parameter);
    SonderFuellung.SetParameter(parameter);
}

// Bar length is built from the inner lengths. Division 4 with an inner width of 1.2 m and a height
// of 1.5 m gives 2 × 1.2 + 1.5 = 3.9 m, and type 3 doubles this to 7.8 m. A division outside 1 to
// 5 gives 0.
double TElement::SprossenLaengeBerechnen() const {
    const double w = Rahmen.LaengeInnen.Oben;
    const double h = Rahmen.LaengeInnen.Links;
    double laenge = 0.0;
    switch (Sprossenaufteilung) {
    case 1:
        laenge = w;
        break;
    case 2:
        laenge = 2 * w;
        break;
    case 3:
        laenge = w + h;
        break;
    case 4:
        laenge = 2 * w + h;
        break;
    case 5:
        laenge = 3 * w + h;
        break;
    default:
        break;
    }
    // Glass-dividing bars have a glass edge on both faces.
    if (Sprossentyp == GlassDividingBars) {
        laenge = 2 * laenge;
    }
    return Finite(laenge);
}

double TElement::GetGesamtPSI() const {
    return ZeroOnCalcError([this] { return GesamtPSIGeprueft(); });
}

// Uses the stored SprossenLaenge, so the bar share reflects the last calculation. With an edge psi
// of 0.04 on four 1.0 m inner edges and bars of 0.02 × 2.0, the term is 0.16 + 0.04 = 0.2 W/K.
double TElement::GesamtPSIGeprueft() const {
    const TRahmen& r = Rahmen;
    return Finite(r.PSIInnen.Oben * r.LaengeInnen.Oben + r.PSIInnen.Unten * r.LaengeInnen.Unten +
                  r.PSIInnen.Links * r.LaengeInnen.Links +
                  r.PSIInnen.Rechts * r.LaengeInnen.Rechts + SprossenPSI * SprossenLaenge);
}

double TElement::Glaskantenlaenge() const {
    return Rahmen.GetGlasrandlaenge();
}

bool TElement::Rechne() {
    try {
        return RechneImGanzen();
    } catch (const ECalcError&) {
        return false;
    }
}

bool TElement::RechneImGanzen() {
    double psiTerm = 0.0;
    try {
        Rahmen.Rechne();
        // The area comes from the frame's outer top and left lengths, not from FBreite and FHoehe.
        FlaecheElement = Finite(Rahmen.LaengeAussen.Oben * Rahmen.LaengeAussen.Links);
        FlaecheFuellung = Finite(FlaecheElement - Rahmen.FGesamtRahmenflaeche);
        SprossenLaenge = SprossenLaengeBerechnen();
        psiTerm = GesamtPSIGeprueft();
        // With no frame area worth weighing, the frame U-value is zeroed so that it adds nothing.
        if (Rahmen.FGesamtRahmenflaeche > AreaThreshold) {
            Rahmen.RechneUwert();
        } else {
            Rahmen.FUWert = 0.0;
        }
    } catch (const ECalcError&) {
        return false; // the previous U-value stays
    }
    if (FlaecheElement > AreaThreshold) {
        // Lies outside the try, so an overflow here reaches the caller. Example: (0.6 × 1.3 + 1.4
        // × 1.1 + 0.2) / 2.0 = 2.52 / 2.0 = 1.26.
        Uwert = Finite((Rahmen.FGesamtRahmenflaeche * Rahmen.FUWert +
                        FlaecheFuellung * Fuellung.UWert + psiTerm) /
                       FlaecheElement);
    } else {
        Uwert = 0.0;
    }
    return true;
}

} // namespace vitrano
