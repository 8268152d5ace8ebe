/*
 * Tests the glass-selection dialog against a ten-row catalogue parsed from text, with its two
 * lines after the header skipped and row 4 withholding its g-value as "na". The base fixture
 * builds a table set and a dialog on it, and checks grid formatting, the filter controls, header
 * sorting and reset. The record fixture prepares a facade record and runs the dialog modally
 * through a scripted responder, which answers message boxes and runs the test's clicks inside the
 * modal loop. These tests check what OK writes into the elements, which messages refuse it, the
 * assistant buttons and the psi-check hook. Global settings are reset around each test because
 * several tests change them.
 */
#include "ui/window/TFassGlas.h"

#include "core/FassadenSatz.h"
#include "core/GlobalSettings.h"
#include "refdata/Satzdaten.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/ScriptedDialogResponder.h"
#include "ui/common/StringGrid.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace vitrano {
namespace {

// Nr; category; product; type; glass thicknesses; gap; thickness; Ug; light; g
const char* const Katalog = "Nr;Typ;Name;Typ2;Glas;SZR;Dicke;Ug;Licht;g\n-\n-\n"
                            "1;Wärmeschutz;Alpha;Duo;4/16/4;16 Ar;24;1,1;80;62\n"
                            "2;Sonnenschutz;Beta;Sol;6/16/4;16 Ar;26;1,0;70;57\n"
                            "3;Schallschutz;Gamma;Quiet;8/16/4;16 Kr;28;1,2;75;63\n"
                            "4;Wärmeschutz;Delta;Duo;4/12/4;12 Luft;20;1,1;78;na\n"
                            "5;Solar control;Eta;Sol;6/16/6;16 Ar;28;0,9;60;56\n"
                            "6;Wärmeschutz;Zeta;Trio;4/12/4/12/4;2x12 Ar;36;0,6;72;64\n"
                            "7;Wärmeschutz;Theta;Trio;4/12/4/12/4;2x12 Kr;36;0,5;71;50\n"
                            "8;Wärmeschutz;Iota;Duo;4/16/4;16 Ar;24;1,3;80;70\n"
                            "9;Acoustic;Kappa;Quiet;10/16/4;16 Ar;30;1,1;74;60\n"
                            "10;Wärmeschutz;Lambda;Duo;4/16/4;16 Ar;24;2,8;82;76\n";

class TFassGlasTest : public testing::Test {
public:
    // Tests change LanguageFolder and InAssistant; resetting on both sides keeps those changes
    // from reaching other tests.
    void SetUp() override { ResetGlobalSettings(); }
    void TearDown() override { ResetGlobalSettings(); }

    std::set<int> Nummern() const {
        // Reads the catalogue number of each shown row; a set ignores display order.
        std::set<int> nummern;
        for (int zeile = 0; zeile < Dialog.Grid()->rowCount(); ++zeile) {
            nummern.insert(Dialog.Grid()->Cell(zeile, TFassGlas::ColNr).toInt());
        }
        return nummern;
    }

    // Opens the list, moves to the entry and takes it with Enter, as a user does.
    static void Waehle(QComboBox* combo, const QString& text) {
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->showPopup();
        // The entry becomes current in the open popup and Return commits it and closes the list;
        // the last check confirms the combo took it.
        combo->view()->setCurrentIndex(combo->model()->index(index, 0));
        QTest::keyClick(combo->view(), Qt::Key_Return);
        ASSERT_EQ(combo->currentText(), text);
    }

