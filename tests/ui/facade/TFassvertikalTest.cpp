// The profile dialog driven as a user drives it: mullions, transoms and one side of one element.

#include "ui/facade/TFassvertikal.h"

#include "FacadeDialogFixture.h"
#include "refdata/Satzdaten.h"
#include "ui/common/NumericEdit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vitrano {
namespace {

using test::Activate;
using test::Part;
using test::Press;
using test::Type;

struct TGruppenEingabe {
    QString Uf;
    QString BreiteMm;
    QString Name; // empty: the field is emptied
};

class ProfileDialog : public test::FacadeDialogTest {
protected:
    using TDialogAction = TScriptedDialogResponder::TDialogAction;

    // Ticks the group's manual box (when it is not) and types the values.
    static void Manuell(QDialog& dialog, char gruppe, const TGruppenEingabe& eingabe) {
        // 'A' selects the edge group (the fields ending in 1 or A); any other letter selects the
        // inner group.
        const bool rand = gruppe == 'A';
        auto* box = Part<QCheckBox>(dialog, rand ? "cbxManuell1" : "cbxManuell2");
        // Press toggles the box, so it is pressed only while unticked; pressing a ticked box would
        // untick it and take the group out of manual entry.
        if (!box->isChecked()) {
            Press(box);
        }
        Type(dialog, rand ? "rUWertA" : "rUWertI", eingabe.Uf);
        Type(dialog, rand ? "rBreiteAmm" : "rBreiteImm", eingabe.BreiteMm);
        Type(dialog, rand ? "EmaterialA" : "EmaterialI", eingabe.Name);
    }

    // Shows the dialog in the mode through its entry point, as the editor's command or as the
    // assistant's step; the action answers it.
    TModalResult Zeige(TFassadenSatz& satz, int art, TDialogAction action,
                       bool assistent = false) {
        // The action is queued before the call because the dialog runs modally inside it; the
        // responder runs the action once the dialog is shown. assistent picks AssistentenSchritt,
        // which offers Bzuruck, over ProfileAendern.
        Responder.QueueModalAction(std::move(action));
        return assistent ? Dialog.AssistentenSchritt(satz, art) : Dialog.ProfileAendern(satz, art);
    }

    // Mullions or transoms entered by hand with OK.
    TModalResult Profile(TFassadenSatz& satz, int art, const TGruppenEingabe& rand,
                         const TGruppenEingabe& innen) {
        // Both groups are filled, edge before inner, then OK is pressed; art decides whether
        // mullions or transoms are written.
        return Zeige(satz, art, [rand, innen](QDialog& dialog) {
            Activate(dialog);
            Manuell(dialog, 'A', rand);
            Manuell(dialog, 'I', innen);
            Press(dialog, "Bok");
        });
    }

