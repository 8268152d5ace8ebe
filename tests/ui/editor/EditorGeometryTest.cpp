// Merging fields, moving the border between two fields and changing column widths and row
// heights in the editor, each with its refusals and its single undo step.

#include "EditorFixture.h"
#include "l10n/FRStringResource.h"
#include "reports/EditorResults.h"
#include "shell/DialogDriving.h"
#include "ui/common/NumericEdit.h"
#include "ui/editor/EditorCanvas.h"
#include "ui/editor/TFRSpaltenbr.h"
#include "ui/editor/TFRskalieren.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vitrano {
namespace {

using C = TEditorCommand;
using test::EditorTest;
using test::Fassade;
using test::TypeInItsWindow;

// The half profile that the fixture's Fassade gives every side, so two neighbouring fields share 2
// x 0.025 = 0.05 m of frame and a field's glass edge is its size minus 2 x Profil.
constexpr double Profil = 0.025; // half profile of every side in the fixture's facades

// What a geometry command may change, per element, for comparing a record with its state before.
struct TGeometrie {
    double Breite;
    double Hoehe;
    TRealQuadrupel Breiten, UWerte, Psi, Innen, SonderBreiten, SonderInnen;
    // The defaulted comparison checks every member exactly, with no tolerance, so undo must bring
    // back the very same doubles on every side of every element.
    bool operator==(const TGeometrie&) const = default;
};

// Takes one snapshot per element in the order of satz.Elemente, so two snapshots compare equal
// only if the count, the order and each value match.
std::vector<TGeometrie> Geometrie(TFassadenSatz& satz) {
    std::vector<TGeometrie> werte;
    for (const TElement& e : satz.Elemente) {
        werte.push_back({e.Breite(), e.Hoehe(), e.Rahmen.Rahmenbreite, e.Rahmen.UWerte,
                         e.Rahmen.PSIInnen, e.Rahmen.LaengeInnen, e.Sonderrahmen.Rahmenbreite,
                         e.Sonderrahmen.LaengeInnen});
    }
    return werte;
}

QString Meldung(const TScriptedDialogResponder& responder) {
    // Gives an empty QString when no message was shown, so a test that expects an identifier fails
    // instead of reading past the end.
    return responder.Messages().empty() ? QString() : responder.Messages().back().Identifier;
}

class EditorGeometryTest : public EditorTest {
protected:
    // A click on the field (1-based), with Shift to add it to the marks.
    void KlickAuf(int zeile, int spalte, bool zusaetzlich = true) {
        // Turns the 1-based field into the base fixture's 0-based cell; Shift adds the field to
        // the marks, while a plain click marks by the editor's marking mode, as the column and row
        // tests use it.
        EditorTest::KlickAuf(zeile - 1, spalte - 1,
                             zusaetzlich ? Qt::ShiftModifier : Qt::NoModifier);
    }

    void Markiere(const std::vector<std::pair<int, int>>& felder) {
        // Clears the marks first, so each call marks exactly the listed fields; an empty list
        // leaves nothing marked.
        Editor->uncheckAll();
        for (const auto& [zeile, spalte] : felder) {
            KlickAuf(zeile, spalte);
        }
    }

    static void Aktiv(QDialog& dialog) {
        dialog.activateWindow();
        // Keyboard input such as Return or TypeInItsWindow reaches the dialog only once it is the
        // active window; a failed ASSERT here returns from Aktiv alone, not from the caller.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // Runs "Verschieben" on the marked fields; the action works in the dialog and ends it.
    void Verschieben(const std::function<void(TFRskalieren&)>& aktion) {
        Responder.QueueModalAction([aktion](QDialog& dialog) {
            // The reference cast throws std::bad_cast if the editor opens a dialog of another
            // type.
            auto& skalieren = dynamic_cast<TFRskalieren&>(dialog);
            Aktiv(dialog);
            aktion(skalieren);
        });
        // The tests read the record as soon as trigger returns, so by then the queued action has
        // run and the command is finished.
        Editor->MenuAction(C::Verschieben)->trigger();
    }
};

// Merging -------------------------------------------------------------------------------------

TEST_F(EditorGeometryTest, MergingTwoFieldsSideBySideRemovesTheirProfileAndRecalculates) {
    // Two fields of 1 m x 1 m each.
    TFassadenSatz satz = Fassade(100, 2, 1, 2.0, 1.0);
    // Special frames get their own values, so the test can see that merging clears them as well as
    // the normal frame.
    for (TElement& e : satz.Elemente) {
        for (TSeite seite : AlleSeiten) {
            e.Sonderrahmen.Rahmenbreite[seite] = 0.03;
            e.Sonderrahmen.UWerte[seite] = 1.5;
            e.Sonderrahmen.PSIInnen[seite] = 0.11;
        }
    }
    Zeige(satz);
    const std::vector<TGeometrie> vorher = Geometrie(satz);
    // Each field 1 m x 1 m: frames 2 x 0.025 x 1 + 2 x 0.025 x 0.95, Uf 2.0, Ug 1.1, psi 0.06.
    ASSERT_NEAR(satz.ErgebnisUwertGesamt, 1.41575, 1e-9);
    // Ctrl+V is the merge shortcut here, and it reaches the editor only once the editor is the
    // active window.
    Markiere({{1, 1}, {1, 2}});
    Editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Editor.get()));
    QTest::keyClick(Editor.get(), Qt::Key_V, Qt::ControlModifier);

