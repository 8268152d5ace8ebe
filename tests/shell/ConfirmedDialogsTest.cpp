// What the user confirmed is what is calculated. Projects made through the assistants are saved
// and reopened in a fresh main window; every editor command and every assistant step is then
// confirmed without touching a control: the project must not change, and what the editor shows
// must be a fresh calculation of it.

#include "ConfirmingResponder.h"
#include "DialogDriving.h"
#include "ShellFixture.h"
#include "core/FassadenMethoden.h"
#include "refdata/PsiTabellenLaden.h"
#include "reports/EditorResults.h"
#include "shell/Tfmain.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/StringGrid.h"
#include "ui/comparison/TFrameFenster.h"
#include "ui/editor/EditorCanvas.h"
#include "ui/editor/TfrmEditor.h"
#include "ui/window/TFRfensterPsi.h"
#include "ui/window/TFRfensterrahmen.h"
#include "ui/window/TFRverschraubung.h"
#include "ui/window/TFassGlas.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

namespace vitrano {
namespace {

using C = TEditorCommand;
using test::SavedBytes;

// How the window's frames and spacer are entered.
enum class TEingabe { Katalog, Manuell, Einzeln };

struct TProjektArt {
    const char* Name;
    bool Fassade;
    int Typ; // window type, or the facade's method
    TEingabe Eingabe = TEingabe::Katalog;
};

const std::vector<TProjektArt>& ProjektArten() {
    static const std::vector<TProjektArt> arten = {
        {"window type 1", false, 1},
        {"window type 1 manual", false, 1, TEingabe::Manuell},
        {"window type 2", false, 2},
        {"window type 2 side by side", false, 2, TEingabe::Einzeln},
        {"window type 5", false, 5},
        {"window type 9", false, 9},
        {"facade method 100", true, Komponentenmethode},
        {"facade method 200", true, MethodeUTJ},
        {"facade method 300", true, MethodePsiTJ},
    };
    return arten;
}

// The commands that act on the project (opening, saving, help and leaving the editor do not).
// Some change it by what they are, confirmed or not: inserting or removing a window, merging
// fields, glazing bars into a field that has none. For those only the figures are checked.
struct TBefehl {
    TEditorCommand Befehl;
    bool AendertVonSich = false;
};

const std::vector<TBefehl>& Befehle() {
    static const std::vector<TBefehl> befehle = {
        {C::Drucken},
        {C::Vereinigen, true},
        {C::Verschieben},
        {C::ElementBearbeiten},
        {C::EinsatzelementHinzufuegen, true},
        {C::EinsatzelementEntfernen, true},
        {C::MarkierteFuellungen},
        {C::MarkierteAbstandhalter},
        {C::MarkierteRahmen},
        {C::AlleFuellungen},
        {C::AlleAbstandhalter},
        {C::AllePfosten},
        {C::AlleRiegel},
        {C::AlleRahmen},
        {C::Verschraubung},
        {C::SprossenEinfuegen, true},
        {C::SprossenEntfernen},
        {C::ZeilenhoeheAendern},
        {C::SpaltenbreiteAendern},
        {C::Farben},
        {C::Rueckgaengig},
        {C::Wiederholen},
        {C::Objektdaten},
        {C::Uebersicht},
        {C::WerteZeigen},
        {C::Tauwasser},
        {C::MasseUebernehmen},
    };
    return befehle;
}

// Whether the user can give the command to this project at all: from the menu or the tool bar.
bool Angeboten(const TfrmEditor& editor, TEditorCommand befehl) {
    for (const QAction* aktion : {editor.MenuAction(befehl), editor.ToolAction(befehl)}) {
        if (aktion != nullptr && aktion->isVisible() && aktion->isEnabled()) {
            return true;
        }
    }
    return false;
}

// The catalogue glass of the given number, chosen with the mouse.
void WaehleGlas(QDialog& dialog, int nummer) {
    auto* grid = dialog.findChild<TStringGrid*>(QStringLiteral("grid"));
    ASSERT_NE(grid, nullptr);
    for (int zeile = 0; zeile < grid->rowCount(); ++zeile) {
        if (grid->Cell(zeile, TFassGlas::ColNr).trimmed() == QString::number(nummer)) {
            grid->scrollToItem(grid->item(zeile, TFassGlas::ColProdukt));
            const QRect zelle = grid->visualItemRect(grid->item(zeile, TFassGlas::ColProdukt));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, zelle.center());
            return;
        }
    }
    ADD_FAILURE() << "no glass " << nummer;
}

class ConfirmedDialogs : public test::ShellTest {
protected:
    // The project made through its assistant with every step confirmed as shown, but for the
    // window type or facade method and a glass of Ug 1.1 (No. 5).
    void Vorbereiten(test::TConfirmingResponder& antworten, const TProjektArt& art) {
        antworten.Prepare(QStringLiteral("TFassGlas"), [](QDialog& d) { WaehleGlas(d, 5); });
        if (art.Fassade) {
            const char* knopf = art.Typ == MethodeUTJ     ? "rbUTJ"
                                : art.Typ == MethodePsiTJ ? "rbPsiTJ"
                                                          : "rbKomponenten";
            antworten.Prepare(QStringLiteral("TFAssbreite"), [knopf](QDialog& d) {
                d.findChild<QRadioButton*>(QString::fromLatin1(knopf))->click();
            });
            return;
        }
        const int typ = art.Typ;
        antworten.Prepare(QStringLiteral("TFRfenstertyp"), [typ](QDialog& d) {
            d.findChild<QRadioButton*>(QStringLiteral("RBtyp%1").arg(typ))->click();
        });
        const TEingabe eingabe = art.Eingabe;
        antworten.Prepare(QStringLiteral("TFRfensterrahmen"), [eingabe](QDialog& d) {
            test::Activate(d);
            test::Press(d, "BtypAendern");
            if (eingabe == TEingabe::Manuell) {
                if (!test::Part<QCheckBox>(d, "cbxManuell")->isChecked()) {
                    test::Press(d, "cbxManuell");
                }
                test::Type(d, "rUWertA", QStringLiteral("1,3"));
                test::Type(d, "rBreiteAmm", QStringLiteral("100"));
                test::Type(d, "EmaterialA", QStringLiteral("Holz"));
            } else if (eingabe == TEingabe::Einzeln) {
                test::Press(d, "RBnein");
                const char* uf[] = {"NEu1", "NEu2", "NEu3", "NEu4"};
                const char* breite[] = {"NEbreite1mm", "NEbreite2mm", "NEbreite3mm", "NEbreite4mm"};
                for (int i = 0; i < 4; ++i) {
                    test::Type(d, uf[i], QString::number(1.2 + 0.1 * i).replace(u'.', u','));
                    test::Type(d, breite[i], QString::number(110 - 10 * i));
                }
                test::Type(d, "EmaterialNein", QStringLiteral("Holz"));
            }
        });
        if (eingabe == TEingabe::Manuell) {
            antworten.Prepare(QStringLiteral("TFRfensterPsi"), [](QDialog& d) {
                test::Activate(d);
                EXPECT_TRUE(test::Part<QCheckBox>(d, "cbxmanuell")->isChecked());
                test::Type(d, "txtAbstandR", QStringLiteral("Testabstandhalter"));
                test::Type(d, "nePsiFenster", QStringLiteral("0,06"));
            });
        }
    }