    // One dialog object serves every call within a test; CancelAndBack reads its buttons after the
    // modal runs to see the state it was left in.
    TFassvertikal Dialog;
};

// Expected values for one side: Breite in metres, as stored in the record, not the millimetres
// typed.
struct TSeitenwert {
    double Breite;
    double Uf;
};

// Width and Uf are compared with a 1e-9 tolerance because typed millimetres are divided down and,
// on inner sides, halved, so exact equality could fail on rounding.
void ErwarteSeite(const TRahmen& rahmen, TSeite seite, TSeitenwert erwartet) {
    EXPECT_NEAR(rahmen.Rahmenbreite[seite], erwartet.Breite, 1e-9);
    EXPECT_NEAR(rahmen.UWerte[seite], erwartet.Uf, 1e-9);
}

TEST_F(ProfileDialog, TwoByTwoFacadeGetsEdgeAndInnerValuesOnEverySide) {
    TFassadenSatz satz = NeueFassade(100, 2, 2);
    ASSERT_EQ(Profile(satz, TFassvertikal::ArtPfosten, {"1,8", "60", "Pfosten Rand"},
                      {"1,6", "80", "Pfosten innen"}),
              TModalResult::OK);
    ASSERT_EQ(Profile(satz, TFassvertikal::ArtRiegel, {"2,0", "50", "Riegel Rand"},
                      {"1,9", "70", "Riegel innen"}),
              TModalResult::OK);

    struct TFall {
        int Zeile, Spalte;
        TSeitenwert Links, Rechts, Oben, Unten;
    };
    // Worked example: edge 60 mm is stored as 0.06 on outer sides, and inner 80 mm as 0.04 on each
    // side of a joint, so the two elements at a mullion together carry 80 mm; transoms give 0.05
    // and 0.035 the same way. Row 1's top, row 2's bottom, column 1's left and column 2's right
    // are the edges.
    const TFall faelle[] = {
        {1, 1, {0.06, 1.8}, {0.04, 1.6}, {0.05, 2.0}, {0.035, 1.9}},
        {1, 2, {0.04, 1.6}, {0.06, 1.8}, {0.05, 2.0}, {0.035, 1.9}},
        {2, 1, {0.06, 1.8}, {0.04, 1.6}, {0.035, 1.9}, {0.05, 2.0}},
        {2, 2, {0.04, 1.6}, {0.06, 1.8}, {0.035, 1.9}, {0.05, 2.0}},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "E(" << fall.Zeile << ", " << fall.Spalte << ")");
        const TRahmen& rahmen = satz.GetElement(fall.Zeile, fall.Spalte)->Rahmen;
        ErwarteSeite(rahmen, TSeite::Links, fall.Links);
        ErwarteSeite(rahmen, TSeite::Rechts, fall.Rechts);
        ErwarteSeite(rahmen, TSeite::Oben, fall.Oben);
        ErwarteSeite(rahmen, TSeite::Unten, fall.Unten);
    }
    const TRahmen& erstes = satz.GetElement(1, 1)->Rahmen;
    // Manual entries are stored with " (man)" appended to the typed name.
    EXPECT_EQ(erstes.Bezeichnung.Links, QStringLiteral("Pfosten Rand (man)"));
    EXPECT_EQ(erstes.Bezeichnung.Rechts, QStringLiteral("Pfosten innen (man)"));
    // The report names the last edge profile, without the mark; the frames are drawn black.
    EXPECT_EQ(satz.DruckRahmen, QStringLiteral("Riegel Rand"));
    EXPECT_EQ(PictureColours().FrameColour, 0u);
    // Neither run raised a message box.
    EXPECT_TRUE(Responder.Messages().empty());
}

TEST_F(ProfileDialog, MullionsOfFourColumnsAreShownAgainAsTyped) {
    TFassadenSatz satz = NeueFassade(100, 4, 3);
    ASSERT_EQ(
        Profile(satz, TFassvertikal::ArtPfosten, {"1,8", "60", "Rand"}, {"1,6", "50", "Innen"}),
        TModalResult::OK);
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 4; ++c) {
            SCOPED_TRACE(testing::Message() << "E(" << r << ", " << c << ")");
            const TRahmen& rahmen = satz.GetElement(r, c)->Rahmen;
            // Inner 50 mm is stored as 0.025 per side; only column 1's left and column 4's right
            // get the full 0.06.
            EXPECT_NEAR(rahmen.Rahmenbreite.Links, c == 1 ? 0.06 : 0.025, 1e-9);
            EXPECT_NEAR(rahmen.Rahmenbreite.Rechts, c == 4 ? 0.06 : 0.025, 1e-9);
            // Transoms are not touched.
            EXPECT_EQ(rahmen.Rahmenbreite.Oben, 0.0);
        }
    }
    double randMm = 0;
    double innenMm = 0;
    // On reopening, the stored 0.025 is doubled back to 50 mm in the inner field and the edge
    // field shows 60; Abort leaves the record as it was.
    Zeige(satz, TFassvertikal::ArtPfosten, [&](QDialog& dialog) {
        randMm = Part<TNumericEdit>(dialog, "rBreiteAmm")->Value();
        innenMm = Part<TNumericEdit>(dialog, "rBreiteImm")->Value();
        Press(dialog, "Babort");
    });
    EXPECT_DOUBLE_EQ(randMm, 60.0);
    EXPECT_DOUBLE_EQ(innenMm, 50.0);
}

