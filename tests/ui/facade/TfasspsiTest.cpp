/*
 * These tests drive the Tfasspsi dialog, which sets the spacer psi values of a facade's element
 * sides, with real mouse and key events. The fixture builds its own small tables, passes them to
 * the dialog and shows it non-modally through Zeige, so each test can type, click and read fields
 * before OK; results come from the dialog's result() and from the facade record. The scripted
 * responder records message ids and hint dialogs and answers modal ones only where a test queues
 * an answer. Art 1 and 2 select mullions and transoms, 3 marked fields and 4 all fields; methods
 * 100 and 300 change which groups and checks apply.
 */
#include "ui/facade/Tfasspsi.h"

#include "core/FassadenSatz.h"
#include "core/GlobalSettings.h"
#include "refdata/PsiTestTabellen.h"
#include "refdata/Satzdaten.h"
#include "shell/DialogDriving.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/ScriptedDialogResponder.h"
#include "ui/facade/TFRmeldungPSIpaneel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vitrano {
namespace {

using testing::MitKopfzeilen;

// Two profile types: "Alu" on the outer border, "Stahl" between the fields. The spacers differ
// in which lookups give no psi (0): "Randnull" at the edge, "Innennull" inside, "Beidenull" at
// both.
t_satzdaten TestTabellen() {
    // Each table is read from header lines plus rows; EXPECT_TRUE turns a rejected table into a
    // failure in every test that builds the fixture.
    t_satzdaten tabellen;
    EXPECT_TRUE(tabellen.TabelleLesen(
        TPsiTabelle::Rahmen,
        MitKopfzeilen({"1;Profil Rand;Alu;1,8;0,05", "2;Profil Innen;Stahl;1,6;0,06"})));
    EXPECT_TRUE(tabellen.TabelleLesen(
        TPsiTabelle::Abstandhalter,
        MitKopfzeilen({"1;Warmkante", "2;Randnull", "3;Innennull", "4;Beidenull"})));
    // This table is the lookup behind the psi fields: tests expect Alu with Warmkante to give 0.11
    // on edges and Stahl with Warmkante to give 0.13 inside.
    EXPECT_TRUE(tabellen.TabelleLesen(TPsiTabelle::BereichRahmenGlas,
                                      MitKopfzeilen({
                                          "Alu;Warmkante;0;5;0;5;0,11;0;5;0;5;0,7",
                                          "Stahl;Warmkante;0;5;0;5;0,13;0;5;0;5;0,7",
                                          "Alu;Randnull;0;5;0;5;0;0;5;0;5;0,7",
                                          "Stahl;Randnull;0;5;0;5;0,07;0;5;0;5;0,7",
                                          "Alu;Innennull;0;5;0;5;0,05;0;5;0;5;0,7",
                                          "Stahl;Innennull;0;5;0;5;0;0;5;0;5;0,7",
                                          "Alu;Beidenull;0;5;0;5;0;0;5;0;5;0,7",
                                          "Stahl;Beidenull;0;5;0;5;0;0;5;0;5;0,7",
                                      })));
    return tabellen;
}

// A facade whose outer sides carry the "Alu" profile and whose inner sides the "Stahl" one;
// every field has the spacer "Warmkante" and psi 0.01 on every side.
TFassadenSatz Fassade(int methode, int spalten, int zeilen) {
    TFassadenSatz satz;
    satz.Fassade = true;
    satz.SetFassadenTyp(methode, spalten, zeilen, 6.0, 6.0);
    for (int r = 1; r <= zeilen; ++r) {
        for (int c = 1; c <= spalten; ++c) {
            TRahmen& rahmen = satz.GetElement(r, c)->Rahmen;
            // A side counts as an edge when it lies on the facade border: top in row 1, bottom in
            // the last row, left in column 1, right in the last column.
            const std::pair<TSeite, bool> seiten[] = {{TSeite::Oben, r == 1},
                                                      {TSeite::Unten, r == zeilen},
                                                      {TSeite::Links, c == 1},
                                                      {TSeite::Rechts, c == spalten}};
            for (auto [seite, rand] : seiten) {
                rahmen.Material[seite] = rand ? 1 : 2;
                rahmen.Bezeichnung[seite] =
                    rand ? QStringLiteral("Profil Rand") : QStringLiteral("Profil Innen");
                rahmen.UWerte[seite] = rand ? 1.8 : 1.6;
                rahmen.Rahmenbreite[seite] = rand ? 0.05 : 0.03;
                // 0.01 on every side lets a test tell the sides the dialog left alone from those
                // it wrote.
                rahmen.PSIInnen[seite] = 0.01;
            }
            // Spacer 1 is the first spacer row, Warmkante.
            rahmen.Abstandshalter = 1;
            satz.GetElement(r, c)->Fuellung.Bezeichnung = QStringLiteral("Zweifach");
            satz.GetElement(r, c)->Fuellung.UWert = 1.1;
        }
    }
    // A preset DruckAbstand shows whether OK overwrote or emptied it.
    satz.DruckAbstand = QStringLiteral("gedruckt");
    return satz;
}

class FassPsiTest : public ::testing::Test {
protected:
    // FTabellen is declared before FDialog, so it is built first and the dialog receives filled
    // tables; reordering these members would hand the dialog an unbuilt object.
    FassPsiTest()
        : FTabellen(TestTabellen())
        , FDialog(FTabellen) {
        ResetGlobalSettings();
        // Tests take the editor path unless they set InAssistant themselves; the destructor resets
        // the settings so that no test affects the next.
        GlobalSettings().InAssistant = false;
    }
    ~FassPsiTest() override { ResetGlobalSettings(); }

