/*
 * Drives the window psi dialog TFRfensterPsi with real mouse and key events and checks what it
 * writes into a TFassadenSatz. The fixture gives each test a program folder in a temporary
 * directory, a three-table psi data set and a scripted responder. The responder answers message
 * boxes and modal hints in the order the test queued them. Tests choose a spacer row or type a
 * manual psi, set pane thicknesses and press OK, then compare every frame edge and the record's
 * base, correction and print text. Other tests cover PsiKorrektur, the hints of PSI_WERT_CHECK,
 * the assistant buttons, the info pictures and PruefeNachAenderung.
 */
#include "ui/window/TFRfensterPsi.h"

#include "../../refdata/PsiTestTabellen.h"
#include "core/FassadenSatz.h"
#include "core/GlobalSettings.h"
#include "l10n/FRStringResource.h"
#include "refdata/Satzdaten.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/ScriptedDialogResponder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace vitrano {
namespace {

using testing::MitKopfzeilen;

// One wooden frame type; psi 0.041 with aluminium, 0.052 with stainless steel, both for Ug
// from 0.4 to 2.0.
t_satzdaten TestTabellen() {
    t_satzdaten tabellen;
    // Each table read is checked, so a row the parser rejects fails here rather than showing up as
    // a wrong psi in a later test.
    EXPECT_TRUE(
        tabellen.TabelleLesen(TPsiTabelle::Rahmen, MitKopfzeilen({"1;Holz IV 68;Holz;1,4;0,1"})));
    EXPECT_TRUE(
        tabellen.TabelleLesen(TPsiTabelle::Abstandhalter, MitKopfzeilen({"1;Alu", "2;Edelstahl"})));
    EXPECT_TRUE(
        tabellen.TabelleLesen(TPsiTabelle::BereichRahmenGlas,
                              MitKopfzeilen({"Holz;Alu;0;5;0,4;2;0,041;0;5;0,4;2;0,7",
                                             "Holz;Edelstahl;0;5;0,4;2;0,052;0;5;0,4;2;0,7"})));
    return tabellen;
}

// A window of three elements with the wooden frame and a glass of the given Ug.
TFassadenSatz Fenster(double ug = 1.1) {
    // Only the top side of each frame is filled in, naming frame row 1 of TestTabellen with its Uf
    // 1.4. PSI_WERT_CHECK compares the glass Ug with the table range 0.4 to 2.0. The default 1.1
    // lies inside that range, while tests pass 2.5 or 0.3 to raise the range hint.
    TFassadenSatz satz;
    satz.Fenstertyp = 1;
    for (int i = 0; i < 3; ++i) {
        TElement& element = satz.Elemente.Add();
        element.Rahmen.Material.Oben = 1;
        element.Rahmen.Bezeichnung.Oben = QStringLiteral("Holz IV 68");
        element.Rahmen.UWerte.Oben = 1.4;
        element.Fuellung.Bezeichnung = QStringLiteral("Zweifach");
        element.Fuellung.UWert = ug;
    }
    return satz;
}

// Members are built in declaration order: FResponder before FScope, which is initialised with it,
// and FTabellen before FDialog, which takes it. FDialog exists before the constructor body changes
// the folders. The destructor body restores the settings before any member, the dialog included,
// is destroyed.
class FensterPsiTest : public ::testing::Test {
protected:
    // A program folder of its own: which pictures exist is up to each test.
    FensterPsiTest()
        : FScope(FResponder) {
        // A full copy of the settings, put back by the destructor, so the temporary folder does
        // not reach other tests run in the same process.
        FVorher = GlobalSettings();
        // The trailing slash matters because paths are built by appending names directly, as the
        // info picture test does with ProgramFolder + "de/".
        GlobalSettings().ProgramFolder = FOrdner.path() + QLatin1Char('/');
        GlobalSettings().PictureFolder = GlobalSettings().ProgramFolder;
        GlobalSettings().LanguageFolder = QStringLiteral("de/");
    }
    ~FensterPsiTest() override { GlobalSettings() = FVorher; }