    // The project as the assistant makes it in a fresh main window; the dialog shown as the
    // zurueckBei-th answers "< Zurueck" where it can. Tells which dialogs offered that.
    TFassadenSatz AssistentenLauf(const TProjektArt& art, int zurueckBei = -1,
                                  std::vector<bool>* mitZurueck = nullptr) {
        test::TConfirmingResponder antworten;
        TScopedDialogResponder scope(antworten);
        Vorbereiten(antworten, art);
        antworten.ZurueckBei = zurueckBei;
        Tfmain window;
        window.show();
        if (art.Fassade) {
            window.BassiClick();
        } else {
            window.BeinzelClick();
        }
        EXPECT_TRUE(antworten.Unexpected.empty()) << antworten.Unexpected.front();
        EXPECT_GT(window.FDatei.Elemente.Count(), 0) << art.Name;
        if (mitZurueck != nullptr) {
            *mitZurueck = antworten.WithBack;
        }
        return window.FDatei;
    }

    QString GespeichertesProjekt(const TProjektArt& art) {
        const QString pfad =
            PathOf(QString::fromLatin1(art.Name).replace(u' ', u'_') + QStringLiteral(".xucw"));
        EXPECT_TRUE(SaveProjectFile(pfad, AssistentenLauf(art)).Ok());
        return pfad;
    }