    void Zeige(TFassadenSatz& satz, int art) {
        // Hiding first lets Vorbereiten run on a closed dialog each time, including a test's
        // second show; waiting for activation makes the simulated keys and clicks land on it.
        FDialog.hide();
        FDialog.Vorbereiten(satz, art, false);
        FDialog.show();
        FDialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&FDialog));
    }
    template <class W>
    W* Feld(const char* name) {
        // Widgets are looked up by object name, and a missing one is reported by that name.
        auto* feld = FDialog.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(feld, nullptr) << name;
        return feld;
    }
    QLineEdit* Text(const char* name) { return Feld<QLineEdit>(name); }
    TNumericEdit* Zahl(const char* name) { return Feld<TNumericEdit>(name); }
    bool Manuell() { return Feld<QCheckBox>("cbxManuell")->isChecked(); }
    void Tippe(QWidget* feld, const QString& text) {
        auto* zeile = qobject_cast<QLineEdit*>(feld);
        // Selecting all first makes the typed text replace the field's content instead of adding
        // to it.
        zeile->selectAll();
        QTest::keyClicks(zeile, text);
    }
    // A click on the spacer in the list, as the user makes it.
    void KlickeAbstandhalter(int zeile) {
        auto* liste = Feld<QListWidget>("lboxAbstandR");
        // Clicking the item's centre on the viewport runs the list's own click handling, which
        // setCurrentRow would not. Rows count from 0: row 1 is Randnull, row 2 Innennull, row 3
        // Beidenull.
        const QRect rechteck = liste->visualItemRect(liste->item(zeile));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, rechteck.center());
    }
    void KlickeOk() { QTest::mouseClick(Feld<QPushButton>("Bok"), Qt::LeftButton); }
    // Message ids shown so far in the test, cumulative, so a second refusal makes the list two
    // long.
    QStringList Meldungen() const { return test::MessageIds(FResponder); }

    TScriptedDialogResponder FResponder;
    TScopedDialogResponder FScope{FResponder};
    t_satzdaten FTabellen;
    Tfasspsi FDialog;
};

