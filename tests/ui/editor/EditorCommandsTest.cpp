/*
 * Checks the command table that EditorViewFor builds for the editor: for a record, a marking mode
 * and whether undo and redo histories exist, the view tells, per command, whether it shows in the
 * menu, on the tool bar, and whether it is enabled. Satz builds minimal records, and TZeile rows
 * encode the expected visibility with one character per record. Separate tests cover when the
 * facade view applies, how the marking mode controls the resizing entries, and how the histories
 * enable undo and redo.
 */
#include "ui/editor/EditorCommands.h"

#include "core/FassadenSatz.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vitrano {
namespace {

using C = TEditorCommand;

// Sets only the facade flag, the window type, the columns and the rows; a true wer gives
// WindowEnergyType a non-empty string, which the tests treat as the energy-rating window.
TFassadenSatz Satz(bool fassade, int typ, int spalten, int zeilen, bool wer = false) {
    TFassadenSatz satz;
    satz.Fassade = fassade;
    satz.Fenstertyp = typ;
    satz.AnzahlHorizontal = spalten;
    satz.AnzahlVertikal = zeilen;
    if (wer) {
        satz.WindowEnergyType = QStringLiteral("wer");
    }
    return satz;
}

// Visible in the menus / on the tool bar, for: window, 1x1 facade, facades of methods 100, 200
// and 300, energy-rating window.
struct TZeile {
    C Command;
    const char* Menu; // one letter per record: 1 shown, 0 hidden
    // Same layout as Menu, for the tool bar.
    const char* Tool;
};

TEST(EditorCommandsTest, AvailabilityFollowsTheViewAndTheFacadeMethod) {
    // The order of these six records fixes the meaning of each character position in the table
    // strings, so both must change together.
    const std::vector<TFassadenSatz> saetze{
        Satz(false, 1, 1, 1),  Satz(true, 100, 1, 1), Satz(true, 100, 3, 2),
        Satz(true, 200, 3, 2), Satz(true, 300, 3, 2), Satz(false, 8, 1, 1, true),
    };
    // For example, MarkierteRahmen "000000" and "110001": never in the menu, but on the tool bar
    // for the window, the 1x1 facade and the energy-rating window.
    const std::vector<TZeile> tabelle{
        {C::Vereinigen, "001110", "001110"},
        {C::Verschieben, "001110", "001110"},
        {C::ElementBearbeiten, "001110", "001110"},
        {C::EinsatzelementHinzufuegen, "001000", "001000"},
        {C::EinsatzelementEntfernen, "001000", "001000"},
        {C::SprossenEinfuegen, "110000", "110000"},
        {C::SprossenEntfernen, "110000", "110000"},
        {C::Verschraubung, "001110", "001110"},
        {C::Uebersicht, "001000", "001000"},
        {C::WerteZeigen, "001000", "001000"},
        {C::Tauwasser, "111001", "111001"},
        {C::Farben, "001110", "001110"},
        {C::MarkierteFuellungen, "001110", "111111"},
        {C::MarkierteAbstandhalter, "001000", "111001"},
        {C::MarkierteRahmen, "000000", "110001"},
        {C::AlleFuellungen, "111111", "111111"},
        {C::AlleAbstandhalter, "110001", "110001"},
        {C::AllePfosten, "001110", "001110"},
        {C::AlleRiegel, "001110", "001110"},
        {C::AlleRahmen, "110001", "110001"},
        {C::AirLeakage, "000001", "000001"},
        {C::MasseUebernehmen, "110000", "110000"},
        {C::Oeffnen, "111111", "111111"},
    };
    for (std::size_t s = 0; s < saetze.size(); ++s) {
        // Every record uses single marking and no history, so only the record itself changes the
        // outcome.
        const TEditorView view = EditorViewFor(saetze[s], TMarkierModus::Einzel, false, false);
        for (const TZeile& zeile : tabelle) {
            // The command appears as its integer value, since the enum has no printable name here.
            SCOPED_TRACE("record " + std::to_string(s) + ", command " +
                         std::to_string(static_cast<int>(zeile.Command)));
            // zeile.Menu[s] reads the character for record s; '1' expects shown and any other
            // character expects hidden.
            EXPECT_EQ(view[zeile.Command].Menu, zeile.Menu[s] == '1');
            EXPECT_EQ(view[zeile.Command].Tool, zeile.Tool[s] == '1');
        }
    }
}

TEST(EditorCommandsTest, OnlyFacadesOfSeveralFieldsShowTheFacadeView) {
    EXPECT_FALSE(IsFacadeView(Satz(false, 1, 1, 1)));
    EXPECT_FALSE(IsFacadeView(Satz(false, 3, 2, 1)));
    EXPECT_FALSE(IsFacadeView(Satz(true, 100, 1, 1)));
    EXPECT_TRUE(IsFacadeView(Satz(true, 100, 2, 1)));
    EXPECT_TRUE(IsFacadeView(Satz(true, 300, 1, 2)));
}

TEST(EditorCommandsTest, MarkingModeDecidesTheResizingEntries) {
    const TFassadenSatz fassade = Satz(true, 100, 3, 2);
    struct {
        TMarkierModus Modus;
        bool Zeile;
        bool Spalte;
    } const faelle[]{{TMarkierModus::Einzel, false, false},
                     {TMarkierModus::Zeile, true, false},
                     {TMarkierModus::Spalte, false, true}};
    // Row mode shows only row-height resizing and column mode only column-width resizing; single
    // mode shows neither.
    for (const auto& fall : faelle) {
        const TEditorView view = EditorViewFor(fassade, fall.Modus, false, false);
        EXPECT_EQ(view[C::ZeilenhoeheAendern].Menu, fall.Zeile);
        EXPECT_EQ(view[C::SpaltenbreiteAendern].Menu, fall.Spalte);
    }
    // A window of one field has no marking mode, so no resizing either.
    const TEditorView fenster =
        EditorViewFor(Satz(false, 1, 1, 1), TMarkierModus::Zeile, false, false);
    // A 1x1 window hides the marking mode even though row mode was requested.
    EXPECT_FALSE(fenster.MarkierModusSichtbar);
    EXPECT_FALSE(fenster[C::ZeilenhoeheAendern].Menu);
    EXPECT_TRUE(EditorViewFor(Satz(false, 3, 2, 1), TMarkierModus::Zeile, false, false)
                    .MarkierModusSichtbar);
    // A window of several fields shows the marking mode unless WindowEnergyType is set.
    EXPECT_FALSE(EditorViewFor(Satz(false, 3, 2, 1, true), TMarkierModus::Zeile, false, false)
                     .MarkierModusSichtbar);
}

TEST(EditorCommandsTest, UndoAndRedoAreEnabledByTheirHistories) {
    const TFassadenSatz satz = Satz(false, 1, 1, 1);
    // All four combinations of the two histories, so each flag is checked independently of the
    // other.
    for (const bool undo : {false, true}) {
        for (const bool redo : {false, true}) {
            const TEditorView view = EditorViewFor(satz, TMarkierModus::Einzel, undo, redo);
            EXPECT_EQ(view[C::Rueckgaengig].Enabled, undo);
            EXPECT_EQ(view[C::Wiederholen].Enabled, redo);
        }
    }
}

} // namespace
} // namespace vitrano
