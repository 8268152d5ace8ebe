// The energy saving comparison driven as a user drives it: typing into the fields, ticking the
// manual boxes, choosing window files and pressing the form's buttons.

#include "ui/comparison/TFRWes.h"

#include "core/FassadenSatz.h"
#include "core/GlobalSettings.h"
#include "core/WESDatensatz.h"
#include "files/ComparisonFile.h"
#include "files/ProjectFile.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/ScriptedDialogResponder.h"
#include "ui/common/TitlePanel.h"
#include "ui/comparison/TFrameFenster.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace vitrano {
namespace {

// A window of type 1 with frames and glass, calculated.
TFassadenSatz Fenster(double breite, double hoehe, double ug) {
    // The type is set first, and the loop then fills every element present: the same frame on all
    // sides and the same glazing with the given Ug. Rechne runs last, so the result fields such as
    // ErgebnisUwertGesamt and ErgebnisFlaecheGesamt reflect all values.
    TFassadenSatz satz;
    satz.SetFenstertyp(1);
    for (TElement& element : satz.Elemente) {
        for (TSeite seite : AlleSeiten) {
            element.Rahmen.Rahmenbreite[seite] = 0.1;
            element.Rahmen.UWerte[seite] = 1.3;
            element.Rahmen.PSIInnen[seite] = 0.06;
            element.Rahmen.Material[seite] = 1;
            element.Rahmen.Bezeichnung[seite] = QStringLiteral("Holz IV 68");
        }
        element.Fuellung.Bezeichnung = QStringLiteral("Zweifach");
        element.Fuellung.UWert = ug;
        element.Fuellung.Material = 1;
    }
    satz.DruckAbstand = QStringLiteral("Aluminium");
    satz.SetzeFensterlaengen(breite, hoehe, 0.0, 1);
    satz.Rechne();
    return satz;
}

struct TFensterWerte {
    const char* U;
    const char* A;
};

class TFRWesTest : public testing::Test {
protected:
    void SetUp() override {
        ResetGlobalSettings();
        GlobalSettings().ProgramFolder = QStringLiteral(VITRANO_DATA_DIR "/");
        ASSERT_TRUE(FOrdner.isValid());
        Form = std::make_unique<TFRWes>();
        // The hooks stand in for the form's outside actions. Saving records the file name. Editing
        // records the window number and runs Bearbeiten when a test sets it. Printing records the
        // number and expects a loaded record.
        TWESHooks hooks;
        hooks.Gespeichert = [this](const QString& datei) { Gespeichert << datei; };
        hooks.FensterBearbeiten = [this](TFassadenSatz& satz, int fenster) {
            Bearbeitet << fenster;
            if (Bearbeiten) {
                Bearbeiten(satz);
            }
        };
        hooks.FensterDrucken = [this](TFassadenSatz& satz, int fenster) {
            Gedruckt << fenster;
            EXPECT_GT(satz.AnzahlHorizontal, 0);
        };
        Form->SetHooks(hooks);
        // The form works on Satz through this pointer; tests read results straight from Satz, and
        // reassign it and attach it again to start over.
        Form->SetDatensatz(&Satz);
    }

    void TearDown() override {
        // The form is destroyed before the global settings are reset.
        Form.reset();
        ResetGlobalSettings();
    }

    static QString Zahl(const char* text) {
        // Test numbers are written with '.'; this swaps in the current locale's decimal point,
        // which the fields show and read.
        return QString::fromLatin1(text).replace(u'.', QLocale().decimalPoint());
    }

    // Replaces the field's text by typing and confirms it with Enter.
    static void Tippe(TNumericEdit* feld, const char* text) {
        // selectAll and Backspace empty the field, so the typed text replaces the shown value;
        // Return confirms it as a user would.
        feld->setFocus();
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Backspace);
        QTest::keyClicks(feld, Zahl(text));
        QTest::keyClick(feld, Qt::Key_Return);
    }

    TFrameFenster& Panel(int fenster) const { return *Form->Panel(fenster); }