    static void Tippe(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        // Selecting all first makes the typed text replace the old value instead of being
        // appended.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // One decimal in the current locale, the form the grid and the Ug combo use for the German
    // data; under a German locale 1.1 gives "1,1".
    static QString Ug(double wert) { return QLocale().toString(wert, 'f', 1); }

    static t_satzdaten Geladen() {
        t_satzdaten tabellen;
        // A parse failure is recorded but the table set is still returned.
        EXPECT_TRUE(tabellen.TabelleLesen(TPsiTabelle::Glas, QString::fromUtf8(Katalog)));
        return tabellen;
    }

    // Declared before Dialog, so the tables exist when the dialog is built on them.
    t_satzdaten Tabellen = Geladen();
    TFassGlas Dialog{Tabellen, nullptr};
};

TEST_F(TFassGlasTest, GridShowsTheCatalogueInLoadOrderWithItsFormats) {
    ASSERT_EQ(Dialog.Grid()->rowCount(), 10);
    ASSERT_EQ(Dialog.Grid()->columnCount(), 10);
    EXPECT_EQ(Dialog.Grid()->Cell(0, TFassGlas::ColProdukt), QStringLiteral("Alpha"));
    EXPECT_EQ(Dialog.Grid()->Cell(0, TFassGlas::ColUg), Ug(1.1));
    // Two decimals for g; the withheld "na" of row 4 shows as zero.
    EXPECT_EQ(Dialog.Grid()->Cell(0, TFassGlas::ColG), QLocale().toString(62.0, 'f', 2));
    EXPECT_EQ(Dialog.Grid()->Cell(3, TFassGlas::ColG), QLocale().toString(0.0, 'f', 2));
    EXPECT_EQ(Dialog.Grid()->Cell(9, TFassGlas::ColNr), QStringLiteral("10"));
    // Sorted, without duplicates: Duo, Quiet, Sol, Trio.
    EXPECT_EQ(Dialog.CBname2()->count(), 4);
    EXPECT_EQ(Dialog.CBname2()->itemText(0), QStringLiteral("Duo"));
    EXPECT_EQ(Dialog.CBug()->count(), 8);
    // No Ug is preselected, so the catalogue starts unfiltered.
    EXPECT_EQ(Dialog.CBug()->currentIndex(), -1);
}

TEST_F(TFassGlasTest, GridShowsUgWithThreeDecimalsForTheEnglishData) {
    GlobalSettings().LanguageFolder = QStringLiteral("en/");
    // The grid is reloaded after switching the language folder; the same 1.1 then shows with three
    // decimals.
    Dialog.GlasAusIni(true);
    EXPECT_EQ(Dialog.Grid()->Cell(0, TFassGlas::ColUg), QLocale().toString(1.1, 'f', 3));
}

TEST_F(TFassGlasTest, FiltersKeepExactlyTheRowsTheirRulesAllow) {
    struct TFall {
        const char* name;
        std::function<void(TFassGlasTest&)> filter;
        std::set<int> bleiben;
    };
    // Worked numbers: Ug at most 1.1 drops rows 3 (1.2), 8 (1.3) and 10 (2.8); g 60 keeps 57 to
    // 63, so rows 1, 2, 3 and 9; light at least 78 keeps 80, 78, 80 and 82; sun matches both
    // "Sonnenschutz" and "Solar control", sound both "Schallschutz" and "Acoustic".
    const TFall faelle[] = {
        {"Ug is an upper bound, inclusive",
         [](TFassGlasTest& t) { Waehle(t.Dialog.CBug(), Ug(1.1)); },
         {1, 2, 4, 5, 6, 7, 9}},
        {"g plus or minus 3, inclusive; a withheld g-value shows 0 and goes",
         [](TFassGlasTest& t) { Tippe(t.Dialog.NEgWert(), QStringLiteral("60")); },
         {1, 2, 3, 9}},
        {"light transmission is a lower bound",
         [](TFassGlasTest& t) { Tippe(t.Dialog.NElichtdurchlass(), QStringLiteral("78")); },
         {1, 4, 8, 10}},
        {"product is exact", [](TFassGlasTest& t) { Waehle(t.Dialog.CBname1(), "Gamma"); }, {3}},
        {"element thickness is numeric",
         [](TFassGlasTest& t) { Waehle(t.Dialog.CBelementdicke(), QStringLiteral("36")); },
         {6, 7}},
        {"sun protection by its keywords",
         [](TFassGlasTest& t) { QTest::mouseClick(t.Dialog.RBsonne(), Qt::LeftButton); },
         {2, 5}},
        {"sound protection by its keywords",
         [](TFassGlasTest& t) { QTest::mouseClick(t.Dialog.RBschall(), Qt::LeftButton); },
         {3, 9}},
        {"filters combine",
         [](TFassGlasTest& t) {
             Waehle(t.Dialog.CBname2(), QStringLiteral("Duo"));
             Waehle(t.Dialog.CBug(), Ug(1.1));
         },
         {1, 4}},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Every case starts from the full catalogue, so filters from earlier cases do not add up.
        Dialog.ZuruckClick();
        fall.filter(*this);
        EXPECT_EQ(Nummern(), fall.bleiben);
        // The current row counts from 1, so each filter leaves the first shown row selected.
        EXPECT_EQ(Dialog.AktuelleZeile(), 1);
    }
}

TEST_F(TFassGlasTest, FilterThatExcludesEveryRowLeavesOnlyTheHeaderAndKeepsTheResult) {
    Waehle(Dialog.CBname1(), QStringLiteral("Beta"));
    ASSERT_EQ(Nummern(), std::set<int>{2});
    EXPECT_EQ(Dialog.Eprodukt()->text(), QStringLiteral("Beta"));
    EXPECT_EQ(Dialog.CBname1()->currentText(), QStringLiteral("Beta"));
    // Light at least 95 matches no catalogue row.
    Tippe(Dialog.NElichtdurchlass(), QStringLiteral("95"));
    EXPECT_EQ(Dialog.Grid()->rowCount(), 0);
    for (QComboBox* combo :
         {Dialog.CBname1(), Dialog.CBname2(), Dialog.CBelementdicke(), Dialog.CBug()}) {
        // With no rows left, every filter combo is emptied as well.
        EXPECT_EQ(combo->count(), 0);
        EXPECT_TRUE(combo->currentText().isEmpty());
    }
    // The last taken product and number stay in the fields though their row is gone.
    EXPECT_EQ(Dialog.Eprodukt()->text(), QStringLiteral("Beta"));
    EXPECT_EQ(Dialog.Enr()->text(), QStringLiteral("2"));
    // Resetting brings the whole catalogue back.
    QTest::mouseClick(Dialog.findChild<QPushButton*>("Zuruck"), Qt::LeftButton);
    EXPECT_EQ(Dialog.Grid()->rowCount(), 10);
    // Reset also clears the typed light filter.
    EXPECT_EQ(Dialog.NElichtdurchlass()->Value(), 0.0);
}

TEST_F(TFassGlasTest, ComboBereinigenSortsAndRemovesExactDuplicatesOnly) {
    QComboBox combo;
    // Expected after cleaning: uppercase sorts before lowercase, and "A" and "a" both stay because
    // only identical strings are merged.
    combo.addItems({"b", "A", "b", "a", "A", "c", "b"});
    TFassGlas::ComboBereinigen(&combo);
    QStringList eintraege;
    for (int i = 0; i < combo.count(); ++i) {
        eintraege << combo.itemText(i);
    }
    EXPECT_EQ(eintraege, (QStringList{"A", "a", "b", "c"}));
}

TEST_F(TFassGlasTest, HeaderClickSortsEveryColumnByItsTextIgnoringCase) {
    // Shown so the header has geometry for sectionViewportPosition and the click.
    Dialog.show();
    QHeaderView* header = Dialog.Grid()->horizontalHeader();
    auto klick = [&](int spalte) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(spalte) + 5, 5));
    };
    klick(TFassGlas::ColUg);
    // Sorting by Ug puts row 7 (0,5) first and row 10 (2,8) last.
    EXPECT_EQ(Dialog.Grid()->Cell(0, TFassGlas::ColNr), QStringLiteral("7"));
    EXPECT_EQ(Dialog.Grid()->Cell(9, TFassGlas::ColNr), QStringLiteral("10"));
    klick(TFassGlas::ColNr);
    QStringList nummern;
    for (int zeile = 0; zeile < 10; ++zeile) {
        nummern << Dialog.Grid()->Cell(zeile, TFassGlas::ColNr);
    }
    // Numbers sort as text, so "10" follows "1".
    EXPECT_EQ(nummern.join(' '), QStringLiteral("1 10 2 3 4 5 6 7 8 9"));
    klick(TFassGlas::ColProdukt);
    EXPECT_EQ(Dialog.Grid()->Cell(0, TFassGlas::ColProdukt), QStringLiteral("Alpha"));
    EXPECT_EQ(Dialog.Grid()->Cell(9, TFassGlas::ColProdukt), QStringLiteral("Zeta"));
    // The withheld g-value travels with its row.
    Dialog.SetAktuelleZeile(Dialog.Grid()->findItems("Delta", Qt::MatchExactly).front()->row() + 1);
    EXPECT_TRUE(Dialog.fneGWert()->IsInput());
}