    TElement& links = *satz.GetElement(1, 1);
    TElement& rechts = *satz.GetElement(1, 2);
    // The left field loses its right side in both frames; width, Uf and psi all drop to zero.
    for (TRahmen* r : {&links.Rahmen, &links.Sonderrahmen}) {
        EXPECT_EQ(r->Rahmenbreite.Rechts, 0.0);
        EXPECT_EQ(r->UWerte.Rechts, 0.0);
        EXPECT_EQ(r->PSIInnen.Rechts, 0.0);
    }
    // The right field loses its left side; its outer sides are not touched.
    for (TRahmen* r : {&rechts.Rahmen, &rechts.Sonderrahmen}) {
        EXPECT_EQ(r->Rahmenbreite.Links, 0.0);
        EXPECT_EQ(r->PSIInnen.Links, 0.0);
    }
    // An outer side keeps its half profile.
    EXPECT_EQ(links.Rahmen.Rahmenbreite.Links, Profil);
    // The top and bottom glass edges run up to the former profile axis.
    EXPECT_NEAR(links.Rahmen.LaengeInnen.Oben, 1.0 - Profil, 1e-12);
    EXPECT_NEAR(links.Rahmen.LaengeInnen.Unten, 1.0 - Profil, 1e-12);
    EXPECT_NEAR(links.Sonderrahmen.LaengeInnen.Oben, 1.0 - Profil, 1e-12);
    // Now per field: frames 0.025 x 1 + 2 x 0.025 x 0.975, psi 0.06 x (2 x 0.975 + 0.95).
    EXPECT_NEAR(satz.ErgebnisFlaecheRahmen, 2 * 0.07375, 1e-9);
    EXPECT_NEAR(satz.ErgebnisUwertGesamt, 1.340375, 1e-9);
    // The label shows the unrounded result with the user's decimal separator.
    EXPECT_EQ(Editor->lblGesamtUwUngerundet->text(),
              UngerundetText(1.340375, UserDecimalSeparator()));
    // A merge clears the marks and leaves one undo step.
    EXPECT_EQ(satz.Elemente.CountChecked(), 0);
    EXPECT_EQ(Editor->UndoCount(), 1);

    // A single undo brings back the frames and the earlier result of 1.41575.
    Editor->MenuAction(C::Rueckgaengig)->trigger();
    EXPECT_TRUE(Geometrie(satz) == vorher);
    EXPECT_NEAR(satz.ErgebnisUwertGesamt, 1.41575, 1e-9);
}

