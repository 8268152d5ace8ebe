/*
 * Drives the frame dialog TFRfensterrahmen by keyboard and mouse and checks the frames it writes
 * into a TFassadenSatz. FrameDialog shows the dialog as an assistant step for a new window record.
 * Tests pick a window type through the modal type dialog and enter either one manual frame or one
 * frame per profile position. After OK they compare each element side, the record's sizes,
 * refusals and what a reopened dialog shows. RatingFrameDialog adds a temporary program folder
 * with a saved catalogue and covers the energy rating mode: catalogue systems, gasket protrusion,
 * hot box, templates, material pictures and the hand-off to the spacer check.
 */
#include "ui/window/TFRfensterrahmen.h"

#include "core/FassadenSatz.h"
#include "core/GlobalSettings.h"
#include "files/CatalogueFile.h"
#include "files/ProjectFile.h"
#include "refdata/Satzdaten.h"
#include "shell/DialogDriving.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/InputField.h"
#include "ui/common/LazyTree.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/ScriptedDialogResponder.h"
#include "ui/window/TFrameWERData.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <sstream>

namespace vitrano {
namespace {

using test::Part;

// The fields of the frame row of a position (0-based), found by name as a user's tools find them.
TNumericEdit* UfFeld(QWidget& dialog, std::size_t i) {
    // Field names count positions from 1, so index i = 0 finds NEu1. The QByteArray from toLatin1
    // lives until the end of the full expression, which is long enough for Part to read the name.
    return Part<TNumericEdit>(dialog, QStringLiteral("NEu%1").arg(i + 1).toLatin1().constData());
}
TNumericEdit* BreiteFeld(QWidget& dialog, std::size_t i) {
    return Part<TNumericEdit>(dialog,
                              QStringLiteral("NEbreite%1mm").arg(i + 1).toLatin1().constData());
}
TNumericEdit* DichtungFeld(QWidget& dialog, std::size_t i) {
    return Part<TNumericEdit>(dialog,
                              QStringLiteral("fneDichtung%1").arg(i + 1).toLatin1().constData());
}
QLabel* RahmenZeile(QWidget& dialog, std::size_t i) {
    return Part<QLabel>(dialog, QStringLiteral("Lrahmen%1").arg(i + 1).toLatin1().constData());
}

// The dialog shown as an assistant step for a new window record.
class FrameDialog : public testing::Test {
protected:
    // The dialog is shown for every test, bound to the fixture's Satz with type 1.
    void SetUp() override {
        Satz.Fenstertyp = 1;
        Dialog.InitValues();
        Dialog.bAssistent = true;
        Dialog.SetDatensatz(&Satz);
        ShowActive(Dialog);
    }

