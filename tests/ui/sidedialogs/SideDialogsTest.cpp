// The editor's side dialogs driven as a user drives them, modal steps answered through the seam.

#include "core/DecimalRounding.h"
#include "core/FassadenSatz.h"
#include "core/GlobalSettings.h"
#include "core/IniFile.h"
#include "core/Objektdaten.h"
#include "core/PictureColours.h"
#include "refdata/PsiTestTabellen.h"
#include "refdata/Satzdaten.h"
#include "ui/common/ScriptedDialogResponder.h"
#include "ui/common/StringGrid.h"
#include "ui/sidedialogs/TFRfarbe.h"
#include "ui/sidedialogs/TFRprePrintOptions.h"
#include "ui/sidedialogs/TFrObjekt.h"
#include "ui/sidedialogs/TfrmDetails.h"
#include "ui/sidedialogs/TfrmElementInfo.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace vitrano {
namespace {

// Types the text key by key; letters beyond ASCII come as key events carrying their text.
void Tippe(QWidget* feld, const QString& text) {
    for (const QChar zeichen : text) {
        // QTest::keyClick takes a plain char, so it only covers ASCII; every other character, such
        // as the Ł and ü in the object-data test, is sent through sendKeyEvent with the character
        // as the event text.
        if (zeichen.unicode() < 0x80) {
            QTest::keyClick(feld, zeichen.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(zeichen),
                                Qt::NoModifier);
        }
    }
}

QString Zahl(double wert, int stellen) {
    // The expected strings use the locale's decimal separator, so they match the dialogs' cells
    // under a comma locale as well as a point locale.
    return FormatFixed(wert, stellen, QLocale().decimalPoint().at(0));
}

// Fixture for all side-dialog tests: it resets the process-wide settings and picture colours
// around each test and sends modal dialogs and message boxes to a scripted responder.
class SideDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobalSettings();
        ResetPictureColours();
        ASSERT_TRUE(FOrdner.isValid());
        // The program folder points into a temporary directory, so no file a dialog writes there
        // reaches a real installation; the object-data tests check that nothing is written there.
        GlobalSettings().ProgramFolder = FOrdner.path() + QLatin1Char('/');
    }

    void TearDown() override {
        ResetGlobalSettings();
        ResetPictureColours();
        // Satzdaten is reset here too, because the element-info test loads a spacer table into
        // that global and the next test must not see it.
        ResetSatzdaten();
    }

    // A facade of the component method with results and, where it has a second row, an inserted
    // window at row 2, column 1.
    static TFassadenSatz Fassade(int spalten, int zeilen) {
        TFassadenSatz satz;
        satz.Fassade = true;
        satz.SetFassadenTyp(100, spalten, zeilen, 6.0, 4.0);
        for (TElement& element : satz.Elemente) {
            for (TSeite seite : AlleSeiten) {
                element.Rahmen.Rahmenbreite[seite] = 0.025;
                element.Rahmen.UWerte[seite] = 2.0;
                element.Rahmen.PSIInnen[seite] = 0.11;
            }
            element.Fuellung.UWert = 1.1;
        }
        // A one-row facade has no row 2, so GetElement yields null and the guard leaves that
        // facade without an inserted window.
        if (TElement* einsatz = satz.GetElement(2, 1)) {
            einsatz->Sonderbauteil = true;
        }
        // Rechne fills in the areas, U-values and totals that the dialogs display; the expected
        // values below are read from these results.
        satz.Rechne();
        return satz;
    }

    // Responder is declared before Scope, so it is constructed first and destroyed after Scope,
    // which holds it for the whole test.
    TScriptedDialogResponder Responder;
    TScopedDialogResponder Scope{Responder};
    QTemporaryDir FOrdner;
};