    void Zeige(TFassadenSatz& satz) {
        FDialog.SetDatensatz(&satz);
        FDialog.show();
        FDialog.activateWindow();
        // A dialog that is visible but not granted activation is accepted too, so the check does
        // not depend on the platform activating windows.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&FDialog) || FDialog.isVisible());
    }
    template <class W>
    W* Feld(const char* name) {
        // EXPECT rather than ASSERT, since gtest's ASSERT macros only compile in functions
        // returning void. A wrong name is reported together with the name.
        auto* feld = FDialog.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(feld, nullptr) << name;
        return feld;
    }
    // On the indicator, where a check box takes its clicks.
    void Klick(const char* name) {
        QAbstractButton* knopf = Feld<QAbstractButton>(name);
        // Any button that is not a check box is clicked at its centre.
        const QPoint punkt = qobject_cast<QCheckBox*>(knopf) != nullptr
                                 ? QPoint(8, knopf->height() / 2)
                                 : knopf->rect().center();
        QTest::mouseClick(knopf, Qt::LeftButton, {}, punkt);
    }
    void WaehleZeile(int zeile) {
        // The click goes to the viewport, which is where a QListWidget takes its mouse events, so
        // the selection changes as it would for a user. Row 1 of the spacer list is the second
        // table row, Edelstahl.
        auto* liste = Feld<QListWidget>("lboxAbstandR");
        const QRect rect = liste->visualItemRect(liste->item(zeile));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, rect.center());
    }
    void WaehleDicke(const char* name, const QString& text) {
        auto* liste = Feld<QComboBox>(name);
        liste->setFocus();
        const int ziel = liste->findText(text);
        // findText returns -1 for a text that is absent. Without this check the Key_Up loop below
        // would keep running at index 0 and never reach the target.
        ASSERT_GE(ziel, 0);
        // Arrow keys move the index one entry at a time, each step a user's change, until the
        // wanted thickness is current.
        while (liste->currentIndex() < ziel) {
            QTest::keyClick(liste, Qt::Key_Down);
        }
        while (liste->currentIndex() > ziel) {
            QTest::keyClick(liste, Qt::Key_Up);
        }
    }
    void Tippe(const char* name, const QString& text) {
        QWidget* feld = Feld<QWidget>(name);
        feld->setFocus();
        // Ctrl+A and Backspace clear the old text, and Tab leaves the field as a user would after
        // typing. Numbers are typed with a decimal comma, as in "0,06".
        QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(feld, Qt::Key_Backspace);
        QTest::keyClicks(feld, text);
        QTest::keyClick(feld, Qt::Key_Tab);
    }
    // Checks PSIInnen on all four sides of every element, together with the spacer number stored
    // in each frame. That number is the table id of the chosen spacer, or 0 after a manual psi.
    static void ErwartePsiAnJedemRand(const TFassadenSatz& satz, double psi, int abstandshalter) {
        for (int i = 0; i < satz.Elemente.Count(); ++i) {
            const TRahmen& rahmen = satz.Elemente.GetItem(i).Rahmen;
            for (TSeite seite : AlleSeiten) {
                EXPECT_NEAR(rahmen.PSIInnen[seite], psi, 1e-9) << "element " << i;
            }
            EXPECT_EQ(rahmen.Abstandshalter, abstandshalter) << "element " << i;
        }
    }

    // Program and picture folder of this fixture, deleted with it.
    QTemporaryDir FOrdner;
    TGlobalSettings FVorher;
    // Tests queue answers here before the action that opens a message or hint. Afterwards they
    // read back Messages(), ShownDialogs() and Unexpected().
    TScriptedDialogResponder FResponder;
    TScopedDialogResponder FScope;
    t_satzdaten FTabellen = TestTabellen();
    TFRfensterPsi FDialog{FTabellen};
};