class TFassGlasRecordTest : public TFassGlasTest {
protected:
    // Window type 2 must give at least two elements; element 1 becomes a special part named
    // "Fenster", which the manual test later checks for overwriting.
    void SetUp() override {
        TFassGlasTest::SetUp();
        Satz.SetFenstertyp(2);
        ASSERT_GE(Satz.Elemente.Count(), 2);
        Satz.Elemente.GetItem(1).Sonderbauteil = true;
        Satz.Elemente.GetItem(1).Fuellung.Bezeichnung = QStringLiteral("Fenster");
        TGlasAuftrag auftrag;
        auftrag.Modus = TGlasModus::Einzel;
        Dialog.Vorbereiten(&Satz, auftrag);
    }

    // Shows the dialog through the seam and lets the action work in it.
    TModalResult Zeige(const std::function<void()>& action) {
        // The scoped responder is installed only for this call, so each Zeige starts with a fresh
        // message and action queue.
        TScriptedDialogResponder responder;
        TScopedDialogResponder scoped(responder);
        for (int i = 0; i < 5; ++i) {
            // Five OK answers cover more message boxes than any test expects.
            responder.QueueMessageAnswer(TModalResult::OK);
        }
        // Runs inside the modal loop; each action here ends with a button that closes the dialog,
        // which lets ExecModal return.
        responder.QueueModalAction([&](QDialog&) { action(); });
        const TModalResult result = TDialogSeam::ExecModal(Dialog);
        // Meldungen holds only the message identifiers of this call.
        Meldungen.clear();
        for (const TMessageRequest& meldung : responder.Messages()) {
            Meldungen << meldung.Identifier;
        }
        return result;
    }

