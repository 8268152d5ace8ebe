// One field of a facade in the single-field form, opened from the editor, and windows inserted
// into facade fields with the window chain replaced by a stand-in.

#include "EditorFixture.h"
#include "refdata/Satzdaten.h"
#include "shell/DialogDriving.h"
#include "ui/common/NumericEdit.h"
#include "ui/editor/EditorCanvas.h"
#include "ui/facade/TFassvertikal.h"
#include "ui/singlefield/Tfeinzel.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <stdexcept>

namespace vitrano {
namespace {

using C = TEditorCommand;
using test::Activate;
using test::EditorTest;
using test::Fassade;
using test::Part;
using test::Press;
using test::Type;

class EditorElementTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // The tables of both kinds come from the shipped folder, also when the form loads them.
        GlobalSettings().ProgramFolder = QStringLiteral(VITRANO_DATA_DIR "/");
        GlobalSettings().LanguageFolder = QStringLiteral("de/");
        ASSERT_TRUE(PsiTabellenLaden(true));
        Profil = std::make_unique<TFassvertikal>();
        Editor->SetFassvertikal(Profil.get());
    }

    void TearDown() override {
        EditorTest::TearDown();
        Profil.reset();
    }

    std::unique_ptr<TFassvertikal> Profil;

    // A double-click in the middle of the canvas cell (0-based row and column): it marks the
    // field and opens the single-field form.
    void DoppelklickAuf(int zeile, int spalte) {
        TEditorCanvas* canvas = Editor->Canvas();
        const QSize zelle = canvas->ZellenGroesse();
        ASSERT_FALSE(zelle.isEmpty());
        const QPoint punkt(spalte * zelle.width() + zelle.width() / 2,
                           zeile * zelle.height() + zelle.height() / 2);
        QTest::mouseClick(canvas->viewport(), Qt::LeftButton, {}, punkt);
        QTest::mouseDClick(canvas->viewport(), Qt::LeftButton, {}, punkt);
    }

    // The infill dialog answered with a manual panel, Ug 0.5.
    static void ManuellesPaneel(QDialog& glas) {
        test::AnswerManualInfill(glas, QStringLiteral("Paneel"), QStringLiteral("0,5"),
                                 QStringLiteral("60"));
    }

    static double Wert(QDialog& dialog, const char* name) {
        return Part<TNumericEdit>(dialog, name)->Value();
    }
};

// A field 1.20 m high with a bottom frame of 100 mm: the top frame can be at most 1100 mm wide,
// and whatever is typed on one side limits the other.
TEST_F(EditorElementTest, AFrameWidthStopsAtTheFieldLessTheOppositeFrame) {
    TFassadenSatz satz = Fassade(100, 3, 2, 6.0, 2.4);
    satz.GetElement(1, 1)->Rahmen.Rahmenbreite.Unten = 0.1;
    satz.Rechne();
    Zeige(satz);
    struct {
        const char* Feld;
        const char* Getippt;
        double Erwartet;
    } const eingaben[]{
        {"RahmenbreiteobenMM", "1150", 1100.0}, // 1200 - 100 (bottom)
        {"RahmenbreiteobenMM", "300", 300.0},
        {"RahmenbreiteuntenMM", "950", 900.0},   // 1200 - 300 (top, as typed)
        {"RahmenbreitelinksMM", "2500", 1975.0}, // 2000 - 25 (right)
        {"RahmenbreiterechtsMM", "30", 25.0},    // 2000 - 1975 (left, as set back)
    };
    Responder.QueueModalAction([&](QDialog& dialog) {
        Activate(dialog);
        for (const auto& eingabe : eingaben) {
            SCOPED_TRACE(eingabe.Feld + std::string(" ") + eingabe.Getippt);
            Type(dialog, eingabe.Feld, QString::fromLatin1(eingabe.Getippt));
            EXPECT_DOUBLE_EQ(Wert(dialog, eingabe.Feld), eingabe.Erwartet);
        }
        Press(dialog, "OK");
    });
    DoppelklickAuf(0, 0);

    ASSERT_EQ(Responder.ShownDialogs().size(), 1U);
    const TRahmen& rahmen = satz.GetElement(1, 1)->Rahmen;
    EXPECT_DOUBLE_EQ(rahmen.Rahmenbreite.Oben, 0.3);
    EXPECT_DOUBLE_EQ(rahmen.Rahmenbreite.Unten, 0.9);
    EXPECT_DOUBLE_EQ(rahmen.Rahmenbreite.Links, 1.975);
    EXPECT_DOUBLE_EQ(rahmen.Rahmenbreite.Rechts, 0.025);
    EXPECT_EQ(Editor->UndoCount(), 1);
}