    // The editor shown on the project, its first field marked by a click.
    static void MarkiereErstesFeld(TfrmEditor& editor) {
        TEditorCanvas* canvas = editor.Canvas();
        const QSize zelle = canvas->ZellenGroesse();
        ASSERT_FALSE(zelle.isEmpty());
        QTest::mouseClick(canvas->viewport(), Qt::LeftButton, {},
                          QPoint(zelle.width() / 2, zelle.height() / 2));
    }

    // The figures the editor shows equal those of calculating a copy of its record afresh.
    static void ErwarteFrischeRechnung(const TfrmEditor& editor, const TFassadenSatz& satz) {
        TFassadenSatz frisch = satz;
        frisch.Rechne();
        EXPECT_EQ(satz.ErgebnisUwertGesamt, frisch.ErgebnisUwertGesamt);
        EXPECT_EQ(satz.ErgebnisFlaecheGesamt, frisch.ErgebnisFlaecheGesamt);
        EXPECT_EQ(editor.lblGesamtUw->text(),
                  GesamtUText(frisch.ErgebnisUwertGesamt, UserDecimalSeparator()));
    }
};

// One main window per command goes through every kind of project in turn: the first is shown on
// a fresh program, each later one on dialogs that last showed another project.
TEST_F(ConfirmedDialogs, EveryEditorCommandConfirmedAsShownLeavesTheSavedProjectAsItWas) {
    std::vector<QString> pfade;
    for (const TProjektArt& art : ProjektArten()) {
        pfade.push_back(GespeichertesProjekt(art));
    }
    for (const auto& [befehl, aendertVonSich] : Befehle()) {
        SCOPED_TRACE("command " + std::to_string(static_cast<int>(befehl)));
        test::TConfirmingResponder antworten;
        TScopedDialogResponder scope(antworten);
        Tfmain window;
        window.show();
        for (std::size_t i = 0; i < pfade.size(); ++i) {
            SCOPED_TRACE(ProjektArten()[i].Name);
            ASSERT_TRUE(window.OpenFileAtStart(pfade[i]));
            const QByteArray vorher = SavedBytes(window.FDatei);
            antworten.QueueAction([&](QDialog& dialog) {
                auto& editor = dynamic_cast<TfrmEditor&>(dialog);
                MarkiereErstesFeld(editor);
                if (Angeboten(editor, befehl)) {
                    editor.RunCommand(befehl);
                }
                ErwarteFrischeRechnung(editor, window.FDatei);
                dialog.close();
            });
            window.BeditorClick();
            const QByteArray nachher = SavedBytes(window.FDatei);
            EXPECT_TRUE(aendertVonSich || nachher == vorher)
                << test::DifferentLines(vorher, nachher);
        }
        EXPECT_TRUE(antworten.Unexpected.empty()) << antworten.Unexpected.front();
    }
}

// "< Zurueck" at any step of an assistant, then every step confirmed again as shown, makes the
// same project as going straight through.
TEST_F(ConfirmedDialogs, BackThenWeiterAtAnyAssistantStepChangesNothing) {
    for (const TProjektArt& art : ProjektArten()) {
        SCOPED_TRACE(art.Name);
        const auto lauf = [&](int zurueckBei, std::vector<bool>& mitZurueck) {
            return SavedBytes(AssistentenLauf(art, zurueckBei, &mitZurueck));
        };
        std::vector<bool> schritte;
        const QByteArray geradeaus = lauf(-1, schritte);
        int zurueckGegangen = 0;
        for (std::size_t schritt = 0; schritt < schritte.size(); ++schritt) {
            if (!schritte[schritt]) {
                continue;
            }
            SCOPED_TRACE("back at dialog " + std::to_string(schritt + 1));
            std::vector<bool> gezeigt;
            const QByteArray nachZurueck = lauf(static_cast<int>(schritt + 1), gezeigt);
            EXPECT_GT(gezeigt.size(), schritte.size());
            EXPECT_TRUE(nachZurueck == geradeaus) << test::DifferentLines(geradeaus, nachZurueck);
            ++zurueckGegangen;
        }
        EXPECT_GE(zurueckGegangen, art.Fassade ? 4 : 2);
    }
}

// Glass step: the g filter 60 keeps glasses No. 2 to 8 and 18; No. 8, the seventh, is chosen. Back
// from the spacer step shows No. 8 again, still within the filter, and carries it on.
TEST_F(ConfirmedDialogs, BackFromTheSpacerKeepsTheChosenGlassWithinItsFilter) {
    test::TConfirmingResponder antworten;
    TScopedDialogResponder scope(antworten);
    antworten.QueueAction(test::TConfirmingResponder::Confirm); // frames from the catalogue
    antworten.QueueAction([](QDialog& d) {
        test::Activate(d);
        test::Type(d, "NEgWert", QStringLiteral("60"));
        WaehleGlas(d, 8);
        test::Press(d, "Bok");
    });
    antworten.QueueAction([](QDialog& d) { test::Press(d, "Bzuruck"); });
    antworten.QueueAction([](QDialog& d) {
        test::Activate(d);
        EXPECT_EQ(test::Part<QLineEdit>(d, "Enr")->text(), QStringLiteral("8"));
        EXPECT_EQ(test::Part<TNumericEdit>(d, "FNug")->Value(), 1.1);
        EXPECT_EQ(test::Part<TNumericEdit>(d, "NEgWert")->Value(), 60.0);
        auto* grid = test::Part<TStringGrid>(d, "grid");
        EXPECT_EQ(grid->rowCount(), 8); // the filter as shown is applied
        EXPECT_EQ(grid->Cell(grid->currentRow(), TFassGlas::ColNr), QStringLiteral("8"));
        test::Press(d, "Bok");
    });
    Tfmain window;
    window.show();
    window.BeinzelClick();
    EXPECT_TRUE(antworten.Unexpected.empty()) << antworten.Unexpected.front();
    ASSERT_GT(window.FDatei.Elemente.Count(), 0);
    EXPECT_EQ(window.FDatei.GetElement(1, 1)->Fuellung.Material, 8);
    EXPECT_EQ(window.FDatei.GetElement(1, 1)->Fuellung.UWert, 1.1);
}

// A window with a manual spacer, reopened in a fresh program: a new glass keeps the spacer and
// its psi, the result is a fresh calculation, and one undo brings the old window back whole.
TEST_F(ConfirmedDialogs, AGlassChangeKeepsTheManualSpacerAndIsOneUndoStep) {
    const QString pfad = GespeichertesProjekt(ProjektArten()[1]);
    test::TConfirmingResponder antworten;
    TScopedDialogResponder scope(antworten);
    Tfmain window;
    window.show();
    ASSERT_TRUE(window.OpenFileAtStart(pfad));
    const QByteArray vorher = SavedBytes(window.FDatei);
    const TElement& erstes = *window.FDatei.GetElement(1, 1);
    ASSERT_EQ(erstes.Rahmen.Abstandshalter, 0);
    ASSERT_EQ(window.FDatei.DruckAbstand, QStringLiteral("Testabstandhalter (man)"));
    antworten.QueueAction([&](QDialog& dialog) {
        auto& editor = dynamic_cast<TfrmEditor&>(dialog);
        antworten.QueueAction([](QDialog& d) {
            WaehleGlas(d, 9);
            test::TConfirmingResponder::Confirm(d);
        });
        antworten.Prepare(QStringLiteral("TFRfensterPsi"), [](QDialog& d) {
            EXPECT_TRUE(test::Part<QCheckBox>(d, "cbxmanuell")->isChecked());
            EXPECT_EQ(test::Part<QLineEdit>(d, "txtAbstandR")->text(),
                      QStringLiteral("Testabstandhalter (man)"));
            EXPECT_EQ(test::Part<TNumericEdit>(d, "nePsiFenster")->Value(), 0.06);
        });
        editor.RunCommand(TEditorCommand::AlleFuellungen);
        EXPECT_EQ(window.FDatei.GetElement(1, 1)->Fuellung.Material, 9);
        for (const TElement& element : window.FDatei.Elemente) {
            EXPECT_EQ(element.Rahmen.PSIInnen.Oben, 0.06);
            EXPECT_EQ(element.Rahmen.Abstandshalter, 0);
        }
        EXPECT_EQ(window.FDatei.DruckAbstand, QStringLiteral("Testabstandhalter (man)"));
        ErwarteFrischeRechnung(editor, window.FDatei);
        EXPECT_EQ(editor.UndoCount(), 1);
        editor.RunCommand(TEditorCommand::Rueckgaengig);
        EXPECT_TRUE(SavedBytes(window.FDatei) == vorher);
        ErwarteFrischeRechnung(editor, window.FDatei);
        editor.RunCommand(TEditorCommand::Wiederholen);
        EXPECT_EQ(window.FDatei.GetElement(1, 1)->Fuellung.Material, 9);
        ErwarteFrischeRechnung(editor, window.FDatei);
        dialog.close();
    });
    window.BeditorClick();
    EXPECT_TRUE(antworten.Unexpected.empty()) << antworten.Unexpected.front();
}

// Another glass for the whole facade, and for a marked field: glass No. 1 (Ug 2.7) lies outside
// the ranges of the psi table, so the psi values change with it (0.17 to 0.2), and the Ucw shown
// is that of the facade with the new psi values.
TEST_F(ConfirmedDialogs, TheFacadeInfillCommandsShowAFreshCalculation) {
    const QString pfad = GespeichertesProjekt(ProjektArten()[6]);
    for (const TEditorCommand befehl : {C::AlleFuellungen, C::MarkierteFuellungen}) {
        SCOPED_TRACE(static_cast<int>(befehl));
        test::TConfirmingResponder antworten;
        TScopedDialogResponder scope(antworten);
        Tfmain window;
        window.show();
        ASSERT_TRUE(window.OpenFileAtStart(pfad));
        const double vorher = window.FDatei.ErgebnisUwertGesamt;
        antworten.QueueAction([&](QDialog& dialog) {
            auto& editor = dynamic_cast<TfrmEditor&>(dialog);
            MarkiereErstesFeld(editor);
            antworten.QueueAction([](QDialog& d) {
                WaehleGlas(d, 1);
                test::TConfirmingResponder::Confirm(d);
            });
            const double psiVorher = window.FDatei.GetElement(1, 1)->Rahmen.PSIInnen.Oben;
            editor.RunCommand(befehl);
            EXPECT_NE(window.FDatei.GetElement(1, 1)->Rahmen.PSIInnen.Oben, psiVorher);
            ErwarteFrischeRechnung(editor, window.FDatei);
            dialog.close();
        });
        window.BeditorClick();
        EXPECT_NE(window.FDatei.ErgebnisUwertGesamt, vorher);
        EXPECT_TRUE(antworten.Unexpected.empty()) << antworten.Unexpected.front();
    }
}

// The spacer step of a manual window: a typed name stays when the user tabs on into the list.
TEST_F(ConfirmedDialogs, TabbingIntoTheSpacerListKeepsTheTypedName) {
    test::TConfirmingResponder antworten;
    TScopedDialogResponder scope(antworten);
    antworten.QueueAction([](QDialog& d) {
        test::Activate(d);
        test::AnswerManualFrame(d);
    });
    antworten.QueueAction(test::TConfirmingResponder::Confirm);
    antworten.QueueAction([](QDialog& d) {
        test::Activate(d);
        auto* name = test::Part<QLineEdit>(d, "txtAbstandR");
        auto* liste = test::Part<QListWidget>(d, "lboxAbstandR");
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("Testabstandhalter"));
        while (!liste->hasFocus() && d.focusWidget() != nullptr) {
            QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
            if (d.focusWidget() == name) {
                break; // once round the dialog
            }
        }
        EXPECT_TRUE(liste->hasFocus());
        EXPECT_EQ(name->text(), QStringLiteral("Testabstandhalter"));
        test::Type(d, "nePsiFenster", QStringLiteral("0,06"));
        test::Press(d, "Bok");
    });
    Tfmain window;
    window.show();
    window.BeinzelClick();
    EXPECT_EQ(window.FDatei.DruckAbstand, QStringLiteral("Testabstandhalter (man)"));
    EXPECT_TRUE(antworten.Unexpected.empty()) << antworten.Unexpected.front();
}