    TFassadenSatz Satz;
    QStringList Meldungen;
};

TEST_F(TFassGlasRecordTest, ManualInfillTypedIntoTheFieldsIsWrittenOnOk) {
    struct TFall {
        const char* name;
        bool inAssistant;
        bool sonderbauteilUeberschrieben;
    };
    // The assistant writes the manual infill into the special part too, and the editor leaves it
    // as it is.
    for (const TFall fall : {TFall{"assistant", true, true}, TFall{"editor", false, false}}) {
        SCOPED_TRACE(fall.name);
        GlobalSettings().InAssistant = fall.inAssistant;
        const TModalResult result = Zeige([&] {
            // Ticking manual entry disables the catalogue grid.
            QTest::mouseClick(Dialog.CBXmanuell(), Qt::LeftButton);
            ASSERT_TRUE(Dialog.CBXmanuell()->isChecked());
            EXPECT_FALSE(Dialog.Grid()->isEnabled());
            Tippe(Dialog.Eprodukt(), QStringLiteral("Paneel"));
            Tippe(Dialog.FNug(), QStringLiteral("1,1"));
            Tippe(Dialog.fneGWert(), QStringLiteral("60"));
            QTest::mouseClick(Dialog.Bok(), Qt::LeftButton);
        });
        EXPECT_EQ(result, TModalResult::OK);
        EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(' ').toStdString();
        const TElement& erstes = Satz.Elemente.GetItem(0);
        // The written designation carries " (man)", while the print text keeps the bare name and
        // Material is 0 for a glass outside the catalogue.
        EXPECT_EQ(erstes.Fuellung.Bezeichnung, QStringLiteral("Paneel (man)"));
        EXPECT_DOUBLE_EQ(erstes.Fuellung.UWert, 1.1);
        EXPECT_DOUBLE_EQ(erstes.Fuellung.GWert, 60.0);
        EXPECT_EQ(erstes.Fuellung.Material, 0);
        EXPECT_TRUE(erstes.GlasManuell);
        EXPECT_EQ(Satz.DruckGlas, QStringLiteral("Paneel"));
        const TElement& sonder = Satz.Elemente.GetItem(1);
        EXPECT_EQ(sonder.Fuellung.Bezeichnung == QStringLiteral("Paneel (man)"),
                  fall.sonderbauteilUeberschrieben);
        // The next case starts from a window without an infill: the dialog shows the record.
        for (TElement& element : Satz.Elemente) {
            element.Fuellung = TGlas();
            element.GlasManuell = false;
        }
        // The loop above cleared every infill, so the special part gets its marker name back.
        Satz.Elemente.GetItem(1).Fuellung.Bezeichnung = QStringLiteral("Fenster");
    }
}