TEST_F(FassPsiTest, ComponentMethodLooksUpEdgeAndInnerPsiOfTheChosenSpacer) {
    TFassadenSatz satz = Fassade(100, 3, 2);
    // Art 1 means mullions: the edge field takes the Alu/Warmkante psi 0.11 and the inner field
    // the Stahl/Warmkante 0.13, and the manual box stays off because both lookups succeed.
    Zeige(satz, 1);
    EXPECT_FALSE(Manuell());
    EXPECT_EQ(Text("txtAbstandR")->text(), QStringLiteral("Warmkante"));
    EXPECT_DOUBLE_EQ(Zahl("psiAbstandR")->Value(), 0.11);
    EXPECT_DOUBLE_EQ(Zahl("psiAbstandI")->Value(), 0.13);
    EXPECT_TRUE(Text("txtAbstandR")->isReadOnly());
    // GroupBox3 is shown in method 100; method 300 hides it.
    EXPECT_FALSE(Feld<QGroupBox>("GroupBox3")->isHidden());
    // Designations too long for their fields are shown whole in the tooltips.
    EXPECT_EQ(Text("txtAbstandR")->toolTip(), QStringLiteral("Warmkante"));
    EXPECT_EQ(Text("txtRahmenR")->toolTip(), Text("txtRahmenR")->text());
    auto* liste = Feld<QListWidget>("lboxAbstandR");
    ASSERT_GT(liste->count(), 0);
    for (int zeile = 0; zeile < liste->count(); ++zeile) {
        EXPECT_EQ(liste->item(zeile)->toolTip(), liste->item(zeile)->text());
    }
}

// The two manual fall-backs: the order of the lookups decides which designation survives.
TEST_F(FassPsiTest, FailedLookupsSwitchToManualEntryInTheOrderOfTheLookups) {
    struct Fall {
        int Zeile;
        const char* RandText;
        const char* InnenText;
        double RandPsi;
        double InnenPsi;
    };
    const Fall faelle[] = {
        {1, "", "Randnull", 0.2, 0.07}, // edge fails: the inner designation is written again
        {3, "", "Beidenull", 0.2, 0.2}, // both fail
        {2, "", "", 0.2, 0.2},          // inner fails: both designations emptied at the end
    };
    // Each case clicks a list row whose lookup yields psi 0; the failed group then shows 0.2, the
    // manual box is ticked and the spacer name becomes editable.
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.Zeile);
        TFassadenSatz satz = Fassade(100, 3, 2);
        Zeige(satz, 1);
        ASSERT_FALSE(Manuell());
        KlickeAbstandhalter(fall.Zeile);
        EXPECT_TRUE(Manuell());
        EXPECT_EQ(Text("txtAbstandR")->text(), QString::fromLatin1(fall.RandText));
        EXPECT_EQ(Text("txtAbstandi")->text(), QString::fromLatin1(fall.InnenText));
        EXPECT_DOUBLE_EQ(Zahl("psiAbstandR")->Value(), fall.RandPsi);
        EXPECT_DOUBLE_EQ(Zahl("psiAbstandI")->Value(), fall.InnenPsi);
        EXPECT_FALSE(Text("txtAbstandR")->isReadOnly());
    }
}