// Which half profiles a merge removes: per marked field the sides facing another marked field,
// whatever the shape of the grid; fields that touch no other marked field keep every side.
TEST_F(EditorGeometryTest, MergingRemovesExactlyTheProfilesBetweenMarkedNeighbours) {
    // One grid shape with its marked fields; a field missing from Entfernt must keep all four
    // sides.
    struct TFall {
        const char* Name;
        int Spalten, Zeilen;
        std::vector<std::pair<int, int>> Markiert;
        // Field (row, column) and its removed sides.
        std::vector<std::pair<std::pair<int, int>, std::vector<TSeite>>> Entfernt;
    };
    using S = TSeite;
    // Worked: in the 2 x 2 block of a 3 x 3 grid, each marked field loses the two sides that face
    // the block's centre, while "not touching" has marked fields that share no side, so nothing
    // goes.
    const std::vector<TFall> faelle{
        {"2 x 2 block",
         3,
         3,
         {{1, 1}, {1, 2}, {2, 1}, {2, 2}},
         {{{1, 1}, {S::Rechts, S::Unten}},
          {{1, 2}, {S::Links, S::Unten}},
          {{2, 1}, {S::Rechts, S::Oben}},
          {{2, 2}, {S::Links, S::Oben}}}},
        {"top right of a wide grid",
         4,
         2,
         {{1, 3}, {1, 4}},
         {{{1, 3}, {S::Rechts}}, {{1, 4}, {S::Links}}}},
        {"one above the other",
         2,
         3,
         {{2, 2}, {3, 2}},
         {{{2, 2}, {S::Unten}}, {{3, 2}, {S::Oben}}}},
        {"not touching", 3, 2, {{1, 1}, {1, 3}, {2, 2}}, {}},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        // Default size 6 m x 6 m, split evenly over the columns and rows.
        TFassadenSatz satz = Fassade(100, fall.Spalten, fall.Zeilen);
        Zeige(satz);
        const std::vector<TGeometrie> vorher = Geometrie(satz);
        const double rahmenflaecheVorher = satz.ErgebnisFlaecheRahmen;
        Markiere(fall.Markiert);
        // Each Shift-click adds a different field, so the count equals the list length.
        ASSERT_EQ(satz.Elemente.CountChecked(), static_cast<int>(fall.Markiert.size()));
        Editor->MenuAction(C::Vereinigen)->trigger();
        // Checks every field of the grid, not only the marked ones: unmarked fields must keep
        // Profil on all sides.
        for (int z = 1; z <= fall.Zeilen; ++z) {
            for (int s = 1; s <= fall.Spalten; ++s) {
                std::vector<TSeite> weg;
                // Looks up the field's expected removed sides; when none is listed, weg stays
                // empty and every side is expected at Profil.
                for (const auto& [feld, seiten] : fall.Entfernt) {
                    if (feld == std::pair{z, s}) {
                        weg = seiten;
                    }
                }
                for (TSeite seite : AlleSeiten) {
                    const bool entfernt = std::find(weg.begin(), weg.end(), seite) != weg.end();
                    SCOPED_TRACE(std::to_string(z) + "," + std::to_string(s) + " side " +
                                 std::to_string(static_cast<int>(seite)));
                    EXPECT_EQ(satz.GetElement(z, s)->Rahmen.Rahmenbreite[seite],
                              entfernt ? 0.0 : Profil);
                }
            }
        }
        // Even a merge that removes nothing leaves one undo step.
        EXPECT_EQ(Editor->UndoCount(), 1);
        // With no side removed the frame area must not change at all; with one removed it must
        // fall by more than 0.01, which rounding alone cannot produce.
        if (fall.Entfernt.empty()) {
            EXPECT_DOUBLE_EQ(satz.ErgebnisFlaecheRahmen, rahmenflaecheVorher);
        } else {
            EXPECT_LT(satz.ErgebnisFlaecheRahmen, rahmenflaecheVorher - 0.01);
        }
        // Undo must restore both the geometry and the frame area for every grid shape.
        Editor->MenuAction(C::Rueckgaengig)->trigger();
        EXPECT_TRUE(Geometrie(satz) == vorher);
        EXPECT_DOUBLE_EQ(satz.ErgebnisFlaecheRahmen, rahmenflaecheVorher);
        // Closes the editor so the next case shows it again on a new record.
        Editor->close();
    }
}

TEST_F(EditorGeometryTest, MergingNeedsTwoMarkedFields) {
    TFassadenSatz satz = Fassade(100, 3, 2);
    Zeige(satz);
    const std::vector<TGeometrie> vorher = Geometrie(satz);
    Markiere({{1, 2}});
    // Queues the OK that answers the refusal message; without it the message would have no answer.
    Responder.QueueMessageAnswer(TModalResult::OK);
    Editor->MenuAction(C::Vereinigen)->trigger();
    // One marked field is refused with strMinZweiEl; the record and the undo stack stay as they
    // were.
    EXPECT_EQ(Meldung(Responder), QStringLiteral("strMinZweiEl"));
    EXPECT_EQ(Editor->UndoCount(), 0);
    EXPECT_TRUE(Geometrie(satz) == vorher);
}

// Moving a border ----------------------------------------------------------------------------

class VerschiebenTest : public EditorGeometryTest {
protected:
    // Two fields side by side, 0.50 m and 0.70 m wide, 1 m high.
    TFassadenSatz Paar() {
        // 1.2 m splits into 0.6 + 0.6, and setting 0.5 and 0.7 keeps the sum of 1.2; Rechne then
        // brings the frames and results up to date.
        TFassadenSatz satz = Fassade(100, 2, 1, 1.2, 1.0);
        satz.GetElement(1, 1)->SetBreite(0.5);
        satz.GetElement(1, 2)->SetBreite(0.7);
        satz.Rechne();
        return satz;
    }
};

