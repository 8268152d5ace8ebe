// The shipped templates filled for real records, read back as the text of the laid-out report.

#include "reports/Report.h"

#include "common/WorkedRatingWindow.h"
#include "core/FassadenSatz.h"
#include "core/GlobalSettings.h"
#include "l10n/FRStringResource.h"
#include "l10n/Language.h"
#include "rating/EnergyRating.h"
#include "reports/ReportEngine.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPdfWriter>
#include <QSet>
#include <QTextDocument>
#include <QUrl>
#include <gtest/gtest.h>

namespace vitrano {
namespace {

const QString DataFolder = QStringLiteral(VITRANO_DATA_DIR "/");

QString ReportText(TReport& report) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    return report.Engine().BuildDocument(writer)->toPlainText();
}

TFassadenSatz Facade3x2() {
    TFassadenSatz satz;
    satz.Fassade = true;
    satz.SetFassadenTyp(100, 3, 2, 4.5, 3.0);
    for (TElement& element : satz.Elemente) {
        for (TSeite seite : AlleSeiten) {
            element.Rahmen.Rahmenbreite[seite] = 0.025;
            element.Rahmen.UWerte[seite] = 2.0;
            element.Rahmen.Bezeichnung[seite] = QStringLiteral("Pfosten 50");
        }
        element.Fuellung.Bezeichnung = QStringLiteral("Isolierglas");
        element.Fuellung.UWert = 1.1;
    }
    satz.Objektdaten.Objekt = QStringLiteral("Rathaus Süd");
    satz.Rechne();
    return satz;
}

class ShippedTemplates : public testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(ShippedTemplates, AFacadeReportHoldsItsObjectDataResultAndEveryField) {
    TFassadenSatz satz = Facade3x2();
    TReportContext context;
    context.TauwasserFRsi = 0.7;
    context.Tsi = QStringLiteral("12,3");
    context.Tauwasser = QStringLiteral("Tauwasserausfall");
    context.TauwasserErgebnis = context.Tauwasser; // as the editor and vitrano-cli give it
    TReport report(satz, context);
    ASSERT_TRUE(report.Prepare(DataFolder, {}).Ok());
    const QString text = ReportText(report);
    EXPECT_TRUE(text.contains(QStringLiteral("Rathaus Süd")));
    EXPECT_TRUE(text.contains(QLocale().toString(satz.ErgebnisUwertGesamt, 'f', 3)));
    for (const char* field : {"(1,1)", "(1,3)", "(2,1)", "(2,3)"}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(field))) << field;
    }
    EXPECT_TRUE(text.contains(QStringLiteral("12,3")));
    EXPECT_EQ(text.count(QStringLiteral("Tauwasserausfall")), 1); // the result, once

    // Frames entered by hand: no condensation block.
    satz.RahmenManuell = true;
    TReport manual(satz, context);
    ASSERT_TRUE(manual.Prepare(DataFolder, {}).Ok());
    EXPECT_FALSE(ReportText(manual).contains(QStringLiteral("12,3")));
}

QImage PrintedPicture(TReport& report) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    const auto document = report.Engine().BuildDocument(writer);
    return document
        ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("picture:pFassade")))
        .value<QImage>();
}

// The picture prints a few centimetres tall: a high-rise facade is embedded at print
// resolution, not at 2 pixels per centimetre of its 60 m, and the caller's record is left alone.
TEST_F(ShippedTemplates, TheFacadePictureIsEmbeddedAtPrintResolution) {
    TFassadenSatz klein = Facade3x2();
    TReport kleinReport(klein, {});
    ASSERT_TRUE(kleinReport.Prepare(DataFolder, {}).Ok());
    TFassadenSatz vergleich(klein);
    EXPECT_EQ(PrintedPicture(kleinReport), vergleich.GeneriereGesamtBild());

    TFassadenSatz hochhaus;
    hochhaus.Fassade = true;
    hochhaus.SetFassadenTyp(100, 30, 30, 60.0, 60.0);
    hochhaus.Rechne();
    TReport report(hochhaus, {});
    ASSERT_TRUE(report.Prepare(DataFolder, {}).Ok());
    const QImage bild = PrintedPicture(report);
    ASSERT_FALSE(bild.isNull());
    EXPECT_LE(qint64{bild.width()} * bild.height(), qint64{4} << 20);
    EXPECT_GE(qint64{bild.width()} * bild.height(), qint64{3} << 20);
    for (const TElement& element : hochhaus.Elemente) {
        EXPECT_TRUE(element.FBild.isNull());
    }
}

TEST_F(ShippedTemplates, TheScrewFixingLineIsPrintedOnlyWhenItCounts) {
    TFassadenSatz satz = Facade3x2();
    const QString marker = QStringLiteral("W/m²K)");
    TReport without(satz, TReportContext{});
    ASSERT_TRUE(without.Prepare(DataFolder, {}).Ok());
    EXPECT_FALSE(ReportText(without).contains(QStringLiteral("0,00 W/m²K)")));

    satz.VerschraubungDeltaU = 0.3;
    TReport with(satz, TReportContext{});
    ASSERT_TRUE(with.Prepare(DataFolder, {}).Ok());
    // The sentence is the record's own, with no screw-fixing dialog shown before.
    EXPECT_TRUE(ReportText(with).contains(Msg(u"lSchraubeJaKomponenten") +
                                          QStringLiteral(" (0,30 ") + marker));

    // Methods 200 and 300 ignore the surcharge in the calculation: the report does not print it.
    for (int methode : {200, 300}) {
        SCOPED_TRACE(methode);
        satz.Fenstertyp = methode;
        satz.Rechne();
        TReport other(satz, TReportContext{});
        ASSERT_TRUE(other.Prepare(DataFolder, {}).Ok());
        EXPECT_FALSE(ReportText(other).contains(QStringLiteral("(0,30 ") + marker));
    }
}

