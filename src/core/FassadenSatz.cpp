/*
 * Copies a project record and calculates its totals. Rechne first sums the widths along row 1 and
 * the heights along column 1 into the total area. It then lets the element collection compute its
 * areas, edge lengths and U-values with the parameters the record has just put into FParameter.
 * Overflows in the checked sums surface as ECalcError and are caught here, so the methods answer
 * with false or an empty optional instead. Copying goes through Assign, which afterwards empties
 * the grid index because that index addressed the elements held before.
 */
#include "core/FassadenSatz.h"

#include "core/CoreErrors.h"
#include "core/FiniteCheck.h"

#include <cmath>
#include <optional>

namespace vitrano {

// Members start with their defaults and Assign then overwrites the saved state, so the picture
// scale, bounds and problem of a copy keep those defaults.
TFassadenSatz::TFassadenSatz(const TFassadenSatz& source) {
    Assign(source);
}

// Assignment keeps this record's own picture scale, bounds and problem, which Assign does not
// copy.
TFassadenSatz& TFassadenSatz::operator=(const TFassadenSatz& source) {
    Assign(source);
    return *this;
}

void TFassadenSatz::Assign(const TFassadenSatz& source) {
    if (&source == this) {
        return;
    }
    Fassade = source.Fassade;
    RahmenManuell = source.RahmenManuell;
    AnzahlRahmen = source.AnzahlRahmen;
    Gesamtbreite = source.Gesamtbreite;
    Gesamthoehe = source.Gesamthoehe;
    AnzahlHorizontal = source.AnzahlHorizontal;
    AnzahlVertikal = source.AnzahlVertikal;
    Objektdaten.Assign(source.Objektdaten);
    Elemente.Assign(source.Elemente);
    // The calculation parameters come from the source's element collection, not from the source's
    // own FParameter; Rechne overwrites the facade flag, window type and screw surcharge in them
    // anyway.
    FParameter = source.Elemente.Parameter();
    StandardMaterial = source.StandardMaterial;
    VerschraubungDeltaU = source.VerschraubungDeltaU;
    DruckRahmen = source.DruckRahmen;
    DruckGlas = source.DruckGlas;
    DruckAbstand = source.DruckAbstand;
    DruckPaneel = source.DruckPaneel;
    DruckBild = source.DruckBild;
    ErgebnisFlaecheGesamt = source.ErgebnisFlaecheGesamt;
    ErgebnisFlaecheRahmen = source.ErgebnisFlaecheRahmen;
    ErgebnisFlaecheGlase = source.ErgebnisFlaecheGlase;
    ErgebnisUwertGesamt = source.ErgebnisUwertGesamt;
    ErgebnisUGlas = source.ErgebnisUGlas;
    ErgebnisURahmen = source.ErgebnisURahmen;
    ErgebnisProzentRahmen = source.ErgebnisProzentRahmen;
    ErgebnisGlasrandlaenge = source.ErgebnisGlasrandlaenge;
    ErgebnisSprossenlaenge = source.ErgebnisSprossenlaenge;
    Fenstertyp = source.Fenstertyp;
    FensterPsiBasis = source.FensterPsiBasis;
    FensterPsiKorrektur = source.FensterPsiKorrektur;
    FensterGlasdickeAussen = source.FensterGlasdickeAussen;
    FensterGlasdickeInnen = source.FensterGlasdickeInnen;
    WindowEnergyType = source.WindowEnergyType;
    Airleakage = source.Airleakage;
    OpeningLightLength = source.OpeningLightLength;
    HotBox = source.HotBox;
    UValueHotBox = source.UValueHotBox;
    HotBoxProduct = source.HotBoxProduct;
    WindowSystem.Assign(source.WindowSystem);
    // A copy of the record keeps the manufacturer of its window system too
    // (choosing a system from the catalogue deliberately does not).
    WindowSystem.Hersteller = source.WindowSystem.Hersteller;
    // The old index addressed the elements this record held before Elemente.Assign, so it is
    // dropped; the next GetElement or PlatzierteElemente builds it again.
    ElementArrayLeeren();
}

bool TFassadenSatz::IsEnergyRating() const {
    // Exact, case-sensitive comparison: "WER" does not count.
    return WindowEnergyType == QStringLiteral("wer");
}

bool TFassadenSatz::Rechne() {
    // The element calculation reads these three from FParameter, so they are copied in before
    // every run; changing the fields alone has no effect until the next Rechne.
    FParameter.FFassade = Fassade;
    FParameter.FFensterTyp = Fenstertyp;
    FParameter.FDeltaUVerschraubung = VerschraubungDeltaU;
    // A failed total area ends the run before any element result is touched.
    if (!RechneGesamtflaeche()) {
        return false;
    }
    bool vollstaendig = true;
    try {
        Elemente.InnenlaengenBerechnen();
        // An element that fails on its own keeps its previous values and the calculation goes
        // on; only an overflowing U-value ends it.
        const TElementSummen summen = Elemente.Rechne(FParameter, vollstaendig);
        // The checked getters may raise on overflow and run in this order, so an overflowing glass
        // area leaves ErgebnisFlaecheRahmen new and all later results from the previous run.
        ErgebnisFlaecheRahmen = summen.RahmenFlaecheGeprueft();
        ErgebnisFlaecheGlase = summen.GlasFlaecheGeprueft();
        ErgebnisGlasrandlaenge = summen.GlasRandLaengeGeprueft();
        ErgebnisSprossenlaenge = summen.SprossenLaengeGeprueft();
        ErgebnisUwertGesamt = summen.UWertGesamt();
        ErgebnisUGlas = summen.UWertGlas();
        ErgebnisURahmen = summen.UWertRahmen();
        ErgebnisProzentRahmen = summen.AnteilRahmenGeprueft();
    } catch (const ECalcError&) {
        return false; // results written so far stay
    }
    // False when Elemente.Rechne reported an element that failed on its own; the results above
    // then still include that element's previous values.
    return vollstaendig;
}

bool TFassadenSatz::RechneGesamtflaeche() {
    if (!RechneGesamtBreite() || !RechneGesamtHoehe()) {
        return false;
    }
    // Example: 2.4 m by 1.5 m gives 3.6 m². The width and height written by the two methods above
    // stay even when this product overflows.
    const double flaeche = Gesamtbreite * Gesamthoehe;
    if (!std::isfinite(flaeche)) {
        return false;
    }
    ErgebnisFlaecheGesamt = flaeche;
    return true;
}

bool TFassadenSatz::RechneGesamtBreite() {
    double summe = 0.0;
    try {
        // Only row 1 is summed, so its widths stand for the whole grid. Example: columns of 1.2 m
        // and 0.8 m give 2.0 m.
        for (int spalte = 1; spalte <= AnzahlHorizontal; ++spalte) {
            const TElement* element = GetElement(1, spalte);
            if (element == nullptr) {
                // A column without an element makes the width 0 rather than a failure; the method
                // still answers true.
                summe = 0.0;
                break;
            }
            // An overflowing sum raises ECalcError, caught below, so Gesamtbreite keeps its
            // previous value.
            summe = Finite(summe + element->Breite());
        }
    } catch (const ECalcError&) {
        return false;
    }
    Gesamtbreite = summe;
    return true;
}

bool TFassadenSatz::RechneGesamtHoehe() {
    double summe = 0.0;
    try {
        // Column 1 sets the height, summed down its rows in the same way as the width.
        for (int zeile = 1; zeile <= AnzahlVertikal; ++zeile) {
            const TElement* element = GetElement(zeile, 1);
            if (element == nullptr) {
                summe = 0.0;
                break;
            }
            summe = Finite(summe + element->Hoehe());
        }
    } catch (const ECalcError&) {
        return false;
    }
    Gesamthoehe = summe;
    return true;
}

double TFassadenSatz::Dichtungsflaeche() const {
    return Elemente.GetDichtungsFlaeche();
}

double TFassadenSatz::GlasFlaecheOhneDichtung() const {
    // 0 stands for both an overflow and a real difference of zero; callers that must tell them
    // apart use the checked form.
    return GlasFlaecheOhneDichtungGeprueft().value_or(0.0);
}

std::optional<double> TFassadenSatz::GlasFlaecheOhneDichtungGeprueft() const {
    try {
        // An overflow in either checked area or in their difference gives no value.
        return Finite(Elemente.GlasFlaecheGeprueft() - Elemente.DichtungsFlaecheGeprueft());
    } catch (const ECalcError&) {
        return std::nullopt;
    }
}

} // namespace vitrano