TEST_F(ProfileDialog, OneColumnOrOneRowGetsTheEdgeValuesOnBothSides) {
    TFassadenSatz spalte = NeueFassade(100, 1, 3);
    // With one column both mullion sides are outer edges, so 60 mm lands as 0.06 on left and right
    // of every element and the inner values go unused; with one row the same holds for transoms at
    // 70 mm.
    ASSERT_EQ(Profile(spalte, TFassvertikal::ArtPfosten, {"1,8", "60", "R"}, {"1,6", "50", "I"}),
              TModalResult::OK);
    TFassadenSatz zeile = NeueFassade(100, 3, 1);
    ASSERT_EQ(Profile(zeile, TFassvertikal::ArtRiegel, {"2,0", "70", "R"}, {"1,6", "50", "I"}),
              TModalResult::OK);
    for (int r = 1; r <= 3; ++r) {
        const TRahmen& rahmen = spalte.GetElement(r, 1)->Rahmen;
        ErwarteSeite(rahmen, TSeite::Links, {0.06, 1.8});
        ErwarteSeite(rahmen, TSeite::Rechts, {0.06, 1.8});
    }
    for (int c = 1; c <= 3; ++c) {
        const TRahmen& rahmen = zeile.GetElement(1, c)->Rahmen;
        ErwarteSeite(rahmen, TSeite::Oben, {0.07, 2.0});
        ErwarteSeite(rahmen, TSeite::Unten, {0.07, 2.0});
    }
}

TEST_F(ProfileDialog, CatalogueProfilesFillTheFieldsAndStoreTheirRow) {
    TFassadenSatz satz = NeueFassade(100, 3, 2);
    const TModalResult ergebnis = Zeige(satz, TFassvertikal::ArtPfosten, [](QDialog& dialog) {
        Activate(dialog);
        // A new facade starts from the first profile of the table.
        EXPECT_EQ(Part<QLineEdit>(dialog, "EmaterialA")->text(),
                  Satzdaten().srahmen(1)->namerahmen);
        // In catalogue mode the name comes from the table and cannot be typed.
        EXPECT_TRUE(Part<QLineEdit>(dialog, "EmaterialA")->isReadOnly());
        auto* liste = Part<QListWidget>(dialog, "ListBox2");
        liste->setFocus();
        // Row 0 is selected first, then two Down presses move to index 2, the table's third row,
        // so srahmen(3) is the expected source.
        liste->setCurrentRow(0);
        QTest::keyClick(liste, Qt::Key_Down);
        QTest::keyClick(liste, Qt::Key_Down); // row 3: 60 mm, Uf 1.6
        EXPECT_DOUBLE_EQ(Part<TNumericEdit>(dialog, "rUWertI")->Value(), 1.6);
        EXPECT_DOUBLE_EQ(Part<TNumericEdit>(dialog, "rBreiteImm")->Value(), 60.0);
        Press(dialog, "Bok");
    });
    ASSERT_EQ(ergebnis, TModalResult::OK);
    const TRahmen& mitte = satz.GetElement(2, 2)->Rahmen;
    // Element (2,2) sits in the middle of three columns, so its left is inner: Material keeps
    // table row 3 and 60 mm is halved to 0.03.
    EXPECT_EQ(mitte.Material.Links, 3);
    EXPECT_EQ(mitte.Bezeichnung.Links, Satzdaten().srahmen(3)->namerahmen);
    EXPECT_NEAR(mitte.Rahmenbreite.Links, 0.03, 1e-9);
    EXPECT_NEAR(mitte.UWerte.Rechts, 1.6, 1e-9);
    const TRahmen& links = satz.GetElement(1, 1)->Rahmen;
    // The edge group stayed on its default, table row 1, and its width is stored whole, not
    // halved.
    EXPECT_EQ(links.Material.Links, 1);
    EXPECT_NEAR(links.Rahmenbreite.Links, Satzdaten().srahmen(1)->breite, 1e-9);
    // DruckRahmen takes the edge profile's name, here without any manual mark.
    EXPECT_EQ(satz.DruckRahmen, Satzdaten().srahmen(1)->namerahmen);
}

