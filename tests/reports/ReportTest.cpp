// The shipped templates filled for real records, read back as the text of the laid-out report.

#include "reports/Report.h"

#include "core/FassadenSatz.h"
#include "l10n/FRStringResource.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPdfWriter>
#include <QSet>
#include <QTextDocument>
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
    TReport report(satz, context);
    ASSERT_TRUE(report.Prepare(DataFolder, {}).Ok());
    const QString text = ReportText(report);
    EXPECT_TRUE(text.contains(QStringLiteral("Rathaus Süd")));
    EXPECT_TRUE(text.contains(QLocale().toString(satz.ErgebnisUwertGesamt, 'f', 3)));
    for (const char* field : {"(1,1)", "(1,3)", "(2,1)", "(2,3)"}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(field))) << field;
    }
    EXPECT_TRUE(text.contains(QStringLiteral("12,3")));

    // Frames entered by hand: no condensation block.
    satz.RahmenManuell = true;
    TReport manual(satz, context);
    ASSERT_TRUE(manual.Prepare(DataFolder, {}).Ok());
    EXPECT_FALSE(ReportText(manual).contains(QStringLiteral("12,3")));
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