// Each side looks its psi value up with its own frame row and Uf, the spacer chosen and the
// infill's Ug.
TEST_F(EditorElementTest, ASpacerRowRecomputesAllFourPsiValuesFromEachSidesOwnFrame) {
    const t_satzdaten& tabellen = Satzdaten();
    ASSERT_GE(tabellen.anzahlabstand(), 2);
    const auto psiVon = [&tabellen](int zeile, double uf) {
        const double psi = tabellen.PsiRahmenGlas(zeile, 2, uf, 1.1);
        return psi > 0.0 ? psi : 0.2;
    };
    // The top side keeps frame row 1; the others take the first row whose glass edge differs.
    int andereZeile = 2;
    while (andereZeile < static_cast<int>(tabellen.Namen(TPsiTabelle::Rahmen).size()) &&
           std::abs(psiVon(andereZeile, 1.4) - psiVon(1, 1.8)) < 1e-6) {
        ++andereZeile;
    }
    const int zeilen[]{1, andereZeile, andereZeile, 1};
    const double uf[]{1.8, 1.4, 1.4, 1.8};
    TFassadenSatz satz = Fassade(100, 3, 2);
    TElement& feld = *satz.GetElement(1, 1);
    for (std::size_t i = 0; i < 4; ++i) {
        feld.Rahmen.Material[AlleSeiten[i]] = zeilen[i];
        feld.Rahmen.UWerte[AlleSeiten[i]] = uf[i];
    }
    feld.Rahmen.Abstandshalter = 1;
    Zeige(satz);
    std::vector<double> erwartet;
    for (std::size_t i = 0; i < 4; ++i) {
        erwartet.push_back(psiVon(zeilen[i], uf[i]));
    }
    ASSERT_NE(erwartet[0], erwartet[1]) << "the fixture must tell the sides apart";
    const char* psiFelder[]{"psio", "psiu", "psil", "psir"};
    Responder.QueueModalAction([&](QDialog& dialog) {
        Activate(dialog);
        auto* liste = Part<QComboBox>(dialog, "CBabstandhalter");
        liste->setFocus();
        QTest::keyClick(liste, Qt::Key_Down); // from spacer row 1 to row 2
        ASSERT_EQ(liste->currentIndex(), 1);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(Wert(dialog, psiFelder[i]), erwartet[i], 5e-4) << psiFelder[i];
        }
        Press(dialog, "OK");
    });
    DoppelklickAuf(0, 0);

    EXPECT_EQ(feld.Rahmen.Abstandshalter, 2);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(feld.Rahmen.PSIInnen[AlleSeiten[i]], erwartet[i], 5e-4) << psiFelder[i];
    }
    EXPECT_TRUE(feld.ManuellZeichnen);
}

// Only a change draws the field on its own; OK always recalculates and unmarks.
TEST_F(EditorElementTest, OkWithoutAChangeLeavesTheFieldDrawnAsBefore) {
    for (const bool aendern : {false, true}) {
        SCOPED_TRACE(aendern);
        TFassadenSatz satz = Fassade(100, 3, 2);
        Zeige(satz);
        Responder.QueueModalAction([aendern](QDialog& dialog) {
            Activate(dialog);
            if (aendern) {
                Type(dialog, "uwertrahmenlinks", QStringLiteral("3"));
            }
            Press(dialog, "OK");
        });
        Editor->ElementAngeklickt(satz.GetElement(1, 1), Qt::NoModifier);
        Editor->MenuAction(C::ElementBearbeiten)->trigger();
        const TElement& feld = *satz.GetElement(1, 1);
        EXPECT_EQ(feld.ManuellZeichnen, aendern);
        EXPECT_DOUBLE_EQ(feld.Rahmen.UWerte.Links, aendern ? 3.0 : 2.0);
        EXPECT_EQ(satz.Elemente.CountChecked(), 0);
        EXPECT_EQ(Editor->UndoCount(), 1);
        Editor->ClearUndo();
    }
}

TEST_F(EditorElementTest, TheCaptionNamesRowAndColumnAndAbortTakesNoCopy) {
    TFassadenSatz satz = Fassade(100, 3, 2);
    Zeige(satz);
    QString titel;
    Responder.QueueModalAction([&titel](QDialog& dialog) {
        titel = dialog.windowTitle();
        Press(dialog, "Babort");
    });
    Editor->ElementAngeklickt(satz.GetElement(2, 3), Qt::NoModifier);
    Editor->MenuAction(C::ElementBearbeiten)->trigger();

    EXPECT_EQ(titel, QStringLiteral("Element  2, 3"));
    EXPECT_EQ(Editor->UndoCount(), 0);
    EXPECT_EQ(Aenderungen, 0);
}