TEST_F(VerschiebenTest, ButtonsAndTypedWidthsMoveTheBorderWithinTheSum) {
    struct TFall {
        const char* Name;
        std::function<void(TFRskalieren&)> Aktion;
        double Links, Rechts;
    };
    // Worked: each button moves the border by 0.01 m in a fixed direction, so btnPlus2 twice gives
    // 0.48 / 0.72; a typed width takes the rest of 1.2 on the other side (1.10 gives 0.10, and
    // "0,9" on the right gives 0.30 with a comma separator), while 1.20 (the whole sum) and 0.005
    // leave 0.50 / 0.70.
    const std::vector<TFall> faelle{
        {"btnPlus1", [](TFRskalieren& d) { d.btnPlus1->click(); }, 0.51, 0.69},
        {"btnMinus2", [](TFRskalieren& d) { d.btnMinus2->click(); }, 0.51, 0.69},
        {"btnMinus1", [](TFRskalieren& d) { d.btnMinus1->click(); }, 0.49, 0.71},
        {"btnPlus2 twice",
         [](TFRskalieren& d) {
             d.btnPlus2->click();
             d.btnPlus2->click();
         },
         0.48, 0.72},
        {"typed 1.10",
         [](TFRskalieren& d) { TypeInItsWindow(d.FNbreite1, QStringLiteral("1.10")); }, 1.10, 0.10},
        {"typed 0.9 right",
         [](TFRskalieren& d) { TypeInItsWindow(d.FNbreite2, QStringLiteral("0,9")); }, 0.30, 0.90},
        {"typed 1.20",
         [](TFRskalieren& d) { TypeInItsWindow(d.FNbreite1, QStringLiteral("1.20")); }, 0.50, 0.70},
        {"typed 0.005",
         [](TFRskalieren& d) { TypeInItsWindow(d.FNbreite1, QStringLiteral("0.005")); }, 0.50,
         0.70},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        TFassadenSatz satz = Paar();
        Zeige(satz);
        Markiere({{1, 1}, {1, 2}});
        Verschieben([&](TFRskalieren& d) {
            // Two fields side by side open the dialog in its horizontal form: width boxes shown,
            // height boxes hidden, column wording with an & mnemonic, and the total width 1.2.
            EXPECT_TRUE(d.Waagerecht());
            EXPECT_TRUE(d.FNbreite1->isVisible());
            EXPECT_FALSE(d.FNhohe1->isVisible());
            EXPECT_EQ(d.windowTitle(), Msg(u"LscaleHorz"));
            EXPECT_EQ(d.rbtnReiheSpalte->text(), "&" + Msg(u"LkompS"));
            EXPECT_NEAR(d.FNbreiteGes->Value(), 1.2, 1e-9);
            fall.Aktion(d);
            EXPECT_NEAR(d.FNbreite1->Value(), fall.Links, 1e-9);
            EXPECT_NEAR(d.FNbreite2->Value(), fall.Rechts, 1e-9);
            // The previews follow; the record waits for OK.
            EXPECT_NEAR(satz.GetElement(1, 1)->Breite(), 0.5, 1e-12);
            d.OKBtn->click();
        });
        // After OK both widths are applied and the total stays 1.2; the glass edge follows, as in
        // 0.51 - 2 x 0.025 = 0.46.
        EXPECT_NEAR(satz.GetElement(1, 1)->Breite(), fall.Links, 1e-9);
        EXPECT_NEAR(satz.GetElement(1, 2)->Breite(), fall.Rechts, 1e-9);
        EXPECT_NEAR(satz.Gesamtbreite, 1.2, 1e-9);
        EXPECT_NEAR(satz.GetElement(1, 1)->Rahmen.LaengeInnen.Oben, fall.Links - 2 * Profil, 1e-9);
        EXPECT_EQ(satz.Elemente.CountChecked(), 0);
        // One undo step brings the old border back.
        EXPECT_EQ(Editor->UndoCount(), 1);
        // Undoing the single step brings back 0.5 / 0.7 and empties the undo stack.
        Editor->MenuAction(C::Rueckgaengig)->trigger();
        EXPECT_NEAR(satz.GetElement(1, 1)->Breite(), 0.5, 1e-12);
        EXPECT_NEAR(satz.GetElement(1, 2)->Breite(), 0.7, 1e-12);
        EXPECT_EQ(Editor->UndoCount(), 0);
        Editor->close();
    }
}