// Every fixed text of a shipped template has its line in the English and the French language
// file, so that a report never prints German in another language.
TEST_F(ShippedTemplates, EveryFixedTextIsTranslated) {
    const auto translations = [](const QString& name) {
        QFile file(DataFolder + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QSet<QString> german;
        for (const QString& line :
             QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"))) {
            german.insert(line.section(QStringLiteral("||"), 0, 0).remove(QChar(0xFEFF)));
        }
        return german;
    };
    const QSet<QString> english = translations(QStringLiteral("english.txt"));
    const QSet<QString> french = translations(QStringLiteral("francais.txt"));
    int fixedTexts = 0;
    for (const QString& name : QDir(DataFolder + QStringLiteral("report"))
                                   .entryList({QStringLiteral("*.fr3")}, QDir::Files)) {
        const TTemplateResult read =
            ReadReportTemplate(DataFolder + QStringLiteral("report/") + name);
        ASSERT_TRUE(read.Result.Ok()) << name.toStdString();
        for (const QString& text : FixedTexts(read.Template)) {
            ++fixedTexts;
            EXPECT_TRUE(english.contains(text)) << name.toStdString() << ": " << text.toStdString();
            EXPECT_TRUE(french.contains(text)) << name.toStdString() << ": " << text.toStdString();
        }
    }
    EXPECT_GT(fixedTexts, 20);
}

// The outside size is the window's overall width and height for every type, whatever its
// lengths a, b and c mean in its drawing (a = 1.23 m, b = 1.48 m, c = 0.62 m).
TEST_F(ShippedTemplates, EveryWindowTypePrintsItsOverallSize) {
    const char* const sizes[] = {
        "1,23 m × 1,48 m", "1,23 m × 1,48 m", "1,23 m × 1,48 m", // 1 to 3: a × b
        "1,23 m × 2,10 m", "1,23 m × 2,10 m",                    // 4, 5: top light c over b
        "1,23 m × 1,48 m",                                       // 6
        "1,23 m × 2,10 m",                                       // 7: top light
        "1,23 m × 1,48 m",                                       // 8
        "2,71 m × 0,62 m",                                       // 9: a and b side by side, c high
    };
    for (int typ = 1; typ <= 9; ++typ) {
        SCOPED_TRACE(typ);
        TFassadenSatz satz;
        satz.SetFenstertyp(typ);
        satz.SetzeFensterlaengen(1.23, 1.48, 0.62, typ);
        satz.Rechne();
        TReport report(satz, TReportContext{});
        ASSERT_TRUE(report.Prepare(DataFolder, {}).Ok());
        const QString expected =
            Msg(u"lAussenmass") + QStringLiteral(": ") + QString::fromUtf8(sizes[typ - 1]);
        EXPECT_TRUE(ReportText(report).contains(expected)) << expected.toStdString();
    }
}

// A single-sash rated window has no profile positions: no empty profile table. Its small
// L-factor prints with enough decimals to be seen.
TEST_F(ShippedTemplates, ARatedSingleSashWindowPrintsNoEmptyProfileTable) {
    TFassadenSatz einfach = test::WorkedRatingWindow();
    TFassadenSatz zweiteilig = einfach;
    zweiteilig.SetFenstertyp(8);
    zweiteilig.Rechne();
    const QString profile = Translator().Uebersetze(QStringLiteral("Profile"));
    for (const TFassadenSatz* satz : {&einfach, &zweiteilig}) {
        TFassadenSatz fenster = *satz;
        TReport report(fenster, TReportContext{});
        ASSERT_TRUE(report.Prepare(DataFolder, {}).Ok());
        const QString text = ReportText(report);
        EXPECT_EQ(text.contains(profile), satz == &zweiteilig);
        const QString lFaktor = FormatNumber(GetLFactor(fenster), QStringLiteral("0.0000"));
        EXPECT_NE(lFaktor, QStringLiteral("0,0000"));
        EXPECT_TRUE(text.contains(lFaktor + QStringLiteral(" W/m²K"))) << lFaktor.toStdString();
    }
}

// An edition with partner logos prints its own logo where the template places "pLogo".
TEST_F(ShippedTemplates, ThePartnerLogoIsTheEditionsOwn) {
    TFassadenSatz satz = Facade3x2();
    TReportPictures pictures;
    pictures.ShowLogo = true;
    TReport report(satz, TReportContext{});
    ASSERT_TRUE(report.Prepare(DataFolder, pictures).Ok());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    const auto document = report.Engine().BuildDocument(writer);
    const QImage logo =
        document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("picture:pLogo")))
            .value<QImage>();
    const QImage file(DataFolder + QStringLiteral("jpg/") +
                      PartnerLogoFile(GlobalSettings().Edition));
    ASSERT_FALSE(file.isNull());
    EXPECT_EQ(logo, file);
}

TEST_F(ShippedTemplates, EveryKindFindsItsTemplate) {
    for (const char* type : {"", "wer"}) {
        for (const bool hotBox : {false, true}) {
            TFassadenSatz satz;
            satz.SetFenstertyp(8);
            satz.WindowEnergyType = QString::fromLatin1(type);
            satz.HotBox = hotBox;
            satz.Rechne();
            TReport report(satz, TReportContext{});
            EXPECT_TRUE(report.Prepare(DataFolder, {}).Ok()) << type << hotBox;
        }
    }
}

} // namespace
} // namespace vitrano