// The infill editor writes into the record at once; Abbruch in the form takes it back.
TEST_F(EditorElementTest, AbortAfterANewInfillGivesTheOldInfillBack) {
    TFassadenSatz satz = Fassade(100, 3, 2);
    Zeige(satz);
    Responder.QueueModalAction([this](QDialog& dialog) {
        Activate(dialog);
        Responder.QueueModalAction(ManuellesPaneel);
        Responder.QueueModalAnswer(TModalResult::OK); // the panel hint
        Press(dialog, "SBfuellung");
        EXPECT_EQ(Part<QLineEdit>(dialog, "Efuellung")->text(), QStringLiteral("Paneel (man)"));
        EXPECT_DOUBLE_EQ(Wert(dialog, "FNug"), 0.5);
        // A manual panel of the component method: the spacer goes manual with 0.2.
        EXPECT_EQ(Part<QComboBox>(dialog, "CBabstandhalter")->currentText(),
                  QStringLiteral("manuell"));
        EXPECT_DOUBLE_EQ(Wert(dialog, "psio"), 0.2);
        Press(dialog, "Babort");
    });
    DoppelklickAuf(0, 1);

    const TElement& feld = *satz.GetElement(1, 2);
    EXPECT_EQ(feld.Fuellung.Bezeichnung, QStringLiteral("Zweifach"));
    EXPECT_DOUBLE_EQ(feld.Fuellung.UWert, 1.1);
    EXPECT_EQ(Editor->UndoCount(), 0);
    EXPECT_TRUE(Responder.Unexpected().empty());
    ASSERT_EQ(Responder.ShownDialogs().size(), 3U);
    EXPECT_EQ(Responder.ShownDialogs()[2].ClassName,
              QStringLiteral("vitrano::TFRmeldungPSIpaneel"));
}

// The profile dialog edits the one side; the form shows it and looks its psi value up again.
TEST_F(EditorElementTest, AFrameSideIsEditedInTheProfileDialog) {
    TFassadenSatz satz = Fassade(100, 3, 2);
    Zeige(satz);
    const double flaecheVorher = satz.GetElement(1, 1)->Rahmen.FLaeche.Oben;
    Responder.QueueModalAction([this](QDialog& form) {
        Activate(form);
        Responder.QueueModalAction([](QDialog& profil) {
            Activate(profil);
            Press(profil, "cbxManuell1");
            Type(profil, "rUWertA", QStringLiteral("1,5"));
            Type(profil, "rBreiteAmm", QStringLiteral("80"));
            Type(profil, "EmaterialA", QStringLiteral("Profil X"));
            Press(profil, "Bok");
        });
        Press(form, "SBmatOben");
        EXPECT_DOUBLE_EQ(Wert(form, "uwertrahmenoben"), 1.5);
        EXPECT_DOUBLE_EQ(Wert(form, "RahmenbreiteobenMM"), 80.0); // an outer side: full width
        EXPECT_EQ(Part<QLineEdit>(form, "txtMaterialO")->text(), QStringLiteral("Profil X (man)"));
        EXPECT_DOUBLE_EQ(Wert(form, "uwertrahmenunten"), 2.0);
        Press(form, "OK");
    });
    DoppelklickAuf(0, 0);

    EXPECT_TRUE(Responder.Unexpected().empty());
    const TElement& feld = *satz.GetElement(1, 1);
    EXPECT_DOUBLE_EQ(feld.Rahmen.UWerte.Oben, 1.5);
    EXPECT_DOUBLE_EQ(feld.Rahmen.Rahmenbreite.Oben, 0.08);
    EXPECT_DOUBLE_EQ(feld.Rahmen.UWerte.Unten, 2.0);
    EXPECT_TRUE(feld.ManuellZeichnen);
    // OK recalculated the record: the wider top frame has the larger area.
    EXPECT_GT(feld.Rahmen.FLaeche.Oben, flaecheVorher);
}

