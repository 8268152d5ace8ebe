/*
 * Decides from the record alone which editor commands appear in the menus and on the tool bar, and
 * whether undo and redo are enabled. The inputs are the facade or window view, the method code in
 * Fenstertyp, the energy rating, the marking mode and the two history flags. Every state starts
 * with menu, tool and enabled all true, and only the entries set here differ from that.
 */
#include "ui/editor/EditorCommands.h"

#include "core/FassadenSatz.h"

namespace vitrano {

bool IsFacadeView(const TFassadenSatz& satz) {
    // A facade record of a single field (1 by 1) is shown in the window view.
    return satz.Fassade && !(satz.AnzahlHorizontal == 1 && satz.AnzahlVertikal == 1);
}

TEditorView EditorViewFor(const TFassadenSatz& satz, TMarkierModus modus, bool kannRueckgaengig,
                          bool kannWiederholen) {
    using C = TEditorCommand;
    TEditorView view;
    const bool fassade = IsFacadeView(satz);
    const bool einFeld = satz.AnzahlHorizontal == 1 && satz.AnzahlVertikal == 1;
    const bool energieBewertung = satz.IsEnergyRating();
    // Methods 200 and 300 give the profile joints as whole psi values: no spacer, details or
    // condensation there.
    const bool psiMethode = fassade && satz.Fenstertyp >= 200;
    // Only method 100 offers adding and removing insert elements.
    const bool methode100 = fassade && satz.Fenstertyp == 100;
    view.Fassadenansicht = fassade;
    // Example: a non-facade window of one field gives false, so the mode selector is hidden, and
    // with it the row-height and column-width commands below.
    view.MarkierModusSichtbar = fassade || !(einFeld || energieBewertung);

    const auto zeige = [&view](C command, bool sichtbar) {
        view[command].Menu = sichtbar;
        view[command].Tool = sichtbar;
    };
    for (C command : {C::Vereinigen, C::Verschieben, C::ElementBearbeiten, C::Verschraubung,
                      C::Farben, C::AllePfosten, C::AlleRiegel}) {
        zeige(command, fassade);
    }
    zeige(C::EinsatzelementHinzufuegen, methode100);
    zeige(C::EinsatzelementEntfernen, methode100);
    zeige(C::SprossenEinfuegen, !fassade && !energieBewertung);
    zeige(C::SprossenEntfernen, !fassade && !energieBewertung);
    zeige(C::Uebersicht, fassade && !psiMethode);
    zeige(C::WerteZeigen, fassade && !psiMethode);
    zeige(C::Tauwasser, !psiMethode);
    zeige(C::AlleFuellungen, true);
    zeige(C::AlleAbstandhalter, !fassade);
    zeige(C::AlleRahmen, !fassade);
    zeige(C::AirLeakage, energieBewertung);
    zeige(C::MasseUebernehmen, !fassade && !energieBewertung);
    if (fassade) {
        zeige(C::MarkierteFuellungen, true);
        zeige(C::MarkierteAbstandhalter, !psiMethode);
        zeige(C::MarkierteRahmen, false);
    } else {
        // In the window view the three tool buttons act on the whole window; the menus offer
        // the "all" entries for it.
        for (C command : {C::MarkierteFuellungen, C::MarkierteAbstandhalter, C::MarkierteRahmen}) {
            view[command].Menu = false;
            view[command].Tool = true;
        }
    }
    const bool markierModus = view.MarkierModusSichtbar;
    // Row height needs the visible selector and mode Zeile; column width needs the selector and
    // mode Spalte. In mode Einzel both are hidden.
    zeige(C::ZeilenhoeheAendern, markierModus && modus == TMarkierModus::Zeile);
    zeige(C::SpaltenbreiteAendern, markierModus && modus == TMarkierModus::Spalte);
    // Only undo and redo change Enabled; every other command keeps the default of true.
    view[C::Rueckgaengig].Enabled = kannRueckgaengig;
    view[C::Wiederholen].Enabled = kannWiederholen;
    return view;
}

} // namespace vitrano