// Glazing bars inserted as a cross stuck on the glass; the dialog opened again on the field shows
// them as they are, so confirming it changes nothing, in a fresh program as in the same one.
TEST_F(ConfirmedDialogs, GlazingBarsConfirmedAgainStayAsTheyAre) {
    const QString pfad = GespeichertesProjekt(ProjektArten()[2]);
    const auto sprossen = [&](Tfmain& window, bool einfuegen) {
        test::TConfirmingResponder antworten;
        TScopedDialogResponder scope(antworten);
        if (einfuegen) {
            antworten.Prepare(QStringLiteral("TFRsprossen"), [](QDialog& d) {
                test::Activate(d);
                test::Press(d, "RBkreuz1");
                test::Press(d, "RBaufgeklebt");
            });
        }
        antworten.QueueAction([&](QDialog& dialog) {
            auto& editor = dynamic_cast<TfrmEditor&>(dialog);
            MarkiereErstesFeld(editor);
            editor.RunCommand(C::SprossenEinfuegen);
            dialog.close();
        });
        window.BeditorClick();
        EXPECT_TRUE(antworten.Unexpected.empty()) << antworten.Unexpected.front();
    };
    QByteArray mitSprossen;
    {
        Tfmain window;
        window.show();
        ASSERT_TRUE(window.OpenFileAtStart(pfad));
        sprossen(window, true);
        ASSERT_EQ(window.FDatei.GetElement(1, 1)->Sprossenaufteilung, 3);
        ASSERT_EQ(window.FDatei.GetElement(1, 1)->Sprossentyp, 4);
        mitSprossen = SavedBytes(window.FDatei);
        sprossen(window, false);
        EXPECT_TRUE(SavedBytes(window.FDatei) == mitSprossen)
            << test::DifferentLines(mitSprossen, SavedBytes(window.FDatei));
        ASSERT_TRUE(SaveProjectFile(pfad, window.FDatei).Ok());
    }
    Tfmain frisch;
    frisch.show();
    ASSERT_TRUE(frisch.OpenFileAtStart(pfad));
    sprossen(frisch, false);
    EXPECT_TRUE(SavedBytes(frisch.FDatei) == mitSprossen)
        << test::DifferentLines(mitSprossen, SavedBytes(frisch.FDatei));
}