TEST_F(FassPsiTest, OkAfterAFallBackAsksForTheMissingDesignationsInTurn) {
    TFassadenSatz satz = Fassade(100, 3, 2);
    Zeige(satz, 1);
    KlickeAbstandhalter(2); // inner lookup fails: both designations empty
    KlickeOk();
    // The edge name is asked for first and takes focus; the inner name is asked for only after the
    // edge one is filled, and the dialog stays open.
    EXPECT_EQ(Meldungen(), QStringList{"strBezeichnungEingeben"});
    EXPECT_TRUE(Text("txtAbstandR")->hasFocus());
    Tippe(Text("txtAbstandR"), QStringLiteral("Eigener Rand"));
    KlickeOk();
    EXPECT_EQ(Meldungen().size(), 2);
    EXPECT_TRUE(Text("txtAbstandi")->hasFocus());
    EXPECT_TRUE(FDialog.isVisible());
    Tippe(Text("txtAbstandi"), QStringLiteral("Eigener Innen"));
    Tippe(Zahl("psiAbstandI"), QStringLiteral("0,09"));
    KlickeOk();
    EXPECT_EQ(FDialog.result(), static_cast<int>(TModalResult::OK));
    EXPECT_EQ(satz.GetElement(2, 2)->Rahmen.Abstandshalter, 0); // manual
    // The typed inner 0.09 lands on (2,2)'s left, an inner side; (2,1)'s left is an edge and keeps
    // the 0.2 that the fallback put in the edge field, which was never retyped.
    EXPECT_DOUBLE_EQ(satz.GetElement(2, 2)->Rahmen.PSIInnen.Links, 0.09);
    EXPECT_DOUBLE_EQ(satz.GetElement(2, 1)->Rahmen.PSIInnen.Links, 0.2);
    // DruckAbstand takes the edge name.
    EXPECT_EQ(satz.DruckAbstand, QStringLiteral("Eigener Rand"));
}

TEST_F(FassPsiTest, MullionsOfAOneColumnFacadeGetTheEdgePsiOnBothSides) {
    TFassadenSatz satz = Fassade(100, 1, 3);
    Zeige(satz, 1);
    // Space on the focused box ticks manual entry, as a user's key press would.
    Feld<QCheckBox>("cbxManuell")->setFocus();
    QTest::keyClick(Feld<QCheckBox>("cbxManuell"), Qt::Key_Space);
    ASSERT_TRUE(Manuell());
    Tippe(Text("txtAbstandR"), QStringLiteral("Rand"));
    Tippe(Text("txtAbstandi"), QStringLiteral("Innen"));
    Tippe(Zahl("psiAbstandR"), QStringLiteral("0,3"));
    Tippe(Zahl("psiAbstandI"), QStringLiteral("0,1"));
    KlickeOk();
    ASSERT_EQ(FDialog.result(), static_cast<int>(TModalResult::OK));
    for (int r = 1; r <= 3; ++r) {
        const TRahmen& rahmen = satz.GetElement(r, 1)->Rahmen;
        // A single column has no inner mullion, so both sides take the edge 0.3 and the inner 0.1
        // goes unused; Abstandshalter 0 marks manual entry.
        EXPECT_DOUBLE_EQ(rahmen.PSIInnen.Links, 0.3);
        EXPECT_DOUBLE_EQ(rahmen.PSIInnen.Rechts, 0.3);
        EXPECT_DOUBLE_EQ(rahmen.PSIInnen.Oben, 0.01); // transoms untouched
        EXPECT_EQ(rahmen.Abstandshalter, 0);
    }
}