TEST_F(ProfileDialog, ManualMarkIsHiddenOnShowAndStoredExactlyOnce) {
    struct TFall {
        const char* Gespeichert;
        const char* Getippt; // null: the shown text is kept
        const char* Angezeigt;
        bool Haekchen;
        const char* Danach;
    };
    // Case 1: the mark is hidden on show and added again on OK. Case 2: typing the mark in full
    // still stores it only once. Case 3: an upper-case mark is hidden as well, but it leaves the
    // box unticked and is not stored back.
    const TFall faelle[] = {
        {"Holz (man)", nullptr, "Holz", true, "Holz (man)"},
        {"Holz (man)", "Holz (man)", "Holz", true, "Holz (man)"},
        {"Holz (MAN)", nullptr, "Holz", false, "Holz"},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Gespeichert);
        // Two columns and one row, so (1,1)'s right and (1,2)'s left meet at the one inner joint.
        TFassadenSatz satz = NeueFassade(100, 2, 1);
        TRahmen& rahmen = satz.GetElement(1, 1)->Rahmen;
        rahmen.Bezeichnung.Links = QString::fromUtf8(fall.Gespeichert);
        rahmen.Bezeichnung.Rechts = QStringLiteral("Innen (man)");
        rahmen.UWerte.Links = 1.5;
        rahmen.Rahmenbreite.Links = 0.05;
        rahmen.Rahmenbreite.Rechts = 0.025;
        QString angezeigt;
        bool haekchen = false;
        const TModalResult ergebnis = Zeige(satz, TFassvertikal::ArtPfosten, [&](QDialog& dialog) {
            Activate(dialog);
            angezeigt = Part<QLineEdit>(dialog, "EmaterialA")->text();
            haekchen = Part<QCheckBox>(dialog, "cbxManuell1")->isChecked();
            if (fall.Getippt != nullptr) {
                Type(dialog, "EmaterialA", QString::fromUtf8(fall.Getippt));
            }
            Press(dialog, "Bok");
        });
        ASSERT_EQ(ergebnis, TModalResult::OK);
        EXPECT_EQ(angezeigt, QString::fromUtf8(fall.Angezeigt));
        EXPECT_EQ(haekchen, fall.Haekchen);
        EXPECT_EQ(satz.GetElement(1, 1)->Rahmen.Bezeichnung.Links, QString::fromUtf8(fall.Danach));
        // The inner name, read from (1,1)'s right side and written to (1,2)'s left, keeps a single
        // mark.
        EXPECT_EQ(satz.GetElement(1, 2)->Rahmen.Bezeichnung.Links, QStringLiteral("Innen (man)"));
    }
}

TEST_F(ProfileDialog, ChecksRefuseInTheirOrderAndKeepTheDialogOpen) {
    struct TFall {
        const char* Name;
        TGruppenEingabe Rand, Innen;
        const char* Meldung; // null: accepted
        const char* Fokus;
    };
    // The cases follow the order in which OK checks the fields: edge U, width and designation,
    // then the same for inner; the last case shows the edge group is checked first when both fail.
    // U of 0 and widths of 0 and 500 pass, while 500,01 is refused.
    const TFall faelle[] = {
        {"U 0 and width 500 pass", {"0", "500", "R"}, {"0", "0", "I"}, nullptr, nullptr},
        {"edge U below 0", {"-0,1", "50", "R"}, {"1", "50", "I"}, "strWertGrosserNull", "rUWertA"},
        {"edge width above 500",
         {"1", "500,01", "R"},
         {"1", "50", "I"},
         "strWertRahmen",
         "rBreiteAmm"},
        {"edge width below 0", {"1", "-1", "R"}, {"1", "50", "I"}, "strWertRahmen", "rBreiteAmm"},
        {"edge designation empty",
         {"1", "50", ""},
         {"1", "50", "I"},
         "strBezeichnungEingeben",
         "EmaterialA"},
        {"inner U below 0", {"1", "50", "R"}, {"-1", "50", "I"}, "strWertGrosserNull", "rUWertI"},
        {"inner width above 500",
         {"1", "50", "R"},
         {"1", "501", "I"},
         "strWertRahmen",
         "rBreiteImm"},
        {"inner designation empty",
         {"1", "50", "R"},
         {"1", "50", ""},
         "strBezeichnungEingeben",
         "EmaterialI"},
        {"edge checked before inner",
         {"-1", "50", "R"},
         {"-1", "50", "I"},
         "strWertGrosserNull",
         "rUWertA"},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        // A fresh responder for each case, so Messages() counts only this case's boxes; the scope
        // installs it for this iteration.
        TScriptedDialogResponder responder;
        TScopedDialogResponder scope(responder);
        TFassadenSatz satz = NeueFassade(100, 2, 1);
        QString fokus;
        bool offen = false;
        // The dialog is prepared and run directly through ExecModal rather than through Zeige, so
        // this case's local responder, not the fixture's, receives the action.
        Dialog.Vorbereiten(satz, TFassvertikal::ArtPfosten, false);
        responder.QueueModalAction([&](QDialog& dialog) {
            Activate(dialog);
            Manuell(dialog, 'A', fall.Rand);
            Manuell(dialog, 'I', fall.Innen);
            Press(dialog, "Bok");
            // Visibility and focus are read right after OK: a refused check leaves the dialog
            // shown with focus on the offending field, and Abort then closes it so that ExecModal
            // returns.
            offen = dialog.isVisible();
            fokus = QApplication::focusWidget() != nullptr
                        ? QApplication::focusWidget()->objectName()
                        : QString();
            if (offen) {
                Press(dialog, "Babort");
            }
        });
        const TModalResult ergebnis = TDialogSeam::ExecModal(Dialog);
        if (fall.Meldung == nullptr) {
            EXPECT_EQ(ergebnis, TModalResult::OK);
            EXPECT_TRUE(responder.Messages().empty());
            // Width 500 mm on the edge is stored as 0.5 on (1,1)'s left side.
            EXPECT_NEAR(satz.GetElement(1, 1)->Rahmen.Rahmenbreite.Links, 0.5, 1e-9);
            continue;
        }
        EXPECT_TRUE(offen);
        // Exactly one message per refusal.
        ASSERT_EQ(responder.Messages().size(), 1u);
        EXPECT_EQ(responder.Messages().front().Identifier, QString::fromLatin1(fall.Meldung));
        EXPECT_EQ(fokus, QString::fromLatin1(fall.Fokus));
        // Nothing was written.
        EXPECT_EQ(ergebnis, TModalResult::Abort);
        EXPECT_TRUE(satz.GetElement(1, 1)->Rahmen.Bezeichnung.Links.isEmpty());
    }
}