TEST(FensterPsiKorrektur, ThickerPanesAddToThePsi) {
    struct TFall {
        double Aussen, Innen, Korrektur;
    };
    // The expected values fit 0.001 per mm of outer pane and 0.002 per mm of inner pane above 4 mm
    // each. For example, 6/8 gives 2 · 0.001 + 4 · 0.002 = 0.010, and 10/6 gives 6 · 0.001 + 2 ·
    // 0.002 = 0.010.
    const TFall faelle[] = {{4, 4, 0.0},   {6, 8, 0.010}, {12, 12, 0.024},
                            {5, 4, 0.001}, {4, 5, 0.002}, {10, 6, 0.010}};
    for (const TFall& fall : faelle) {
        EXPECT_NEAR(TFRfensterPsi::PsiKorrektur(fall.Aussen, fall.Innen), fall.Korrektur, 1e-12)
            << fall.Aussen << " / " << fall.Innen;
    }
}

TEST_F(FensterPsiTest, SpacerFromTheListWritesTheLookedUpPsiToEveryGlassEdge) {
    TFassadenSatz satz = Fenster();
    Zeige(satz);
    WaehleZeile(1);
    // Row 1 is Edelstahl, whose psi with the wooden frame at Ug 1.1 is 0.052. Panes of 6 and 8 mm
    // add 0.010, so every edge must get 0.062 and spacer number 2.
    EXPECT_EQ(Feld<QLineEdit>("txtAbstandR")->text(), QStringLiteral("Edelstahl"));
    EXPECT_NEAR(Feld<TNumericEdit>("nePsiBasis")->Value(), 0.052, 1e-9);
    WaehleDicke("cbGlasdickeAussen", "6");
    WaehleDicke("cbGlasdickeInnen", "8");
    Klick("Bok");

    EXPECT_EQ(FDialog.result(), static_cast<int>(TModalResult::OK));
    ErwartePsiAnJedemRand(satz, 0.062, 2);
    EXPECT_NEAR(satz.FensterPsiBasis, 0.052, 1e-9);
    EXPECT_NEAR(satz.FensterPsiKorrektur, 0.010, 1e-9);
    EXPECT_DOUBLE_EQ(satz.FensterGlasdickeAussen, 6.0);
    EXPECT_DOUBLE_EQ(satz.FensterGlasdickeInnen, 8.0);
    EXPECT_EQ(satz.DruckAbstand, QStringLiteral("Edelstahl"));
    EXPECT_TRUE(FResponder.Unexpected().empty());
}

TEST_F(FensterPsiTest, ManualPsiIsWrittenToEveryGlassEdgeAndMarkedManualOnce) {
    TFassadenSatz satz = Fenster();
    Zeige(satz);
    // Ticking cbxmanuell turns nePsiFenster into an input field. The typed psi 0,06 then becomes
    // the base, with no thickness correction and spacer number 0.
    Klick("cbxmanuell");
    ASSERT_TRUE(Feld<TNumericEdit>("nePsiFenster")->IsInput());
    Tippe("txtAbstandR", QStringLiteral("Swisspacer"));
    Tippe("nePsiFenster", QStringLiteral("0,06"));
    Klick("Bok");

    EXPECT_EQ(FDialog.result(), static_cast<int>(TModalResult::OK));
    ErwartePsiAnJedemRand(satz, 0.06, 0);
    EXPECT_NEAR(satz.FensterPsiBasis, 0.06, 1e-9);
    EXPECT_DOUBLE_EQ(satz.FensterPsiKorrektur, 0.0);
    // OK marks the typed spacer name as manual by appending " (man)".
    EXPECT_EQ(satz.DruckAbstand, QStringLiteral("Swisspacer (man)"));

    // Opened again from the editor, the dialog keeps its manual state; OK does not mark it twice.
    FDialog.m_bEditor = true;
    FDialog.show();
    ASSERT_TRUE(Feld<QCheckBox>("cbxmanuell")->isChecked());
    Klick("Bok");
    EXPECT_EQ(satz.DruckAbstand, QStringLiteral("Swisspacer (man)"));
}

