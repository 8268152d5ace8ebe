// The facade assistant driven through its real dialogs, as a user goes through it.

#include "DialogDriving.h"
#include "ShellFixture.h"
#include "files/ProjectFile.h"
#include "refdata/Satzdaten.h"
#include "reports/EditorResults.h"
#include "shell/ProjectKind.h"
#include "shell/Tfmain.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/StringGrid.h"
#include "ui/editor/EditorCommands.h"
#include "ui/editor/TfrmEditor.h"
#include "ui/facade/TFAssbreite.h"
#include "ui/facade/TFassvertikal.h"
#include "ui/facade/Tfasspsi.h"
#include "ui/window/TFassGlas.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace vitrano {
namespace {

using test::Activate;
using test::Part;
using test::Press;
using test::ShellTest;
using test::ShownClasses;
using test::Type;

// Helpers queue answers for the facade assistant's steps on the fixture's Responder, in the order
// the steps appear after BassiClick.
class FacadeAssistantRun : public ShellTest {
protected:
    // The widths step with the method chosen.
    void Breiten(const char* methode) {
        Responder.QueueModalAction([methode](QDialog& dialog) {
            Activate(dialog);
            // The first step of the chain leads on like every other.
            EXPECT_EQ(Part<QPushButton>(dialog, "Bok")->text(), QStringLiteral("&Weiter >"));
            // The method radio is clicked directly; the step only has to be left with it chosen.
            Part<QRadioButton>(dialog, methode)->click();
            Press(dialog, "Bok");
        });
    }

    // The infill step with the first glass of the catalogue, clicked in the grid.
    static void ErstesGlas(QDialog& dialog) {
        Activate(dialog);
        auto* grid = Part<TStringGrid>(dialog, "grid");
        ASSERT_GT(grid->rowCount(), 0);
        // The cell of the first row in the product column. A click at its centre selects that
        // glass before OK.
        const QRect zelle = grid->visualItemRect(grid->item(0, TFassGlas::ColProdukt));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, zelle.center());
        Press(dialog, "Bok");
    }
};

TEST_F(FacadeAssistantRun, CancelAnywhereLeavesThePreviousProject) {
    struct TFall {
        const char* Methode;
        int Schritte; // steps answered with OK before the cancelled one
    };
    // Each case names the method and how many steps are answered with OK before "Babort" ends the
    // chain. Case 0 aborts the first dialog itself.
    const TFall faelle[] = {{"rbKomponenten", 0}, {"rbKomponenten", 1}, {"rbKomponenten", 2},
                            {"rbKomponenten", 3}, {"rbKomponenten", 4}, {"rbKomponenten", 5},
                            {"rbKomponenten", 6}, {"rbPsiTJ", 1},       {"rbPsiTJ", 2},
                            {"rbPsiTJ", 3},       {"rbPsiTJ", 4},       {"rbUTJ", 4}};
    Tfmain window;
    window.show();
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.Methode << " after " << fall.Schritte);
        // A new responder per case, so the shown dialogs, messages and queue counted below start
        // empty each time.
        TScriptedDialogResponder responder;
        TScopedDialogResponder scoped(responder);
        // A known previous project and project file, which every cancelled run must leave as they
        // were.
        window.FDatei = TFassadenSatz();
        window.FDatei.Objektdaten.Firma = QStringLiteral("Bisher");
        GlobalSettings().CurrentProjectFile = PathOf("bisher.xucw");
        if (fall.Schritte == 0) {
            responder.QueueModalAnswer(TModalResult::Abort);
        } else {
            // The first step picks the method. The lambda holds fall by reference, which stays
            // valid because the responder and its queue end with this iteration.
            responder.QueueModalAction([&fall](QDialog& dialog) {
                Activate(dialog);
                Part<QRadioButton>(dialog, fall.Methode)->click();
                Press(dialog, "Bok");
            });
            // Starting at 1 queues Schritte - 1 OK answers. For Schritte 3 this gives method step,
            // OK, OK and abort: four dialogs, as checked below.
            for (int i = 1; i < fall.Schritte; ++i) {
                responder.QueueModalAnswer(TModalResult::OK);
            }
            responder.QueueModalAction([](QDialog& dialog) { Press(dialog, "Babort"); });
        }
        window.BassiClick();
        EXPECT_EQ(responder.ShownDialogs().size(), static_cast<std::size_t>(fall.Schritte + 1));
        EXPECT_TRUE(responder.Unexpected().empty());
        EXPECT_EQ(window.FDatei.Objektdaten.Firma, QStringLiteral("Bisher"));
        EXPECT_EQ(window.FDatei.Elemente.Count(), 0);
        EXPECT_EQ(GlobalSettings().CurrentProjectFile, PathOf("bisher.xucw"));
        EXPECT_EQ(window.ProjectKind(), ProjectKind::None);
    }
}