TEST_F(SideDialogsTest, ElementInfoShowsTheValuesOfTheElementAndManualForAnUnknownSpacer) {
    // The table knows spacer numbers 1 and 2. Number 0, given to the inserted window's own frame
    // below, is not in it, so the dialog shows it as "manuell".
    ASSERT_TRUE(Satzdaten().TabelleLesen(TPsiTabelle::Abstandhalter,
                                         testing::MitKopfzeilen({"1;Alu", "2;Warme Kante"})));
    TFassadenSatz satz = Fassade(2, 2);
    TElement* normal = satz.GetElement(1, 2);
    normal->Rahmen.Abstandshalter = 2;
    normal->Fuellung.Bezeichnung = QStringLiteral("Zweifach");
    // The inserted window has its own frame and fill (Sonderrahmen, SonderFuellung), and the
    // dialog is expected to show these rather than the element's normal ones.
    TElement* einsatz = satz.GetElement(2, 1);
    einsatz->Rahmen.Abstandshalter = 2;
    einsatz->Sonderrahmen.Abstandshalter = 0;
    einsatz->SonderFuellung.Bezeichnung = QStringLiteral("Fensterglas");

    TfrmElementInfo info;
    info.SetElement(normal);
    // The general grid has one row per value, in this order: element area, fill area, frame area,
    // glass edge length, fill name, spacer name, element U-value and fill U-value.
    const QStringList erwartet{Zahl(normal->FlaecheElement, 3),
                               Zahl(normal->FlaecheFuellung, 3),
                               Zahl(normal->Rahmen.FGesamtRahmenflaeche, 3),
                               Zahl(normal->Glaskantenlaenge(), 3),
                               QStringLiteral("Zweifach"),
                               QStringLiteral("Warme Kante"),
                               Zahl(normal->Uwert, 3),
                               Zahl(1.1, 3)};
    for (int zeile = 0; zeile < erwartet.size(); ++zeile) {
        EXPECT_EQ(info.sgAllgemein->Cell(zeile, 1), erwartet[zeile]) << zeile;
    }
    // This rules out a pass in which every area is zero and the cells merely agree on zero.
    EXPECT_GT(normal->FlaecheElement, 0.0);
    // Left side: width, outer and inner length, area, U- and psi value.
    EXPECT_EQ(info.sgDetails->Cell(2, 1), Zahl(0.025, 3));
    EXPECT_EQ(info.sgDetails->Cell(2, 2), Zahl(normal->Rahmen.LaengeAussen.Links, 3));
    EXPECT_EQ(info.sgDetails->Cell(2, 5), Zahl(2.0, 3));
    EXPECT_EQ(info.sgDetails->Cell(2, 6), Zahl(0.11, 3));

    // Reusing the same dialog checks that a second SetElement overwrites the cells filled for the
    // first element.
    info.SetElement(einsatz);
    EXPECT_EQ(info.sgAllgemein->Cell(4, 1), QStringLiteral("Fensterglas"));
    EXPECT_EQ(info.sgAllgemein->Cell(5, 1), QStringLiteral("manuell"));
}

TEST_F(SideDialogsTest, ElementInfoDetailsButtonShowsAndHidesTheSides) {
    TfrmElementInfo info;
    // The dialog is shown because isVisible is false for any widget whose window is hidden. The
    // details group starts collapsed.
    info.show();
    ASSERT_FALSE(info.gbDetails->isVisible());
    const int hoeheOhne = info.height();
    QTest::mouseClick(info.BDetails, Qt::LeftButton);
    EXPECT_TRUE(info.gbDetails->isVisible());
    EXPECT_TRUE(info.BDetails->text().endsWith(QStringLiteral(" <<")));
    // Pending events are processed first, so the resize caused by the expanded group has taken
    // effect before the height is compared.
    QApplication::processEvents();
    EXPECT_GT(info.height(), hoeheOhne);
    QTest::mouseClick(info.BDetails, Qt::LeftButton);
    EXPECT_FALSE(info.gbDetails->isVisible());
    EXPECT_TRUE(info.BDetails->text().endsWith(QStringLiteral(" >>")));
}

TEST_F(SideDialogsTest, OverviewListsEveryFieldAndEndsWithTheAverage) {
    TFassadenSatz satz = Fassade(3, 2);
    // If lblEinzel is not set to "fassade", SetDatensatz leaves the overview empty, even for a
    // facade record.
    TfrmDetails ohneMarke;
    ohneMarke.SetDatensatz(&satz);
    EXPECT_EQ(ohneMarke.sgDetails->rowCount(), 0);

    TfrmDetails details;
    details.lblEinzel = QStringLiteral("fassade");
    details.SetDatensatz(&satz);
    // A 3 x 2 facade gives six element rows plus one closing average row, seven in all.
    ASSERT_EQ(details.sgDetails->rowCount(), 7);
    const TElement* e23 = satz.GetElement(2, 3);
    // The element rows run row by row, [1,1] to [1,3] and then [2,1] to [2,3]. So [2,3] is row 5,
    // and the inserted window [2,1] is row 3.
    EXPECT_EQ(details.sgDetails->Cell(5, 0), QStringLiteral("[2,3]"));
    EXPECT_EQ(details.sgDetails->Cell(5, 1), Zahl(e23->Breite(), 2));
    EXPECT_EQ(details.sgDetails->Cell(5, 4), Zahl(e23->Uwert, 3));
    // Column 5 is the product of the element's area and U-value, rounded to three decimals.
    EXPECT_EQ(details.sgDetails->Cell(5, 5), Zahl(e23->FlaecheElement * e23->Uwert, 3));
    // Column 6 reads Ja for the inserted window at [2,1] and Nein for the ordinary element [2,2].
    EXPECT_EQ(details.sgDetails->Cell(3, 6), QStringLiteral("Ja"));
    EXPECT_EQ(details.sgDetails->Cell(4, 6), QStringLiteral("Nein"));
    EXPECT_EQ(details.sgDetails->Cell(6, 0), QStringLiteral("Mittlerer U-Wert:"));
    EXPECT_EQ(details.sgDetails->Cell(6, 4), Zahl(satz.ErgebnisUwertGesamt, 3));
    // The average row applies the same product to the overall U-value and the total area.
    EXPECT_EQ(details.sgDetails->Cell(6, 5),
              Zahl(satz.ErgebnisUwertGesamt * satz.ErgebnisFlaecheGesamt, 3));
    EXPECT_EQ(details.sgDetails->Cell(6, 6), QStringLiteral("1"));
    EXPECT_GT(satz.ErgebnisUwertGesamt, 0.0);
}