TEST_F(FensterPsiTest, ManualFrameKeepsManualPsiWithAMessage) {
    TFassadenSatz satz = Fenster();
    satz.RahmenManuell = true;
    Zeige(satz);
    auto* manuell = Feld<QCheckBox>("cbxmanuell");
    ASSERT_TRUE(manuell->isChecked());
    // A record with RahmenManuell opens with manual psi already on. The message answer is queued
    // before the click that raises it. Unticking is refused: the box stays checked and
    // strManuellPsi is shown exactly once.
    FResponder.QueueMessageAnswer(TModalResult::OK);
    Klick("cbxmanuell");
    EXPECT_TRUE(manuell->isChecked());
    ASSERT_EQ(FResponder.Messages().size(), 1u);
    EXPECT_EQ(FResponder.Messages()[0].Identifier, QStringLiteral("strManuellPsi"));
}

TEST_F(FensterPsiTest, EmptySpacerTextKeepsTheDialogOpen) {
    TFassadenSatz satz = Fenster();
    Zeige(satz);
    // Manual psi with an empty spacer text: OK raises strAbstandhalterBezeichnung and the dialog
    // stays open. No edge is written, so its psi is still 0.
    Klick("cbxmanuell");
    FResponder.QueueMessageAnswer(TModalResult::OK);
    Klick("Bok");
    EXPECT_TRUE(FDialog.isVisible());
    ASSERT_EQ(FResponder.Messages().size(), 1u);
    EXPECT_EQ(FResponder.Messages()[0].Identifier, QStringLiteral("strAbstandhalterBezeichnung"));
    EXPECT_DOUBLE_EQ(satz.Elemente.GetItem(0).Rahmen.PSIInnen.Oben, 0.0);
}

TEST_F(FensterPsiTest, PsiCheckShowsTheRightHintAndReportsTheAnswer) {
    struct TFall {
        const char* Name;
        double Ug;
        bool UfGeaendert;
        bool RahmenManuellAlleGleich;
        const char* Knopf;   // the hint's button the user clicks, nullptr: no hint
        const char* Hinweis; // object name of the hint expected
        int Ergebnis;
    };
    // PSI_WERT_CHECK returns 0 without a hint, 1 when the user goes on, and 2 when the user
    // corrects or asks for info. Ug 2.5 and 0.3 lie outside the table's 0.4 to 2.0 and bring
    // FRMeldungPSI2. A changed Uf, or manual frames that are all equal, bring FRMeldungPSI.
    const TFall faelle[] = {
        {"all within the table", 1.1, false, false, nullptr, nullptr, 0},
        {"Ug above the range, go on", 2.5, false, false, "Bweiter", "FRMeldungPSI2", 1},
        {"Ug below the range, correct", 0.3, false, false, "Bkorrigieren", "FRMeldungPSI2", 2},
        {"Uf outside the frame range, info", 1.1, true, false, "Binfo", "FRMeldungPSI", 2},
        {"manual equal frames, go on", 1.1, false, true, "Bweiter", "FRMeldungPSI", 1},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        // Each case gets its own responder for its iteration, so dialogs shown in one case are not
        // counted in the next.
        TScriptedDialogResponder responder;
        TScopedDialogResponder scope(responder);
        TFassadenSatz satz = Fenster(fall.Ug);
        satz.RahmenManuell = fall.RahmenManuellAlleGleich;
        satz.Elemente.GetItem(0).FensterAlleRahmenGleich = fall.RahmenManuellAlleGleich;
        FDialog.SetDatensatz(&satz);
        // The dialog asks this callable whether Uf was changed, and the case decides the answer.
        FDialog.UfGeaendert = [&fall] { return fall.UfGeaendert; };
        if (fall.Knopf != nullptr) {
            // The action runs inside the modal hint and clicks the case's button, which ends the
            // hint with that choice.
            responder.QueueModalAction([&fall](QDialog& hinweis) {
                QTest::mouseClick(hinweis.findChild<QPushButton*>(QString::fromLatin1(fall.Knopf)),
                                  Qt::LeftButton);
            });
        }
        EXPECT_EQ(FDialog.PSI_WERT_CHECK(), fall.Ergebnis);
        if (fall.Hinweis == nullptr) {
            EXPECT_TRUE(responder.ShownDialogs().empty());
        } else {
            ASSERT_EQ(responder.ShownDialogs().size(), 1u);
            EXPECT_EQ(responder.ShownDialogs()[0].ObjectName, QString::fromLatin1(fall.Hinweis));
        }
        EXPECT_TRUE(responder.Unexpected().empty());
    }
}