// Area-weighted Ucw of the record worked out from the values the dialogs wrote: per element the
// side frames run over the full height, top and bottom between them, the glass fills the rest,
// and every glass edge adds psi times its length.
double UcwAusDenWerten(const TFassadenSatz& satz) {
    // Example: b 1.0, h 2.0 and 0.05 m frames on every side give a glass area of 0.9 × 1.9. The
    // side frames count 0.05 × 2.0 each, and top and bottom 0.05 × 0.9 each.
    double summe = 0.0;
    double flaeche = 0.0;
    for (const TElement& element : satz.Elemente) {
        const TRahmen& r = element.Rahmen;
        const double b = element.Breite();
        const double h = element.Hoehe();
        const double glasBreite = b - r.Rahmenbreite.Links - r.Rahmenbreite.Rechts;
        const double glasHoehe = h - r.Rahmenbreite.Oben - r.Rahmenbreite.Unten;
        summe += r.UWerte.Links * r.Rahmenbreite.Links * h +
                 r.UWerte.Rechts * r.Rahmenbreite.Rechts * h +
                 r.UWerte.Oben * r.Rahmenbreite.Oben * glasBreite +
                 r.UWerte.Unten * r.Rahmenbreite.Unten * glasBreite;
        summe += element.Fuellung.UWert * glasBreite * glasHoehe;
        // Top and bottom psi run along the glass width, left and right psi along the glass height.
        summe += (r.PSIInnen.Oben + r.PSIInnen.Unten) * glasBreite +
                 (r.PSIInnen.Links + r.PSIInnen.Rechts) * glasHoehe;
        flaeche += b * h;
    }
    // The result is weighted by the whole element area b × h, not by the glass area.
    return summe / flaeche;
}