TEST_F(SideDialogsTest, ObjectDataGoIntoTheRecordAndAsUtf16DefaultsIntoTheIniFile) {
    // The defaults are the user's: they go to the user's configuration folder.
    const QString ini = GlobalSettings().UserConfigFolder + QStringLiteral("Objektdaten.ini");
    ASSERT_TRUE(QDir().mkpath(GlobalSettings().UserConfigFolder));
    {
        QFile alt(ini);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        // The old file has a second section and an old company name. The assertions below expect
        // the other section to be gone afterwards, so the dialog rewrites the whole file rather
        // than merging into it.
        alt.write("[Andere]\r\nx=1\r\n[Objektdaten]\r\nfa=Alt\r\n");
    }
    TObjektdaten daten;
    daten.Firma = QStringLiteral("Alt");
    // Positionsnr is never typed into, so it must come back unchanged.
    daten.Positionsnr = QStringLiteral("7");
    TFrObjekt objekt;
    objekt.SetObjektdaten(&daten);
    EXPECT_EQ(objekt.EFirma->text(), QStringLiteral("Alt"));
    objekt.show();
    // selectAll comes first, so the typed text replaces the field's content instead of being
    // inserted at the cursor.
    const auto tippe = [](QLineEdit* feld, const QString& text) {
        feld->selectAll();
        Tippe(feld, text);
    };
    // The typed values contain letters beyond ASCII, leading and trailing blanks, an equals sign
    // and quotes. Each of them must survive the round trip through the INI file unchanged.
    tippe(objekt.EFirma, QStringLiteral("Łódź Glas"));
    tippe(objekt.EBearbeiter, QStringLiteral("  Müller  "));
    tippe(objekt.EObjekt, QStringLiteral("Büro = Neubau"));
    tippe(objekt.EBeschreibung2, QStringLiteral("2. OG"));
    tippe(objekt.EWeiteres3, QStringLiteral("\"zitiert\""));
    QTest::mouseClick(objekt.BOK, Qt::LeftButton);

    EXPECT_EQ(objekt.result(), static_cast<int>(TModalResult::OK));
    EXPECT_TRUE(Responder.Messages().empty());
    EXPECT_EQ(daten.Firma, QStringLiteral("Łódź Glas"));
    // The blanks around the name are kept, not trimmed.
    EXPECT_EQ(daten.Nutzer, QStringLiteral("  Müller  "));
    EXPECT_EQ(daten.Positionsnr, QStringLiteral("7"));
    QFile datei(ini);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // The length 6 is passed because the literal contains NUL bytes, and a plain C string would
    // end at the first of them.
    EXPECT_TRUE(datei.readAll().startsWith(QByteArray("\xFF\xFE[\0O\0", 6)));
    EXPECT_FALSE(TIniFile::Load(ini).SectionExists(QStringLiteral("Andere")));
    TObjektdaten gelesen;
    // The defaults are read back into a fresh record and the whole record is compared, which
    // checks every field's round trip through the file.
    TObjektdaten::ObjektdatenAusIniVorbelegen(gelesen);
    EXPECT_EQ(gelesen, daten);
    EXPECT_FALSE(QFile::exists(GlobalSettings().ProgramFolder + QStringLiteral("Objektdaten.ini")));
}

