#include "ui/window/TFRfensterrahmen.h"

#include "core/FassadenSatz.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/ScriptedDialogResponder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <sstream>

namespace vitrano {
namespace {

// The dialog shown as an assistant step for a new window record.
class FrameDialog : public testing::Test {
protected:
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
        Responder.QueueModalAction([typ](QDialog& typDialog) {
            typDialog.findChild<QRadioButton*>(QStringLiteral("RBtyp%1").arg(typ))->click();
            typDialog.findChild<QPushButton*>(QStringLiteral("BOK"))->click();
        });
        Press(Dialog.BtypAendern);
    }

    void EnterManualFrame(const QString& uf, const QString& breite, const QString& name) {
        if (!Dialog.cbxManuell->isChecked()) {
            Press(Dialog.cbxManuell);
        }
        TypeInto(Dialog.rUWertA, uf);
        TypeInto(Dialog.rBreiteAmm, breite);
        TypeInto(Dialog.EmaterialA, name);
    }

    TFassadenSatz Satz;
    TScriptedDialogResponder Responder;
    TScopedDialogResponder Scope{Responder};
    TFRfensterrahmen Dialog;
};

// Expected frame of every element side, elements row by row, sides top, bottom, left, right:
// "n" row n of the dialog in full, "n/2" half of its width, "0" no frame (the top-light pane).
struct TTypErwartung {
    int Typ;
    int Spalten;
    std::vector<const char*> Elemente;
};

const std::vector<TTypErwartung>& Zuordnung() {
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

double UfVon(int zeile) {
    return zeile + 0.25;
}

double BreiteMmVon(int zeile) {
    return 40.0 + 10.0 * zeile;
}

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
    for (const TTypErwartung& erwartung : Zuordnung()) {
        SCOPED_TRACE("type " + std::to_string(erwartung.Typ));
        TFassadenSatz satz;
        satz.Fenstertyp = 1;
        Dialog.SetDatensatz(&satz);
        ShowActive(Dialog);
        ChooseType(erwartung.Typ);
        Press(Dialog.RBnein);
        const int zeilen = SichtbareZeilen(erwartung);
        for (int n = 1; n <= TFRfensterrahmen::Positionen; ++n) {
            const auto i = static_cast<std::size_t>(n - 1);
            ASSERT_EQ(Dialog.NEu[i]->isVisible(), n <= zeilen) << n;
            EXPECT_EQ(Dialog.NEbreitemm[i]->isVisible(), n <= zeilen) << n;
            EXPECT_EQ(Dialog.Lrahmen[i]->isVisible(), n <= zeilen) << n;
            if (n <= zeilen) {
                TypeInto(Dialog.NEu[i], QString::number(UfVon(n)));
                TypeInto(Dialog.NEbreitemm[i], QString::number(BreiteMmVon(n)));
            }
        }
        TypeInto(Dialog.EmaterialNein, QStringLiteral("Testrahmen"));
        Press(Dialog.Bok);
        ASSERT_EQ(Dialog.result(), static_cast<int>(TModalResult::OK));
        ASSERT_EQ(satz.Fenstertyp, erwartung.Typ);
        ASSERT_EQ(satz.Elemente.Count(), static_cast<int>(erwartung.Elemente.size()));

        for (std::size_t e = 0; e < erwartung.Elemente.size(); ++e) {
            const int zeile = static_cast<int>(e) / erwartung.Spalten + 1;
            const int spalte = static_cast<int>(e) % erwartung.Spalten + 1;
            const TElement* element = satz.GetElement(zeile, spalte);
            ASSERT_NE(element, nullptr);
            std::istringstream seiten(erwartung.Elemente[e]);
            for (const TSeite seite : AlleSeiten) {
                std::string wort;
                seiten >> wort;
                SCOPED_TRACE("E(" + std::to_string(zeile) + "," + std::to_string(spalte) +
                             ") side " + std::to_string(static_cast<int>(seite)) + " " + wort);
                const int n = std::stoi(wort);
                const bool halb = wort.find("/2") != std::string::npos;
                const TRahmen& rahmen = element->Rahmen;
                if (n == 0) {
                    EXPECT_EQ(rahmen.Rahmenbreite[seite], 0.0);
                    EXPECT_EQ(rahmen.UWerte[seite], 0.0);
                    EXPECT_TRUE(rahmen.Bezeichnung[seite].isEmpty());
                    continue;
                }
                EXPECT_NEAR(rahmen.Rahmenbreite[seite], BreiteMmVon(n) / (halb ? 2000.0 : 1000.0),
                            1e-9);
                EXPECT_NEAR(rahmen.UWerte[seite], UfVon(n), 1e-9);
                EXPECT_EQ(rahmen.Bezeichnung[seite], QStringLiteral("Testrahmen"));
            }
        }
        Dialog.SetDatensatz(&Satz);
    }
}

TEST_F(FrameDialog, SameFramesEverywhereHalveSharedSidesAndLeaveTheTopLightPaneWithoutWidth) {
    ChooseType(5);
    EnterManualFrame(QStringLiteral("1.3"), QStringLiteral("100"), QStringLiteral("Holz (man)"));
    Press(Dialog.Bok);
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
    EXPECT_TRUE(Satz.RahmenManuell);
    EXPECT_EQ(Satz.DruckRahmen, QStringLiteral("Holz (man)"));
    EXPECT_TRUE(Satz.GetElement(1, 1)->FensterAlleRahmenGleich);
    EXPECT_GT(Satz.ErgebnisUwertGesamt, 0.0);
}

TEST_F(FrameDialog, TheSizesOfTheHorizontalSlidingWindowAddUpSideBySide) {
    ChooseType(9);
    EXPECT_TRUE(Dialog.NEc->isVisible());
    EXPECT_DOUBLE_EQ(Dialog.NEa->Value(), 0.62);
    EnterManualFrame(QStringLiteral("1.2"), QStringLiteral("80"), QStringLiteral("PVC"));
    Press(Dialog.Bok);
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
    for (const TFall fall : {TFall{2, true}, TFall{2, false}, TFall{5, false}, TFall{8, true}}) {
        SCOPED_TRACE(std::to_string(fall.Typ) + (fall.AlleGleich ? " Ja" : " Nein"));
        TFassadenSatz satz;
        satz.Fenstertyp = 1;
        TFRfensterrahmen erster;
        erster.InitValues();
        erster.SetDatensatz(&satz);
        erster.m_iFenstertyp = fall.Typ;
        ShowActive(erster);
        if (fall.AlleGleich) {
            Press(erster.cbxManuell);
            TypeInto(erster.rUWertA, QStringLiteral("1.4"));
            TypeInto(erster.rBreiteAmm, QStringLiteral("100"));
            TypeInto(erster.EmaterialA, QStringLiteral("Alu (man)"));
        } else {
            Press(erster.RBnein);
            for (std::size_t i = 0; i < TFRfensterrahmen::Positionen; ++i) {
                TypeInto(erster.NEu[i], QString::number(1.1 + 0.1 * static_cast<double>(i)));
                TypeInto(erster.NEbreitemm[i], QString::number(60 + 10 * i));
            }
            TypeInto(erster.EmaterialNein, QStringLiteral("Holz"));
        }
        Press(erster.Bok);
        ASSERT_EQ(erster.result(), static_cast<int>(TModalResult::OK));
        std::vector<TRahmen> vorher;
        for (const TElement& element : satz.Elemente) {
            vorher.push_back(element.Rahmen);
        }

        TFRfensterrahmen zweiter;
        zweiter.bAssistent = false;
        zweiter.SetDatensatz(&satz);
        zweiter.m_iFenstertyp = fall.Typ;
        if (!fall.AlleGleich) {
            zweiter.RBneinClick();
        }
        ShowActive(zweiter);
        if (fall.AlleGleich) {
            EXPECT_DOUBLE_EQ(zweiter.rUWertA->Value(), 1.4);
            EXPECT_DOUBLE_EQ(zweiter.rBreiteAmm->Value(), 100.0);
            EXPECT_EQ(zweiter.EmaterialA->text(), QStringLiteral("Alu (man)"));
        } else {
            EXPECT_EQ(zweiter.EmaterialNein->text(), QStringLiteral("Holz"));
            for (std::size_t i = 0; i < TFRfensterrahmen::Positionen; ++i) {
                if (!zweiter.NEu[i]->isVisible()) {
                    continue;
                }
                EXPECT_DOUBLE_EQ(zweiter.NEu[i]->Value(), erster.NEu[i]->Value()) << i;
                EXPECT_DOUBLE_EQ(zweiter.NEbreitemm[i]->Value(), erster.NEbreitemm[i]->Value())
                    << i;
            }
        }
        Press(zweiter.Bok);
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
        QLineEdit* breite = dialog.rBreiteAmm;
        if (fall.AlleGleich) {
            Press(dialog.cbxManuell);
            TypeInto(dialog.rUWertA, QString::fromLatin1(fall.Uf));
            TypeInto(dialog.rBreiteAmm, QString::fromLatin1(fall.Breite));
            TypeInto(dialog.EmaterialA, QStringLiteral("Rahmen"));
        } else {
            Press(dialog.RBnein);
            TypeInto(dialog.NEu[1], QString::fromLatin1(fall.Uf));
            TypeInto(dialog.NEbreitemm[4], QString::fromLatin1(fall.Breite));
            TypeInto(dialog.EmaterialNein, QStringLiteral("Rahmen"));
            breite = dialog.NEbreitemm[4];
        }
        const std::size_t vorher = Responder.Messages().size();
        if (fall.Message != nullptr) {
            Responder.QueueMessageAnswer(TModalResult::OK);
        }
        Press(dialog.Bok);
        if (fall.Message == nullptr) {
            EXPECT_EQ(dialog.result(), static_cast<int>(TModalResult::OK));
            EXPECT_EQ(Responder.Messages().size(), vorher);
            EXPECT_EQ(satz.Elemente.Count(), 3);
            continue;
        }
        ASSERT_EQ(Responder.Messages().size(), vorher + 1);
        EXPECT_EQ(Responder.Messages().back().Identifier, QString::fromLatin1(fall.Message));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_EQ(satz.Elemente.Count(), 0);
        if (QString::fromLatin1(fall.Breite).startsWith(u'-')) {
            EXPECT_EQ(QApplication::focusWidget(), breite);
        }
    }
    EXPECT_TRUE(Responder.Unexpected().empty());
}

TEST_F(FrameDialog, AbortBackAndEscapeEndTheStep) {
    EXPECT_TRUE(Dialog.findChild<QPushButton*>(QStringLiteral("Bzurueck"))->isVisible());
    struct TFall {
        const char* Button;
        TModalResult Result;
    };
    for (const TFall fall :
         {TFall{"Babort", TModalResult::Abort}, TFall{"Bzurueck", TModalResult::Back},
          TFall{nullptr, TModalResult::Abort}}) {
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

} // namespace
} // namespace vitrano