TEST_F(TFassGlasRecordTest, CatalogueGlassIsWrittenWithItsNumber) {
    const TModalResult result = Zeige([&] {
        Dialog.Grid()->setFocus();
        // Row 3 is Gamma, whose catalogue number becomes each element's Material with its Ug 1.2
        // and g 63.
        Dialog.SetAktuelleZeile(3);
        QTest::mouseClick(Dialog.Bok(), Qt::LeftButton);
    });
    EXPECT_EQ(result, TModalResult::OK);
    for (const TElement& element : Satz.Elemente) {
        EXPECT_EQ(element.Fuellung.Bezeichnung, QStringLiteral("Gamma"));
        EXPECT_EQ(element.Fuellung.Material, 3);
        EXPECT_DOUBLE_EQ(element.Fuellung.UWert, 1.2);
        EXPECT_DOUBLE_EQ(element.Fuellung.GWert, 63.0);
        EXPECT_FALSE(element.GlasManuell);
    }
}

TEST_F(TFassGlasRecordTest, OkRefusesMissingValuesAndFocusesTheField) {
    struct TFall {
        const char* name;
        const char* produkt;
        const char* ug;
        const char* g;
        const char* meldung;
        const char* fokus;
    };
    // Ug or g typed as 0 counts as missing, like an empty designation, and each case names the
    // field that gets focus.
    const TFall faelle[] = {
        {"no designation", "", "1,1", "60", "strBezeichnungEingeben", "Eprodukt"},
        {"no Ug", "Paneel", "0", "60", "strWertGrosserNull", "FNug"},
        {"no g-value", "Paneel", "1,1", "0", "strWertGrosserNull", "fneGWert"},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A designation set beforehand shows whether a refused OK wrote anything.
        Satz.Elemente.GetItem(0).Fuellung.Bezeichnung = QStringLiteral("alt");
        QString fokus;
        const TModalResult result = Zeige([&] {
            Dialog.CBXmanuell()->setChecked(true);
            Tippe(Dialog.Eprodukt(), QString::fromLatin1(fall.produkt));
            Tippe(Dialog.FNug(), QString::fromLatin1(fall.ug));
            Tippe(Dialog.fneGWert(), QString::fromLatin1(fall.g));
            QTest::mouseClick(Dialog.Bok(), Qt::LeftButton);
            EXPECT_TRUE(Dialog.isVisible());
            // Read before Abort, which closes the dialog.
            fokus = Dialog.focusWidget() ? Dialog.focusWidget()->objectName() : QString();
            QTest::mouseClick(Dialog.Babort(), Qt::LeftButton);
        });
        EXPECT_EQ(result, TModalResult::Cancel);
        EXPECT_EQ(Meldungen, QStringList{QString::fromLatin1(fall.meldung)});
        EXPECT_EQ(fokus, QString::fromLatin1(fall.fokus));
        EXPECT_EQ(Satz.Elemente.GetItem(0).Fuellung.Bezeichnung, QStringLiteral("alt"));
    }
}