    // Ticks both boxes of the panel and types U-value and area.
    void Manuell(int fenster, TFensterWerte werte) {
        TFrameFenster& panel = Panel(fenster);
        // click toggles, so Manuell expects both boxes unticked, as in a fresh panel; ticking
        // makes the fields inputs before typing.
        panel.cbxUWertManuell->click();
        panel.cbxFlaecheManuell->click();
        Tippe(panel.edtUWert, werte.U);
        Tippe(panel.edtFlaeche, werte.A);
    }

    QString Datei(const char* name) const { return FOrdner.filePath(QString::fromLatin1(name)); }

    // A window project file, and the record it holds.
    TFassadenSatz FensterDatei(const char* name, double ug) {
        TFassadenSatz satz = Fenster(1.23, 1.48, ug);
        // The saved file is what the file dialog picks later; the returned record gives the
        // expected U-value and area.
        EXPECT_TRUE(SaveProjectFile(Datei(name), satz).Ok());
        return satz;
    }

    void WaehleDatei(const QString& datei) {
        // Answers the next modal dialog with OK after selecting the file there; the dynamic_cast
        // to a reference throws std::bad_cast if that dialog is no QFileDialog.
        Responder.QueueModalAnswer(TModalResult::OK, [datei](QDialog& dialog) {
            dynamic_cast<QFileDialog&>(dialog).selectFile(datei);
        });
    }

    void Rechnen() { Form->BRechnen->click(); }

    // Identifiers of the caught messages, in order, for comparison with an expected list.
    std::vector<std::string> MessageIds() const {
        std::vector<std::string> ids;
        for (const TMessageRequest& message : Responder.Messages()) {
            ids.push_back(message.Identifier.toStdString());
        }
        return ids;
    }

    QTemporaryDir FOrdner;
    TScriptedDialogResponder Responder;
    // Built from Responder after it and destroyed before it, so it never outlives the responder it
    // was given.
    TScopedDialogResponder Scoped{Responder};
    TWESDatensatz Satz;
    std::unique_ptr<TFRWes> Form;
    QList<QString> Gespeichert;
    QList<int> Bearbeitet;
    QList<int> Gedruckt;
    // Optional change made to the record when the edit hook runs; when empty, the window stays as
    // it was.
    std::function<void(TFassadenSatz&)> Bearbeiten;
};

TEST_F(TFRWesTest, ShowsTheDefaultsOfANewComparison) {
    EXPECT_EQ(Form->edtDauerHeizperiode->text(), QStringLiteral("250"));
    EXPECT_EQ(Form->edtAussentemperatur->text(), Zahl("4.00"));
    EXPECT_EQ(Form->edtRaumlufttemperatur->text(), Zahl("24.00"));
    EXPECT_EQ(Form->edtHeizwert->text(), Zahl("10.50"));
    EXPECT_EQ(Form->cbWaehrung->currentText(), QStringLiteral("EUR"));
    EXPECT_EQ(Form->lblWaehrung->text(), QStringLiteral("EUR"));
    EXPECT_EQ(Form->edtKosten->text(), Zahl("0.65"));
    EXPECT_EQ(Form->edtWirkungsgrad->text(), Zahl("75.00"));
    for (int fenster : {1, 2}) {
        EXPECT_EQ(Panel(fenster).edtAnzahl->text(), QStringLiteral("1"));
        // U-value and area stay read-only until their manual boxes are ticked, while the count
        // starts editable.
        EXPECT_FALSE(Panel(fenster).edtUWert->IsInput());
        EXPECT_FALSE(Panel(fenster).edtFlaeche->IsInput());
        EXPECT_TRUE(Panel(fenster).edtAnzahl->IsInput());
        EXPECT_FALSE(Panel(fenster).HatBild());
    }
}