TEST_F(FacadeAssistantRun, ComponentFacadeFromCatalogueValuesReachesTheEditorWithItsUcw) {
    Tfmain window;
    window.show();
    Breiten("rbKomponenten");
    // Mullions: the first profile on the edge, row 3 (60 mm, Uf 1.6) inside.
    Responder.QueueModalAction([](QDialog& dialog) {
        Activate(dialog);
        EXPECT_EQ(Part<QPushButton>(dialog, "Bok")->text(), QStringLiteral("&Weiter >"));
        EXPECT_TRUE(Part<QPushButton>(dialog, "Bzuruck")->isVisible());
        // Two Down keys move the list from its first row to the third, the inner profile named
        // above.
        auto* liste = Part<QListWidget>(dialog, "ListBox2");
        liste->setFocus();
        QTest::keyClick(liste, Qt::Key_Down);
        QTest::keyClick(liste, Qt::Key_Down);
        Press(dialog, "Bok");
    });
    // Transoms: the first profile of the table in both positions.
    Responder.QueueModalAction([](QDialog& dialog) {
        Activate(dialog);
        Press(dialog, "Bok");
    });
    Responder.QueueModalAction([](QDialog& dialog) { Press(dialog, "Bok"); }); // no screw fixing
    // The glass step is answered with the first catalogue glass.
    Responder.QueueModalAction(ErstesGlas);
    // Both spacer steps with the first spacer of the table.
    Responder.QueueModalAction([](QDialog& dialog) {
        Activate(dialog);
        EXPECT_FALSE(Part<QCheckBox>(dialog, "cbxManuell")->isChecked());
        // While the chain runs the spacer designations are named "Bezeichnung".
        EXPECT_EQ(Part<QLabel>(dialog, "lAs1")->text(), QStringLiteral("Bezeichnung"));
        Press(dialog, "Bok");
    });
    // The second spacer step keeps its preselected first spacer as well.
    Responder.QueueModalAction([](QDialog& dialog) { Press(dialog, "Bok"); });
    QString angezeigt;
    // Records the Ucw text the editor shows, then closes the editor to end the flow.
    Responder.QueueModalAction([&angezeigt](QDialog& dialog) {
        angezeigt = Part<QLabel>(dialog, "lblGesamtUw")->text();
        dialog.close();
    });
    window.BassiClick();

    EXPECT_EQ(ShownClasses(Responder),
              (std::vector<std::string>{"TFAssbreite", "TFassvertikal", "TFassvertikal",
                                        "TFRverschraubung", "TFassGlas", "Tfasspsi", "Tfasspsi",
                                        "TfrmEditor"}));
    EXPECT_TRUE(Responder.Unexpected().empty());
    EXPECT_TRUE(Responder.Messages().empty());
    TFassadenSatz& projekt = window.FDatei;
    ASSERT_EQ(projekt.Elemente.Count(), 10);
    EXPECT_EQ(projekt.Fenstertyp, 100);
    EXPECT_EQ(window.ProjectKind(), ProjectKind::Fassade);
    EXPECT_EQ(window.Fasspsi().AbstandCaption(), QStringLiteral("Abstandhalter"));
    // What the dialogs wrote: catalogue profiles, glass and spacer on every element.
    const TRahmen& mitte = projekt.GetElement(1, 3)->Rahmen;
    EXPECT_EQ(mitte.Material.Links, 3);
    EXPECT_NEAR(mitte.Rahmenbreite.Links, 0.03, 1e-9);
    EXPECT_EQ(mitte.Material.Oben, 1);
    EXPECT_GT(projekt.GetElement(2, 5)->Fuellung.Material, 0);
    EXPECT_EQ(projekt.GetElement(2, 5)->Rahmen.Abstandshalter, 1);
    EXPECT_GT(mitte.PSIInnen.Links, 0.0);

    const double ucw = UcwAusDenWerten(projekt);
    // The program's result must match the hand computation from the written values.
    EXPECT_NEAR(projekt.ErgebnisUwertGesamt, ucw, 1e-9);
    // The editor's label shows that same value in GesamtUText's format.
    EXPECT_EQ(angezeigt, GesamtUText(ucw, UserDecimalSeparator()));

    // Saved and opened again the project gives the same Ucw.
    DateiSpeichern(PathOf("fassade.xucw"), projekt);
    // The saved file is loaded again and recalculated, so the Ucw is compared for what the file
    // carries.
    ASSERT_TRUE(window.LadeDatei(PathOf("fassade.xucw")));
    window.FDatei.Rechne();
    EXPECT_NEAR(window.FDatei.ErgebnisUwertGesamt, ucw, 1e-9);
}