TEST_F(ProfileDialog, CancelAndBackWriteNothing) {
    // Both buttons are tried in assistant mode, where Bzuruck exists; each yields its own result
    // and leaves the record equal to the copy taken beforehand.
    for (const char* knopf : {"Babort", "Bzuruck"}) {
        SCOPED_TRACE(knopf);
        TFassadenSatz satz = NeueFassade(100, 2, 2);
        TFassadenSatz vorher = satz;
        const TModalResult ergebnis = Zeige(
            satz, TFassvertikal::ArtPfosten,
            [knopf](QDialog& dialog) {
                Activate(dialog);
                Manuell(dialog, 'A', {"1,2", "70", "Egal"});
                Press(dialog, knopf);
            },
            true);
        EXPECT_EQ(ergebnis,
                  std::string(knopf) == "Babort" ? TModalResult::Abort : TModalResult::Back);
        EXPECT_EQ(satz.GetElement(1, 1)->Rahmen.Bezeichnung,
                  vorher.GetElement(1, 1)->Rahmen.Bezeichnung);
        EXPECT_EQ(satz.GetElement(1, 1)->Rahmen.Rahmenbreite,
                  vorher.GetElement(1, 1)->Rahmen.Rahmenbreite);
        EXPECT_TRUE(satz.DruckRahmen.isEmpty());
    }
    // The step over, the dialog says "OK" again and offers no way back.
    EXPECT_FALSE(Part<QPushButton>(Dialog, "Bzuruck")->isVisibleTo(&Dialog));
    EXPECT_EQ(Part<QPushButton>(Dialog, "Bok")->text(), QStringLiteral("&OK"));
}