TEST_F(FassPsiTest, AllFieldsHideBothGroupsAndOkWritesEveryOrdinaryField) {
    TFassadenSatz satz = Fassade(100, 3, 2);
    // Art 4 must skip this special element.
    satz.GetElement(2, 2)->Sonderbauteil = true;
    Zeige(satz, 4);
    EXPECT_TRUE(Feld<QGroupBox>("GroupBox1")->isHidden());
    EXPECT_TRUE(Feld<QGroupBox>("GroupBox2")->isHidden());
    Feld<QListWidget>("lboxAbstandR")->setFocus();
    // Down from row 0 selects row 1, whose edge lookup fails: manual entry is ticked, the edge psi
    // becomes 0.2 and the inner field keeps Stahl/Randnull's 0.07.
    QTest::keyClick(Feld<QListWidget>("lboxAbstandR"), Qt::Key_Down); // "Randnull"
    ASSERT_TRUE(Manuell());
    ASSERT_TRUE(Text("txtAbstandR")->text().isEmpty()); // hidden and empty: not checked
    // Hidden groups are not checked, so even an empty edge name raises no message.
    KlickeOk();
    EXPECT_TRUE(Meldungen().isEmpty());
    ASSERT_EQ(FDialog.result(), static_cast<int>(TModalResult::OK));
    // Corner (1,1) of a 3×2 facade has edges on the left and top and inner sides on the right and
    // bottom; in method 100 the inner 0.07 is stored whole, unlike the halving under method 300.
    const TRahmen& ecke = satz.GetElement(1, 1)->Rahmen;
    EXPECT_EQ(ecke.Abstandshalter, 0);
    EXPECT_DOUBLE_EQ(ecke.PSIInnen.Links, 0.2);   // edge value held by the hidden field
    EXPECT_DOUBLE_EQ(ecke.PSIInnen.Rechts, 0.07); // inner value held by the hidden field
    EXPECT_DOUBLE_EQ(ecke.PSIInnen.Oben, 0.2);
    EXPECT_DOUBLE_EQ(ecke.PSIInnen.Unten, 0.07);
    // (2,3) is in the bottom row and the last column, so its bottom is an edge.
    EXPECT_DOUBLE_EQ(satz.GetElement(2, 3)->Rahmen.PSIInnen.Unten, 0.2);
    const TRahmen& sonder = satz.GetElement(2, 2)->Rahmen;
    // The special element keeps spacer 1 and psi 0.01.
    EXPECT_EQ(sonder.Abstandshalter, 1);
    EXPECT_DOUBLE_EQ(sonder.PSIInnen.Links, 0.01);
}

TEST_F(FassPsiTest, MarkedFieldsReadTheLastMarkedFieldAndWriteOnlyMarkedOnes) {
    TFassadenSatz satz = Fassade(100, 2, 2);
    TElement& erstes = *satz.GetElement(1, 2);
    TElement& letztes = *satz.GetElement(2, 1);
    // Two elements are marked; (2,1) comes after (1,2), and its values are the ones shown.
    erstes.Checked = true;
    letztes.Checked = true;
    letztes.Rahmen.PSIInnen.Rechts = 0.031;
    letztes.Rahmen.PSIInnen.Oben = 0.032;
    letztes.Rahmen.Abstandshalter = 3;
    letztes.Fuellung.Bezeichnung = QStringLiteral("Paneel (man)");
    Zeige(satz, 3);
    EXPECT_TRUE(Manuell());
    // Its spacer 3 selects list row 2.
    EXPECT_EQ(Feld<QListWidget>("lboxAbstandR")->currentRow(), 2);
    EXPECT_DOUBLE_EQ(Zahl("psiAbstandR")->Value(), 0.031);
    EXPECT_DOUBLE_EQ(Zahl("psiAbstandI")->Value(), 0.032);
    EXPECT_EQ(Text("txtAbstandR")->text(), QStringLiteral("gedruckt"));
    EXPECT_EQ(Text("txtFullungR")->text(), QStringLiteral("Paneel (man)"));
    EXPECT_EQ(Text("txtRahmeni")->text(), QStringLiteral("Profil Innen")); // its top side
    Tippe(Zahl("psiAbstandR"), QStringLiteral("0,3"));
    Tippe(Zahl("psiAbstandI"), QStringLiteral("0,1"));
    KlickeOk();
    ASSERT_EQ(FDialog.result(), static_cast<int>(TModalResult::OK));
    // Each marked element gets the edge 0.3 on its outer sides and the inner 0.1 on its inner
    // sides: (2,1)'s left and (1,2)'s top are edges. The unmarked (1,1) stays at 0.01.
    EXPECT_DOUBLE_EQ(letztes.Rahmen.PSIInnen.Links, 0.3);
    EXPECT_DOUBLE_EQ(letztes.Rahmen.PSIInnen.Oben, 0.1);
    EXPECT_DOUBLE_EQ(erstes.Rahmen.PSIInnen.Oben, 0.3);
    EXPECT_DOUBLE_EQ(erstes.Rahmen.PSIInnen.Links, 0.1);
    EXPECT_DOUBLE_EQ(satz.GetElement(1, 1)->Rahmen.PSIInnen.Links, 0.01); // not marked
}