    // Shown and active, so that leaving a field finishes its entry.
    static void ShowActive(QDialog& dialog) {
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // Types over the field's text as a user does and leaves the field.
    static void TypeInto(QLineEdit* feld, const QString& text) {
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(feld, Qt::Key_Delete);
        QTest::keyClicks(feld, text);
        QTest::keyClick(feld, Qt::Key_Tab);
    }

    // Presses the button with the space bar, as a keyboard user does.
    static void Press(QAbstractButton* button) {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
    }

    // Chooses the type in the type dialog as a user does.
    void ChooseType(int typ) {
        // The type dialog is modal, so its clicks are queued as an action before the button that
        // opens it is pressed. RBtyp<n> picks the type and BOK closes the dialog.
        Responder.QueueModalAction([typ](QDialog& typDialog) {
            typDialog.findChild<QRadioButton*>(QStringLiteral("RBtyp%1").arg(typ))->click();
            typDialog.findChild<QPushButton*>(QStringLiteral("BOK"))->click();
        });
        Press(Part<QPushButton>(Dialog, "BtypAendern"));
    }

    void EnterManualFrame(const QString& uf, const QString& breite, const QString& name) {
        // Pressing toggles the box, so it is pressed only while still off. A later call on the
        // same dialog therefore keeps manual frames on instead of turning them off.
        if (!Part<QCheckBox>(Dialog, "cbxManuell")->isChecked()) {
            Press(Part<QCheckBox>(Dialog, "cbxManuell"));
        }
        TypeInto(Part<TNumericEdit>(Dialog, "rUWertA"), uf);
        TypeInto(Part<TNumericEdit>(Dialog, "rBreiteAmm"), breite);
        TypeInto(Part<QLineEdit>(Dialog, "EmaterialA"), name);
    }

    // The dialog's default record. Tests that bind a local record bind this one again before the
    // local record dies, so the dialog is not left holding the address of a destroyed record.
    TFassadenSatz Satz;
    TScriptedDialogResponder Responder;
    TScopedDialogResponder Scope{Responder};
    // Declared last, so it is destroyed before Satz, whose address it holds.
    TFRfensterrahmen Dialog;
};

// Expected frame of every element side, elements row by row, sides top, bottom, left, right:
// "n" row n of the dialog in full, "n/2" half of its width, "0" no frame (the top-light pane).
struct TTypErwartung {
    int Typ;
    // Elements are listed row by row. Index e lies in row e / Spalten + 1 and column e % Spalten +
    // 1, so with 2 columns e = 3 is row 2, column 2.
    int Spalten;
    std::vector<const char*> Elemente;
};

const std::vector<TTypErwartung>& Zuordnung() {
    // In type 2, row 4 is the side the two elements share. The first gets it as its right side and
    // the second as its left, each at half width.
    static const std::vector<TTypErwartung> tabelle = {
        {1, 1, {"2 3 1 1"}},
        {2, 2, {"2 3 1 4/2", "2 3 4/2 1"}},
        {3, 3, {"3 4 1 5/2", "3 4 5/2 6/2", "3 4 6/2 2"}},
        {4, 1, {"2 4/2 1 1", "4/2 5 3 3"}},
        {5, 2, {"2 4/2 1 0", "2 4/2 0 1", "4/2 5 3 6/2", "4/2 5 6/2 3"}},
        {6, 1, {"2 3 1 1"}},
        {7, 1, {"2 4/2 1 1", "4/2 5 3 3"}},
        {8, 2, {"2 3 1 7/2", "5 6 7/2 4"}},
        {9, 2, {"2 3 1 7/2", "5 6 7/2 4"}},
    };
    return tabelle;
}

// Row n gets Uf n + 0.25, so each side's value shows which row it came from: row 3 gives 3.25.
double UfVon(int zeile) {
    return zeile + 0.25;
}

// Row n gets 40 + 10·n mm. Row 4 gives 80 mm, stored as 0.08 m in full or 0.04 m as a half.
double BreiteMmVon(int zeile) {
    return 40.0 + 10.0 * zeile;
}

// Returns the highest row named for the type, which is how many rows the dialog must show.
// std::stoi reads only the leading digits, so "4/2" counts as 4, and "0" adds nothing.
int SichtbareZeilen(const TTypErwartung& erwartung) {
    int hoechste = 0;
    for (const char* element : erwartung.Elemente) {
        std::istringstream seiten(element);
        std::string seite;
        while (seiten >> seite) {
            hoechste = std::max(hoechste, std::stoi(seite));
        }
    }
    return hoechste;
}

TEST_F(FrameDialog, EveryRowGoesToItsElementSidesWithHalvesOnSharedSides) {
    // For every type the test binds a fresh record, chooses the type in the type dialog and
    // presses RBnein for one frame per position. It fills each visible row from UfVon and
    // BreiteMmVon and presses OK. Every element side must then carry its row's values.
    for (const TTypErwartung& erwartung : Zuordnung()) {
        SCOPED_TRACE("type " + std::to_string(erwartung.Typ));
        TFassadenSatz satz;
        satz.Fenstertyp = 1;
        Dialog.SetDatensatz(&satz);
        ShowActive(Dialog);
        ChooseType(erwartung.Typ);
        Press(Part<QRadioButton>(Dialog, "RBnein"));
        const int zeilen = SichtbareZeilen(erwartung);
        for (int n = 1; n <= TFRfensterrahmen::Positionen; ++n) {
            const auto i = static_cast<std::size_t>(n - 1);
            // ASSERT, so a wrong number of visible rows stops this type before values are typed
            // into rows a user could not reach.
            ASSERT_EQ(UfFeld(Dialog, i)->isVisible(), n <= zeilen) << n;
            EXPECT_EQ(BreiteFeld(Dialog, i)->isVisible(), n <= zeilen) << n;
            EXPECT_EQ(RahmenZeile(Dialog, i)->isVisible(), n <= zeilen) << n;
            if (n <= zeilen) {
                TypeInto(UfFeld(Dialog, i), QString::number(UfVon(n)));
                TypeInto(BreiteFeld(Dialog, i), QString::number(BreiteMmVon(n)));
            }
        }
        TypeInto(Part<QLineEdit>(Dialog, "EmaterialNein"), QStringLiteral("Testrahmen"));
        Press(Part<QPushButton>(Dialog, "Bok"));
        ASSERT_EQ(Dialog.result(), static_cast<int>(TModalResult::OK));
        ASSERT_EQ(satz.Fenstertyp, erwartung.Typ);
        ASSERT_EQ(satz.Elemente.Count(), static_cast<int>(erwartung.Elemente.size()));

        for (std::size_t e = 0; e < erwartung.Elemente.size(); ++e) {
            const int zeile = static_cast<int>(e) / erwartung.Spalten + 1;
            const int spalte = static_cast<int>(e) % erwartung.Spalten + 1;
            const TElement* element = satz.GetElement(zeile, spalte);
            ASSERT_NE(element, nullptr);
            std::istringstream seiten(erwartung.Elemente[e]);
            // Sides are read in AlleSeiten order, which must match the table's order of top,
            // bottom, left, right.
            for (const TSeite seite : AlleSeiten) {
                std::string wort;
                seiten >> wort;
                SCOPED_TRACE("E(" + std::to_string(zeile) + "," + std::to_string(spalte) +
                             ") side " + std::to_string(static_cast<int>(seite)) + " " + wort);
                const int n = std::stoi(wort);
                const bool halb = wort.find("/2") != std::string::npos;
                const TRahmen& rahmen = element->Rahmen;
                // A "0" side lies at the top-light pane and gets no width, no Uf and no
                // designation.
                if (n == 0) {
                    EXPECT_EQ(rahmen.Rahmenbreite[seite], 0.0);
                    EXPECT_EQ(rahmen.UWerte[seite], 0.0);
                    EXPECT_TRUE(rahmen.Bezeichnung[seite].isEmpty());
                    continue;
                }
                // Widths are typed in mm and stored in metres. Halves of shared sides are divided
                // by 2000, so "4/2" gives 80 / 2000 = 0.04.
                EXPECT_NEAR(rahmen.Rahmenbreite[seite], BreiteMmVon(n) / (halb ? 2000.0 : 1000.0),
                            1e-9);
                EXPECT_NEAR(rahmen.UWerte[seite], UfVon(n), 1e-9);
                EXPECT_EQ(rahmen.Bezeichnung[seite], QStringLiteral("Testrahmen"));
            }
        }
        // The local record dies at the end of the iteration, so the dialog must not keep its
        // address.
        Dialog.SetDatensatz(&Satz);
    }
}

// A double-click on the type picture opens the type dialog, as the button does.
TEST_F(FrameDialog, ADoubleClickOnTheTypePictureChangesTheType) {
    Responder.QueueModalAction([](QDialog& typDialog) {
        typDialog.findChild<QRadioButton*>(QStringLiteral("RBtyp3"))->click();
        typDialog.findChild<QPushButton*>(QStringLiteral("BOK"))->click();
    });
    QLabel* bild = Part<QLabel>(Dialog, "Ityp");
    QTest::mouseDClick(bild, Qt::LeftButton, {}, bild->rect().center());
    // Exactly one modal dialog shows, and its choice of 3 reaches m_iFenstertyp.
    EXPECT_EQ(Responder.ShownDialogs().size(), 1U);
    EXPECT_EQ(Dialog.m_iFenstertyp, 3);
}

// The manual frame's designation is typed like its Uf and width, so it looks like an input too.
TEST_F(FrameDialog, TheManualDesignationIsYellowLikeTheOtherInputs) {
    const auto farbe = [this](const char* name) {
        // Compares the base colour of the field's palette, the colour InputFieldColor stands for.
        // Before manual mode the designation field does not carry it.
        return Part<QLineEdit>(Dialog, name)->palette().color(QPalette::Base);
    };
    auto* manuell = Part<QCheckBox>(Dialog, "cbxManuell");
    ASSERT_FALSE(manuell->isChecked());
    EXPECT_NE(farbe("EmaterialA"), InputFieldColor);
    Press(manuell);
    for (const char* name : {"EmaterialA", "rUWertA", "rBreiteAmm"}) {
        EXPECT_EQ(farbe(name), InputFieldColor) << name;
    }
}

TEST_F(FrameDialog, SameFramesEverywhereHalveSharedSidesAndLeaveTheTopLightPaneWithoutWidth) {
    // Type 5 with one manual frame of 1.3 and 100 mm: outer sides get 0.1 m, and sides between the
    // two rows get 0.05 m each. The right side of (1,1) and the left side of (1,2) lie at the
    // top-light pane and get no width. Even so, (1,1) still carries Uf 1.3 there.
    ChooseType(5);
    EnterManualFrame(QStringLiteral("1.3"), QStringLiteral("100"), QStringLiteral("Holz (man)"));
    Press(Part<QPushButton>(Dialog, "Bok"));
    ASSERT_EQ(Dialog.result(), static_cast<int>(TModalResult::OK));
    ASSERT_EQ(Satz.Elemente.Count(), 4);
    const TRahmen& obenLinks = Satz.GetElement(1, 1)->Rahmen;
    EXPECT_DOUBLE_EQ(obenLinks.Rahmenbreite.Oben, 0.1);
    EXPECT_DOUBLE_EQ(obenLinks.Rahmenbreite.Links, 0.1);
    EXPECT_DOUBLE_EQ(obenLinks.Rahmenbreite.Unten, 0.05);
    EXPECT_DOUBLE_EQ(obenLinks.Rahmenbreite.Rechts, 0.0);
    EXPECT_DOUBLE_EQ(obenLinks.UWerte.Rechts, 1.3);
    EXPECT_DOUBLE_EQ(Satz.GetElement(1, 2)->Rahmen.Rahmenbreite.Links, 0.0);
    EXPECT_DOUBLE_EQ(Satz.GetElement(2, 1)->Rahmen.Rahmenbreite.Rechts, 0.05);
    EXPECT_DOUBLE_EQ(Satz.GetElement(2, 2)->Rahmen.Rahmenbreite.Links, 0.05);
    EXPECT_DOUBLE_EQ(Satz.GetElement(2, 2)->Rahmen.Rahmenbreite.Unten, 0.1);
    // The record is marked manual and its print text is the typed name. Element (1,1) records that
    // all frames are equal, and an overall U value above zero has been computed.
    EXPECT_TRUE(Satz.RahmenManuell);
    EXPECT_EQ(Satz.DruckRahmen, QStringLiteral("Holz (man)"));
    EXPECT_TRUE(Satz.GetElement(1, 1)->FensterAlleRahmenGleich);
    EXPECT_GT(Satz.ErgebnisUwertGesamt, 0.0);
}

TEST_F(FrameDialog, TheSizesOfTheHorizontalSlidingWindowAddUpSideBySide) {
    // Type 9 shows NEc and starts NEa at 0.62, and the expected total width 1.24 is 2 × 0.62.
    ChooseType(9);
    EXPECT_TRUE(Part<TNumericEdit>(Dialog, "NEc")->isVisible());
    EXPECT_DOUBLE_EQ(Part<TNumericEdit>(Dialog, "NEa")->Value(), 0.62);
    EnterManualFrame(QStringLiteral("1.2"), QStringLiteral("80"), QStringLiteral("PVC"));
    Press(Part<QPushButton>(Dialog, "Bok"));
    ASSERT_EQ(Dialog.result(), static_cast<int>(TModalResult::OK));
    EXPECT_NEAR(Satz.Gesamtbreite, 1.24, 1e-9);
    EXPECT_NEAR(Satz.Gesamthoehe, 1.48, 1e-9);
}

// The dialog opened again from the editor shows what was entered, and OK without changes
// leaves the frames as they were.
TEST_F(FrameDialog, ReopeningShowsTheSameNumbersAndOkKeepsTheRecord) {
    struct TFall {
        int Typ;
        bool AlleGleich;
    };
    // Each case fills a first dialog, takes a copy of the frames and opens a second, non-assistant
    // dialog on the same record. It checks what that dialog shows and that OK without changes
    // keeps every frame.
    for (const TFall fall : {TFall{2, true}, TFall{2, false}, TFall{5, false}, TFall{8, true}}) {
        SCOPED_TRACE(std::to_string(fall.Typ) + (fall.AlleGleich ? " Ja" : " Nein"));
        TFassadenSatz satz;
        satz.Fenstertyp = 1;
        TFRfensterrahmen erster;
        erster.InitValues();
        erster.SetDatensatz(&satz);
        // The type is set on the member directly rather than through the type dialog.
        erster.m_iFenstertyp = fall.Typ;
        ShowActive(erster);
        if (fall.AlleGleich) {
            Press(Part<QCheckBox>(erster, "cbxManuell"));
            TypeInto(Part<TNumericEdit>(erster, "rUWertA"), QStringLiteral("1.4"));
            TypeInto(Part<TNumericEdit>(erster, "rBreiteAmm"), QStringLiteral("100"));
            TypeInto(Part<QLineEdit>(erster, "EmaterialA"), QStringLiteral("Alu (man)"));
        } else {
            Press(Part<QRadioButton>(erster, "RBnein"));
            // Every position is filled, visible or not, with Uf 1.1 + 0.1·i and width 60 + 10·i
            // mm, so index 2 gets 1.3 and 80 mm.
            for (std::size_t i = 0; i < TFRfensterrahmen::Positionen; ++i) {
                TypeInto(UfFeld(erster, i), QString::number(1.1 + 0.1 * static_cast<double>(i)));
                TypeInto(BreiteFeld(erster, i), QString::number(60 + 10 * i));
            }
            TypeInto(Part<QLineEdit>(erster, "EmaterialNein"), QStringLiteral("Holz"));
        }
        Press(Part<QPushButton>(erster, "Bok"));
        ASSERT_EQ(erster.result(), static_cast<int>(TModalResult::OK));
        std::vector<TRahmen> vorher;
        for (const TElement& element : satz.Elemente) {
            vorher.push_back(element.Rahmen);
        }

        TFRfensterrahmen zweiter;
        zweiter.bAssistent = false;
        zweiter.SetDatensatz(&satz);
        zweiter.m_iFenstertyp = fall.Typ;
        // Ja or Nein is the record's: nobody chooses it again before the dialog shows.
        ShowActive(zweiter);
        EXPECT_EQ(Part<QRadioButton>(zweiter, "RBnein")->isChecked(), !fall.AlleGleich);
        if (fall.AlleGleich) {
            EXPECT_DOUBLE_EQ(Part<TNumericEdit>(zweiter, "rUWertA")->Value(), 1.4);
            EXPECT_DOUBLE_EQ(Part<TNumericEdit>(zweiter, "rBreiteAmm")->Value(), 100.0);
            EXPECT_EQ(Part<QLineEdit>(zweiter, "EmaterialA")->text(), QStringLiteral("Alu (man)"));
        } else {
            EXPECT_EQ(Part<QLineEdit>(zweiter, "EmaterialNein")->text(), QStringLiteral("Holz"));
            for (std::size_t i = 0; i < TFRfensterrahmen::Positionen; ++i) {
                // Only visible rows are compared. The first dialog is still alive, so its fields
                // still hold the typed values.
                if (!UfFeld(zweiter, i)->isVisible()) {
                    continue;
                }
                EXPECT_DOUBLE_EQ(UfFeld(zweiter, i)->Value(), UfFeld(erster, i)->Value()) << i;
                EXPECT_DOUBLE_EQ(BreiteFeld(zweiter, i)->Value(), BreiteFeld(erster, i)->Value())
                    << i;
            }
        }
        Press(Part<QPushButton>(zweiter, "Bok"));
        ASSERT_EQ(zweiter.result(), static_cast<int>(TModalResult::OK));
        std::size_t e = 0;
        for (const TElement& element : satz.Elemente) {
            EXPECT_EQ(element.Rahmen.Rahmenbreite, vorher[e].Rahmenbreite) << e;
            EXPECT_EQ(element.Rahmen.UWerte, vorher[e].UWerte) << e;
            EXPECT_EQ(element.Rahmen.Bezeichnung, vorher[e].Bezeichnung) << e;
            ++e;
        }
    }
}

// A width at or below zero is refused with a message and the focus on the field; the record
// stays untouched. A negative Uf is taken.
TEST_F(FrameDialog, RefusesWidthsBelowZeroButTakesANegativeUf) {
    struct TFall {
        bool AlleGleich;
        const char* Uf;
        const char* Breite;
        const char* Message; // nullptr: accepted
    };
    // The cases show a zero Uf refused just like a negative width, while a negative Uf passes. All
    // of them use type 3.
    const std::vector<TFall> faelle = {
        {true, "1.3", "-20", "strWertGrosserNull"},
        {true, "0", "100", "strWertGrosserNull"},
        {true, "-1.3", "100", nullptr},
        {false, "1.3", "-20", "strWertGrosserNull"},
        {false, "-1.3", "100", nullptr},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.Uf) + " " + fall.Breite);
        TFassadenSatz satz;
        satz.Fenstertyp = 1;
        TFRfensterrahmen dialog;
        dialog.InitValues();
        dialog.SetDatensatz(&satz);
        dialog.m_iFenstertyp = 3;
        ShowActive(dialog);
        QLineEdit* breite = Part<TNumericEdit>(dialog, "rBreiteAmm");
        if (fall.AlleGleich) {
            Press(Part<QCheckBox>(dialog, "cbxManuell"));
            TypeInto(Part<TNumericEdit>(dialog, "rUWertA"), QString::fromLatin1(fall.Uf));
            TypeInto(Part<TNumericEdit>(dialog, "rBreiteAmm"), QString::fromLatin1(fall.Breite));
            TypeInto(Part<QLineEdit>(dialog, "EmaterialA"), QStringLiteral("Rahmen"));
        } else {
            Press(Part<QRadioButton>(dialog, "RBnein"));
            // In per-position mode the Uf goes to row 2 and the width to row 5. breite then points
            // at that row's field for the focus check.
            TypeInto(UfFeld(dialog, 1), QString::fromLatin1(fall.Uf));
            TypeInto(BreiteFeld(dialog, 4), QString::fromLatin1(fall.Breite));
            TypeInto(Part<QLineEdit>(dialog, "EmaterialNein"), QStringLiteral("Rahmen"));
            breite = BreiteFeld(dialog, 4);
        }
        const std::size_t vorher = Responder.Messages().size();
        // The message answer is queued only when a refusal is expected, since an accepted case
        // must show no message at all.
        if (fall.Message != nullptr) {
            Responder.QueueMessageAnswer(TModalResult::OK);
        }
        Press(Part<QPushButton>(dialog, "Bok"));
        if (fall.Message == nullptr) {
            EXPECT_EQ(dialog.result(), static_cast<int>(TModalResult::OK));
            EXPECT_EQ(Responder.Messages().size(), vorher);
            EXPECT_EQ(satz.Elemente.Count(), 3);
            continue;
        }
        ASSERT_EQ(Responder.Messages().size(), vorher + 1);
        EXPECT_EQ(Responder.Messages().back().Identifier, QString::fromLatin1(fall.Message));
        EXPECT_TRUE(dialog.isVisible());
        // Result 0 means the dialog was not ended, and the record received no elements.
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_EQ(satz.Elemente.Count(), 0);
        // Focus is checked only for a negative width. The zero-Uf case is refused without this
        // check.
        if (QString::fromLatin1(fall.Breite).startsWith(u'-')) {
            EXPECT_EQ(QApplication::focusWidget(), breite);
        }
    }
    EXPECT_TRUE(Responder.Unexpected().empty());
}

// The first step of the assistant has no way back: Abort and Escape end it.
TEST_F(FrameDialog, AbortAndEscapeEndTheStep) {
    EXPECT_EQ(Dialog.findChild<QPushButton*>(QStringLiteral("Bzurueck")), nullptr);
    struct TFall {
        const char* Button;
        TModalResult Result;
    };
    for (const TFall fall :
         {TFall{"Babort", TModalResult::Abort}, TFall{nullptr, TModalResult::Abort}}) {
        // The dialog is shown again for each case. One case clicks Babort and the other presses
        // Escape, and both end with Abort and no elements.
        Dialog.show();
        if (fall.Button != nullptr) {
            Dialog.findChild<QPushButton*>(QString::fromLatin1(fall.Button))->click();
        } else {
            QTest::keyClick(&Dialog, Qt::Key_Escape);
        }
        EXPECT_EQ(Dialog.result(), static_cast<int>(fall.Result));
        EXPECT_EQ(Satz.Elemente.Count(), 0);
    }
}

// ----- the energy rating -----

// Two manufacturers: the neutral one, whose values are a starting point, and a maker whose
// system is taken as it is.
TWERSystem TestKatalog() {
    TWERSystem katalog;
    // Each manufacturer gets one system, with widths in metres. The gasket protrusion of 0.004 m
    // appears as 4 mm in the dialog. The mullion's Uf is the system's plus 0.2 and shows up at
    // position 7.
    const auto hersteller = [&katalog](const char* name, const char* system, const char* material,
                                       double uf, double breite) {
        TWERManufacturer& eintrag = katalog.Manufacturers.Add();
        eintrag.Name = QString::fromLatin1(name);
        TWERWindowSystem& neu = eintrag.Systems.Add();
        neu.Name = QString::fromLatin1(system);
        neu.Material = QString::fromLatin1(material);
        neu.SetUfValue(uf);
        neu.SetWidth(breite);
        neu.SetGProtrusion(0.004);
        neu.Mullion.UfValue = uf + 0.2;
    };
    hersteller("neutral", "PVC 70", "PVC", 1.3, 0.068);
    hersteller("Acme", "Acme Holz 78", "Holz", 1.1, 0.078);
    return katalog;
}

// Frame rows: PVC, wood, aluminium.
t_satzdaten TestRahmen() {
    t_satzdaten tabellen;
    EXPECT_TRUE(tabellen.TabelleLesen(TPsiTabelle::Rahmen,
                                      QStringLiteral("Kopf 1\nKopf 2\nKopf 3\n"
                                                     "1;PVC 5-Kammer Uf 1,2;PVC;1,2;0,1\n"
                                                     "2;Holz IV68 Uf 1,4;Holz;1,4;0,11\n"
                                                     "3;Aluminium Uf 1,6;Alu;1,6;0,09\n")));
    return tabellen;
}

// The dialog with its data folder in a temporary directory: the test catalogue, no templates,
// no pictures, unless a test puts them there.
class RatingFrameDialog : public FrameDialog {
protected:
    // Overrides FrameDialog::SetUp without calling it, so the dialog is bound but not shown. The
    // catalogue is saved first because InitValues builds the catalogue tree from
    // CatalogueFileName().
    void SetUp() override {
        ASSERT_TRUE(Ordner.isValid());
        TGlobalSettings& settings = GlobalSettings();
        settings.ProgramFolder = Ordner.path() + u'/';
        // Picture and template folders lie inside the temporary program folder and are created, so
        // tests can put files into them.
        settings.PictureFolder = settings.ProgramFolder + QStringLiteral("jpg/");
        settings.TemplateFolder = settings.ProgramFolder + QStringLiteral("vorlagen/");
        ASSERT_TRUE(QDir().mkpath(settings.PictureFolder));
        ASSERT_TRUE(QDir().mkpath(settings.TemplateFolder));
        TWERSystem katalog = TestKatalog();
        ASSERT_TRUE(SaveCatalogueFile(CatalogueFileName(), katalog).Ok());
        // As the fixture above, but each test shows the dialog for its own record.
        Satz.Fenstertyp = 1;
        Dialog.InitValues();
        Dialog.bAssistent = true;
        Dialog.SetDatensatz(&Satz);
    }
    void TearDown() override {
        // Tests replace Satzdaten() and the global folders, and both are reset so later tests
        // start from the defaults.
        ResetGlobalSettings();
        ResetSatzdaten();
    }