// The titled panels are groups named by their titles, so that a listener can tell apart the
// like-named fields of the two windows.
TEST_F(TFRWesTest, EveryTitledPanelIsAGroupNamedByItsTitle) {
    QStringList namen;
    for (const TTitlePanel* panel : Form->findChildren<TTitlePanel*>()) {
        // Accelerator marks are stripped from the title; the set check below then requires all
        // names to differ.
        EXPECT_EQ(panel->accessibleName(), QString(panel->Title()).remove(u'&'));
        namen << panel->accessibleName();
    }
    // At least four panels must exist, or the uniqueness check would prove little.
    ASSERT_GE(namen.size(), 4);
    EXPECT_EQ(QSet<QString>(namen.begin(), namen.end()).size(), namen.size())
        << namen.join(u'|').toStdString();
}

// The worked example: 1.5 m² at 1.3 against 1.5 m² at 2.8 W/m²K with the defaults; the
// differences are absolute, so swapping the windows or the two temperatures changes nothing.
TEST_F(TFRWesTest, TypedWindowsGiveTheWorkedExampleInAnyOrder) {
    struct TCase {
        const char* Name;
        TFensterWerte Fenster1;
        TFensterWerte Fenster2;
        const char* Aussen;
        const char* Innen;
    };
    const TCase cases[] = {
        {"new window first", {"1.3", "1.5"}, {"2.8", "1.5"}, "4", "24"},
        {"old window first", {"2.8", "1.5"}, {"1.3", "1.5"}, "4", "24"},
        {"outside warmer than inside", {"1.3", "1.5"}, {"2.8", "1.5"}, "24", "4"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Satz = TWESDatensatz();
        Form->SetDatensatz(&Satz);
        Manuell(1, c.Fenster1);
        Manuell(2, c.Fenster2);
        Tippe(Form->edtAussentemperatur, c.Aussen);
        Tippe(Form->edtRaumlufttemperatur, c.Innen);
        Rechnen();

        EXPECT_TRUE(Responder.Messages().empty());
        // 1.5 m² times the U difference of 1.5 gives 2.25. The other figures agree with 2.25 × 20
        // K × 24 × 250 / 1000 = 270, with 270 / (10.5 × 0.75) = 34.2857, and with 34.2857 × 0.65 =
        // 22.2857.
        EXPECT_NEAR(Satz.FDiffernzWaermeverluste, 2.25, 1e-9);
        EXPECT_NEAR(Satz.FDifferenzWaermebedarf, 270.0, 1e-9);
        EXPECT_NEAR(Satz.FDifferenzHeizoelBedarf, 34.2857, 1e-4);
        EXPECT_NEAR(Satz.FDiffernzHeizoelKosten, 22.2857, 1e-4);
        EXPECT_NEAR(Satz.FDifferenzCO2, 92.5714, 1e-4);
        EXPECT_EQ(Form->edtDiffWaermeverluste->text(), Zahl("2.25"));
        EXPECT_EQ(Form->edtDiffWaermebedarf->text(), Zahl("270.00"));
        EXPECT_EQ(Form->edtDiffHeizoelBedarf->text(), Zahl("34.29"));
        EXPECT_EQ(Form->edtDiffHeizoelKosten->text(), Zahl("22.29"));
        // The CO2 figure is shown with one decimal, unlike the other results.
        EXPECT_EQ(Form->edtDiffCO2->text(), Zahl("92.6"));
        // The typed values count only because the boxes were ticked, and the manual flags land in
        // the record.
        EXPECT_TRUE(Satz.UWertManuell1 && Satz.FlaecheManuell2);
    }
}

TEST_F(TFRWesTest, AWindowWithoutFileOrFullManualValuesIsRefusedWithItsWarning) {
    struct TCase {
        const char* Name;
        bool U1, A1, U2, A2;
        const char* Erwartet;
        const char* Text;
    };
    const TCase cases[] = {
        {"nothing entered", false, false, false, false, "strKeineDatenFenster1",
         "Keine Daten für Fenster 1 gesetzt."},
        {"window 1 without area", true, false, true, true, "strKeineDatenFenster1",
         "Keine Daten für Fenster 1 gesetzt."},
        {"window 2 without U-value", true, true, false, true, "strKeineDatenFenster2",
         "Keine Daten für Fenster 2 gesetzt."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Satz = TWESDatensatz();
        Form->SetDatensatz(&Satz);
        // A fresh responder for each case, so only this case's message is counted.
        Responder = TScriptedDialogResponder();
        // One row per window: whether to tick and type the U-value, then whether to tick and type
        // the area.
        const bool boxen[2][2] = {{c.U1, c.A1}, {c.U2, c.A2}};
        for (int fenster : {1, 2}) {
            if (boxen[fenster - 1][0]) {
                Panel(fenster).cbxUWertManuell->click();
                Tippe(Panel(fenster).edtUWert, "1.3");
            }
            if (boxen[fenster - 1][1]) {
                Panel(fenster).cbxFlaecheManuell->click();
                Tippe(Panel(fenster).edtFlaeche, "2");
            }
        }
        // A changed heating period that a refused calculation must not write to the record.
        Tippe(Form->edtDauerHeizperiode, "200");
        Rechnen();
        ASSERT_EQ(MessageIds(), std::vector<std::string>{c.Erwartet});
        EXPECT_EQ(Responder.Messages()[0].Text, QString::fromUtf8(c.Text));
        EXPECT_EQ(Responder.Messages()[0].Kind, TMessageKind::Warning);
        // Nothing was read or calculated.
        EXPECT_EQ(Satz.DauerHeizperiode, 250);
        EXPECT_EQ(Satz.FDiffernzWaermeverluste, 0.0);
    }
}

// A calculated figure is shown with two decimals and kept whole.
void ExpectShownAndKept(const TNumericEdit* feld, double wert) {
    // The value must match to within 1e-9, while the text is whatever Format makes of it, so the
    // field keeps the unrounded figure.
    EXPECT_NEAR(feld->Value(), wert, 1e-9);
    EXPECT_EQ(feld->text(), feld->Format(wert));
}

TEST_F(TFRWesTest, ACountMultipliesTheAreaOfTheWindowFileUnlessTheAreaIsManual) {
    const TFassadenSatz fenster = FensterDatei("fenster.xucw", 1.1);
    const double a = fenster.ErgebnisFlaecheGesamt;
    ASSERT_GT(a, 1.0);
    WaehleDatei(Datei("fenster.xucw"));
    // This click uses the file answer queued above; loading fills the labels, the width, and the
    // calculated U-value and area.
    Panel(1).btnFensterAuswaehlen->click();
    EXPECT_TRUE(Panel(1).HatBild());
    EXPECT_EQ(Panel(1).lblRahmen->text(), QStringLiteral("Holz IV 68"));
    EXPECT_EQ(Panel(1).lblGlas->text(), QStringLiteral("Zweifach"));
    EXPECT_EQ(Panel(1).lblAbstandhalter->text(), QStringLiteral("Aluminium"));
    EXPECT_EQ(Panel(1).edtBreite->text(), Zahl("1.23"));
    ExpectShownAndKept(Panel(1).edtUWert, fenster.ErgebnisUwertGesamt);
    ExpectShownAndKept(Panel(1).edtFlaeche, a);
    const QSize bild = Panel(1).imgFenster->size();
    // The picture is scaled with its proportions kept: one side reaches BildGroesse and neither
    // side exceeds it.
    EXPECT_TRUE(bild.width() == TFrameFenster::BildGroesse ||
                bild.height() == TFrameFenster::BildGroesse);
    EXPECT_LE(std::max(bild.width(), bild.height()), TFrameFenster::BildGroesse);

    Manuell(2, {"1.3", "1.5"});
    // With count 3 and no manual area, the field shows 3 × a, and the heat-loss difference is |U ×
    // 3a − 1.3 × 1.5|.
    Tippe(Panel(1).edtAnzahl, "3");
    ExpectShownAndKept(Panel(1).edtFlaeche, 3 * a);
    Rechnen();
    EXPECT_EQ(Satz.AnzahlFenster1, 3);
    EXPECT_NEAR(Satz.FDiffernzWaermeverluste,
                std::fabs(fenster.ErgebnisUwertGesamt * 3 * a - 1.3 * 1.5), 1e-9);

    // A manual area is what counts, whatever the count; unticking brings back count x area.
    Panel(1).cbxFlaecheManuell->click();
    EXPECT_TRUE(Panel(1).edtFlaeche->IsInput());
    // The manual area of 2 holds even after the count becomes 5; 1.95 is window 2's 1.3 × 1.5.
    Tippe(Panel(1).edtFlaeche, "2");
    Tippe(Panel(1).edtAnzahl, "5");
    EXPECT_EQ(Panel(1).edtFlaeche->text(), Zahl("2.00"));
    Rechnen();
    EXPECT_NEAR(Satz.FDiffernzWaermeverluste, std::fabs(fenster.ErgebnisUwertGesamt * 2 - 1.95),
                1e-9);
    // Unticking restores count × area, using the count of 5 typed while the area was manual.
    Panel(1).cbxFlaecheManuell->click();
    EXPECT_FALSE(Panel(1).edtFlaeche->IsInput());
    ExpectShownAndKept(Panel(1).edtFlaeche, 5 * a);
    // The responder met nothing it had not been scripted for.
    EXPECT_TRUE(Responder.Unexpected().empty());
}

TEST_F(TFRWesTest, AManualUValueHidesThePictureAndUntickingBringsBackTheCalculatedOne) {
    const TFassadenSatz fenster = FensterDatei("fenster.xucw", 1.1);
    WaehleDatei(Datei("fenster.xucw"));
    Panel(2).btnFensterAuswaehlen->click();
    Panel(2).cbxUWertManuell->click();
    EXPECT_TRUE(Panel(2).edtUWert->IsInput());
    Tippe(Panel(2).edtUWert, "0.9");
    Manuell(1, {"2.8", "1.5"});
    Rechnen();
    EXPECT_NEAR(Satz.UWert2, 0.9, 1e-9);
    // Attaching the record again redraws the panel from it, and with a manual U-value the panel
    // shows no picture.
    Form->SetDatensatz(&Satz);
    EXPECT_FALSE(Panel(2).HatBild());
    EXPECT_EQ(Panel(2).edtUWert->text(), Zahl("0.90"));

    Panel(2).cbxUWertManuell->click();
    EXPECT_FALSE(Panel(2).edtUWert->IsInput());
    // Unticking brings back the U-value calculated from the file, and the picture with it.
    ExpectShownAndKept(Panel(2).edtUWert, fenster.ErgebnisUwertGesamt);
    EXPECT_TRUE(Panel(2).HatBild());
}

// An efficiency or heating value of 0 gives no oil values; the fields must not keep those of the
// inputs before.
TEST_F(TFRWesTest, NoOilResultAfterADivisionByZeroButNoStaleNumberEither) {
    // A pointer to member, so the same steps run once for the efficiency and once for the heating
    // value.
    for (TNumericEdit* TFRWes::*feld : {&TFRWes::edtWirkungsgrad, &TFRWes::edtHeizwert}) {
        Satz = TWESDatensatz();
        Form->SetDatensatz(&Satz);
        Manuell(1, {"1.3", "1.5"});
        Manuell(2, {"2.8", "1.5"});
        Rechnen();
        ASSERT_EQ(Form->edtDiffHeizoelBedarf->text(), Zahl("34.29"));
        // A zero divisor leaves no oil result, so all three oil fields must show a dash instead of
        // the old 34.29.
        Tippe((*Form).*feld, "0");
        Rechnen();
        for (TNumericEdit* ergebnis :
             {Form->edtDiffHeizoelBedarf, Form->edtDiffCO2, Form->edtDiffHeizoelKosten}) {
            EXPECT_EQ(ergebnis->text(), QStringLiteral("—"));
        }
        // The heat values come before the division and belong to the new inputs.
        EXPECT_EQ(Form->edtDiffWaermebedarf->text(), Zahl("270.00"));
        // A non-zero value brings numbers back.
        Tippe((*Form).*feld, "50");
        Rechnen();
        EXPECT_NE(Form->edtDiffHeizoelBedarf->text(), QStringLiteral("—"));
    }
}

TEST_F(TFRWesTest, SavedComparisonReopensWithTheSameResults) {
    FensterDatei("neu.xucw", 1.1);
    WaehleDatei(Datei("neu.xucw"));
    Panel(2).btnFensterAuswaehlen->click();
    Tippe(Panel(2).edtAnzahl, "4");
    Manuell(1, {"2.8", "6"});
    // findData looks the currency up by its item data, not by its shown text.
    Form->cbWaehrung->setCurrentIndex(Form->cbWaehrung->findData(QStringLiteral("CHF")));
    Tippe(Form->edtKosten, "1.1");
    Rechnen();
    const double vorher = Satz.FDiffernzHeizoelKosten;
    ASSERT_GT(vorher, 0.0);

    // Named without an extension; the save hook must report the name with ".xwes" added.
    WaehleDatei(Datei("vergleich"));
    Form->BSpeichernUnter->click();
    ASSERT_EQ(Gespeichert, QList<QString>{Datei("vergleich.xwes")});

    TWESDatensatz geladen;
    ASSERT_TRUE(LoadComparisonFile(Datei("vergleich.xwes"), geladen).Ok());
    // A second form built on the loaded record must show the same currency, count, picture, manual
    // flag and results.
    TFRWes anderes;
    anderes.SetDatensatz(&geladen);
    EXPECT_EQ(anderes.lblWaehrung->text(), QStringLiteral("CHF"));
    EXPECT_EQ(anderes.Panel(2)->edtAnzahl->text(), QStringLiteral("4"));
    EXPECT_TRUE(anderes.Panel(2)->HatBild());
    EXPECT_TRUE(anderes.Panel(1)->UWertManuell());
    EXPECT_NEAR(geladen.FDiffernzHeizoelKosten, vorher, 1e-9);
    EXPECT_EQ(anderes.edtDiffHeizoelKosten->text(), Form->edtDiffHeizoelKosten->text());
    EXPECT_EQ(anderes.edtDiffCO2->text(), Form->edtDiffCO2->text());
    EXPECT_TRUE(Responder.Unexpected().empty());
}

TEST_F(TFRWesTest, ChangingTheCurrencyChangesItsLabelsAtOnce) {
    Form->cbWaehrung->setFocus();
    // Key Down in the combo box selects the next currency, which is CHF after EUR.
    QTest::keyClick(Form->cbWaehrung, Qt::Key_Down);
    EXPECT_EQ(Form->lblWaehrung->text(), QStringLiteral("CHF"));
    EXPECT_EQ(Form->lblWaehrungKosten->text(), QStringLiteral("CHF"));
    EXPECT_EQ(Satz.Waehrung, QStringLiteral("EUR")); // read with the other fields
}

TEST_F(TFRWesTest, AClickOnAnEmptyPictureChoosesAWindowThenTheEditorOpensOnIt) {
    FensterDatei("fenster.xucw", 1.1);
    WaehleDatei(Datei("fenster.xucw"));
    // The edit hook sets every glazing to 0.5, so the U-value after editing must fall below the
    // one from the file.
    Bearbeiten = [](TFassadenSatz& satz) {
        for (TElement& element : satz.Elemente) {
            element.Fuellung.UWert = 0.5;
        }
    };
    Manuell(2, {"2.8", "1.5"});
    // With no picture yet, the click first uses the queued file dialog to pick the window, then
    // opens the editor on it.
    QTest::mouseClick(Panel(1).imgFenster, Qt::LeftButton);
    EXPECT_EQ(Bearbeitet, QList<int>{1});
    const double uNachher = Satz.Fenster1.ErgebnisUwertGesamt;
    EXPECT_LT(uNachher, Fenster(1.23, 1.48, 1.1).ErgebnisUwertGesamt);
    ExpectShownAndKept(Panel(1).edtUWert, uNachher);

    // With a picture the editor opens at once.
    QTest::mouseClick(Panel(1).imgFenster, Qt::LeftButton);
    EXPECT_EQ(Bearbeitet, (QList<int>{1, 1}));
    // From the keyboard: Enter on the focused picture.
    QTest::keyClick(Panel(1).imgFenster, Qt::Key_Return);
    EXPECT_EQ(Bearbeitet, (QList<int>{1, 1, 1}));
    EXPECT_EQ(Responder.ShownDialogs().size(), 1U); // the one file dialog
    EXPECT_TRUE(Responder.Unexpected().empty());
}

TEST_F(TFRWesTest, PrintingAWindowNeedsAWindowFirst) {
    // With no window chosen, printing is refused with a message and the print hook is not called.
    Panel(2).btnFensterDrucken->click();
    EXPECT_EQ(MessageIds(), std::vector<std::string>{"strFensterAuswaehlen"});
    EXPECT_EQ(Responder.Messages()[0].Text, QStringLiteral("Bitte vorher ein Fenster auswählen."));
    EXPECT_TRUE(Gedruckt.isEmpty());

    FensterDatei("fenster.xucw", 1.1);
    WaehleDatei(Datei("fenster.xucw"));
    Panel(2).btnFensterAuswaehlen->click();
    Panel(2).btnFensterDrucken->click();
    EXPECT_EQ(Gedruckt, QList<int>{2});
}

TEST_F(TFRWesTest, AnUnreadableWindowFileIsNamedAndTheWindowShownStays) {
    FensterDatei("fenster.xucw", 1.1);
    WaehleDatei(Datei("fenster.xucw"));
    Panel(1).btnFensterAuswaehlen->click();
    QFile kaputt(Datei("kaputt.xucw"));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    // A truncated XML header, so loading this file fails.
    kaputt.write("<?xml version");
    kaputt.close();
    WaehleDatei(Datei("kaputt.xucw"));
    Panel(1).btnFensterAuswaehlen->click();
    EXPECT_EQ(MessageIds(), std::vector<std::string>{"strDateiNichtGeoeffnet"});
    EXPECT_TRUE(Responder.Messages()[0].Text.contains(QStringLiteral("kaputt.xucw")));
    // After the failure, the earlier window stays both in the record and on screen.
    EXPECT_EQ(Satz.Fenster1.AnzahlHorizontal, 1);
    EXPECT_TRUE(Panel(1).HatBild());
}

TEST_F(TFRWesTest, TheComparisonSheetIsPreviewedAndSavedAsPdf) {
    FensterDatei("fenster.xucw", 1.1);
    WaehleDatei(Datei("fenster.xucw"));
    Panel(1).btnFensterAuswaehlen->click();
    Manuell(2, {"2.8", "1.5"});
    const QString pdf = Datei("vergleich.pdf");
    // The preview runs as a modal dialog. Its scripted action queues the PDF file answer, triggers
    // the action named actPdf, which uses that answer, and then closes the preview.
    Responder.QueueModalAction([&](QDialog& preview) {
        WaehleDatei(pdf);
        preview.findChild<QAction*>(QStringLiteral("actPdf"))->trigger();
        preview.reject();
    });
    Form->BDrucken->click();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF file starts with "%PDF-".
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
    // What was typed counts on the sheet, and in the record.
    EXPECT_TRUE(Satz.UWertManuell2);
    EXPECT_TRUE(Responder.Unexpected().empty());
}

TEST_F(TFRWesTest, LeavingTheFormKeepsWhatWasTyped) {
    Tippe(Form->edtDauerHeizperiode, "180");
    // Back keeps the typed 180 in the record and ends the form with TModalResult::Back.
    Form->BZurueck->click();
    EXPECT_EQ(Satz.DauerHeizperiode, 180);
    EXPECT_EQ(Form->result(), static_cast<int>(TModalResult::Back));
}

} // namespace
} // namespace vitrano
