// A window inserted into a facade field from the editor, through the real dialogs of the window
// chain as the main window runs them.

#include "DialogDriving.h"
#include "ShellFixture.h"
#include "core/PictureColours.h"
#include "refdata/PsiTabellenLaden.h"
#include "refdata/Satzdaten.h"
#include "shell/Tfmain.h"
#include "ui/common/NumericEdit.h"
#include "ui/editor/TfrmEditor.h"
#include "ui/window/TFRfensterrahmen.h"
#include "ui/window/TFassGlas.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vitrano {
namespace {

using test::Activate;
using test::Part;
using test::Press;
using test::ShellTest;
using test::Type;

class WindowInsertion : public ShellTest {
protected:
    // Two fields of 1.1 m x 2.1 m with 50 mm profiles all round: clear openings of 1.0 m x 2.0 m.
    static void FassadeMitZweiFeldern(TFassadenSatz& satz) {
        satz = TFassadenSatz();
        satz.Fassade = true;
        satz.SetFassadenTyp(100, 2, 1, 2.2, 2.1);
        for (TElement& element : satz.Elemente) {
            for (TSeite seite : AlleSeiten) {
                element.Rahmen.Rahmenbreite[seite] = 0.05;
                element.Rahmen.UWerte[seite] = 2.0;
                element.Rahmen.PSIInnen[seite] = 0.08;
                element.Rahmen.Material[seite] = 1;
                element.Rahmen.Bezeichnung[seite] = QStringLiteral("Pfosten 50");
            }
            element.Rahmen.Abstandshalter = 1;
            element.Fuellung.Bezeichnung = QStringLiteral("Zweifach");
            element.Fuellung.UWert = 1.1;
        }
        satz.Rechne();
    }

    // The main window shown on the two-field facade with the facade tables loaded and no
    // assistant running; the facade's frame names are kept to compare afterwards.
    static void ZeigeFassade(Tfmain& window, QStringList& fassadenProfile) {
        window.show();
        FassadeMitZweiFeldern(window.FDatei);
        ASSERT_TRUE(PsiTabellenLaden(true));
        fassadenProfile = Satzdaten().Namen(TPsiTabelle::Rahmen);
        GlobalSettings().InAssistant = false;
    }

    // The frame step, preset and locked to the opening: manual wooden frames of 100 mm, Uf 1.3.
    void FrameOfTheOpening() {
        Responder.QueueModalAction([](QDialog& dialog) {
            Activate(dialog);
            auto* a = Part<TNumericEdit>(dialog, "NEa");
            auto* b = Part<TNumericEdit>(dialog, "NEb");
            EXPECT_DOUBLE_EQ(a->Value(), 1.0);
            EXPECT_DOUBLE_EQ(b->Value(), 2.0);
            EXPECT_FALSE(a->IsInput());
            EXPECT_FALSE(b->IsInput());
            test::AnswerManualFrame(dialog);
        });
    }

    void Infill() { test::QueueManualInfill(Responder, QStringLiteral("60")); }

    void Spacer() {
        Responder.QueueModalAction([](QDialog& dialog) {
            Activate(dialog);
            Type(dialog, "txtAbstandR", QStringLiteral("Edelstahl"));
            Type(dialog, "nePsiFenster", QStringLiteral("0,06"));
            Press(dialog, "Bok");
        });
        // The manual frame is not in the psi tables; the user goes on.
        Responder.QueueModalAction([](QDialog& hint) {
            Activate(hint);
            Press(hint, "Bweiter");
        });
    }

    void Einsetzen(Tfmain& window) {
        TfrmEditor& editor = window.Editor();
        editor.SetDatensatz(&window.FDatei);
        editor.ElementAngeklickt(window.FDatei.GetElement(1, 1), Qt::NoModifier);
        editor.MenuAction(TEditorCommand::EinsatzelementHinzufuegen)->trigger();
    }

    std::vector<std::string> Shown() const { return test::ShownClasses(Responder); }