// Whatever the window chain does, the program's flags, the frame colour, the facade's psi
// tables and the frame dialog are as before, and the field is unchanged.
TEST_F(EditorElementTest, AFailedInsertionLeavesFieldAndProgramStateAsTheyWere) {
    const QStringList fassadenProfile = Satzdaten().Namen(TPsiTabelle::Rahmen);
    for (const bool wirft : {false, true}) {
        SCOPED_TRACE(wirft);
        TFassadenSatz satz = Fassade(100, 3, 2);
        Zeige(satz);
        GlobalSettings().InAssistant = false;
        GlobalSettings().InsertingWindow = false;
        PictureColours().FrameColour = 0;
        TFassadenSatz vorher = satz;
        bool gelaufen = false;
        TEditorHooks hooks;
        hooks.FensterKette = [&](TFassadenSatz& fenster) -> TModalResult {
            gelaufen = true;
            EXPECT_TRUE(GlobalSettings().InAssistant);
            EXPECT_TRUE(GlobalSettings().InsertingWindow);
            EXPECT_NE(Satzdaten().Namen(TPsiTabelle::Rahmen), fassadenProfile);
            EXPECT_FALSE(fenster.Fassade);
            EXPECT_NEAR(Part<TNumericEdit>(*Rahmen, "NEa")->Value(), 1.95,
                        1e-9); // 2.0 less two half mullions
            EXPECT_FALSE(Part<TNumericEdit>(*Rahmen, "NEa")->IsInput());
            PictureColours().FrameColour = 13209;
            if (wirft) {
                throw std::runtime_error("chain failed");
            }
            return TModalResult::Abort;
        };
        Editor->SetHooks(hooks);
        Editor->ElementAngeklickt(satz.GetElement(1, 1), Qt::NoModifier);
        Editor->MenuAction(C::EinsatzelementHinzufuegen)->trigger();

        EXPECT_TRUE(gelaufen);
        const TElement& feld = *satz.GetElement(1, 1);
        EXPECT_FALSE(feld.Sonderbauteil);
        EXPECT_EQ(feld.Rahmen.PSIInnen, vorher.GetElement(1, 1)->Rahmen.PSIInnen);
        EXPECT_DOUBLE_EQ(feld.Fuellung.UWert, 1.1);
        EXPECT_EQ(Editor->UndoCount(), 0);
        EXPECT_FALSE(GlobalSettings().InAssistant);
        EXPECT_FALSE(GlobalSettings().InsertingWindow);
        EXPECT_EQ(PictureColours().FrameColour, 0U);
        EXPECT_EQ(Satzdaten().Namen(TPsiTabelle::Rahmen), fassadenProfile);
        EXPECT_TRUE(Part<TNumericEdit>(*Rahmen, "NEa")->IsInput());
        EXPECT_EQ(Rahmen->Datensatz(), nullptr);
        EXPECT_TRUE(Responder.Messages().empty());
    }
}

} // namespace
} // namespace vitrano

namespace vitrano {
namespace {

// A window inserted by a stand-in chain: the whole window's Uw becomes the field's infill; the
// field becomes an ordinary one again with "Einsatzelement entfernen".
TEST_F(EditorElementTest, AnInsertedWindowGivesItsUwAndCanBeRemovedAgain) {
    TFassadenSatz satz = Fassade(100, 3, 2);
    Zeige(satz);
    TEditorHooks hooks;
    hooks.FensterKette = [](TFassadenSatz& fenster) {
        fenster.SetFenstertyp(1);
        for (TElement& element : fenster.Elemente) {
            test::GibRahmen(element, 0.1, 1.3);
        }
        fenster.SetzeFensterlaengen(1.95, 2.95, 0.0, 1); // the clear opening of the field
        return TModalResult::OK;
    };
    Editor->SetHooks(hooks);
    Responder.QueueModalAnswer(TModalResult::OK); // the psi hint
    Responder.QueueModalAction([](QDialog& form) { Press(form, "OK"); });
    Editor->ElementAngeklickt(satz.GetElement(1, 2), Qt::NoModifier);
    Editor->MenuAction(C::EinsatzelementHinzufuegen)->trigger();

    TElement& feld = *satz.GetElement(1, 2);
    ASSERT_TRUE(feld.Sonderbauteil);
    // Frames 0.94 m² at 1.3, glass 4.8125 m² at 1.1, edges 9 m at 0.06, over 5.7525 m².
    EXPECT_NEAR(feld.Fuellung.UWert, (0.94 * 1.3 + 4.8125 * 1.1 + 9.0 * 0.06) / 5.7525, 1e-9);
    EXPECT_EQ(feld.SonderOeffnung, QStringLiteral("ro"));
    EXPECT_EQ(feld.Rahmen.Abstandshalter, 0);

    Responder.QueueModalAction(ManuellesPaneel);
    Responder.QueueModalAction([](QDialog& psi) {
        Activate(psi);
        Type(psi, "NEpsi", QStringLiteral("0,15"));
        Press(psi, "Bok");
    });
    Editor->ElementAngeklickt(&feld, Qt::NoModifier);
    Editor->MenuAction(C::EinsatzelementEntfernen)->trigger();

    EXPECT_TRUE(Responder.Unexpected().empty());
    EXPECT_FALSE(feld.Sonderbauteil);
    EXPECT_TRUE(feld.SonderOeffnung.isEmpty());
    EXPECT_EQ(feld.Fuellung.Bezeichnung, QStringLiteral("Paneel (man)"));
    EXPECT_DOUBLE_EQ(feld.Fuellung.UWert, 0.5);
    for (TSeite seite : AlleSeiten) {
        EXPECT_DOUBLE_EQ(feld.Rahmen.PSIInnen[seite], 0.15);
    }
    // One undo step for each command, however many dialogs it chained.
    EXPECT_EQ(Editor->UndoCount(), 2);
}

} // namespace
} // namespace vitrano