TEST_F(FensterPsiTest, CorrectingInTheUgHintKeepsTheDialogOpenAndTheEdgesUnchanged) {
    TFassadenSatz satz = Fenster(2.5);
    Zeige(satz);
    // The spacer text is filled in so that OK gets past the empty-name refusal and reaches the
    // range hint.
    ASSERT_TRUE(Feld<QCheckBox>("cbxmanuell")->isChecked()); // demanded by the Ug
    Tippe("txtAbstandR", QStringLiteral("Alu"));
    // The range hint is answered with Abort, after which the psi dialog stays open and every edge
    // stays at 0.
    FResponder.QueueModalAnswer(TModalResult::Abort);
    Klick("Bok");
    EXPECT_TRUE(FDialog.isVisible());
    EXPECT_DOUBLE_EQ(satz.Elemente.GetItem(0).Rahmen.PSIInnen.Oben, 0.0);
    ASSERT_EQ(FResponder.ShownDialogs().size(), 1u);
    EXPECT_EQ(FResponder.ShownDialogs()[0].ObjectName, QStringLiteral("FRMeldungPSI2"));
}

TEST_F(FensterPsiTest, AssistantStepEndsWithBackOrAbort) {
    TFassadenSatz satz = Fenster();
    for (const auto& [knopf, ergebnis] :
         {std::pair{"Bzuruck", TModalResult::Back}, std::pair{"Babort", TModalResult::Abort}}) {
        // The same dialog and record run twice, with SetAssistentenSchritt called before each
        // show. It gives OK the Lnext text and shows Bzuruck. Each button ends the dialog with its
        // own result and hides it.
        FDialog.SetAssistentenSchritt();
        Zeige(satz);
        EXPECT_EQ(Feld<QPushButton>("Bok")->text(), Msg(u"Lnext"));
        ASSERT_TRUE(Feld<QPushButton>("Bzuruck")->isVisible());
        Klick(knopf);
        EXPECT_EQ(FDialog.result(), static_cast<int>(ergebnis)) << knopf;
        EXPECT_FALSE(FDialog.isVisible());
    }
}

} // namespace
} // namespace vitrano

