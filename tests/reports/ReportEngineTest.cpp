/*
 * Tests the report engine. ParseReportTemplate and ReadReportTemplate turn template text or a file
 * into a template or an error naming the line. A TReportEngine given that template and callbacks
 * for document and element variables expands bracketed fields, repeats the elements part once per
 * element and renders to a PDF writer. The fixture sets the German locale before parsing and
 * resets it to C afterwards, so other tests see the C locale.
 */
#include "reports/ReportEngine.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>

namespace vitrano {
namespace {

// The sample holds a title with a document field, a picture slot, a memo whose field throws, and
// an elements part whose row repeats once per element.
const char* const Sample = R"(# A small facade report
page A4 portrait 20 15 15 15
font 9
header [Programmname]
footer Seite [PAGE] von [PAGES]
title Ergebnis [BV]
picture pFassade 80
text Ucw = [UcwRounded] W/m²K ([Ucw:0.000])
memo Memo42 Tauwasser: [ltauwasserreport]
tablehead Zeile | Spalte | U
elements
row [zeile] | [spalte] | [U_Element:0.000]
end
text Ende
)";

class ReportEngineTest : public testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::German));
        const TTemplateResult parsed = ParseReportTemplate(QString::fromUtf8(Sample));
        ASSERT_TRUE(parsed.Result.Ok()) << parsed.Result.Error.toStdString();
        Engine.SetTemplate(parsed.Template);
        // Document fields answer by name and nullopt means unknown; the throw for ltauwasserreport
        // lets the tests see that a failing callback only empties its own field.
        Engine.SetDocumentVariables([](const QString& name) -> std::optional<QVariant> {
            if (name == u"BV") {
                return QVariant(QStringLiteral("Rathaus"));
            }
            if (name == u"Ucw") {
                return QVariant(1.23456);
            }
            if (name == u"UcwRounded") {
                return QVariant(QStringLiteral("1,2"));
            }
            if (name == u"ltauwasserreport") {
                throw std::runtime_error("the calculator is not there");
            }
            return std::nullopt;
        });
        // Element numbers start at 0 and fill two columns. Element 3 is row 3/2+1 = 2 and column
        // 3%2+1 = 2. U_Element is 1.0 + element/10, so element 0 prints 1,000 and element 2 prints
        // 1,200.
        Engine.SetElementVariables([](int element, const QString& name) -> std::optional<QVariant> {
            if (name == u"zeile") {
                return QVariant(element / 2 + 1);
            }
            if (name == u"spalte") {
                return QVariant(element % 2 + 1);
            }
            if (name == u"U_Element") {
                return QVariant(1.0 + element / 10.0);
            }
            return std::nullopt;
        });
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Builds the document onto a PDF writer over an in-memory buffer and returns its plain text,
    // so the tests can search the printed words.
    QString Text() {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        return Engine.BuildDocument(writer)->toPlainText();
    }

    TReportEngine Engine;
};