TEST_F(VerschiebenTest, AFieldBelowTwoCentimetresIsNotShrunkByTheButtons) {
    // Side by side: the left field; one above the other: the lower field.
    TFassadenSatz satz = Fassade(100, 2, 2, 1.2, 1.2);
    Zeige(satz);
    Markiere({{1, 1}, {1, 2}});
    Verschieben([](TFRskalieren& d) {
        // Worked: typing 0.015 on the left leaves 1.2 - 0.015 = 1.185 on the right.
        TypeInItsWindow(d.FNbreite1, QStringLiteral("0.015"));
        ASSERT_NEAR(d.FNbreite2->Value(), 1.185, 1e-9);
        // Both buttons would shrink the 0.015 m field, so both are refused and the values stay;
        // btnPlus1 grows it, giving 0.025.
        d.btnMinus1->click();
        d.btnPlus2->click();
        EXPECT_NEAR(d.FNbreite1->Value(), 0.015, 1e-9);
        EXPECT_NEAR(d.FNbreite2->Value(), 1.185, 1e-9);
        d.btnPlus1->click();
        EXPECT_NEAR(d.FNbreite1->Value(), 0.025, 1e-9);
        d.CancelBtn->click();
    });
    Markiere({{1, 2}, {2, 2}});
    Verschieben([](TFRskalieren& d) {
        EXPECT_FALSE(d.Waagerecht());
        EXPECT_EQ(d.windowTitle(), Msg(u"LScaleVert"));
        EXPECT_EQ(d.rbtnReiheSpalte->text(), "&" + Msg(u"LRkomp"));
        // FNhohe2 is the lower field here; btnMinus4 and btnPlus3 would shrink it and are refused,
        // while btnMinus3 grows it to 0.025.
        TypeInItsWindow(d.FNhohe2, QStringLiteral("0.015"));
        ASSERT_NEAR(d.FNhohe1->Value(), 1.185, 1e-9);
        d.btnMinus4->click();
        d.btnPlus3->click();
        EXPECT_NEAR(d.FNhohe2->Value(), 0.015, 1e-9);
        d.btnMinus3->click();
        EXPECT_NEAR(d.FNhohe2->Value(), 0.025, 1e-9);
        d.CancelBtn->click();
    });
    // Cancelled moves leave the record and no undo step.
    EXPECT_NEAR(satz.GetElement(1, 1)->Breite(), 0.6, 1e-12);
    EXPECT_NEAR(satz.GetElement(2, 2)->Hoehe(), 0.6, 1e-12);
    EXPECT_EQ(Editor->UndoCount(), 0);
    // Marks are cleared after a cancel too.
    EXPECT_EQ(satz.Elemente.CountChecked(), 0);
}

TEST_F(VerschiebenTest, OnlyTwoNeighbouringFieldsCanBeMoved) {
    struct TFall {
        std::vector<std::pair<int, int>> Markiert;
        const char* Meldung;
    };
    // Fields that meet only at a corner or have a gap between them give strElAnordnung, while
    // (1,3) with (2,1) gives the separate identifier strFelderAnordnung; three fields give
    // strMax2FuerScale, and one or no field gives strAnschliessendFuerScale.
    const std::vector<TFall> faelle{
        {{{1, 1}, {2, 2}}, "strElAnordnung"},
        {{{1, 2}, {2, 1}}, "strElAnordnung"},
        {{{1, 1}, {1, 3}}, "strElAnordnung"},
        {{{1, 3}, {2, 1}}, "strFelderAnordnung"},
        {{{1, 1}, {1, 2}, {1, 3}}, "strMax2FuerScale"},
        {{{2, 2}}, "strAnschliessendFuerScale"},
        {{}, "strAnschliessendFuerScale"},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Meldung);
        TFassadenSatz satz = Fassade(100, 3, 2);
        Zeige(satz);
        const std::vector<TGeometrie> vorher = Geometrie(satz);
        Markiere(fall.Markiert);
        Responder.QueueMessageAnswer(TModalResult::OK);
        Editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Editor.get()));
        // Ctrl+K is the shortcut for moving the border; every refusal shows only the message,
        // opens no dialog and still clears the marks.
        QTest::keyClick(Editor.get(), Qt::Key_K, Qt::ControlModifier);
        EXPECT_EQ(Meldung(Responder), QString::fromLatin1(fall.Meldung));
        EXPECT_TRUE(Responder.ShownDialogs().empty());
        EXPECT_EQ(Editor->UndoCount(), 0);
        EXPECT_EQ(satz.Elemente.CountChecked(), 0);
        EXPECT_TRUE(Geometrie(satz) == vorher);
        Editor->close();
    }
}