TEST_F(ProfileDialog, MethodUTJShowsTheTypedValuesWithTheirMark) {
    // Method 200 (UTJ in the test name) with the first element filled by hand: every U is 2.0 and
    // every name is set, edges are 0.05 m and inner sides 0.025 m.
    TFassadenSatz satz = NeueFassade(200, 3, 2);
    TRahmen& erstes = satz.GetElement(1, 1)->Rahmen;
    for (TSeite seite : AlleSeiten) {
        erstes.UWerte[seite] = 2.0;
        erstes.Bezeichnung[seite] = QStringLiteral("Bezeichnung");
    }
    erstes.Rahmenbreite.Links = 0.05;
    erstes.Rahmenbreite.Oben = 0.05;
    erstes.Rahmenbreite.Rechts = 0.025;
    erstes.Rahmenbreite.Unten = 0.025;
    // With NewFacadeRun set, this method still shows the record's values, unlike method 300 below;
    // showing the dialog clears the flag.
    GlobalSettings().NewFacadeRun = true;
    const TModalResult ergebnis = Zeige(satz, TFassvertikal::ArtPfosten, [](QDialog& dialog) {
        Activate(dialog);
        for (const char* box : {"cbxManuell1", "cbxManuell2"}) {
            // In this method both groups are fixed to manual entry: the boxes are ticked and
            // disabled, the catalogue lists hidden and the lTJ labels shown.
            EXPECT_TRUE(Part<QCheckBox>(dialog, box)->isChecked()) << box;
            EXPECT_FALSE(Part<QCheckBox>(dialog, box)->isEnabled()) << box;
        }
        for (const char* liste : {"ListBox1", "ListBox2"}) {
            EXPECT_FALSE(Part<QListWidget>(dialog, liste)->isVisible()) << liste;
        }
        for (const char* marke : {"lTJ1", "lTJ2", "lTJ3", "lTJ4"}) {
            EXPECT_TRUE(Part<QLabel>(dialog, marke)->isVisible()) << marke;
        }
        for (const char* feld : {"rUWertA", "rUWertI"}) {
            EXPECT_DOUBLE_EQ(Part<TNumericEdit>(dialog, feld)->Value(), 2.0) << feld;
        }
        // Edge 0.05 m shows as 50 mm, and the inner 0.025 m is doubled back to 50 mm.
        for (const char* feld : {"rBreiteAmm", "rBreiteImm"}) {
            EXPECT_DOUBLE_EQ(Part<TNumericEdit>(dialog, feld)->Value(), 50.0) << feld;
        }
        for (const char* feld : {"EmaterialA", "EmaterialI"}) {
            EXPECT_EQ(Part<QLineEdit>(dialog, feld)->text(), QStringLiteral("Bezeichnung")) << feld;
            EXPECT_FALSE(Part<QLineEdit>(dialog, feld)->isReadOnly()) << feld;
        }
        Press(dialog, "Bok");
    });
    ASSERT_EQ(ergebnis, TModalResult::OK);
    // (2,3) is in the last column, so its right is an edge; (2,2)'s right is inner; both get the
    // name with a single mark.
    EXPECT_EQ(satz.GetElement(2, 3)->Rahmen.Bezeichnung.Rechts,
              QStringLiteral("Bezeichnung (man)"));
    EXPECT_EQ(satz.GetElement(2, 2)->Rahmen.Bezeichnung.Rechts,
              QStringLiteral("Bezeichnung (man)"));
    EXPECT_FALSE(GlobalSettings().NewFacadeRun);
}

TEST_F(ProfileDialog, MethodPsiTJStartsANewFacadeFromEmptyFields) {
    // Method 300 with NewFacadeRun set: every field starts at 0 or empty and lTJ1 stays hidden;
    // the flag is cleared even though the dialog ends with Abort.
    TFassadenSatz satz = NeueFassade(300, 2, 2);
    GlobalSettings().NewFacadeRun = true;
    Zeige(satz, TFassvertikal::ArtRiegel, [](QDialog& dialog) {
        Activate(dialog);
        for (const char* feld : {"rUWertA", "rUWertI", "rBreiteAmm", "rBreiteImm"}) {
            EXPECT_EQ(Part<TNumericEdit>(dialog, feld)->Value(), 0.0) << feld;
        }
        for (const char* feld : {"EmaterialA", "EmaterialI"}) {
            EXPECT_TRUE(Part<QLineEdit>(dialog, feld)->text().isEmpty()) << feld;
        }
        EXPECT_FALSE(Part<QLabel>(dialog, "lTJ1")->isVisible());
        Press(dialog, "Babort");
    });
    EXPECT_FALSE(GlobalSettings().NewFacadeRun);
}