TEST_F(FassPsiTest, PsiTJRefusesAZeroPsiInEitherGroupButNoDesignation) {
    // Method 300 hides the catalogue group, the manual box and the profile name, and shows lTJ1.
    TFassadenSatz satz = Fassade(300, 2, 2);
    Zeige(satz, 1);
    EXPECT_TRUE(Feld<QGroupBox>("GroupBox3")->isHidden());
    EXPECT_TRUE(Feld<QCheckBox>("cbxManuell")->isHidden());
    EXPECT_TRUE(Text("txtRahmenR")->isHidden());
    EXPECT_FALSE(Feld<QWidget>("lTJ1")->isHidden());
    // Emptying the spacer name does not stop OK in this method; only a psi of 0 does, edge group
    // first, with focus on the field at fault.
    Text("txtAbstandR")->clear();
    Tippe(Zahl("psiAbstandR"), QStringLiteral("0"));
    KlickeOk();
    EXPECT_EQ(Meldungen(), QStringList{"strGebensieeinenPsiWertein"});
    EXPECT_TRUE(Zahl("psiAbstandR")->hasFocus());
    Tippe(Zahl("psiAbstandR"), QStringLiteral("0,4"));
    Tippe(Zahl("psiAbstandI"), QStringLiteral("0"));
    KlickeOk();
    EXPECT_EQ(Meldungen().size(), 2);
    EXPECT_TRUE(Zahl("psiAbstandI")->hasFocus());
    Tippe(Zahl("psiAbstandI"), QStringLiteral("0,3"));
    KlickeOk();
    EXPECT_EQ(FDialog.result(), static_cast<int>(TModalResult::OK));
    // DruckAbstand is emptied here, though Fassade set it.
    EXPECT_TRUE(satz.DruckAbstand.isEmpty());
}

// A joint's psi counts once per joint, whether the assistant, the editor or the marked-fields
// and all-fields modes entered it; opening again shows the joint's psi.
TEST_F(FassPsiTest, PsiTJHalvesTheJointPsiOnEachSideInEveryModeAndShowsItWhole) {
    struct Fall {
        int Art;
        bool InAssistant;
    };
    // Every element is marked so that art 3 covers the whole facade. Art 1 writes only left and
    // right, art 2 only top and bottom, arts 3 and 4 both.
    for (const Fall fall :
         {Fall{1, true}, Fall{1, false}, Fall{2, true}, Fall{4, false}, Fall{3, false}}) {
        SCOPED_TRACE(::testing::Message() << fall.Art << " " << fall.InAssistant);
        GlobalSettings().InAssistant = fall.InAssistant;
        TFassadenSatz satz = Fassade(300, 2, 2);
        for (TElement& element : satz.Elemente) {
            element.Checked = true;
        }
        Zeige(satz, fall.Art);
        Tippe(Zahl("psiAbstandR"), QStringLiteral("0,5"));
        Tippe(Zahl("psiAbstandI"), QStringLiteral("0,3"));
        KlickeOk();
        ASSERT_EQ(FDialog.result(), static_cast<int>(TModalResult::OK));
        const TRahmen& rahmen = satz.GetElement(1, 1)->Rahmen;
        const bool pfosten = fall.Art != 2;
        const bool riegel = fall.Art != 1;
        EXPECT_DOUBLE_EQ(rahmen.PSIInnen.Links, pfosten ? 0.5 : 0.01);
        // Worked example: the edge 0.5 goes whole to outer sides, while the inner 0.3 is split to
        // 0.15 on each side of a joint, so (1,1)'s right and (2,2)'s left together hold 0.3.
        EXPECT_DOUBLE_EQ(rahmen.PSIInnen.Rechts, pfosten ? 0.15 : 0.01);
        EXPECT_DOUBLE_EQ(rahmen.PSIInnen.Oben, riegel ? 0.5 : 0.01);
        EXPECT_DOUBLE_EQ(rahmen.PSIInnen.Unten, riegel ? 0.15 : 0.01);
        EXPECT_DOUBLE_EQ(satz.GetElement(2, 2)->Rahmen.PSIInnen.Links, pfosten ? 0.15 : 0.01);
        // Opened again it shows the joint's psi.
        if (fall.Art == 3) {
            // For art 3 the marks are narrowed to a single element before reopening.
            for (TElement& element : satz.Elemente) {
                element.Checked = element.FZeile == 1 && element.FSpalte == 0;
            }
        }
        Zeige(satz, fall.Art);
        // On reopening, the stored 0.15 is doubled back to 0.3.
        EXPECT_DOUBLE_EQ(Zahl("psiAbstandI")->Value(), 0.3);
    }
}