// A psi typed for a joint counts once per joint, whether the assistant or "Alle Pfosten"
// entered it.
TEST_F(FacadeAssistantRun, JointPsiOfTheAssistantEqualsThatOfAllMullions) {
    Tfmain window;
    window.show();
    Responder.QueueModalAction([](QDialog& dialog) {
        Activate(dialog);
        Part<QRadioButton>(dialog, "rbPsiTJ")->click();
        for (const auto& [name, wert] :
             {std::pair{"anzPfosten", "2"}, std::pair{"anzRiegel", "1"}}) {
            auto* feld = Part<QSpinBox>(dialog, name);
            feld->setFocus();
            // Ctrl+A selects the spin box's text so the typed digits replace it rather than
            // append.
            QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(feld, QString::fromLatin1(wert));
        }
        Press(dialog, "Bok");
    });
    Responder.QueueModalAnswer(TModalResult::OK); // screw fixing
    Responder.QueueModalAction(ErstesGlas);
    const auto psiSchritt = [](const QString& rand, const QString& innen) {
        return [rand, innen](QDialog& dialog) {
            Activate(dialog);
            Type(dialog, "psiAbstandR", rand);
            Type(dialog, "psiAbstandI", innen);
            Press(dialog, "Bok");
        };
    };
    // Two psi steps: the first types an inner joint psi of 0.3, the second 0.1 for both edge and
    // inner.
    Responder.QueueModalAction(psiSchritt(QStringLiteral("0,1"), QStringLiteral("0,3")));
    Responder.QueueModalAction(psiSchritt(QStringLiteral("0,1"), QStringLiteral("0,1")));
    Responder.QueueModalAction([](QDialog& dialog) { dialog.close(); });
    window.BassiClick();
    ASSERT_TRUE(Responder.Unexpected().empty());
    ASSERT_EQ(window.FDatei.Elemente.Count(), 2);
    const double ausDemAssistenten = window.FDatei.ErgebnisUwertGesamt;
    // The 0.3 of a joint is split between its two elements: 0.15 on each side.
    EXPECT_NEAR(window.FDatei.GetElement(1, 1)->Rahmen.PSIInnen.Rechts, 0.15, 1e-9);

    // The same joint typed again through "Alle Pfosten" of the editor.
    TfrmEditor& editor = window.Editor();
    // The editor is opened over the assistant's record, shown without a modal loop, so that its
    // command can run directly.
    editor.SetDatensatz(&window.FDatei);
    editor.show();
    Responder.QueueModalAction([](QDialog& dialog) {
        Activate(dialog);
        // The dialog opens with the 0.3 the assistant wrote; typing the same values again must
        // change nothing in the result.
        EXPECT_DOUBLE_EQ(Part<TNumericEdit>(dialog, "psiAbstandI")->Value(), 0.3);
        Type(dialog, "psiAbstandR", QStringLiteral("0,1"));
        Type(dialog, "psiAbstandI", QStringLiteral("0,3"));
        Press(dialog, "Bok");
    });
    editor.RunCommand(TEditorCommand::AllePfosten);
    // The command counts as one undo step.
    EXPECT_EQ(editor.UndoCount(), 1);
    // The tight tolerance shows the joint psi was not added a second time.
    EXPECT_NEAR(window.FDatei.ErgebnisUwertGesamt, ausDemAssistenten, 1e-12);
    EXPECT_NEAR(window.FDatei.ErgebnisUwertGesamt, UcwAusDenWerten(window.FDatei), 1e-9);
    editor.close();
}

TEST_F(FacadeAssistantRun, NewPutsTheFacadeDialogsBackToTheirStart) {
    Tfmain window;
    window.show();
    // Counts and enabled states are changed away from the start, so that New has something to
    // reset.
    window.Fassbreite().AnzahlenSetzen(7, 3);
    window.Fassbreite().anzPfosten->setEnabled(false);
    TFassvertikal& profile = window.Fassvertikal();
    Part<QCheckBox>(profile, "cbxManuell1")->setChecked(true);
    Part<QCheckBox>(profile, "cbxManuell2")->setChecked(true);
    // The message that New raises is answered with No.
    Responder.QueueMessageAnswer(TModalResult::No);
    window.lblNewClick();
    // Both counts are back at 4 and the mullion count is usable again.
    EXPECT_EQ(window.Fassbreite().anzPfosten->value(), 4);
    EXPECT_EQ(window.Fassbreite().anzRiegel->value(), 4);
    EXPECT_TRUE(window.Fassbreite().anzPfosten->isEnabled());
    EXPECT_FALSE(Part<QCheckBox>(profile, "cbxManuell1")->isChecked());
    EXPECT_FALSE(Part<QCheckBox>(profile, "cbxManuell2")->isChecked());
    // isVisibleTo is used because the profile dialog itself is not shown; the back button must be
    // set to appear again.
    EXPECT_TRUE(Part<QPushButton>(profile, "Bzuruck")->isVisibleTo(&profile));
}

} // namespace
} // namespace vitrano