TEST_F(TFassGlasRecordTest, WithheldGValueMustBeTypedBeforeOk) {
    const TModalResult result = Zeige([&] {
        // Row 4 is Delta, whose g-value is withheld, so the g field asks for input.
        Dialog.SetAktuelleZeile(4);
        ASSERT_EQ(Dialog.Eprodukt()->text(), QStringLiteral("Delta"));
        EXPECT_TRUE(Dialog.fneGWert()->IsInput());
        // The first OK is refused with one message and the dialog stays open; after 61 is typed
        // the second OK goes through.
        QTest::mouseClick(Dialog.Bok(), Qt::LeftButton);
        EXPECT_TRUE(Dialog.isVisible());
        Tippe(Dialog.fneGWert(), QStringLiteral("61"));
        QTest::mouseClick(Dialog.Bok(), Qt::LeftButton);
    });
    EXPECT_EQ(result, TModalResult::OK);
    EXPECT_EQ(Meldungen, QStringList{"strWertGrosserNull"});
    EXPECT_DOUBLE_EQ(Satz.Elemente.GetItem(0).Fuellung.GWert, 61.0);
    EXPECT_EQ(Satz.Elemente.GetItem(0).Fuellung.Material, 4);
}

TEST_F(TFassGlasRecordTest, AssistantButtonsEndWithBackOrCancelWithoutWriting) {
    TGlasAuftrag auftrag;
    auftrag.Modus = TGlasModus::Einzel;
    auftrag.Assistent = true;
    // Prepared again in assistant mode, which changes the OK caption and shows the back button.
    Dialog.Vorbereiten(&Satz, auftrag);
    EXPECT_EQ(Dialog.Bok()->text(), QStringLiteral("&Weiter >"));
    const QString vorher = Satz.Elemente.GetItem(0).Fuellung.Bezeichnung;
    EXPECT_EQ(Zeige([&] {
                  EXPECT_TRUE(Dialog.Bzuruck()->isVisible());
                  QTest::mouseClick(Dialog.Bzuruck(), Qt::LeftButton);
              }),
              TModalResult::Back);
    EXPECT_EQ(Zeige([&] { QTest::mouseClick(Dialog.Babort(), Qt::LeftButton); }),
              TModalResult::Cancel);
    // Neither Back nor Cancel changed the first element.
    EXPECT_EQ(Satz.Elemente.GetItem(0).Fuellung.Bezeichnung, vorher);
}

TEST_F(TFassGlasRecordTest, EditorRecallsTheManualInfillOfTheLastMarkedField) {
    // In the editor the dialog starts from the marked element's infill: both the upper- and
    // lower-case suffix are dropped from the name, the number shows 0 and the missing g shows 0.
    GlobalSettings().InAssistant = false;
    TElement& element = Satz.Elemente.GetItem(0);
    element.Checked = true;
    element.Fuellung.Bezeichnung = QStringLiteral("Paneel (MAN)(man)");
    element.Fuellung.UWert = 0.8;
    Zeige([&] {
        EXPECT_TRUE(Dialog.CBXmanuell()->isChecked());
        EXPECT_EQ(Dialog.Eprodukt()->text(), QStringLiteral("Paneel"));
        EXPECT_EQ(Dialog.Enr()->text(), QStringLiteral("0"));
        EXPECT_DOUBLE_EQ(Dialog.FNug()->Value(), 0.8);
        EXPECT_DOUBLE_EQ(Dialog.fneGWert()->Value(), 0.0);
        QTest::mouseClick(Dialog.Babort(), Qt::LeftButton);
    });
}