// Thicker panes add a correction to the window's psi in the spacer step; handing the new window
// to the editor keeps it (the tables alone know only the basis).
TEST_F(ConfirmedDialogs, ThePaneThicknessCorrectionReachesTheProject) {
    test::TConfirmingResponder antworten;
    TScopedDialogResponder scope(antworten);
    antworten.Prepare(QStringLiteral("TFassGlas"), [](QDialog& d) { WaehleGlas(d, 5); });
    antworten.Prepare(QStringLiteral("TFRfensterPsi"), [](QDialog& d) {
        test::Activate(d);
        for (const auto& [name, dicke] :
             {std::pair{"cbGlasdickeAussen", "6"}, std::pair{"cbGlasdickeInnen", "8"}}) {
            auto* liste = test::Part<QComboBox>(d, name);
            liste->setFocus();
            QTest::keyClicks(liste, QString::fromLatin1(dicke));
        }
        EXPECT_EQ(test::Part<TNumericEdit>(d, "nePsiKorrektur")->Value(), 0.002 + 0.008);
    });
    Tfmain window;
    window.show();
    window.BeinzelClick();
    ASSERT_GT(window.FDatei.Elemente.Count(), 0);
    TFassadenSatz& satz = window.FDatei;
    EXPECT_NEAR(satz.FensterPsiKorrektur, 0.010, 1e-12);
    EXPECT_NEAR(satz.GetElement(1, 1)->Rahmen.PSIInnen.Oben,
                satz.FensterPsiBasis + satz.FensterPsiKorrektur, 1e-12);
    EXPECT_TRUE(antworten.Unexpected.empty()) << antworten.Unexpected.front();
}