    // The program and the window dialogs as they were before the insertion.
    static void ExpectStateRestored(Tfmain& window, const QStringList& fassadenProfile) {
        EXPECT_FALSE(GlobalSettings().InAssistant);
        EXPECT_FALSE(GlobalSettings().InsertingWindow);
        EXPECT_EQ(PictureColours().FrameColour, 0U);
        EXPECT_EQ(Satzdaten().Namen(TPsiTabelle::Rahmen), fassadenProfile);
        TFRfensterrahmen& rahmen = window.Fensterrahmen();
        EXPECT_TRUE(Part<TNumericEdit>(rahmen, "NEa")->IsInput());
        EXPECT_TRUE(Part<TNumericEdit>(rahmen, "NEb")->IsInput());
        EXPECT_EQ(rahmen.Datensatz(), nullptr);
        EXPECT_EQ(window.FassGlas().Bok()->text(), QStringLiteral("&OK"));
        EXPECT_FALSE(window.FassGlas().Bzuruck()->isVisibleTo(&window.FassGlas()));
    }
};

TEST_F(WindowInsertion, TheWindowsUwBecomesTheFieldsInfillAndTheFormShowsTheSpecialElement) {
    Tfmain window;
    QStringList fassadenProfile;
    ASSERT_NO_FATAL_FAILURE(ZeigeFassade(window, fassadenProfile));
    FrameOfTheOpening();
    Infill();
    Spacer();
    Responder.QueueModalAction([](QDialog& hint) { Press(hint, "Bok"); });
    Responder.QueueModalAction([](QDialog& form) {
        Activate(form);
        EXPECT_EQ(Part<QLabel>(form, "lSonder")->text(), QStringLiteral("Einsatzelement"));
        EXPECT_EQ(Part<QLineEdit>(form, "Efuellung")->text(), QStringLiteral("Einsatzelement"));
        EXPECT_FALSE(Part<QComboBox>(form, "CBabstandhalter")->isEnabled());
        auto* psi = Part<TNumericEdit>(form, "psio");
        EXPECT_DOUBLE_EQ(psi->Value(), 0.11);
        // The hint asks for the joint's own psi value: the field takes it.
        EXPECT_TRUE(psi->IsInput());
        Press(form, "OK");
    });
    Einsetzen(window);

    EXPECT_EQ(Shown(), (std::vector<std::string>{"TFRfensterrahmen", "TFassGlas", "TFRfensterPsi",
                                                 "TFRMeldungPSI", "TFRmeldungPSIeinsatzelement",
                                                 "Tfeinzel"}));
    EXPECT_TRUE(Responder.Unexpected().empty());
    const TElement& feld = *window.FDatei.GetElement(1, 1);
    EXPECT_TRUE(feld.Sonderbauteil);
    // Uw of the 1.0 m x 2.0 m window: (0.56 m² x 1.3 + 1.44 m² x 1.1 + 5.2 m x 0.06) / 2 m².
    EXPECT_NEAR(feld.Fuellung.UWert, 1.312, 1e-9);
    for (TSeite seite : AlleSeiten) {
        EXPECT_DOUBLE_EQ(feld.Rahmen.PSIInnen[seite], 0.11);
    }
    EXPECT_EQ(feld.Rahmen.Abstandshalter, 0);
    EXPECT_EQ(feld.SonderOeffnung, QStringLiteral("ro"));
    EXPECT_FALSE(window.FDatei.GetElement(1, 2)->Sonderbauteil);
    // The insertion and the form it opens are one user action: one undo step.
    EXPECT_EQ(window.Editor().UndoCount(), 1);
    ExpectStateRestored(window, fassadenProfile);
}

TEST_F(WindowInsertion, CancelAtAnyStepLeavesTheFieldAndTheDialogsAsBefore) {
    for (const int abgebrochen : {0, 1, 2}) {
        SCOPED_TRACE(abgebrochen);
        Tfmain window;
        QStringList fassadenProfile;
        ASSERT_NO_FATAL_FAILURE(ZeigeFassade(window, fassadenProfile));
        TFassadenSatz vorher = window.FDatei;
        const char* knopf[]{"Babort", "Babort", "Babort"};
        if (abgebrochen > 0) {
            FrameOfTheOpening();
        }
        if (abgebrochen > 1) {
            Infill();
        }
        Responder.QueueModalAction([&](QDialog& dialog) {
            Activate(dialog);
            Press(dialog, knopf[abgebrochen]);
        });
        Einsetzen(window);

        EXPECT_EQ(Responder.PendingModalAnswers(), 0U);
        EXPECT_TRUE(Responder.Unexpected().empty());
        const TElement& feld = *window.FDatei.GetElement(1, 1);
        const TElement& alt = *vorher.GetElement(1, 1);
        EXPECT_FALSE(feld.Sonderbauteil);
        EXPECT_TRUE(feld.SonderOeffnung.isEmpty());
        EXPECT_EQ(feld.Rahmen.PSIInnen, alt.Rahmen.PSIInnen);
        EXPECT_EQ(feld.Rahmen.Abstandshalter, 1);
        EXPECT_DOUBLE_EQ(feld.Fuellung.UWert, 1.1);
        EXPECT_EQ(window.Editor().UndoCount(), 0);
        ExpectStateRestored(window, fassadenProfile);
    }
}

} // namespace
} // namespace vitrano