// Records whose declared grid and elements disagree, or that hold nothing, are not indexed
// beyond their elements.
TEST_F(TFassGlasRecordTest, RecordsWithFewerElementsThanTheirGridAreNotIndexedOutside) {
    struct TFall {
        const char* name;
        TGlasModus modus;
        int elemente;
    };
    // Each record declares a 3 by 3 grid but holds zero or one element, and the order asks for row
    // 3, column 3.
    for (const TFall fall : {TFall{"einzel, empty", TGlasModus::Einzel, 0},
                             TFall{"Fuellung, missing field", TGlasModus::Feld, 1},
                             TFall{"alle, one of nine", TGlasModus::Alle, 1}}) {
        SCOPED_TRACE(fall.name);
        // A local record per case; Vorbereiten binds the dialog to it, so OK writes there and not
        // into the fixture's Satz.
        TFassadenSatz satz;
        satz.AnzahlVertikal = 3;
        satz.AnzahlHorizontal = 3;
        for (int i = 0; i < fall.elemente; ++i) {
            satz.Elemente.Add().Checked = true;
        }
        GlobalSettings().InAssistant = false;
        TGlasAuftrag auftrag;
        auftrag.Modus = fall.modus;
        auftrag.Zeile = 3;
        auftrag.Spalte = 3;
        Dialog.Vorbereiten(&satz, auftrag);
        const TModalResult result = Zeige([&] {
            Dialog.CBXmanuell()->setChecked(false);
            // Row 1 is Alpha, which ends up as the print text.
            Dialog.SetAktuelleZeile(1);
            QTest::mouseClick(Dialog.Bok(), Qt::LeftButton);
        });
        EXPECT_EQ(result, TModalResult::OK);
        EXPECT_EQ(satz.DruckGlas, QStringLiteral("Alpha"));
    }
}

// Field mode at row 1, column 2 writes the manual infill and the panel flag into that element
// alone.
TEST_F(TFassGlasRecordTest, FuellungWritesTheOneField) {
    Satz.SetFenstertyp(3);
    ASSERT_GE(Satz.Elemente.Count(), 2);
    TGlasAuftrag auftrag;
    auftrag.Modus = TGlasModus::Feld;
    auftrag.Zeile = 1;
    auftrag.Spalte = 2;
    Dialog.Vorbereiten(&Satz, auftrag);
    GlobalSettings().InAssistant = false;
    const TElement* ziel = Satz.GetElement(1, 2);
    ASSERT_NE(ziel, nullptr);
    Zeige([&] {
        QTest::mouseClick(Dialog.CBXmanuell(), Qt::LeftButton);
        Tippe(Dialog.Eprodukt(), QStringLiteral("Paneel"));
        Tippe(Dialog.FNug(), QStringLiteral("0,5"));
        Tippe(Dialog.fneGWert(), QStringLiteral("10"));
        QTest::mouseClick(Dialog.Bok(), Qt::LeftButton);
    });
    for (const TElement& element : Satz.Elemente) {
        // The target is matched by address, since elements may share their other values.
        const bool istZiel = &element == ziel;
        EXPECT_EQ(element.Fuellung.Bezeichnung == QStringLiteral("Paneel (man)"), istZiel);
        EXPECT_EQ(element.Panele, istZiel);
    }
}

} // namespace
} // namespace vitrano

namespace vitrano {
namespace {

// A window's glass changed in the editor may leave the psi tables' range: the spacer check runs
// then, and only then.
TEST_F(TFassGlasRecordTest, GlassChangedOutsideTheAssistantAsksForThePsiCheck) {
    for (const bool inAssistant : {false, true}) {
        SCOPED_TRACE(inAssistant ? "assistant" : "editor");
        GlobalSettings().InAssistant = inAssistant;
        int pruefungen = 0;
        // The hook checks that it gets the fixture's record with Beta (row 2) already written, so
        // it runs after the write.
        Dialog.PsiPruefen = [&](TFassadenSatz& satz) {
            ++pruefungen;
            EXPECT_EQ(&satz, &Satz);
            EXPECT_EQ(satz.Elemente.GetItem(0).Fuellung.Bezeichnung, QStringLiteral("Beta"));
        };
        const TModalResult result = Zeige([&] {
            Dialog.SetAktuelleZeile(2);
            QTest::mouseClick(Dialog.Bok(), Qt::LeftButton);
        });
        EXPECT_EQ(result, TModalResult::OK);
        // Called once in the editor and never in the assistant.
        EXPECT_EQ(pruefungen, inAssistant ? 0 : 1);
    }
}

} // namespace
} // namespace vitrano