// Assistive technology toggles a check or radio button without a click (as toggle() does): each
// dialog follows the new state as it does for a click.
TEST_F(ConfirmedDialogs, ButtonsToggledWithoutAClickRunTheirHandlers) {
    ASSERT_TRUE(PsiTabellenLaden(false));
    TFassadenSatz fenster;
    fenster.SetFenstertyp(1);
    TFassadenSatz fassade;
    fassade.Fassade = true;
    fassade.SetFassadenTyp(Komponentenmethode, 2, 1, 2.0, 2.0);
    const auto teil = [](QWidget& w, const char* name) {
        return w.findChild<QWidget*>(QString::fromLatin1(name));
    };
    const auto toggle = [&](QWidget& w, const char* name) {
        auto* knopf = qobject_cast<QAbstractButton*>(teil(w, name));
        ASSERT_NE(knopf, nullptr) << name;
        knopf->toggle();
    };

    TFRfensterrahmen rahmen;
    rahmen.InitValues();
    rahmen.SetDatensatz(&fenster);
    rahmen.show();
    toggle(rahmen, "RBnein");
    EXPECT_TRUE(teil(rahmen, "GBrahmenEinzeln")->isVisible());
    EXPECT_FALSE(teil(rahmen, "GBrahmenAlle")->isVisible());
    toggle(rahmen, "RBja");
    toggle(rahmen, "cbxManuell");
    EXPECT_TRUE(test::Part<TNumericEdit>(rahmen, "rUWertA")->IsInput());
    EXPECT_EQ(test::Part<QListWidget>(rahmen, "ListBox1")->currentRow(), -1);

    TFRfensterPsi psi;
    psi.SetDatensatz(&fenster);
    psi.show();
    ASSERT_FALSE(test::Part<QCheckBox>(psi, "cbxmanuell")->isChecked());
    toggle(psi, "cbxmanuell");
    EXPECT_FALSE(test::Part<QLineEdit>(psi, "txtAbstandR")->isReadOnly());
    EXPECT_TRUE(test::Part<TNumericEdit>(psi, "nePsiFenster")->IsInput());

    TFRverschraubung schrauben;
    schrauben.SetDatensatz(&fassade);
    schrauben.show();
    auto* dU = test::Part<TNumericEdit>(schrauben, "NEdU");
    toggle(schrauben, "RBja");
    EXPECT_TRUE(dU->isEnabled());
    EXPECT_EQ(dU->Value(), 0.3);
    toggle(schrauben, "rbNein2");
    EXPECT_FALSE(dU->isEnabled());
    EXPECT_EQ(dU->Value(), 0.0);

    TFassGlas glas;
    glas.Vorbereiten(&fenster, TGlasAuftrag{});
    glas.show();
    const int alle = glas.Grid()->rowCount();
    toggle(glas, "RBsonne");
    EXPECT_GT(glas.Grid()->rowCount(), 0);
    EXPECT_LT(glas.Grid()->rowCount(), alle);

    TFrameFenster panel(1);
    panel.SetDatensatz(&fenster);
    panel.show();
    toggle(panel, "cbxUWertManuell");
    EXPECT_TRUE(test::Part<TNumericEdit>(panel, "edtUWert")->IsInput());
    toggle(panel, "cbxUWertManuell");
    EXPECT_FALSE(test::Part<TNumericEdit>(panel, "edtUWert")->IsInput());
}

} // namespace
} // namespace vitrano