TEST_F(ProfileDialog, OneSideOfOneElementHidesAndSkipsTheInnerGroup) {
    TFassadenSatz satz = NeueFassade(100, 2, 2);
    TElement* element = satz.GetElement(1, 1);
    // (1,1)'s right is the inner joint of a 2×2 facade; 0.03 m there is shown doubled, as 60 mm,
    // in the edge field, which is the only group this mode shows.
    element->Rahmen.Rahmenbreite.Rechts = 0.03;
    element->Rahmen.UWerte.Rechts = 1.4;
    element->Rahmen.Bezeichnung.Rechts = QStringLiteral("Pfosten (man)");
    double angezeigt = 0;
    Responder.QueueModalAction([&](QDialog& dialog) {
        Activate(dialog);
        angezeigt = Part<TNumericEdit>(dialog, "rBreiteAmm")->Value();
        // For a single side only gbRandlage is shown, titled with the side and labelled with the
        // mullion type.
        EXPECT_FALSE(Part<QGroupBox>(dialog, "gbInnenlage")->isVisible());
        EXPECT_EQ(Part<QGroupBox>(dialog, "gbRandlage")->title(), QStringLiteral("rechts"));
        EXPECT_EQ(Part<QLabel>(dialog, "lPfostenRiegel")->text(), QStringLiteral("Pfosten"));
        // An empty hidden inner group does not stop the user.
        Type(dialog, "EmaterialI", QString());
        Type(dialog, "rBreiteAmm", QStringLiteral("80"));
        Press(dialog, "Bok");
    });
    // PositionRechts selects the side; the 80 mm typed is halved to 0.04 m on store, the reverse
    // of the 0.03 to 60 shown on entry.
    const TModalResult ergebnis =
        Dialog.SeiteAendern(satz, *element, TFassvertikal::PositionRechts, 1, 1);
    EXPECT_EQ(ergebnis, TModalResult::OK);
    EXPECT_DOUBLE_EQ(angezeigt, 60.0);
    EXPECT_NEAR(element->Rahmen.Rahmenbreite.Rechts, 0.04, 1e-9);
    // After the round trip the name still carries one mark.
    EXPECT_EQ(element->Rahmen.Bezeichnung.Rechts, QStringLiteral("Pfosten (man)"));
    // Only that side changed.
    EXPECT_EQ(element->Rahmen.Rahmenbreite.Links, 0.0);
    EXPECT_EQ(satz.GetElement(1, 2)->Rahmen.Rahmenbreite.Links, 0.0);
    EXPECT_TRUE(Responder.Messages().empty());
}

TEST(ProfileDialogWithoutTables, FieldsStayEmptyAndEditable) {
    // This test has no fixture: with tables and settings reset, it builds the record, responder
    // and dialog by hand, and the catalogue lists stay empty.
    ResetSatzdaten();
    ResetGlobalSettings();
    TScriptedDialogResponder responder;
    TScopedDialogResponder scope(responder);
    TFassvertikal dialog;
    TFassadenSatz satz;
    satz.Fassade = true;
    satz.SetFassadenTyp(100, 2, 1, 4.0, 3.0);
    dialog.Vorbereiten(satz, TFassvertikal::ArtPfosten, false);
    responder.QueueModalAction([](QDialog& shown) {
        Activate(shown);
        for (const char* feld : {"EmaterialA", "EmaterialI"}) {
            EXPECT_TRUE(Part<QLineEdit>(shown, feld)->text().isEmpty()) << feld;
            EXPECT_FALSE(Part<QLineEdit>(shown, feld)->isReadOnly()) << feld;
        }
        EXPECT_EQ(Part<QListWidget>(shown, "ListBox1")->count(), 0);
        Type(shown, "rUWertA", QStringLiteral("1,7"));
        Type(shown, "rBreiteAmm", QStringLiteral("55"));
        Type(shown, "EmaterialA", QStringLiteral("Eigenes Profil"));
        Type(shown, "rUWertI", QStringLiteral("1,7"));
        Type(shown, "rBreiteImm", QStringLiteral("55"));
        Type(shown, "EmaterialI", QStringLiteral("Eigenes Profil"));
        Press(shown, "Bok");
    });
    ASSERT_EQ(TDialogSeam::ExecModal(dialog), TModalResult::OK);
    const TRahmen& rahmen = satz.GetElement(1, 1)->Rahmen;
    // Material stays 0 because no table row was chosen; 55 mm on the edge is stored as 0.055 m.
    EXPECT_EQ(rahmen.Material.Links, 0);
    EXPECT_EQ(rahmen.Bezeichnung.Links, QStringLiteral("Eigenes Profil"));
    EXPECT_NEAR(rahmen.Rahmenbreite.Links, 0.055, 1e-9);
}

} // namespace
} // namespace vitrano