TEST(ReportTemplate, TellsTheLineOfAnInstructionItDoesNotKnow) {
    struct TCase {
        const char* Text;
        const char* Error; // empty: the template is good
    };
    const TCase cases[] = {
        {"title x\nelements\nrow a\nend\n", ""},
        {"title x\n\nbold y\n", "line 3"},
        {"elements\nrow a\n", "no \"end\""},
        {"end\n", "line 1"},
        {"picture\n", "line 1"},
        {"font big\n", "line 1"},
        {"space many\n", "line 1"},
        {"columns 20 | 80\nrow a | b\n", ""},
        {"title x\ncolumns 20 | breit\n", "line 2"},
        {"columns 0 | 100\n", "line 1"},
        {"block Profile\nrow a\nendblock\n", ""},
        {"block Profile\nrow a\n", "no \"endblock\""},
        {"block A\nblock B\n", "line 2"},
        {"endblock\n", "line 1"},
        {"block\n", "line 1"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        const TTemplateResult result = ParseReportTemplate(QString::fromLatin1(c.Text));
        EXPECT_EQ(result.Result.Ok(), QByteArray(c.Error).isEmpty());
        EXPECT_TRUE(result.Result.Error.contains(QString::fromLatin1(c.Error)));
    }
}

// A template file is checked before it is opened, and one that would print a blank page is
// refused: the report is never silently empty, and a device or a pipe never read.
TEST(ReportTemplateFile, OnlyARegularFileThatPrintsSomethingIsATemplate) {
    // zeros is a symbolic link to /dev/zero and fifo a named pipe. Both must be refused by their
    // file type before anything is read.
    QTemporaryDir folder;
    const auto write = [&](const char* name, const QByteArray& text) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    };
    const QString zeros = folder.filePath(QStringLiteral("zeros.fr3"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zeros));
    const QString fifo = folder.filePath(QStringLiteral("fifo.fr3"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct TCase {
        QString Path;
        const char* Error; // the end of the message; empty: a good template
    };
    const TCase cases[] = {
        {write("gut.fr3", "title x\n"), ""},
        {write("leer.fr3", ""), ", the template prints nothing"},
        {write("kommentar.fr3", "# nur ein Kommentar\n\n"), ", the template prints nothing"},
        {write("gross.fr3", QByteArray(1024 * 1024 + 1, '#')),
         ": file larger than the limit of 1 MB"},
        {zeros, ": not a regular file"},
        {fifo, ": not a regular file"},
        {folder.filePath(QStringLiteral("fehlt.fr3")), ": file not found"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Path.toStdString());
        const TTemplateResult result = ReadReportTemplate(c.Path);
        // Each message starts with the path; a good template expects a null error string.
        EXPECT_EQ(result.Result.Error,
                  *c.Error == 0 ? QString() : c.Path + QString::fromLatin1(c.Error));
    }
}

// The date speaks the report's language in the user's country, with the full year.
TEST(ReportDate, InTheReportsLanguageAndTheUsersCountryWithTheFullYear) {
    const QDate date(2026, 12, 13);
    struct TCase {
        int Code;
        QLocale User;
        const char* Date;
    };
    // The same code gives different orders under different user locales: one code writes month
    // first with the C locale but day first for a user in Germany.
    const TCase cases[] = {
        {81, QLocale::c(), "13.12.2026"},
        {33, QLocale::c(), "13/12/2026"},
        {44, QLocale::c(), "12/13/2026"},
        {81, QLocale(QLocale::German, QLocale::Austria), "13.12.2026"},
        {33, QLocale(QLocale::French, QLocale::Switzerland), "13.12.2026"},
        {44, QLocale(QLocale::German, QLocale::Germany), "13/12/2026"}, // English in Germany
        {81, QLocale(QLocale::English, QLocale::UnitedStates), "13.12.2026"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code);
        SCOPED_TRACE(c.User.name().toStdString());
        EXPECT_EQ(ReportDate(date, ReportDateLocale(c.Code, c.User)), QString::fromLatin1(c.Date));
    }
}

TEST_F(ReportEngineTest, VariablesAreFilledInWithTheirPatternsAndTheUsersSeparator) {
    // Patterns round 1.23456 to 1,235 with 0.000, to 1,2 with 0.0 and to 1 with 0. The comma comes
    // from the German default locale set in SetUp.
    EXPECT_EQ(Engine.Expand(QStringLiteral("[BV]: [Ucw:0.000] / [Ucw:0.0] / [Ucw:0]")),
              QStringLiteral("Rathaus: 1,235 / 1,2 / 1"));
    // Unknown names and a failing callback leave the place empty; the rest goes on.
    EXPECT_EQ(Engine.Expand(QStringLiteral("<[unbekannt]|[ltauwasserreport]>")),
              QStringLiteral("<|>"));
    // Element fields come first for an element, the document's otherwise.
    EXPECT_EQ(Engine.Expand(QStringLiteral("[zeile],[spalte] [BV]"), 3),
              QStringLiteral("2,2 Rathaus"));
    // Without an element number the element fields are not found, so [zeile] stays empty.
    EXPECT_EQ(Engine.Expand(QStringLiteral("[zeile]")), QString());
}

// A field far longer than any real one (here 250,000 characters without a blank) is cut with
// an ellipsis, so that laying the report out cannot stall; ordinary texts print whole.
TEST(ReportEngineLongFields, AFieldIsPrintedUpToItsLimit) {
    TReportEngine engine;
    const QString lang(250000, u'x');
    const QString kurz = QStringLiteral("Fensterbau Müller");
    engine.SetDocumentVariables([&](const QString& name) -> std::optional<QVariant> {
        return QVariant(name == u"lang" ? lang : kurz);
    });
    const QString expanded = engine.Expand(QStringLiteral("[lang]|[kurz]"));
    // The limit includes the ellipsis U+2026: MaxPrintedFieldLength - 1 characters, then the
    // ellipsis. The short field after the separator is untouched.
    EXPECT_EQ(expanded, QString(MaxPrintedFieldLength - 1, u'x') + QChar(0x2026) +
                            QStringLiteral("|") + kurz);
}

TEST_F(ReportEngineTest, FixedTextsAreTranslatedBeforeTheirVariablesAreFilledIn) {
    const QString line = QStringLiteral("{{Objekt}}: [BV] {{Ende}}");
    EXPECT_EQ(Engine.Expand(line), QStringLiteral("Objekt: Rathaus Ende"));
    Engine.SetTranslation([](const QString& german) {
        // The translation's result is expanded afterwards, so the [BV] it brings in is filled too.
        // The translation is applied to the text between the braces.
        return german == u"Objekt" ? QStringLiteral("Building [BV]") : german.toUpper();
    });
    EXPECT_EQ(Engine.Expand(line), QStringLiteral("Building Rathaus: Rathaus ENDE"));
    // An unclosed {{ is left as written.
    EXPECT_EQ(Engine.Expand(QStringLiteral("{{ohne Ende")), QStringLiteral("{{ohne Ende"));
}

TEST_F(ReportEngineTest, TheElementPartRepeatsForEveryElementAndHiddenMemosAreLeftOut) {
    Engine.SetElementCount(3);
    // HideMemo and SetPicture report whether the template has that memo or picture slot, so Memo47
    // and pLogo are refused.
    EXPECT_TRUE(Engine.HideMemo(QStringLiteral("Memo42")));
    EXPECT_FALSE(Engine.HideMemo(QStringLiteral("Memo47"))); // not in this template: skipped
    EXPECT_FALSE(Engine.SetPicture(QStringLiteral("pLogo"), QImage(10, 10, QImage::Format_RGB32)));
    const QString text = Text();
    EXPECT_TRUE(text.contains(QStringLiteral("Ergebnis Rathaus")));
    EXPECT_FALSE(text.contains(QStringLiteral("Tauwasser")));
    // Elements 0 to 2 print 1,000 to 1,200, in order and before the closing Ende; 1,300 would be a
    // fourth element.
    const qsizetype first = text.indexOf(QStringLiteral("1,000"));
    const qsizetype third = text.indexOf(QStringLiteral("1,200"));
    EXPECT_GE(first, 0);
    EXPECT_GT(third, first);
    EXPECT_LT(third, text.indexOf(QStringLiteral("Ende")));
    EXPECT_FALSE(text.contains(QStringLiteral("1,300")));
}

TEST_F(ReportEngineTest, ManyElementsMakeSeveralNumberedPagesInAWholePdf) {
    Engine.SetElementCount(300);
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    EXPECT_TRUE(Engine.SetPicture(QStringLiteral("pFassade"), picture));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // Render returns the page count; 300 rows with the picture must take more than three pages.
    EXPECT_GT(Engine.Render(writer), 3);

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("bericht.pdf"));
    // WritePdf writes the same document to a file, which must start with the PDF signature.
    ASSERT_TRUE(Engine.WritePdf(file).Ok());
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
    // A folder that does not exist: the failure is reported, nothing is written.
    EXPECT_FALSE(Engine.WritePdf(folder.filePath(QStringLiteral("fehlt/bericht.pdf"))).Ok());
}

} // namespace
} // namespace vitrano