TEST_F(VerschiebenTest, WholeColumnsOrRowsTakeTheNewSizes) {
    // Four fields of 0.6 m x 1.0 m.
    TFassadenSatz satz = Fassade(100, 2, 2, 1.2, 2.0);
    Zeige(satz);
    // Only the two marked fields.
    Markiere({{1, 1}, {1, 2}});
    Verschieben([](TFRskalieren& d) {
        d.btnPlus1->click();
        d.OKBtn->click();
    });
    // Without the radio button only the marked row changes, so row 2 keeps 0.6 and the columns no
    // longer line up.
    EXPECT_NEAR(satz.GetElement(1, 1)->Breite(), 0.61, 1e-9);
    EXPECT_NEAR(satz.GetElement(2, 1)->Breite(), 0.6, 1e-12);
    Editor->MenuAction(C::Rueckgaengig)->trigger();

    // Their whole columns, confirmed with Enter.
    Markiere({{1, 1}, {1, 2}});
    // The dialog is driven inline so it can switch to whole columns and accept with Return instead
    // of OK.
    Responder.QueueModalAction([](QDialog& dialog) {
        auto& d = dynamic_cast<TFRskalieren&>(dialog);
        Aktiv(dialog);
        d.rbtnReiheSpalte->click();
        d.btnPlus1->click();
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    Editor->MenuAction(C::Verschieben)->trigger();
    // Two dialogs so far: the earlier move and this one.
    ASSERT_EQ(Responder.ShownDialogs().size(), 2u);
    for (int zeile : {1, 2}) {
        // Worked: both rows take 0.6 + 0.01 = 0.61 on the left and 0.59 on the right, with glass
        // 0.59 - 0.05 = 0.54.
        EXPECT_NEAR(satz.GetElement(zeile, 1)->Breite(), 0.61, 1e-9);
        EXPECT_NEAR(satz.GetElement(zeile, 2)->Breite(), 0.59, 1e-9);
        EXPECT_NEAR(satz.GetElement(zeile, 2)->Rahmen.LaengeInnen.Oben, 0.59 - 2 * Profil, 1e-9);
    }
    EXPECT_EQ(Editor->UndoCount(), 1);

    // One above the other: whole rows.
    Markiere({{1, 2}, {2, 2}});
    Verschieben([](TFRskalieren& d) {
        d.rbtnReiheSpalte->click();
        // Worked: 0.8 at the top leaves 2.0 - 0.8 = 1.2 below, applied to both columns; glass 1.2
        // - 0.05 = 1.15.
        TypeInItsWindow(d.FNhohe1, QStringLiteral("0.8"));
        d.OKBtn->click();
    });
    for (int spalte : {1, 2}) {
        EXPECT_NEAR(satz.GetElement(1, spalte)->Hoehe(), 0.8, 1e-9);
        EXPECT_NEAR(satz.GetElement(2, spalte)->Hoehe(), 1.2, 1e-9);
        EXPECT_NEAR(satz.GetElement(2, spalte)->Rahmen.LaengeInnen.Links, 1.2 - 2 * Profil, 1e-9);
    }
    EXPECT_NEAR(satz.Gesamthoehe, 2.0, 1e-9);
    // Each accepted move is its own step; undoing the last one brings back the row heights only,
    // so the column widths of 0.61 stay.
    EXPECT_EQ(Editor->UndoCount(), 2);
    Editor->MenuAction(C::Rueckgaengig)->trigger();
    EXPECT_NEAR(satz.GetElement(1, 1)->Hoehe(), 1.0, 1e-12);
    EXPECT_NEAR(satz.GetElement(2, 1)->Breite(), 0.61, 1e-9);
}

// A field of the grid's average size is as large as a preview at rest: widths are measured
// against the columns, heights against the rows.
TEST_F(VerschiebenTest, PreviewsScaleWidthsByColumnsAndHeightsByRows) {
    // Fields of 1 m x 3 m; a field of that size is drawn at the resting preview size of 105 x 105.
    TFassadenSatz satz = Fassade(100, 4, 2, 4.0, 6.0); // fields 1 m x 3 m
    Zeige(satz);
    Markiere({{1, 1}, {2, 1}});
    Verschieben([&](TFRskalieren& d) {
        EXPECT_EQ(d.e1->size(), QSize(105, 105));
        TypeInItsWindow(d.FNhohe1, QStringLiteral("4.5"));
        // Worked: 4.5 of an average row height of 3 m gives 105 x 1.5 = 157.5, drawn as 158; the
        // remaining 1.5 gives 52.5, drawn as 53, and that preview sits directly below.
        EXPECT_EQ(d.e1->size(), QSize(105, 158));
        EXPECT_EQ(d.e2->size(), QSize(105, 53));
        EXPECT_EQ(d.e2->x(), d.e1->x());
        EXPECT_EQ(d.e2->y(), d.e1->y() + 158);
        // Previews change while typing, but the record does not.
        EXPECT_NEAR(satz.GetElement(1, 1)->Hoehe(), 3.0, 1e-12);
        d.CancelBtn->click();
    });
    EXPECT_NEAR(satz.GetElement(1, 1)->Hoehe(), 3.0, 1e-12);
    Markiere({{2, 2}, {2, 3}});
    Verschieben([&](TFRskalieren& d) {
        TypeInItsWindow(d.FNbreite2, QStringLiteral("1.5"));
        // Worked: 0.5 m wide against an average column width of 1 m gives 52.5, drawn as 53, and
        // 1.5 m gives 158; the left preview starts 105 px left of the panel's middle.
        EXPECT_EQ(d.e1->size(), QSize(53, 105));
        EXPECT_EQ(d.e2->size(), QSize(158, 105));
        EXPECT_EQ(d.e2->x(), d.e1->x() + 53);
        EXPECT_EQ(d.e1->x(), TFRskalieren::PanelGroesse / 2 - 105);
        d.CancelBtn->click();
    });
    // Both moves were cancelled, so no undo step exists.
    EXPECT_EQ(Editor->UndoCount(), 0);
}

// Column width and row height -----------------------------------------------------------------

class SpaltenbreiteTest : public EditorGeometryTest {
protected:
    // Runs the command; the action works in the dialog and ends it.
    void Aendern(C command, const std::function<void(TFRSpaltenbr&)>& aktion) {
        Responder.QueueModalAction([aktion](QDialog& dialog) {
            Aktiv(dialog);
            aktion(dynamic_cast<TFRSpaltenbr&>(dialog));
        });
        // The command is run directly rather than through a menu action.
        Editor->RunCommand(command);
    }
};

TEST_F(SpaltenbreiteTest, ResizingNeedsTheMatchingMarkingModeAndAMarkedField) {
    struct TFall {
        C Command;
        TMarkierModus Modus;
        bool Markieren;
        const char* Meldung;
    };
    // Column width needs the column marking mode and row height the row mode; a wrong mode or no
    // marked field gives the matching hint.
    const TFall faelle[]{
        {C::SpaltenbreiteAendern, TMarkierModus::Einzel, true, "LhinwSBAendern"},
        {C::SpaltenbreiteAendern, TMarkierModus::Zeile, true, "LhinwSBAendern"},
        {C::SpaltenbreiteAendern, TMarkierModus::Spalte, false, "LhinwSBAendern"},
        {C::ZeilenhoeheAendern, TMarkierModus::Spalte, true, "LhinwZHAendern"},
        {C::ZeilenhoeheAendern, TMarkierModus::Zeile, false, "LhinwZHAendern"},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Meldung);
        TFassadenSatz satz = Fassade(100, 3, 2);
        Zeige(satz);
        Editor->SetMarkierModus(fall.Modus);
        if (fall.Markieren) {
            // A plain click marks by the mode that was just set.
            KlickAuf(1, 2, false);
        }
        Responder.QueueMessageAnswer(TModalResult::OK);
        Editor->RunCommand(fall.Command);
        EXPECT_EQ(Meldung(Responder), QString::fromLatin1(fall.Meldung));
        // Each refusal shows only the hint: no dialog, no undo step, no marks left.
        EXPECT_TRUE(Responder.ShownDialogs().empty());
        EXPECT_EQ(Editor->UndoCount(), 0);
        EXPECT_EQ(satz.Elemente.CountChecked(), 0);
        Editor->close();
    }
}

TEST_F(SpaltenbreiteTest, AnUnchangedOrZeroWidthIsRefusedAndAChangeIsOneUndoStep) {
    // Fields of 2 m x 3 m.
    TFassadenSatz satz = Fassade(100, 3, 2); // fields 2 m x 3 m
    Zeige(satz);
    Editor->SetMarkierModus(TMarkierModus::Spalte);
    // In column mode the plain click marks the whole of column 2, so two fields are marked.
    KlickAuf(1, 2, false);
    ASSERT_EQ(satz.Elemente.CountChecked(), 2);
    Aendern(C::SpaltenbreiteAendern, [this](TFRSpaltenbr& d) {
        EXPECT_EQ(d.windowTitle(), Msg(u"LspaltenBreite"));
        EXPECT_EQ(d.Lalt->text(), Msg(u"LaltBreite"));
        EXPECT_EQ(d.Lneu->text(), Msg(u"LneuBreite"));
        EXPECT_EQ(d.Ealt->text(), d.Ealt->Format(2.0));
        EXPECT_EQ(d.Eneu->text(), d.Ealt->text());
        // Empty, unchanged (2.00 and 2), too small (0.004) and negative entries each bring
        // strKorrAngaben, keep the dialog open and turn the field red; each OK click needs its own
        // queued answer.
        for (const char* text : {"", "2.00", "2", "0.004", "-1"}) {
            SCOPED_TRACE(text);
            Responder.QueueMessageAnswer(TModalResult::OK);
            TypeInItsWindow(d.Eneu, QString::fromLatin1(text));
            d.BOK->click();
            EXPECT_EQ(Meldung(Responder), QStringLiteral("strKorrAngaben"));
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.Eneu->palette().color(QPalette::Base), QColor(Qt::red));
        }
        // A comma is accepted as the decimal separator.
        TypeInItsWindow(d.Eneu, QStringLiteral("1,5"));
        d.BOK->click();
    });
    for (int zeile : {1, 2}) {
        EXPECT_NEAR(satz.GetElement(zeile, 2)->Breite(), 1.5, 1e-12);
        EXPECT_NEAR(satz.GetElement(zeile, 1)->Breite(), 2.0, 1e-12);
    }
    // Worked: column 2 goes from 2.0 to 1.5 in both rows, so the total becomes 6.0 - 0.5 = 5.5.
    EXPECT_NEAR(satz.Gesamtbreite, 5.5, 1e-9);
    EXPECT_EQ(satz.Elemente.CountChecked(), 0);
    EXPECT_EQ(Editor->UndoCount(), 1);
    Editor->MenuAction(C::Rueckgaengig)->trigger();
    EXPECT_NEAR(satz.GetElement(1, 2)->Breite(), 2.0, 1e-12);
    EXPECT_NEAR(satz.Gesamtbreite, 6.0, 1e-9);

    // Rows alike; a cancelled change leaves no undo step.
    Editor->SetMarkierModus(TMarkierModus::Zeile);
    // Row mode: clicking field (2,1) marks all of row 2.
    KlickAuf(2, 1, false);
    Aendern(C::ZeilenhoeheAendern, [](TFRSpaltenbr& d) {
        EXPECT_EQ(d.windowTitle(), Msg(u"LzeilenHohe"));
        EXPECT_EQ(d.Lneu->text(), Msg(u"LneuHohe"));
        EXPECT_EQ(d.Ealt->text(), d.Ealt->Format(3.0));
        d.BCancel->click();
    });
    EXPECT_EQ(Editor->UndoCount(), 0);
    // The cancel cleared the marks, so row 2 is marked again.
    KlickAuf(2, 1, false);
    Aendern(C::ZeilenhoeheAendern, [](TFRSpaltenbr& d) {
        TypeInItsWindow(d.Eneu, QStringLiteral("2.25"));
        // Return in the entry field accepts like OK.
        QTest::keyClick(d.Eneu, Qt::Key_Return);
    });
    EXPECT_NEAR(satz.GetElement(2, 3)->Hoehe(), 2.25, 1e-12);
    // Worked: row 2 goes from 3.0 to 2.25, so the total becomes 6.0 - 0.75 = 5.25.
    EXPECT_NEAR(satz.Gesamthoehe, 5.25, 1e-9);
    EXPECT_EQ(Editor->UndoCount(), 1);
}

