/*
 * Computes one frame in three steps that must run in order. InnenlaengenBerechnen derives the
 * glass-edge lengths, and Rechne takes frame and gasket areas from them. RechneUwert then weights
 * each side's Uf by the frame areas that Rechne stored.
 */
#include "core/Rahmen.h"

#include "core/FassadenMethoden.h"
#include "core/FiniteCheck.h"

namespace vitrano {

void TRahmen::Assign(const TRahmen& source) {
    Material.Assign(source.Material);
    Bezeichnung.Assign(source.Bezeichnung);
    Abstandshalter = source.Abstandshalter;
    Rahmenbreite.Assign(source.Rahmenbreite);
    UWerte.Assign(source.UWerte);
    PSIInnen.Assign(source.PSIInnen);
    PSIAussen.Assign(source.PSIAussen);
    LaengeInnen.Assign(source.LaengeInnen);
    LaengeAussen.Assign(source.LaengeAussen);
    FLaeche.Assign(source.FLaeche);
    DichtungsUberstand.Assign(source.DichtungsUberstand);
    FLaecheDichtung.Assign(source.FLaecheDichtung);
    FUWert = source.FUWert;
    FParameter = source.FParameter;
}

void TRahmen::InnenlaengenBerechnen() {
    // Only the top and left outer lengths are used. Example: 1.2 m outer width with 0.1 m side
    // frames leaves 1.0 m inside.
    const double breiteInnen = Finite(LaengeAussen.Oben - Rahmenbreite.Links - Rahmenbreite.Rechts);
    const double hoeheInnen = Finite(LaengeAussen.Links - Rahmenbreite.Oben - Rahmenbreite.Unten);
    LaengeInnen.Oben = breiteInnen;
    LaengeInnen.Unten = breiteInnen;
    LaengeInnen.Links = hoeheInnen;
    LaengeInnen.Rechts = hoeheInnen;
}

void TRahmen::Rechne() {
    FGesamtRahmenflaeche = 0.0;
    FGesamtDichtungsFlaeche = 0.0;

    // The side frames run over the full outer height and take the corners.
    FLaeche.Oben = Finite(Rahmenbreite.Oben * LaengeInnen.Oben);
    FLaeche.Unten = Finite(Rahmenbreite.Unten * LaengeInnen.Unten);
    FLaeche.Links = Finite(Rahmenbreite.Links * LaengeAussen.Links);
    FLaeche.Rechts = Finite(Rahmenbreite.Rechts * LaengeAussen.Rechts);
    FGesamtRahmenflaeche = Finite(FLaeche.Oben + FLaeche.Unten + FLaeche.Links + FLaeche.Rechts);

    // The protrusion is held in millimetres.
    for (TSeite seite : AlleSeiten) {
        // Example: a 1.0 m edge with a 5 mm protrusion covers 0.005 m².
        FLaecheDichtung[seite] = Finite(LaengeInnen[seite] * DichtungsUberstand[seite] / 1000.0);
    }
    // The side strips are shortened by the top and bottom protrusions so that
    // the corners count once.
    const double oben = DichtungsUberstand.Oben / 1000.0;
    const double unten = DichtungsUberstand.Unten / 1000.0;
    // The total subtracts the overlapping corners, unlike the per-side FLaecheDichtung values
    // stored above.
    FGesamtDichtungsFlaeche =
        Finite(FLaecheDichtung.Oben + FLaecheDichtung.Unten +
               (LaengeInnen.Links - oben - unten) * DichtungsUberstand.Links / 1000.0 +
               (LaengeInnen.Rechts - oben - unten) * DichtungsUberstand.Rechts / 1000.0);
}

void TRahmen::RechneUwert() {
    // The screw-fixing surcharge is added to every side only under Komponentenmethode.
    const double deltaU =
        FParameter.FFensterTyp == Komponentenmethode ? FParameter.FDeltaUVerschraubung : 0.0;
    const double summe =
        (UWerte.Oben + deltaU) * FLaeche.Oben + (UWerte.Unten + deltaU) * FLaeche.Unten +
        (UWerte.Links + deltaU) * FLaeche.Links + (UWerte.Rechts + deltaU) * FLaeche.Rechts;
    FUWert = Finite(summe / FGesamtRahmenflaeche);
}

double TRahmen::GetGlasrandlaenge() const {
    // Returns the sum of the last computed inner lengths, so InnenlaengenBerechnen must have run
    // first.
    return LaengeInnen.Oben + LaengeInnen.Links + LaengeInnen.Unten + LaengeInnen.Rechts;
}

} // namespace vitrano