    static TFassadenSatz Rating(bool hotBox = false) {
        TFassadenSatz satz;
        satz.Fenstertyp = 1;
        // WindowEnergyType "wer" makes this a rating record, and clearing it later makes the
        // record a normal window again.
        satz.WindowEnergyType = QStringLiteral("wer");
        satz.HotBox = hotBox;
        return satz;
    }

    // Opens the manufacturer's node and clicks its first system, as a user does.
    static void ClickSystem(TFRfensterrahmen& dialog, int hersteller) {
        // A manufacturer's systems are created only when its node opens, so the node is expanded
        // before its first child is looked up. Scrolling keeps that child inside the viewport,
        // where the click lands.
        TLazyTree* baum = Part<TFrameWERData>(dialog, "fWERData")->Tree();
        QTreeWidgetItem* knoten = baum->topLevelItem(hersteller);
        ASSERT_NE(knoten, nullptr);
        baum->expandItem(knoten);
        ASSERT_GT(knoten->childCount(), 0);
        baum->scrollToItem(knoten->child(0));
        QTest::mouseClick(baum->viewport(), Qt::LeftButton, {},
                          baum->visualItemRect(knoten->child(0)).center());
    }

    QTemporaryDir Ordner;
};

// What the dialog shows for a record: explicitly shown or hidden widgets, independent of
// whether their group box is on screen.
struct TModus {
    const char* Name;
    bool Rating;
    bool HotBox;
    bool Dichtung;
    bool TypKnopf;
    bool AlleGleichFrage;
    bool Katalog;
    bool HotBoxFelder;
    bool ManuellSichtbar;
    bool Nein;
    bool GroesseFrei;
    // Decimals of rUWertA: 2 in normal mode and 4 in rating mode.
    int UfDezimalen;
    bool MaterialNeinFrei;
    bool UfEingabe;
    const char* Zeile1; // label of row 1, type 8 (nullptr: the catalogue's)
};

TEST_F(RatingFrameDialog, TheRecordSetsTheModeAndANormalRecordRestoresTheNormalForm) {
    // The order matters: the last entry checks that a normal record following two rating records
    // gets the normal form back.
    const std::vector<TModus> folge = {
        {"normal", false, false, false, true, true, false, false, true, false, true, 2, true, true,
         nullptr},
        {"rating", true, false, true, false, false, true, false, true, true, false, 4, false, true,
         "fixed jamb"},
        {"hot box", true, true, true, false, false, false, true, false, true, false, 4, true, false,
         "fixed jamb"},
        {"normal again", false, false, false, true, true, false, false, true, false, true, 2, true,
         true, nullptr},
    };
    const QString titelNormal = Dialog.windowTitle();
    for (const TModus& modus : folge) {
        SCOPED_TRACE(modus.Name);
        TFassadenSatz satz = modus.Rating ? Rating(modus.HotBox) : TFassadenSatz();
        satz.Fenstertyp = 1;
        Dialog.SetDatensatz(&satz);
        ShowActive(Dialog);
        // isHidden reads the widget's own hidden flag, while isVisible is false whenever an
        // ancestor is hidden. The gasket panels are therefore checked by flag.
        EXPECT_EQ(!Part<QWidget>(Dialog, "pDichtung")->isHidden(), modus.Dichtung);
        EXPECT_EQ(!Part<QWidget>(Dialog, "pDichtung2")->isHidden(), modus.Dichtung);
        EXPECT_EQ(Part<QPushButton>(Dialog, "BtypAendern")->isVisible(), modus.TypKnopf);
        EXPECT_EQ(Part<QWidget>(Dialog, "pAlleRahmenGleich")->isVisible(), modus.AlleGleichFrage);
        EXPECT_EQ(Part<QWidget>(Dialog, "pHerstellerSystem")->isVisible(), modus.Katalog);
        EXPECT_EQ(Part<QWidget>(Dialog, "pHotboxEinzeln")->isVisible(), modus.HotBoxFelder);
        EXPECT_EQ(Part<QWidget>(Dialog, "pnlHotBoxProduct")->isVisible(), modus.HotBoxFelder);
        EXPECT_EQ(!Part<QCheckBox>(Dialog, "cbxManuell")->isHidden(), modus.ManuellSichtbar);
        EXPECT_EQ(Part<QRadioButton>(Dialog, "RBnein")->isChecked(), modus.Nein);
        EXPECT_EQ(Part<QGroupBox>(Dialog, "GBrahmenEinzeln")->isVisible(), modus.Nein);
        EXPECT_EQ(Part<QGroupBox>(Dialog, "gbGeometrie")->isEnabled(), modus.GroesseFrei);
        EXPECT_EQ(Part<TNumericEdit>(Dialog, "NEa")->IsInput(), modus.GroesseFrei);
        EXPECT_EQ(Part<TNumericEdit>(Dialog, "NEb")->IsInput(), modus.GroesseFrei);
        EXPECT_EQ(Part<TNumericEdit>(Dialog, "rUWertA")->Decimals(), modus.UfDezimalen);
        EXPECT_EQ(Part<QLineEdit>(Dialog, "EmaterialNein")->isEnabled(), modus.MaterialNeinFrei);
        EXPECT_EQ(UfFeld(Dialog, 0)->IsInput(), modus.UfEingabe);
        // A rating record changes the window title, while a normal one keeps the title the dialog
        // had before the loop.
        EXPECT_EQ(Dialog.windowTitle() == titelNormal, !modus.Rating);
        if (modus.Rating) {
            // A rating record fixes the type at 8, with English titles for the dialog and for the
            // window group.
            EXPECT_EQ(Dialog.m_iFenstertyp, 8);
            EXPECT_EQ(Dialog.windowTitle(),
                      QStringLiteral("Frame Uf value, frame width, gasket protusion"));
            EXPECT_EQ(Part<QGroupBox>(Dialog, "gbFenster")->title(),
                      QStringLiteral("Fixed light / Side hung"));
        }
        if (modus.HotBox) {
            EXPECT_TRUE(Part<QCheckBox>(Dialog, "cbxManuell")->isChecked());
            EXPECT_FALSE(Part<QListWidget>(Dialog, "ListBox1")->isVisible());
        }
        // Type 8 is shown in every mode. The rating modes use the catalogue's labels, fixed jamb
        // in row 1 and mullion in row 7. Normal mode uses other labels.
        Dialog.FenstertypAnzeigen(8);
        if (modus.Zeile1 != nullptr) {
            EXPECT_EQ(RahmenZeile(Dialog, 0)->text(), QString::fromLatin1(modus.Zeile1));
            EXPECT_EQ(RahmenZeile(Dialog, 6)->text(), QStringLiteral("mullion"));
        } else {
            EXPECT_NE(RahmenZeile(Dialog, 0)->text(), QStringLiteral("fixed jamb"));
        }
        Dialog.hide();
        // Rebinds the fixture's record before the local one is destroyed.
        Dialog.SetDatensatz(&Satz);
    }
}

TEST_F(RatingFrameDialog, AHotBoxRecordNeedsAUwAboveZeroAndKeepsItWithTheProduct) {
    struct TFall {
        const char* Uw;
        bool Angenommen;
    };
    // A hot box record refuses Uw 0 with strWertGrosserNull and leaves the record untouched. Uw
    // 1.2 is stored together with the product name, and the two elements of type 8 are built. The
    // designation typed into EmaterialNein becomes the print text and also fills EmaterialA.
    for (const TFall fall : {TFall{"0", false}, TFall{"1.2", true}}) {
        SCOPED_TRACE(fall.Uw);
        TFassadenSatz satz = Rating(true);
        Dialog.SetDatensatz(&satz);
        ShowActive(Dialog);
        TypeInto(Part<TNumericEdit>(Dialog, "fneUwHotbox"), QString::fromLatin1(fall.Uw));
        TypeInto(Part<QLineEdit>(Dialog, "eHotBoxProduct"), QStringLiteral("Box 7"));
        TypeInto(Part<QLineEdit>(Dialog, "EmaterialNein"), QStringLiteral("Holz-Alu"));
        const std::size_t vorher = Responder.Messages().size();
        if (!fall.Angenommen) {
            Responder.QueueMessageAnswer(TModalResult::OK);
        }
        Press(Part<QPushButton>(Dialog, "Bok"));
        if (!fall.Angenommen) {
            ASSERT_EQ(Responder.Messages().size(), vorher + 1);
            EXPECT_EQ(Responder.Messages().back().Identifier, QStringLiteral("strWertGrosserNull"));
            EXPECT_TRUE(Dialog.isVisible());
            EXPECT_EQ(satz.Elemente.Count(), 0);
            EXPECT_EQ(satz.UValueHotBox, 0.0);
            EXPECT_TRUE(satz.HotBoxProduct.isEmpty());
            continue;
        }
        ASSERT_EQ(Dialog.result(), static_cast<int>(TModalResult::OK));
        EXPECT_EQ(Responder.Messages().size(), vorher);
        EXPECT_DOUBLE_EQ(satz.UValueHotBox, 1.2);
        EXPECT_EQ(satz.HotBoxProduct, QStringLiteral("Box 7"));
        EXPECT_EQ(satz.Elemente.Count(), 2);
        EXPECT_EQ(satz.DruckRahmen, QStringLiteral("Holz-Alu"));
        EXPECT_EQ(Part<QLineEdit>(Dialog, "EmaterialA")->text(), QStringLiteral("Holz-Alu"));
    }
    EXPECT_TRUE(Responder.Unexpected().empty());
}

// A neutral system is a starting point the user may change; a manufacturer's system is taken
// as it is.
TEST_F(RatingFrameDialog, ANeutralSystemLeavesTheProfileFieldsEditableAManufacturersLocksThem) {
    struct TFall {
        int Hersteller;
        const char* Name;
        const char* Material;
        double Uf;
        double BreiteMm;
        bool Editierbar;
    };
    TFassadenSatz satz = Rating();
    Dialog.SetDatensatz(&satz);
    ShowActive(Dialog);
    // The manufacturer's system is taken first and the neutral one second, so the second case also
    // shows locked fields being freed again. Every position takes the system's Uf, its width in mm
    // and a 4 mm gasket. The only exception is position 7, which takes the mullion's Uf.
    for (const TFall fall : {TFall{1, "Acme Holz 78", "Holz", 1.1, 78.0, false},
                             TFall{0, "PVC 70", "PVC", 1.3, 68.0, true}}) {
        SCOPED_TRACE(fall.Name);
        ClickSystem(Dialog, fall.Hersteller);
        const std::optional<TWERWindowSystem> auswahl =
            Part<TFrameWERData>(Dialog, "fWERData")->GetSelection();
        ASSERT_TRUE(auswahl.has_value());
        EXPECT_EQ(auswahl->Hersteller, Part<TFrameWERData>(Dialog, "fWERData")
                                           ->Tree()
                                           ->topLevelItem(fall.Hersteller)
                                           ->text(0));
        EXPECT_EQ(Part<QLineEdit>(Dialog, "EmaterialNein")->text(),
                  QString::fromLatin1(fall.Material));
        for (std::size_t i = 0; i < TFRfensterrahmen::Positionen; ++i) {
            SCOPED_TRACE(i);
            // i == 6 is position 7, fed by the mullion's Uf of Uf + 0.2.
            EXPECT_DOUBLE_EQ(UfFeld(Dialog, i)->Value(), i == 6 ? fall.Uf + 0.2 : fall.Uf);
            EXPECT_DOUBLE_EQ(BreiteFeld(Dialog, i)->Value(), fall.BreiteMm);
            EXPECT_DOUBLE_EQ(DichtungFeld(Dialog, i)->Value(), 4.0);
            EXPECT_EQ(UfFeld(Dialog, i)->IsInput(), fall.Editierbar);
            EXPECT_EQ(BreiteFeld(Dialog, i)->IsInput(), fall.Editierbar);
            EXPECT_EQ(DichtungFeld(Dialog, i)->IsInput(), fall.Editierbar);
        }
        EXPECT_EQ(satz.WindowSystem.Name, QString::fromLatin1(fall.Name));
        EXPECT_EQ(satz.WindowSystem.Material, QString::fromLatin1(fall.Material));
    }
    // A manufacturer's node is no system: nothing to apply.
    Part<TFrameWERData>(Dialog, "fWERData")
        ->Tree()
        ->setCurrentItem(Part<TFrameWERData>(Dialog, "fWERData")->Tree()->topLevelItem(1));
    // With a manufacturer's node current there is no selection. Pressing sbUbernehmen then keeps
    // PVC, the material of the last system applied.
    EXPECT_FALSE(Part<TFrameWERData>(Dialog, "fWERData")->GetSelection().has_value());
    Press(Part<TFrameWERData>(Dialog, "fWERData")->sbUbernehmen);
    EXPECT_EQ(Part<QLineEdit>(Dialog, "EmaterialNein")->text(), QStringLiteral("PVC"));
}

// Gasket protrusion in mm goes unhalved to every side of its profile position, comes back when
// the dialog is opened again, and reaches the record's window system in metres.
TEST_F(RatingFrameDialog, GasketProtrusionGoesToTheSidesOfItsPositionAndComesBack) {
    TFassadenSatz satz = Rating();
    Dialog.SetDatensatz(&satz);
    ShowActive(Dialog);
    // A rating record starts with the catalogue's first system, the neutral PVC one.
    ASSERT_EQ(Part<QLineEdit>(Dialog, "EmaterialNein")->text(),
              QStringLiteral("PVC")); // the first system
    // Position n gets 2 + 0.5·n mm, so position 7 gets 5.5 mm.
    const auto dichtung = [](int n) { return 2.0 + 0.5 * n; };
    for (int n = 1; n <= TFRfensterrahmen::Positionen; ++n) {
        TypeInto(DichtungFeld(Dialog, static_cast<std::size_t>(n - 1)),
                 QString::number(dichtung(n)));
    }
    Press(Part<QPushButton>(Dialog, "Bok"));
    ASSERT_EQ(Dialog.result(), static_cast<int>(TModalResult::OK));
    // Sides top, bottom, left, right of the fixed light and of the sash.
    const std::array<std::array<int, 4>, 2> position = {{{2, 3, 1, 7}, {5, 6, 7, 4}}};
    // The positions per side of the two type 8 elements match its row in Zuordnung, except that
    // position 7 arrives unhalved on both sides.
    for (int spalte = 1; spalte <= 2; ++spalte) {
        const TRahmen& rahmen = satz.GetElement(1, spalte)->Rahmen;
        std::size_t s = 0;
        for (const TSeite seite : AlleSeiten) {
            const int n = position[static_cast<std::size_t>(spalte - 1)][s++];
            EXPECT_DOUBLE_EQ(rahmen.DichtungsUberstand[seite], dichtung(n)) << spalte << " " << n;
        }
    }
    // The system keeps metres: position 1 gives 2.5 / 1000 = 0.0025 m for the fixed jamb and
    // position 7 gives 0.0055 m for the mullion. The mullion width stays at the catalogue's 0.068.
    EXPECT_DOUBLE_EQ(satz.WindowSystem.FixedJamb.GProtrusion, dichtung(1) / 1000.0);
    EXPECT_DOUBLE_EQ(satz.WindowSystem.Mullion.GProtrusion, dichtung(7) / 1000.0);
    EXPECT_DOUBLE_EQ(satz.WindowSystem.Mullion.Width, 0.068);
    // The values changed: no longer the catalogue's system.
    EXPECT_TRUE(satz.WindowSystem.Name.isEmpty());

    // Reopened outside the assistant, every gasket field shows the value that was typed.
    TFRfensterrahmen wieder;
    wieder.bAssistent = false;
    wieder.SetDatensatz(&satz);
    ShowActive(wieder);
    for (int n = 1; n <= TFRfensterrahmen::Positionen; ++n) {
        EXPECT_DOUBLE_EQ(DichtungFeld(wieder, static_cast<std::size_t>(n - 1))->Value(),
                         dichtung(n))
            << n;
    }

    // The frames of a normal window carry no gasket protrusion.
    satz.WindowEnergyType.clear();
    // With WindowEnergyType cleared the record is a normal window, and a manual frame on type 8
    // writes all-zero gasket values.
    TFRfensterrahmen normal;
    normal.bAssistent = false;
    normal.SetDatensatz(&satz);
    normal.m_iFenstertyp = 8;
    ShowActive(normal);
    Press(Part<QCheckBox>(normal, "cbxManuell"));
    TypeInto(Part<TNumericEdit>(normal, "rUWertA"), QStringLiteral("1.4"));
    TypeInto(Part<TNumericEdit>(normal, "rBreiteAmm"), QStringLiteral("100"));
    TypeInto(Part<QLineEdit>(normal, "EmaterialA"), QStringLiteral("Holz"));
    Press(Part<QPushButton>(normal, "Bok"));
    ASSERT_EQ(normal.result(), static_cast<int>(TModalResult::OK));
    for (const TElement& element : satz.Elemente) {
        EXPECT_EQ(element.Rahmen.DichtungsUberstand, TRealQuadrupel());
    }
}

TEST_F(RatingFrameDialog, AnUnchangedSystemKeepsItsName) {
    TFassadenSatz satz = Rating();
    Dialog.SetDatensatz(&satz);
    ShowActive(Dialog);
    // Taking a system and pressing OK without changing any value keeps the system's name in the
    // record.
    ClickSystem(Dialog, 0);
    Press(Part<QPushButton>(Dialog, "Bok"));
    ASSERT_EQ(Dialog.result(), static_cast<int>(TModalResult::OK));
    EXPECT_EQ(satz.WindowSystem.Name, QStringLiteral("PVC 70"));
}

// In a rating window the frame row follows the system's material, whatever row was selected.
TEST_F(RatingFrameDialog, TheFrameRowOfARatingWindowIsTheFirstThatNamesTheSystemsMaterial) {
    // Replaces the frame rows for this test only; TearDown resets them.
    Satzdaten() = TestRahmen();
    struct TFall {
        const char* Material;
        int Zeile; // 1-based, 0: none
    };
    // "holz" finds row 2 and "ALUMINIUM" row 3, so case does not matter here. "Stahl" matches no
    // row and leaves material 0 on every side.
    for (const TFall fall :
         {TFall{"holz", 2}, TFall{"ALUMINIUM", 3}, TFall{"PVC", 1}, TFall{"Stahl", 0}}) {
        SCOPED_TRACE(fall.Material);
        TFassadenSatz satz = Rating();
        satz.SetFenstertyp(8);
        satz.WindowSystem.Material = QString::fromLatin1(fall.Material);
        satz.GetElement(1, 1)->Rahmen.Bezeichnung.Links = QStringLiteral("Rahmen");
        TFRfensterrahmen dialog;
        dialog.InitValues();
        // InitValues has filled ListBox1 from the three rows of TestRahmen.
        ASSERT_EQ(Part<QListWidget>(dialog, "ListBox1")->count(), 3);
        dialog.bAssistent = false;
        dialog.SetDatensatz(&satz);
        ShowActive(dialog);
        Press(Part<QPushButton>(dialog, "Bok"));
        ASSERT_EQ(dialog.result(), static_cast<int>(TModalResult::OK));
        for (const TElement& element : satz.Elemente) {
            for (const TSeite seite : AlleSeiten) {
                EXPECT_EQ(element.Rahmen.Material[seite], fall.Zeile);
            }
        }
        if (fall.Zeile > 0) {
            // currentRow counts from 0, while the expected row counts from 1.
            EXPECT_EQ(Part<QListWidget>(dialog, "ListBox1")->currentRow(), fall.Zeile - 1);
        }
    }
}

// A template project of the type gives the new window its record-wide settings; the object
// data come from the program's defaults and the grid is built fresh for the type.
TEST_F(RatingFrameDialog, ATemplateGivesItsSettingsButTheGridIsBuiltFresh) {
    TFassadenSatz vorlage;
    vorlage.SetFenstertyp(5);
    vorlage.VerschraubungDeltaU = 0.2;
    vorlage.Airleakage = 0.3;
    vorlage.Fassade = true;
    vorlage.Objektdaten.Firma = QStringLiteral("Vorlage GmbH");
    vorlage.GetElement(1, 1)->Rahmen.Bezeichnung.Oben = QStringLiteral("aus der Vorlage");
    // One template is saved under both names. The cases show type 2 and the rating type 8 picking
    // it up, and type 1 none.
    ASSERT_TRUE(
        SaveProjectFile(GlobalSettings().TemplateFolder + QStringLiteral("zweifl.xucw"), vorlage)
            .Ok());
    ASSERT_TRUE(
        SaveProjectFile(GlobalSettings().TemplateFolder + QStringLiteral("zweiteil.xucw"), vorlage)
            .Ok());
    // Company data for a record that takes a template come from this file, not from the template
    // or the record.
    QFile ini(GlobalSettings().ProgramFolder + QStringLiteral("Objektdaten.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Objektdaten]\r\nfa=Ini-Firma\r\n");
    ini.close();

    struct TFall {
        int Typ;
        bool Rating;
        bool Vorlage;
    };
    for (const TFall fall : {TFall{2, false, true}, TFall{1, false, false}, TFall{8, true, true}}) {
        SCOPED_TRACE(fall.Typ);
        TFassadenSatz satz = fall.Rating ? Rating() : TFassadenSatz();
        satz.Objektdaten.Firma = QStringLiteral("Eigene");
        Dialog.SetDatensatz(&satz);
        ShowActive(Dialog);
        if (!fall.Rating) {
            ChooseType(fall.Typ);
            EnterManualFrame(QStringLiteral("1.3"), QStringLiteral("90"), QStringLiteral("PVC"));
        }
        Press(Part<QPushButton>(Dialog, "Bok"));
        ASSERT_EQ(Dialog.result(), static_cast<int>(TModalResult::OK));
        EXPECT_EQ(satz.Fenstertyp, fall.Typ);
        EXPECT_EQ(satz.Elemente.Count(), fall.Typ == 1 ? 1 : 2);
        // The grid is built fresh, so neither the template's frame designation nor its facade flag
        // is taken over.
        EXPECT_NE(satz.GetElement(1, 1)->Rahmen.Bezeichnung.Oben,
                  QStringLiteral("aus der Vorlage"));
        EXPECT_FALSE(satz.Fassade);
        EXPECT_DOUBLE_EQ(satz.VerschraubungDeltaU, fall.Vorlage ? 0.2 : 0.0);
        // Without a template the record keeps its own values: 0.0, 0.1 and the company Eigene.
        EXPECT_DOUBLE_EQ(satz.Airleakage, fall.Vorlage ? 0.3 : 0.1);
        EXPECT_EQ(satz.Objektdaten.Firma,
                  fall.Vorlage ? QStringLiteral("Ini-Firma") : QStringLiteral("Eigene"));
        // A template of a normal window does not end the rating.
        EXPECT_EQ(satz.IsEnergyRating(), fall.Rating);
        Dialog.SetDatensatz(&Satz);
    }
}

TEST(MaterialPicture, TheFrameRowNamesThePictureOfItsMaterial) {
    struct TFall {
        const char* Zeile;
        const char* Praefix;
        const char* Datei; // "" for none
    };
    // The file name is the prefix, a material code and _KTRzwei_2.jpg, and an empty string means
    // no picture. The Uf in the row matters too: Aluminium Uf 1,6 gets a file, while Aluminium Uf
    // 1,4 gets none. "Holz Alu 78 mm" gets the wood code alone, whereas "Alu-wood" gets the
    // combined code.
    const std::vector<TFall> faelle = {
        {"Aluminium Uf 1,6", "M_", "M_A_KTRzwei_2.jpg"},
        {"Aluminum 1.6", "I_", "I_A_KTRzwei_2.jpg"},
        {"Aluminium Uf 1,4", "M_", ""},
        {"Holz IV68 Uf 1,4", "T_", "T_H_KTRzwei_2.jpg"},
        {"Bois 1,4", "W_", "W_H_KTRzwei_2.jpg"},
        {"Drewno 1,4", "M_", "M_H_KTRzwei_2.jpg"},
        {"PVC 5-Kammer Uf 1,2", "W_", "W_K_KTRzwei_2.jpg"},
        {"PVC Uf 1,4", "M_", ""},
        // The wood test comes first.
        {"Holz Alu 78 mm Uf 1,4", "M_", "M_H_KTRzwei_2.jpg"},
        {"Alu-wood 1,4", "M_", "M_HA_KTRzwei_2.jpg"},
        // Case matters.
        {"holz 1,4", "M_", ""},
        {"pvc 1,2", "M_", ""},
    };
    for (const TFall& fall : faelle) {
        EXPECT_EQ(
            MaterialBildDatei(QString::fromLatin1(fall.Zeile), QString::fromLatin1(fall.Praefix)),
            QString::fromLatin1(fall.Datei))
            << fall.Zeile;
    }
}

// The picture panel shows only when the picture of the row and view exists.
TEST_F(RatingFrameDialog, ThePicturePanelShowsOnlyWhenThePictureExists) {
    Satzdaten() = TestRahmen();
    // Only one picture exists, for the wood row in the material view. Each step below checks that
    // the panel hides whenever the row, the view or manual mode has no picture.
    QImage bild(8, 8, QImage::Format_RGB32);
    bild.fill(Qt::red);
    ASSERT_TRUE(bild.save(GlobalSettings().PictureFolder + QStringLiteral("M_H_KTRzwei_2.jpg")));
    TFRfensterrahmen dialog;
    dialog.InitValues();
    dialog.SetDatensatz(&Satz);
    ShowActive(dialog);
    const auto waehle = [&dialog](int zeile) {
        // Clicks a row on the viewport as a user does, which also copies the row's text into
        // EmaterialA.
        const QRect rect = Part<QListWidget>(dialog, "ListBox1")
                               ->visualItemRect(Part<QListWidget>(dialog, "ListBox1")->item(zeile));
        QTest::mouseClick(Part<QListWidget>(dialog, "ListBox1")->viewport(), Qt::LeftButton, {},
                          rect.center());
    };
    waehle(1);
    EXPECT_TRUE(Part<QWidget>(dialog, "Pbild")->isVisible());
    EXPECT_FALSE(Part<QLabel>(dialog, "Ibild")->pixmap().isNull());
    EXPECT_EQ(Part<QLineEdit>(dialog, "EmaterialA")->text(), QStringLiteral("Holz IV68 Uf 1,4"));
    Press(Part<QRadioButton>(dialog, "RBisothermen")); // no isotherm picture
    EXPECT_FALSE(Part<QWidget>(dialog, "Pbild")->isVisible());
    Press(Part<QRadioButton>(dialog, "RBmaterial"));
    EXPECT_TRUE(Part<QWidget>(dialog, "Pbild")->isVisible());
    waehle(0); // PVC with Uf 1.2: a picture of its own, not shipped here
    EXPECT_FALSE(Part<QWidget>(dialog, "Pbild")->isVisible());
    waehle(1);
    Press(Part<QCheckBox>(dialog, "cbxManuell")); // no row
    EXPECT_FALSE(Part<QWidget>(dialog, "Pbild")->isVisible());
}

TEST_F(RatingFrameDialog, TheCatalogueTreeShowsManufacturersAndCreatesTheirSystemsWhenOpened) {
    // Only manufacturers get nodes at first, and their systems appear when a node opens.
    // InitValues reloads the catalogue each time. The same file gives the same two nodes rather
    // than four, while a truncated file and a missing file each give none.
    TLazyTree* baum = Part<TFrameWERData>(Dialog, "fWERData")->Tree();
    ASSERT_EQ(baum->topLevelItemCount(), 2);
    EXPECT_EQ(baum->topLevelItem(1)->text(0), QStringLiteral("Acme"));
    EXPECT_EQ(baum->topLevelItem(1)->childCount(), 0);
    baum->expandItem(baum->topLevelItem(1));
    ASSERT_EQ(baum->topLevelItem(1)->childCount(), 1);
    EXPECT_EQ(baum->topLevelItem(1)->child(0)->text(0), QStringLiteral("Acme Holz 78"));
    // A new catalogue replaces the tree.
    Dialog.InitValues();
    EXPECT_EQ(baum->topLevelItemCount(), 2);
    // A broken catalogue leaves it empty.
    QFile datei(CatalogueFileName());
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("<TWERSystem><Manufacturers><TWERManufacturer><Name>halb");
    datei.close();
    Dialog.InitValues();
    EXPECT_EQ(baum->topLevelItemCount(), 0);
    ASSERT_TRUE(QFile::remove(CatalogueFileName()));
    Dialog.InitValues();
    EXPECT_EQ(baum->topLevelItemCount(), 0);
}

// After OK from the editor the record goes to the spacer check; inside an assistant the next
// step does that.
TEST_F(RatingFrameDialog, OutsideAnAssistantOkHandsTheRecordToTheSpacerCheck) {
    // PsiPruefen receives the fixture's record after OK only while InAssistant is off, and inside
    // an assistant it is not called. EnterManualFrame presses cbxManuell only while it is
    // unchecked, so the second pass does not turn manual mode off.
    for (const bool imAssistenten : {true, false}) {
        SCOPED_TRACE(imAssistenten);
        GlobalSettings().InAssistant = imAssistenten;
        TFassadenSatz* geprueft = nullptr;
        Dialog.PsiPruefen = [&geprueft](TFassadenSatz& satz) { geprueft = &satz; };
        ShowActive(Dialog);
        EnterManualFrame(QStringLiteral("1.3"), QStringLiteral("90"), QStringLiteral("PVC"));
        Press(Part<QPushButton>(Dialog, "Bok"));
        ASSERT_EQ(Dialog.result(), static_cast<int>(TModalResult::OK));
        EXPECT_EQ(geprueft, imAssistenten ? nullptr : &Satz);
    }
}

} // namespace
} // namespace vitrano
