#pragma once

// The editor's commands and which of them a record offers. Pure: no widgets, so that the rules
// can be checked as a table.

#include <array>
#include <cstddef>

namespace vitrano {

class TFassadenSatz;

enum class TEditorCommand {
    Oeffnen,
    Speichern,
    SpeichernUnter,
    Drucken,
    Vereinigen,
    Verschieben,
    ElementBearbeiten,
    EinsatzelementHinzufuegen,
    EinsatzelementEntfernen,
    MarkierteFuellungen,
    MarkierteAbstandhalter,
    MarkierteRahmen,
    AlleFuellungen,
    AlleAbstandhalter,
    AllePfosten,
    AlleRiegel,
    AlleRahmen,
    Verschraubung,
    SprossenEinfuegen,
    SprossenEntfernen,
    AirLeakage,
    ZeilenhoeheAendern,
    SpaltenbreiteAendern,
    Farben,
    Rueckgaengig,
    Wiederholen,
    Objektdaten,
    Uebersicht,
    WerteZeigen,
    Tauwasser,
    MasseUebernehmen,
    Hilfe,
    Zurueck,
    Count
};

inline constexpr std::size_t EditorCommandCount = static_cast<std::size_t>(TEditorCommand::Count);

// Marking mode of the canvas: one element, a whole row or a whole column.
enum class TMarkierModus { Einzel = 0, Zeile = 1, Spalte = 2 };

// Whether an entry shows in the menus (main and context menu) and on the tool bar.
struct TCommandState {
    bool Menu = true;
    bool Tool = true;
    bool Enabled = true;

    bool operator==(const TCommandState&) const = default;
};

struct TEditorView {
    // A facade of more than one field; otherwise the window view.
    bool Fassadenansicht = false;
    // The marking mode can be chosen (a window of one field or an energy-rating window has
    // nothing to choose).
    bool MarkierModusSichtbar = true;
    std::array<TCommandState, EditorCommandCount> Commands{};

    const TCommandState& operator[](TEditorCommand command) const {
        return Commands[static_cast<std::size_t>(command)];
    }
    TCommandState& operator[](TEditorCommand command) {
        return Commands[static_cast<std::size_t>(command)];
    }
};

// Whether the record shows in the facade view.
bool IsFacadeView(const TFassadenSatz& satz);

// The views and command states for the record in the given marking mode, with the undo and redo
// histories as given.
TEditorView EditorViewFor(const TFassadenSatz& satz, TMarkierModus modus, bool kannRueckgaengig,
                          bool kannWiederholen);

} // namespace vitrano