namespace vitrano {
namespace {

// The info buttons lead to a picture in the language folder; without it they are hidden.
TEST_F(FensterPsiTest, InfoButtonsOnlyWhereTheirPictureIsInstalled) {
    const QString ordner = FOrdner.path();
    const TGlobalSettings& settings = GlobalSettings();

    struct TFall {
        const char* Name;
        const char* Bild; // installed picture, nullptr: none
        bool Fassade;
        bool DialogKnopf;
        bool HinweisKnopf;
    };
    // Only a window picture is ever installed. It shows the dialog's Binfo for both record kinds,
    // but the hint's Binfo only for a window, not for a facade.
    const TFall faelle[] = {
        {"no picture", nullptr, false, false, false},
        {"window picture, window", "PsiInfo_fenster.bmp", false, true, true},
        {"window picture only, facade hint", "PsiInfo_fenster.bmp", true, true, false},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        // The language folder is removed and made again for every case, so a picture saved for one
        // case cannot show a button in the next.
        QDir(ordner + QStringLiteral("/de")).removeRecursively();
        ASSERT_TRUE(QDir(ordner).mkpath(QStringLiteral("de")));
        if (fall.Bild != nullptr) {
            // A 4 × 4 white picture is enough, since only the file's existence under that name
            // matters. Its format follows the .bmp suffix.
            QImage bild(4, 4, QImage::Format_RGB32);
            bild.fill(Qt::white);
            ASSERT_TRUE(bild.save(settings.ProgramFolder + QStringLiteral("de/") +
                                  QString::fromLatin1(fall.Bild)));
        }
        TFassadenSatz satz = Fenster(2.5); // Ug outside the table: the hint appears on OK
        satz.Fassade = fall.Fassade;
        Zeige(satz);
        EXPECT_EQ(Feld<QPushButton>("Binfo")->isVisible(), fall.DialogKnopf);
        bool hinweisKnopf = false;
        // Inside the hint, the action notes whether the hint's own Binfo shows, then closes the
        // hint with Bkorrigieren so PSI_WERT_CHECK returns.
        FResponder.QueueModalAction([&hinweisKnopf](QDialog& hinweis) {
            hinweisKnopf = hinweis.findChild<QPushButton*>(QStringLiteral("Binfo"))->isVisible();
            hinweis.findChild<QPushButton*>(QStringLiteral("Bkorrigieren"))->click();
        });
        FDialog.PSI_WERT_CHECK();
        EXPECT_EQ(hinweisKnopf, fall.HinweisKnopf);
        // The dialog is hidden so that the next case's Zeige shows it afresh for the new record.
        FDialog.hide();
    }
}

} // namespace
} // namespace vitrano

namespace vitrano {
namespace {

TEST_F(FensterPsiTest, CorrectingAfterAChangeOpensTheDialogToCorrectThePsi) {
    TFassadenSatz satz = Fenster(2.5); // Ug outside the table: the hint appears
    // PruefeNachAenderung runs the range check without the dialog being shown. Choosing
    // Bkorrigieren opens the psi dialog itself, modally and outside the assistant, so its OK reads
    // &OK and Bzuruck is hidden. Answers are used in the order queued: first the hint, then the
    // dialog with Cancel.
    FResponder.QueueModalAction([](QDialog& hinweis) {
        hinweis.findChild<QPushButton*>(QStringLiteral("Bkorrigieren"))->click();
    });
    QString okText;
    bool zurueckSichtbar = true;
    FResponder.QueueModalAnswer(TModalResult::Cancel, [&](QDialog& dialog) {
        okText = dialog.findChild<QPushButton*>(QStringLiteral("Bok"))->text();
        zurueckSichtbar = dialog.findChild<QPushButton*>(QStringLiteral("Bzuruck"))->isVisible();
    });
    FDialog.PruefeNachAenderung(satz);

    ASSERT_EQ(FResponder.ShownDialogs().size(), 2u);
    EXPECT_EQ(FResponder.ShownDialogs()[1].ObjectName, FDialog.objectName());
    EXPECT_EQ(okText, QStringLiteral("&OK"));
    EXPECT_FALSE(zurueckSichtbar);

    // Going on in the hint leaves the values as they are.
    FResponder.QueueModalAction([](QDialog& hinweis) {
        hinweis.findChild<QPushButton*>(QStringLiteral("Bweiter"))->click();
    });
    // This time only the hint shows, which brings the count from 2 to 3.
    FDialog.PruefeNachAenderung(satz);
    EXPECT_EQ(FResponder.ShownDialogs().size(), 3u);
    EXPECT_TRUE(FResponder.Unexpected().empty());
}

} // namespace
} // namespace vitrano