TEST_F(FassPsiTest, ManualInfillInTheAssistantAsksForPsiAndShowsTheHintForMullions) {
    GlobalSettings().InAssistant = true;
    TFassadenSatz satz = Fassade(100, 3, 2);
    // The assistant's infill step wrote a manual infill.
    for (TElement& element : satz.Elemente) {
        element.Fuellung.Bezeichnung = QStringLiteral("Paneel (man)");
    }
    // The queued OK answers the hint dialog that the first Zeige opens.
    FResponder.QueueModalAnswer(TModalResult::OK);
    Zeige(satz, 1);
    // A manual infill in the assistant ticks manual entry and shows the TFRmeldungPSIpaneel hint
    // once, for mullions.
    EXPECT_TRUE(Manuell());
    ASSERT_EQ(FResponder.ShownDialogs().size(), 1u);
    EXPECT_EQ(FResponder.ShownDialogs()[0].ClassName,
              QStringLiteral("vitrano::TFRmeldungPSIpaneel"));
    Zeige(satz, 2); // transoms: manual again, no second hint
    EXPECT_TRUE(Manuell());
    EXPECT_EQ(FResponder.ShownDialogs().size(), 1u);
    GlobalSettings().InAssistant = false;
    Zeige(satz, 1); // from the editor: the record's spacer decides
    EXPECT_FALSE(Manuell());
}

TEST_F(FassPsiTest, AssistantStepShowsNextAndBackAndEndsWithBackOrAbort) {
    TFassadenSatz satz = Fassade(100, 2, 1);
    bool zurueckSichtbar = false;
    // AssistentenSchritt runs the dialog modally; the queued action reads Bzuruck and clicks it
    // while the dialog is open.
    FResponder.QueueModalAction([&](QDialog&) {
        zurueckSichtbar = !Feld<QPushButton>("Bzuruck")->isHidden();
        QTest::mouseClick(Feld<QPushButton>("Bzuruck"), Qt::LeftButton);
    });
    // Bzuruck returns Back and Babort returns Abort; afterwards the buttons are back to the
    // non-assistant form and nothing has been written.
    EXPECT_EQ(FDialog.AssistentenSchritt(satz, 1), TModalResult::Back);
    EXPECT_TRUE(zurueckSichtbar);
    FResponder.QueueModalAction(
        [&](QDialog&) { QTest::mouseClick(Feld<QPushButton>("Babort"), Qt::LeftButton); });
    EXPECT_EQ(FDialog.AssistentenSchritt(satz, 1), TModalResult::Abort);
    EXPECT_TRUE(Feld<QPushButton>("Bzuruck")->isHidden());
    EXPECT_EQ(Feld<QPushButton>("Bok")->text(), QStringLiteral("&OK"));
    EXPECT_DOUBLE_EQ(satz.GetElement(1, 1)->Rahmen.PSIInnen.Links, 0.01); // nothing written
}

} // namespace
} // namespace vitrano