// A field that cannot be calculated with its new size stops the change part-way through the
// marked fields: the state before the command comes back instead of a half-resized grid.
TEST_F(SpaltenbreiteTest, ACalculationErrorPartWayRestoresTheStateBeforeTheCommand) {
    for (const C command : {C::SpaltenbreiteAendern, C::ZeilenhoeheAendern}) {
        // Fields of 2 m x 2 m; each marking below reaches the middle field.
        TFassadenSatz satz = Fassade(100, 3, 3);
        // The middle field overflows when its U-value is calculated.
        satz.GetElement(2, 2)->Fuellung.UWert = 1e308;
        Zeige(satz);
        test::Trigger(Editor->ToolAction(C::SprossenEntfernen)); // an earlier step to undo
        const std::vector<TGeometrie> vorher = Geometrie(satz);
        const bool spalte = command == C::SpaltenbreiteAendern;
        Editor->SetMarkierModus(spalte ? TMarkierModus::Spalte : TMarkierModus::Zeile);
        KlickAuf(2, 2, false);
        // Column or row mode both mark three fields through the middle.
        ASSERT_EQ(satz.Elemente.CountChecked(), 3);
        // Queues the answer for the error message that the failed calculation shows.
        Responder.QueueMessageAnswer(TModalResult::OK);
        Aendern(command, [](TFRSpaltenbr& d) {
            TypeInItsWindow(d.Eneu, QStringLiteral("1.5"));
            d.BOK->click();
        });
        EXPECT_EQ(Responder.Messages().back().Text,
                  QStringLiteral("Fehler in TFRSpaltenbr.BOKClick"));
        EXPECT_TRUE(Geometrie(satz) == vorher);
        EXPECT_NEAR(spalte ? satz.GetElement(1, 2)->Breite() : satz.GetElement(2, 1)->Hoehe(), 2.0,
                    1e-12);
        // The only step left is the earlier SprossenEntfernen; the failed change added none.
        EXPECT_EQ(Editor->UndoCount(), 1);
        EXPECT_EQ(satz.Elemente.CountChecked(), 0);
        Editor->close();
    }
}

} // namespace
} // namespace vitrano