TEST_F(SideDialogsTest, AFailedIniWriteIsReportedAndTheProjectKeepsTheTypedData) {
    // The user's folder cannot be made: a file stands where one of its parents should be.
    QFile datei(FOrdner.filePath(QStringLiteral("datei")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    // This path would need a directory below a regular file, and the file system refuses to create
    // it.
    GlobalSettings().UserConfigFolder = datei.fileName() + QStringLiteral("/vitrano/");
    TObjektdaten daten;
    TFrObjekt objekt;
    objekt.SetObjektdaten(&daten);
    objekt.show();
    QTest::keyClicks(objekt.EFirma, QStringLiteral("Neu"));
    // The queued OK answers the error message that the dialog is expected to show.
    Responder.QueueMessageAnswer(TModalResult::OK);
    QTest::mouseClick(objekt.BOK, Qt::LeftButton);
    ASSERT_EQ(Responder.Messages().size(), 1U);
    EXPECT_EQ(Responder.Messages().front().Identifier,
              QStringLiteral("strObjektdatenNichtGespeichert"));
    EXPECT_TRUE(Responder.Messages().front().Text.contains(GlobalSettings().UserConfigFolder +
                                                           QStringLiteral("Objektdaten.ini")));
    // The message contains the system's error text as well as the file path.
    EXPECT_TRUE(Responder.Messages().front().Text.contains(QStringLiteral("Not a directory")));
    // The record still receives the typed company, although the defaults could not be saved.
    EXPECT_EQ(daten.Firma, QStringLiteral("Neu"));
    EXPECT_FALSE(QFile::exists(GlobalSettings().ProgramFolder + QStringLiteral("Objektdaten.ini")));
}

TEST_F(SideDialogsTest, CancellingObjectDataChangesNothing) {
    TObjektdaten daten;
    daten.Firma = QStringLiteral("Alt");
    TFrObjekt objekt;
    objekt.SetObjektdaten(&daten);
    objekt.show();
    QTest::keyClicks(objekt.EFirma, QStringLiteral(" neu"));
    QTest::mouseClick(objekt.BAbbrechen, Qt::LeftButton);
    // Cancel closes this dialog with Abort, whereas the print options dialog below closes with
    // Cancel.
    EXPECT_EQ(objekt.result(), static_cast<int>(TModalResult::Abort));
    EXPECT_EQ(daten.Firma, QStringLiteral("Alt"));
    EXPECT_FALSE(QFile::exists(GlobalSettings().ProgramFolder + QStringLiteral("Objektdaten.ini")));
    EXPECT_FALSE(
        QFile::exists(GlobalSettings().UserConfigFolder + QStringLiteral("Objektdaten.ini")));
}

TEST_F(SideDialogsTest, PrintOptionsShowTheRecordsSystemsAndWriteThemBackOnOk) {
    // This record is not a facade. Its frame field shows the manufacturer and system name from
    // WindowSystem rather than the stored DruckRahmen "alt", and the panel row stays hidden.
    TFassadenSatz rating;
    rating.WindowEnergyType = QStringLiteral("wer");
    rating.WindowSystem.Hersteller = QStringLiteral("Hersteller");
    rating.WindowSystem.Name = QStringLiteral("System 70");
    rating.DruckRahmen = QStringLiteral("alt");
    rating.DruckGlas = QStringLiteral("Glas");
    TFRprePrintOptions optionen;
    optionen.SetDatensatz(&rating);
    EXPECT_EQ(optionen.ERahmen->text(), QStringLiteral("Hersteller, System 70"));
    EXPECT_EQ(optionen.EGlas->text(), QStringLiteral("Glas"));
    EXPECT_TRUE(optionen.EPaneel->isHidden());
    EXPECT_TRUE(optionen.LPaneel->isHidden());
    EXPECT_TRUE(optionen.Memo1->toPlainText().contains(QStringLiteral("Bauteilsysteme an.")));

    TFassadenSatz fassade = Fassade(2, 1);
    fassade.DruckPaneel = QStringLiteral("Paneel");
    // The same dialog is loaded with a facade record, so SetDatensatz has to show the panel row it
    // hid for the previous record.
    optionen.SetDatensatz(&fassade);
    optionen.show();
    EXPECT_FALSE(optionen.EPaneel->isHidden());
    for (QLineEdit* feld :
         {optionen.ERahmen, optionen.EGlas, optionen.EAbstandhalter, optionen.EPaneel}) {
        feld->selectAll();
        // Each object name starts with a one-letter prefix, E, and mid(1) removes it, so ERahmen
        // is filled with "Rahmen X" and so on.
        QTest::keyClicks(feld, feld->objectName().mid(1) + QStringLiteral(" X"));
    }
    QTest::mouseClick(optionen.BOK, Qt::LeftButton);
    EXPECT_EQ(optionen.result(), static_cast<int>(TModalResult::OK));
    EXPECT_EQ(fassade.DruckRahmen, QStringLiteral("Rahmen X"));
    EXPECT_EQ(fassade.DruckGlas, QStringLiteral("Glas X"));
    EXPECT_EQ(fassade.DruckAbstand, QStringLiteral("Abstandhalter X"));
    EXPECT_EQ(fassade.DruckPaneel, QStringLiteral("Paneel X"));

    // Cancel keeps the record.
    optionen.SetDatensatz(&fassade);
    optionen.show();
    // Y is typed without selectAll, so the field reads "Glas XY", which would show up in the
    // record if Cancel wrote it back.
    QTest::keyClicks(optionen.EGlas, QStringLiteral("Y"));
    QTest::mouseClick(optionen.BAbbrechen, Qt::LeftButton);
    EXPECT_EQ(optionen.result(), static_cast<int>(TModalResult::Cancel));
    EXPECT_EQ(fassade.DruckGlas, QStringLiteral("Glas X"));
}

TEST_F(SideDialogsTest, PrintOptionsOpenTheObjectDataOfTheRecord) {
    TFassadenSatz satz = Fassade(2, 1);
    satz.Objektdaten.Firma = QStringLiteral("Firma A");
    TFRprePrintOptions optionen;
    optionen.SetDatensatz(&satz);
    // The queued action runs on the object-data dialog that the button opens modally. It checks
    // that the dialog shows the record's company, edits it and confirms with OK.
    Responder.QueueModalAction([](QDialog& dialog) {
        auto& objekt = dynamic_cast<TFrObjekt&>(dialog);
        EXPECT_EQ(objekt.EFirma->text(), QStringLiteral("Firma A"));
        objekt.EFirma->setText(QStringLiteral("Firma B"));
        QTest::mouseClick(objekt.BOK, Qt::LeftButton);
    });
    QTest::mouseClick(optionen.BObjektdaten, Qt::LeftButton);
    EXPECT_TRUE(Responder.Unexpected().empty());
    // The edit made in the nested dialog ends up in the record held by the print options.
    EXPECT_EQ(satz.Objektdaten.Firma, QStringLiteral("Firma B"));
}

TEST_F(SideDialogsTest, AChosenColourBecomesTheColourOfItsMarksAndCancelKeepsIt) {
    TFRfarbe farbwahl;
    farbwahl.show();
    // Each case pairs a button with the swatch label it colours and, as a member pointer, with the
    // picture colour it sets.
    struct TFall {
        QPushButton* Knopf;
        QLabel* Feld;
        TColor TPictureColours::*Farbe;
    };
    const TFall faelle[]{
        {farbwahl.BManuell, farbwahl.shManuell, &TPictureColours::ManualFillColour},
        {farbwahl.BZeile, farbwahl.shZeile, &TPictureColours::RowFillColour},
        {farbwahl.BSpalte, farbwahl.shSpalte, &TPictureColours::ColumnFillColour},
        {farbwahl.BElement, farbwahl.shElement, &TPictureColours::ElementFillColour},
    };
    int nummer = 0;
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Knopf->objectName().toStdString());
        // nummer makes each chosen colour different, so no two cases expect the same value.
        const QColor neu(10 + nummer, 20, 30 + nummer);
        ++nummer;
        // The colour dialog is confirmed with OK after the colour has been set in it. The button
        // must then store that colour and paint its swatch with it.
        Responder.QueueModalAnswer(TModalResult::OK, [neu](QDialog& dialog) {
            dynamic_cast<QColorDialog&>(dialog).setCurrentColor(neu);
        });
        QTest::mouseClick(fall.Knopf, Qt::LeftButton);
        EXPECT_EQ(PictureColours().*fall.Farbe, FromQColor(neu));
        EXPECT_EQ(fall.Feld->palette().color(QPalette::Window), neu);

        // Cancel, with white picked in the dialog, must leave the colour chosen just before
        // unchanged.
        Responder.QueueModalAnswer(TModalResult::Cancel, [](QDialog& dialog) {
            dynamic_cast<QColorDialog&>(dialog).setCurrentColor(Qt::white);
        });
        QTest::mouseClick(fall.Knopf, Qt::LeftButton);
        EXPECT_EQ(PictureColours().*fall.Farbe, FromQColor(neu));
    }
    // The glass swatch is touched by none of the buttons and keeps its start colour.
    EXPECT_EQ(farbwahl.shGlas->palette().color(QPalette::Window), QColor(107, 197, 250));
    EXPECT_TRUE(Responder.Unexpected().empty());
}

} // namespace
} // namespace vitrano
