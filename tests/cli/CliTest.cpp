// The command-line program end to end: its output and exit codes are an
// interface that scripts rely on.

#include "../common/FileBytes.h"
#include "../common/FullDisk.h"
#include "../common/WorkedComparison.h"
#include "../files/LegacyFileBuilder.h"
#include "core/WESDatensatz.h"
#include "files/ComparisonFile.h"
#include "files/ProjectFile.h"
#include "rating/EnergyRating.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace vitrano {
namespace {

// The exit code and the captured standard output and standard error of one run of the command-line
// program.
struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

CliRun RunCli(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(VITRANO_CLI_PATH), arguments);
    // Both streams are read only after the wait, so they hold what the program wrote up to that
    // point.
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QJsonObject ParseJson(const QByteArray& text) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    // A parse failure fails the test and prints the text. The returned object is then empty, so
    // later field checks fail as well, without crashing.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text.toStdString();
    return document.object();
}

QStringList ErrLines(const CliRun& run) {
    // The tests count warnings and errors as the non-empty lines of standard error.
    return QString::fromUtf8(run.err).split(u'\n', Qt::SkipEmptyParts);
}

// A single-window project from the test data of 1.23 m by 1.48 m. Most tests calculate, draw or
// report it.
const QString SmallWindow = QStringLiteral(VITRANO_TEST_DATA_DIR "/files/small-window.xucw");

TEST(CliCalc, ProjectPrintsResultsAndElements) {
    const CliRun run = RunCli({QStringLiteral("calc"), SmallWindow});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty());
    const QJsonObject json = ParseJson(run.out);
    EXPECT_EQ(json[QStringLiteral("kind")].toString(), QStringLiteral("project"));
    EXPECT_TRUE(json[QStringLiteral("CalculationComplete")].toBool(false));
    EXPECT_EQ(json[QStringLiteral("Fenstertyp")].toInt(), 1);
    EXPECT_EQ(json[QStringLiteral("Fassade")].toBool(true), false);
    EXPECT_NEAR(json[QStringLiteral("ErgebnisUwertGesamt")].toDouble(), 1.30743, 1e-5);
    // The frame share is the frame area over the total area: 0.502 / 1.8204 = 27.576 %.
    EXPECT_NEAR(json[QStringLiteral("ErgebnisProzentRahmen")].toDouble(), 27.576, 1e-3);
    // Only the presence of these keys is checked; their values are not compared here.
    for (const char* key :
         {"AnzahlHorizontal", "AnzahlVertikal", "Gesamtbreite", "Gesamthoehe",
          "ErgebnisFlaecheGesamt", "ErgebnisFlaecheRahmen", "ErgebnisFlaecheGlase", "ErgebnisUGlas",
          "ErgebnisURahmen", "ErgebnisGlasrandlaenge", "ErgebnisSprossenlaenge"}) {
        EXPECT_TRUE(json.contains(QLatin1String(key))) << key;
    }
    const QJsonArray elements = json[QStringLiteral("elements")].toArray();
    ASSERT_EQ(elements.size(), 1);
    const QJsonObject element = elements[0].toObject();
    EXPECT_EQ(element[QStringLiteral("row")].toInt(), 1);
    EXPECT_EQ(element[QStringLiteral("column")].toInt(), 1);
    // The frame area 0.502 and the infill area 1.3184 add up to the window's 1.23 × 1.48 = 1.8204
    // m².
    EXPECT_NEAR(element[QStringLiteral("RahmenFlaeche")].toDouble(), 0.502, 1e-12);
    EXPECT_NEAR(element[QStringLiteral("FlaecheFuellung")].toDouble(), 1.3184, 1e-12);
}

// The values are compared for exact equality, not within a tolerance: the printed JSON numbers
// must read back to the same doubles the library computes in this process.
TEST(CliCalc, NumbersReadBackToTheSameDouble) {
    TFassadenSatz satz;
    LoadProjectFile(SmallWindow, satz);
    satz.Rechne();
    const CliRun run = RunCli({QStringLiteral("calc"), SmallWindow});
    const QJsonObject json = ParseJson(run.out);
    EXPECT_EQ(json[QStringLiteral("ErgebnisUwertGesamt")].toDouble(), satz.ErgebnisUwertGesamt);
    EXPECT_EQ(json[QStringLiteral("ErgebnisGlasrandlaenge")].toDouble(),
              satz.ErgebnisGlasrandlaenge);
}

TEST(CliCalc, ComparisonPrintsTheFiveDifferences) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Vergleich.XWES"));
    const TWESDatensatz satz = test::WorkedComparison();
    ASSERT_TRUE(SaveComparisonFile(path, satz).Ok());
    const CliRun run = RunCli({QStringLiteral("calc"), path});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject json = ParseJson(run.out);
    EXPECT_EQ(json[QStringLiteral("kind")].toString(), QStringLiteral("comparison"));
    // The keys are compared letter for letter, spelled exactly as the program prints them.
    EXPECT_NEAR(json[QStringLiteral("FDiffernzWaermeverluste")].toDouble(), 2.25, 1e-12);
    EXPECT_NEAR(json[QStringLiteral("FDifferenzWaermebedarf")].toDouble(), 270.0, 1e-9);
    EXPECT_NEAR(json[QStringLiteral("FDifferenzHeizoelBedarf")].toDouble(), 34.2857, 1e-4);
    EXPECT_NEAR(json[QStringLiteral("FDiffernzHeizoelKosten")].toDouble(), 22.2857, 1e-4);
    EXPECT_NEAR(json[QStringLiteral("FDifferenzCO2")].toDouble(), 92.5714, 1e-4);
}

// A single-sash window of the given size whose stored results were never
// calculated.
TFassadenSatz UncalculatedWindow(double seite, double ug) {
    // The frame, the Ug and the lengths are set first and the stored results zeroed afterwards, so
    // the comparison must calculate this window itself.
    TFassadenSatz satz;
    satz.SetFenstertyp(1);
    TElement& element = satz.Elemente.GetItem(0);
    for (TSeite s : AlleSeiten) {
        element.Rahmen.Rahmenbreite[s] = 0.1;
        element.Rahmen.UWerte[s] = 1.3;
        element.Rahmen.PSIInnen[s] = 0.06;
    }
    element.Fuellung.UWert = ug;
    satz.SetzeFensterlaengen(seite, seite, 0.0, 1);
    satz.ErgebnisUwertGesamt = 0.0;
    satz.ErgebnisFlaecheGesamt = 0.0;
    element.Uwert = 0.0;
    return satz;
}

TEST(CliCalc, ComparisonRecalculatesItsWindowsFirst) {
    struct Case {
        const char* what;
        double ug1;
        bool complete;
    };
    const Case cases[] = {
        {"sound window", 1.1, true},
        // 3 m x 3 m: the infill area times this Ug overflows the window's Uw.
        {"window whose calculation stops", 1e308, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        TWESDatensatz satz;
        satz.Fenster1.Assign(UncalculatedWindow(3.0, c.ug1));
        // Window 2 uses a manual U value of 2.8 on 1.5 m², so its loss is fixed at 2.8 × 1.5 = 4.2
        // W/K.
        satz.UWertManuell2 = satz.FlaecheManuell2 = true;
        satz.UWert2 = 2.8;
        satz.FLaeche2 = 1.5;
        const QString path = folder.filePath(QStringLiteral("vergleich.xwes"));
        ASSERT_TRUE(SaveComparisonFile(path, satz).Ok());

        const CliRun run = RunCli({QStringLiteral("calc"), path});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QJsonObject json = ParseJson(run.out);
        // The default passed to toBool is the opposite of the expected value, so a missing key
        // fails the check too.
        EXPECT_EQ(json[QStringLiteral("CalculationComplete")].toBool(!c.complete), c.complete);
        // A calculation that stops must give exactly one warning line, and a sound one none.
        EXPECT_EQ(ErrLines(run).size(), c.complete ? 0 : 1) << run.err.toStdString();
        if (c.complete) {
            TFassadenSatz fenster = UncalculatedWindow(3.0, c.ug1);
            ASSERT_TRUE(fenster.Rechne());
            // A Uw above the Ug of 1.1 shows that the frame entered the result, so the values were
            // calculated rather than taken from the zeroed store.
            EXPECT_GT(fenster.ErgebnisUwertGesamt, 1.1);
            // The expected difference is |Uw × A − 4.2|, the calculated window against the manual
            // window 2.
            const double expected =
                std::fabs(fenster.ErgebnisUwertGesamt * fenster.ErgebnisFlaecheGesamt - 2.8 * 1.5);
            EXPECT_NEAR(json[QStringLiteral("FDiffernzWaermeverluste")].toDouble(), expected, 1e-9);
        }
    }
}

TEST(CliConvert, LegacyFileBecomesAnXmlProjectThatCalculatesTheSame) {
    QTemporaryDir folder;
    test::LegacyFile legacy;
    // The file has one row with two columns, written at raw offsets of the helper. Each column's
    // four outer lengths give 0.8 m for the first two sides and 1.2 m for the other two.
    legacy.Grid(2, 1);
    // The text must come through the conversion as Objektdaten.Firma, umlaut included.
    legacy.PutString(28, QStringLiteral("Müller"), 30);
    for (int spalte = 1; spalte <= 2; ++spalte) {
        const qsizetype e = test::LegacyFile::Element(1, spalte);
        legacy.PutReal(e + 48, 0.8);
        legacy.PutReal(e + 56, 1.2);
        legacy.PutReal(e + 104 + 55, 1.1); // Ug
        for (int side = 0; side < 4; ++side) {
            legacy.PutReal(e + 179 + 224 + 8 * side, 0.1);                  // frame width
            legacy.PutReal(e + 179 + 256 + 8 * side, 1.3);                  // Uf
            legacy.PutReal(e + 179 + 320 + 8 * side, side < 2 ? 0.8 : 1.2); // outer lengths
        }
    }
    const QString input = folder.filePath(QStringLiteral("ALT.UCW"));
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(legacy.Data());
    file.close();
    const QString output = folder.filePath(QStringLiteral("neu.xucw"));

    const CliRun convert = RunCli({QStringLiteral("convert"), input, output});
    ASSERT_EQ(convert.exitCode, 0) << convert.err.toStdString();
    TFassadenSatz converted;
    ASSERT_TRUE(LoadProjectFile(output, converted).Ok());
    EXPECT_EQ(converted.Objektdaten.Firma, QStringLiteral("Müller"));
    ASSERT_EQ(converted.Elemente.Count(), 2);

    // The legacy input and the converted XML are each calculated and compared exactly, so the
    // conversion must keep every value that feeds Uw.
    const QJsonObject fromLegacy = ParseJson(RunCli({QStringLiteral("calc"), input}).out);
    const QJsonObject fromXml = ParseJson(RunCli({QStringLiteral("calc"), output}).out);
    const double uw = fromXml[QStringLiteral("ErgebnisUwertGesamt")].toDouble();
    EXPECT_GT(uw, 1.1); // between the glass and the frame value, no edge psi
    EXPECT_LT(uw, 1.3);
    EXPECT_EQ(fromLegacy[QStringLiteral("ErgebnisUwertGesamt")].toDouble(),
              fromXml[QStringLiteral("ErgebnisUwertGesamt")].toDouble());
    // Two 0.8 m columns side by side give a total width of 1.6 m.
    EXPECT_NEAR(fromXml[QStringLiteral("Gesamtbreite")].toDouble(), 1.6, 1e-12);
}

// A rated single-sash wood window with aluminium spacer, referring to the
// shipped tables by row (frame row 2: wood Uf 1.4, spacer row 1: aluminium).
QString RatedWoodWindow(const QTemporaryDir& folder) {
    TFassadenSatz satz;
    satz.SetFenstertyp(1);
    // Setting "wer" as the energy type is what this test gives its window and SmallWindow lacks;
    // the rating test expects a rating block only for this window.
    satz.WindowEnergyType = QStringLiteral("wer");
    TElement& element = satz.Elemente.GetItem(0);
    for (TSeite seite : AlleSeiten) {
        element.Rahmen.Material[seite] = 2;
        element.Rahmen.Rahmenbreite[seite] = 0.114;
        element.Rahmen.UWerte[seite] = 1.4;
        element.Rahmen.PSIInnen[seite] = 0.08;
    }
    element.Rahmen.Abstandshalter = 1;
    element.Fuellung.UWert = 1.1;
    element.Fuellung.GWert = 63;
    satz.SetzeFensterlaengen(1.23, 1.48, 0.0, 1);
    const QString path = folder.filePath(QStringLiteral("bewertet.xucw"));
    EXPECT_TRUE(SaveProjectFile(path, satz).Ok());
    return path;
}

TEST(CliCalc, EnergyRatingRecordGetsItsRating) {
    QTemporaryDir folder;
    const CliRun run =
        RunCli({QStringLiteral("calc"), RatedWoodWindow(folder), QStringLiteral("--program-folder"),
                QStringLiteral(VITRANO_DATA_DIR)});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const QJsonObject rating = ParseJson(run.out)[QStringLiteral("rating")].toObject();
    // Each rating figure must come out as a JSON number, not as a string or null.
    for (const char* key : {"LFactor", "SolarFactor", "UwWER", "GwWER", "EnergyIndex"}) {
        EXPECT_TRUE(rating[QLatin1String(key)].isDouble()) << key;
    }
    const double energyIndex = rating[QStringLiteral("EnergyIndex")].toDouble();
    // Index is the energy index rounded half away from zero, as lround does.
    EXPECT_EQ(rating[QStringLiteral("Index")].toInt(), static_cast<int>(std::lround(energyIndex)));
    const QString letter = rating[QStringLiteral("Letter")].toString();
    ASSERT_EQ(letter.size(), 1);
    // The band is the letter's offset from A, and TableRow is expected at band + 2: A gives row 2,
    // B row 3.
    const int band = letter[0].unicode() - u'A';
    EXPECT_EQ(rating[QStringLiteral("BandText")].toString(),
              RatingForIndex(rating[QStringLiteral("Index")].toInt()).BandText);
    EXPECT_FALSE(rating[QStringLiteral("BandText")].toString().isEmpty());
    EXPECT_EQ(rating[QStringLiteral("TableRow")].toInt(), band + 2);
    EXPECT_FALSE(ParseJson(RunCli({QStringLiteral("calc"), SmallWindow}).out)
                     .contains(QStringLiteral("rating")));
}

// The path is returned even when saving fails; the failed save then fails the test.
QString Saved(const QTemporaryDir& folder, const QString& name, const TFassadenSatz& satz) {
    const QString path = folder.filePath(name);
    EXPECT_TRUE(SaveProjectFile(path, satz).Ok());
    return path;
}

// A rated 2 x 2 window whose sizes overflow the total area, so the
// calculation stops before any element, and whose stored infill areas
// overflow when summed.
TFassadenSatz RatedWindowWithOverflowingStoredAreas() {
    TFassadenSatz satz;
    satz.SetFenstertyp(5);
    satz.WindowEnergyType = QStringLiteral("wer");
    for (TElement& element : satz.Elemente) {
        // 1e200 m by 1e200 m makes 1e400 m², beyond the largest double of about 1.8e308, so the
        // total area overflows.
        element.SetBreite(1e200);
        element.SetHoehe(1e200);
        // Four stored infill areas of 1e308 each sum past the double maximum.
        element.FlaecheFuellung = 1e308;
        element.Fuellung.GWert = 60;
    }
    // The calculation stops without replacing this stored Uw of 2.5, so it is the value that must
    // be printed.
    satz.ErgebnisUwertGesamt = 2.5;
    return satz;
}

TEST(CliCalc, StoppedCalculationPrintsStoredValuesMarkedIncompleteWithOneWarning) {
    QTemporaryDir folder;
    const CliRun run = RunCli(
        {QStringLiteral("calc"),
         Saved(folder, QStringLiteral("ueberlauf.xucw"), RatedWindowWithOverflowingStoredAreas()),
         QStringLiteral("--program-folder"), QStringLiteral(VITRANO_DATA_DIR)});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject json = ParseJson(run.out);
    EXPECT_FALSE(json[QStringLiteral("CalculationComplete")].toBool(true));
    EXPECT_EQ(json[QStringLiteral("ErgebnisUwertGesamt")].toDouble(), 2.5);
    const QJsonObject rating = json[QStringLiteral("rating")].toObject();
    EXPECT_EQ(rating[QStringLiteral("SolarFactor")].toDouble(), 1.0); // the rating fails
    EXPECT_EQ(rating[QStringLiteral("TableRow")].toInt(), -1);        // and rates nothing
    const QStringList lines = ErrLines(run);
    // There is only one warning line, even though both the calculation and the rating fail.
    ASSERT_EQ(lines.size(), 1) << run.err.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("vitrano-cli: warning: ")));
}

TEST(CliCalc, MalformedTableRowIsAWarningWithFileAndLine) {
    QTemporaryDir folder;
    const QDir shipped(QStringLiteral(VITRANO_DATA_DIR "/de"));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("de")));
    // Every shipped German table matching ?_*.txt is copied so the rest loads normally; only the
    // spacer table is then overwritten.
    for (const QString& name : shipped.entryList({QStringLiteral("?_*.txt")}, QDir::Files)) {
        ASSERT_TRUE(QFile::copy(shipped.filePath(name), folder.filePath("de/" + name)));
    }
    QFile spacers(folder.filePath(QStringLiteral("de/2_Abstandhalter.txt")));
    ASSERT_TRUE(spacers.open(QIODevice::WriteOnly | QIODevice::Truncate));
    spacers.write("Kopf 1\nKopf 2\nKopf 3\n1;Gut\nx;Schlecht\n");
    spacers.close();

    const CliRun run = RunCli(
        {QStringLiteral("calc"), SmallWindow, QStringLiteral("--program-folder"), folder.path()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // A bad table row produces a warning but does not stop the calculation.
    EXPECT_TRUE(ParseJson(run.out)[QStringLiteral("CalculationComplete")].toBool(false));
    const QStringList lines = ErrLines(run);
    ASSERT_EQ(lines.size(), 1) << run.err.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("vitrano-cli: warning: ")));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("2_Abstandhalter.txt, line 5")))
        << lines[0].toStdString();
}

TEST(CliCalc, CondensationAtTheCriticalEdgeFromTheShippedTables) {
    QTemporaryDir folder;
    const QString path = RatedWoodWindow(folder);
    // Tsi = outside + (inside − outside) × fRsi. For 20/−5 that is −5 + 25 × 0.43 = 5.75 °C, under
    // the 9.2 °C dew point. For 20/15 it is 17.15 °C, so no condensation.
    struct Case {
        QStringList inputs;
        double tsi;
        bool condensation;
    };
    // fRsi 0.43 of wood with aluminium spacer at Ug 1.1; dew point at 20 °C, 50 %: 9.2 °C.
    const Case cases[] = {
        {{QStringLiteral("20"), QStringLiteral("-5"), QStringLiteral("50")}, -5 + 25 * 0.43, true},
        {{QStringLiteral("20"), QStringLiteral("15"), QStringLiteral("50")}, 15 + 5 * 0.43, false},
        // Clamped to 40 °C inside, -30 °C outside and 10 % humidity: 0.1 °C at
        // the edge against a dew point of 2.5 °C.
        {{QStringLiteral("99"), QStringLiteral("-99"), QStringLiteral("0")}, -30 + 70 * 0.43, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inputs.join(QLatin1Char(' ')).toStdString());
        const CliRun run = RunCli(
            QStringList{QStringLiteral("calc"), path, QStringLiteral("--condensation")} + c.inputs +
            QStringList{QStringLiteral("--program-folder"), QStringLiteral(VITRANO_DATA_DIR)});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QJsonObject result = ParseJson(run.out)[QStringLiteral("condensation")].toObject();
        EXPECT_EQ(result[QStringLiteral("row")].toInt(), 1);
        EXPECT_EQ(result[QStringLiteral("column")].toInt(), 1);
        EXPECT_EQ(result[QStringLiteral("side")].toInt(), 1); // all sides equal: the top one
        EXPECT_NEAR(result[QStringLiteral("fRsi")].toDouble(), 0.43, 1e-12);
        EXPECT_NEAR(result[QStringLiteral("Tsi")].toDouble(), c.tsi, 1e-9);
        EXPECT_EQ(result[QStringLiteral("Condensation")].toBool(), c.condensation);
    }
    const QJsonObject none =
        ParseJson(RunCli({QStringLiteral("calc"), SmallWindow, QStringLiteral("--condensation"),
                          QStringLiteral("20"), QStringLiteral("-5"), QStringLiteral("50")})
                      .out)[QStringLiteral("condensation")]
            .toObject();
    // SmallWindow's edge search finds no side (0), and the condensation flag is then null rather
    // than false.
    EXPECT_EQ(none[QStringLiteral("side")].toInt(), 0);
    EXPECT_TRUE(none[QStringLiteral("Condensation")].isNull());
    // Passing only one of the three condensation values is a usage error, exit 1.
    EXPECT_EQ(RunCli({QStringLiteral("calc"), path, QStringLiteral("--condensation"),
                      QStringLiteral("20")})
                  .exitCode,
              1);
}

TEST(CliCalc, CondensationShowsTheInputsTheCalculatorUsed) {
    const CliRun run =
        RunCli({QStringLiteral("calc"), SmallWindow, QStringLiteral("--condensation"),
                QStringLiteral("55"), QStringLiteral("-40"), QStringLiteral("50")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject block = ParseJson(run.out)[QStringLiteral("condensation")].toObject();
    EXPECT_EQ(block[QStringLiteral("inside")].toInt(), 40);   // held within 5..40
    EXPECT_EQ(block[QStringLiteral("outside")].toInt(), -30); // held within -30..30
    EXPECT_EQ(block[QStringLiteral("humidity")].toInt(), 50);
}

TEST(CliPicture, WritesTheWholePictureAtTwoPixelsPerCentimetre) {
    QTemporaryDir folder;
    const QString output = folder.filePath(QStringLiteral("fenster.png"));
    const CliRun run = RunCli({QStringLiteral("picture"), SmallWindow, output});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // At 2 pixels per cm, 1.23 m gives 246 pixels and 1.48 m gives 296.
    const QImage picture(output);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), 246);                         // 1.23 m
    EXPECT_EQ(picture.height(), 296);                        // 1.48 m
    EXPECT_NE(picture.pixel(0, 0), picture.pixel(123, 148)); // frame band and glass differ

    const CliRun missing =
        RunCli({QStringLiteral("picture"), folder.filePath(QStringLiteral("x.xucw")),
                folder.filePath(QStringLiteral("x.png"))});
    // A missing project exits with 2 and creates no picture.
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("x.png"))));
}

TEST(CliPicture, FailedWriteKeepsThePreviousPictureAndSaysWhy) {
    QTemporaryDir folder;
    const QString output = folder.filePath(QStringLiteral("fenster.png"));
    const QByteArray previous = "the previous picture";
    test::WriteFileBytes(output, previous);
    CliRun run;
    {
        // The limit lasts only for this block, so the file checks below run without it.
        test::TFullDisk full(64); // inherited by the command-line program
        run = RunCli({QStringLiteral("picture"), SmallWindow, output});
    }
    // The failure gives exactly one line, naming the output. The old bytes stay intact, and no
    // temporary file is left beside them.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("fenster.png")) << run.err.toStdString();
    EXPECT_EQ(test::FileBytes(output), previous);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"fenster.png"});
}

TEST(CliReport, WritesAWholePdfOrNothingWithOneLineWhy) {
    QTemporaryDir folder;
    const QString output = folder.filePath(QStringLiteral("bericht.pdf"));
    const CliRun run =
        RunCli({QStringLiteral("report"), SmallWindow, output, QStringLiteral("--condensation"),
                QStringLiteral("20"), QStringLiteral("-5"), QStringLiteral("50")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(test::FileBytes(output).startsWith("%PDF-"));

    struct TCase {
        const char* Name;
        QStringList Arguments;
        int Exit;
    };
    const QString missingFolder = folder.filePath(QStringLiteral("fehlt/bericht.pdf"));
    const TCase cases[] = {
        {"no such project", {folder.filePath(QStringLiteral("x.xucw")), output + "2"}, 2},
        {"unwritable output", {SmallWindow, missingFolder}, 2},
        {"one argument only", {SmallWindow}, 1},
        {"incomplete condensation", {SmallWindow, output + "3", "--condensation", "20"}, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const CliRun failed = RunCli(QStringList{QStringLiteral("report")} + c.Arguments);
        EXPECT_EQ(failed.exitCode, c.Exit);
        // The one-line rule is checked only for the exit-2 cases.
        if (c.Exit == 2) {
            EXPECT_EQ(failed.err.count('\n'), 1) << failed.err.toStdString();
        }
    }
    // Only the first, successful report exists. None of the failing runs leaves a file, not even
    // under the "2" or "3" names.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"bericht.pdf"});
}

// The text of a PDF as pdftotext reads it, whitespace simplified and with a point as the decimal
// separator; pages are counted by the form feeds between them.
struct PdfText {
    QString Text;
    int Pages = 0;
};

std::optional<PdfText> ReadPdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // A failure to start pdftotext or a non-zero exit yields nothing, so callers can skip instead
    // of fail.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return std::nullopt;
    }
    const QString raw = QString::fromUtf8(process.readAllStandardOutput());
    // Form feeds are counted in the raw text, because simplified() turns them into spaces. Commas
    // become points so that numbers match whatever the report's language.
    return PdfText{raw.simplified().replace(u',', u'.'), static_cast<int>(raw.count(u'\f'))};
}

// The report speaks the language the program is set to, or the one asked for, with the date in
// that language's format (the user's locale here is the C locale).
TEST(CliReport, TheReportIsInTheProgramsLanguageOrTheOneAskedFor) {
    QTemporaryDir folder;
    const QDir data(QStringLiteral(VITRANO_DATA_DIR));
    for (const QString& entry : data.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry != u"sprache.ini") {
            // The program folder links to each data entry except sprache.ini. Its own ini has
            // active=33, which maps to francais.txt.
            ASSERT_TRUE(QFile::link(data.filePath(entry), folder.filePath(entry)));
        }
    }
    test::WriteFileBytes(folder.filePath(QStringLiteral("sprache.ini")),
                         "[Language]\r\nactive=33\r\n81=deutsch.txt\r\n44=english.txt\r\n"
                         "33=francais.txt\r\n");
    // The program started by RunCli inherits this environment, so a C locale is what it sees.
    qputenv("LC_ALL", "C");
    const QDate today = QDate::currentDate();
    struct TCase {
        QStringList Option;
        const char* Title;
        QString Date;
    };
    // The case without an option must follow active=33: a French title and a dd/MM/yyyy date.
    const TCase cases[] = {
        {{}, "Résultat", today.toString(QStringLiteral("dd/MM/yyyy"))},
        {{QStringLiteral("--language"), QStringLiteral("de")},
         "Ergebnis",
         today.toString(QStringLiteral("dd.MM.yyyy"))},
        {{QStringLiteral("--language"), QStringLiteral("en")},
         "Result",
         today.toString(QStringLiteral("M/d/yyyy"))},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Title);
        const QString output = folder.filePath(QStringLiteral("bericht.pdf"));
        const CliRun run = RunCli(QStringList{QStringLiteral("report"), SmallWindow, output,
                                              QStringLiteral("--program-folder"), folder.path()} +
                                  c.Option);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const auto pdf = ReadPdfText(output);
        ASSERT_TRUE(pdf.has_value());
        EXPECT_TRUE(pdf->Text.contains(QString::fromUtf8(c.Title))) << pdf->Text.toStdString();
        EXPECT_TRUE(pdf->Text.contains(c.Date)) << c.Date.toStdString();
    }
    // The unknown language code "es" is a usage error, exit 1.
    EXPECT_EQ(RunCli({QStringLiteral("report"), SmallWindow, folder.filePath("x.pdf"),
                      QStringLiteral("--language"), QStringLiteral("es")})
                  .exitCode,
              1);
    qunsetenv("LC_ALL");
}

// The element table of a large facade runs over several pages, each with the column headings.
TEST(CliReport, TheElementTableRepeatsItsHeadingsOnEveryPage) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fassade.xucw"));
    TFassadenSatz fassade;
    fassade.Fassade = true;
    // A facade whose element table labels its fields with (row,column) pairs such as (1,1) and
    // (10,10).
    fassade.SetFassadenTyp(100, 10, 10, 6.0, 6.0);
    ASSERT_TRUE(SaveProjectFile(path, fassade).Ok());
    const QString output = folder.filePath(QStringLiteral("fassade.pdf"));
    ASSERT_EQ(RunCli({QStringLiteral("report"), path, output, QStringLiteral("--language"),
                      QStringLiteral("de")})
                  .exitCode,
              0);
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), output, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(60000));
    const QStringList pages =
        QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
    int pagesWithFields = 0;
    for (const QString& page : pages) {
        // A page counts if it holds one of these three labels. At least two such pages show the
        // table was split.
        if (page.contains(QStringLiteral("(10,10)")) || page.contains(QStringLiteral("(1,1)")) ||
            page.contains(QStringLiteral("(5,5)"))) {
            ++pagesWithFields;
        }
        // Every page that lists fields starts its part of the table with the headings.
        const bool listsFields =
            page.contains(QRegularExpression(QStringLiteral("\\(\\d+,\\d+\\)")));
        if (listsFields) {
            EXPECT_TRUE(page.contains(QStringLiteral("(Zeile,Spalte)"))) << page.toStdString();
        }
    }
    EXPECT_GE(pagesWithFields, 2);
}

TEST(CliReport, ComparisonSheetShowsBothWindowsTheHeatingPeriodAndTheResultsOnOnePage) {
    QTemporaryDir folder;
    TWESDatensatz satz = test::WorkedComparison();
    ASSERT_TRUE(LoadProjectFile(SmallWindow, satz.Fenster1).Ok());
    // With the manual values off, window 1 is calculated from the small window and counted three
    // times.
    satz.UWertManuell1 = satz.FlaecheManuell1 = false;
    satz.AnzahlFenster1 = 3;
    const QString comparison = folder.filePath(QStringLiteral("vergleich.xwes"));
    ASSERT_TRUE(SaveComparisonFile(comparison, satz).Ok());
    const QString output = folder.filePath(QStringLiteral("vergleich.pdf"));
    const CliRun run = RunCli({QStringLiteral("report"), comparison, output});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_TRUE(test::FileBytes(output).startsWith("%PDF-"));
    const auto pdf = ReadPdfText(output);
    if (!pdf) {
        GTEST_SKIP() << "pdftotext is not available";
    }
    EXPECT_EQ(pdf->Pages, 1);
    TFassadenSatz fenster;
    ASSERT_TRUE(LoadProjectFile(SmallWindow, fenster).Ok());
    fenster.Rechne();
    // Three windows of the small window's area: 3 × 1.8204 = 5.46 m² when printed with two
    // decimals.
    const double a1 = 3 * fenster.ErgebnisFlaecheGesamt;
    // The loss difference is taken against window 2's manual 2.8 W/m²K on 1.5 m².
    const double verluste = std::fabs(fenster.ErgebnisUwertGesamt * a1 - 2.8 * 1.5);
    // The decimals are written with points because ReadPdfText replaced the commas.
    for (const QString& expected :
         {QStringLiteral("Energieeinsparung durch Fenstertausch"), QStringLiteral("Fenster 1"),
          QStringLiteral("Fenster 2"), QStringLiteral("Ergebnis pro Heizperiode"),
          QStringLiteral("250 Tage"), QStringLiteral("10.50 kWh/Ltr."), QStringLiteral("0.65 EUR"),
          QStringLiteral("75.00 %"), QString::number(a1, 'f', 2) + QStringLiteral(" m²"),
          QStringLiteral("2.80 W/m²K (Manuelle Eingabe)"),
          QString::number(verluste, 'f', 2) + QStringLiteral(" W/K")}) {
        EXPECT_TRUE(pdf->Text.contains(expected)) << expected.toStdString() << "\n"
                                                  << pdf->Text.toStdString();
    }
}

TEST(CliReport, ComparisonSheetOfTheWorkedExampleAndWithoutOilValuesAfterADivisionByZero) {
    QTemporaryDir folder;
    struct TCase {
        const char* Name;
        double Wirkungsgrad;
        QStringList Expected;
        bool Warns;
    };
    // With the sheet's 10.50 kWh/Ltr. and 75 %, 270 kWh ÷ (10.5 × 0.75) = 34.29 Ltr., and 34.29 ×
    // 0.65 EUR = 22.29 EUR. With an efficiency of 0 those oil figures turn into dashes and one
    // warning line, while W/K and kWh stay.
    const TCase cases[] = {
        {"defaults", 75.0, {"2.25 W/K", "270.00 kWh", "34.29 Ltr.", "92.6 kg", "22.29 EUR"}, false},
        {"efficiency 0",
         0.0,
         {"2.25 W/K", "270.00 kWh", "— Ltr.", "— kg", "— EUR",
          "Wirkungsgrad und Heizwert müssen größer als 0 sein"},
         true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TWESDatensatz satz = test::WorkedComparison();
        satz.Wirkungsgrad = c.Wirkungsgrad;
        const QString comparison = folder.filePath(QStringLiteral("beispiel.xwes"));
        ASSERT_TRUE(SaveComparisonFile(comparison, satz).Ok());
        const QString output = folder.filePath(QStringLiteral("beispiel.pdf"));
        const CliRun run = RunCli({QStringLiteral("report"), comparison, output});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), c.Warns ? 1 : 0) << run.err.toStdString();
        const auto pdf = ReadPdfText(output);
        if (!pdf) {
            // GTEST_SKIP returns from the test, so the remaining cases are not checked either.
            GTEST_SKIP() << "pdftotext is not available";
        }
        for (const QString& expected : c.Expected) {
            EXPECT_TRUE(pdf->Text.contains(expected)) << expected.toStdString() << "\n"
                                                      << pdf->Text.toStdString();
        }
        if (!c.Warns) {
            // The warning must appear only when a value really is 0.
            EXPECT_FALSE(pdf->Text.contains(QStringLiteral("größer als 0")));
        }
    }
}

TEST(CliReport, ComparisonSheetFailuresExitWithOneLineAndLeaveNothingBehind) {
    QTemporaryDir folder;
    const QString comparison = folder.filePath(QStringLiteral("beispiel.xwes"));
    ASSERT_TRUE(SaveComparisonFile(comparison, test::WorkedComparison()).Ok());
    const QString damaged = folder.filePath(QStringLiteral("kaputt.xwes"));
    // A truncated XML declaration: the file exists but cannot be read as a comparison.
    test::WriteFileBytes(damaged, "<?xml version");
    struct TCase {
        const char* Name;
        QStringList Arguments;
        int Exit;
    };
    const TCase cases[] = {
        {"no such comparison",
         {folder.filePath(QStringLiteral("fehlt.xwes")), folder.filePath("a.pdf")},
         2},
        {"damaged comparison", {damaged, folder.filePath("b.pdf")}, 2},
        {"unwritable output", {comparison, folder.filePath(QStringLiteral("fehlt/c.pdf"))}, 2},
        {"condensation has no meaning for a comparison",
         {comparison, folder.filePath("d.pdf"), "--condensation", "20", "-5", "50"},
         1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const CliRun run = RunCli(QStringList{QStringLiteral("report")} + c.Arguments);
        EXPECT_EQ(run.exitCode, c.Exit);
        if (c.Exit == 2) {
            EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        }
    }
    // Only the two inputs remain; no failed run left a PDF behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              (QStringList{"beispiel.xwes", "kaputt.xwes"}));
}

// One damaged element refuses the whole project: no job reports a smaller facade as a success.
TEST(Cli, ADamagedElementRefusesTheProjectInEveryJob) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fassade.xucw"));
    TFassadenSatz fassade;
    fassade.SetFassadenTyp(100, 10, 10, 6.0, 6.0);
    ASSERT_TRUE(SaveProjectFile(path, fassade).Ok());
    QByteArray text = test::FileBytes(path);
    // Starting at −1 makes the first search begin at 0. Each later search starts just past the
    // previous hit, so the loop ends at the fifth <TElement>.
    qsizetype fuenftes = -1;
    for (int n = 0; n < 5; ++n) {
        fuenftes = text.indexOf("<TElement>", fuenftes + 1);
    }
    const qsizetype breite = text.indexOf("<Breite>", fuenftes);
    ASSERT_GT(breite, fuenftes);
    // A Breite element holding "1,0x" is inserted before the element's own, so element 5 carries a
    // value that is no number.
    text.insert(breite, "<Breite>1,0x</Breite>");
    test::WriteFileBytes(path, text);
    for (const char* job : {"calc", "convert", "picture", "report"}) {
        SCOPED_TRACE(job);
        const QString output = folder.filePath(QStringLiteral("aus-%1").arg(QLatin1String(job)));
        QStringList arguments{QString::fromLatin1(job), path};
        // calc writes to standard output; the other jobs take an output path.
        if (std::string_view(job) != "calc") {
            arguments << output;
        }
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, 2);
        // The error must name both the element number and the field.
        EXPECT_TRUE(run.err.contains("TElement No. 5") && run.err.contains("Breite"))
            << run.err.toStdString();
        // No partial results: nothing is printed and no output file is created.
        EXPECT_FALSE(run.out.contains("CalculationComplete"));
        EXPECT_FALSE(QFile::exists(output));
    }
}

// A device, or a link to one, named as the output is written to and stays what it was.
TEST(Cli, DevicesNamedAsTheOutputAreWrittenToNotReplaced) {
    QTemporaryDir folder;
    const QString toNull = folder.filePath(QStringLiteral("null.out"));
    // The output is a symbolic link to /dev/null. Writing must go through it and leave it a link,
    // not replace it with a file.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), toNull));
    for (const char* job : {"convert", "picture", "report"}) {
        SCOPED_TRACE(job);
        EXPECT_EQ(RunCli({QString::fromLatin1(job), SmallWindow, toNull}).exitCode, 0);
        EXPECT_TRUE(QFileInfo(toNull).isSymLink());
        // /dev/full fails writes with ENOSPC. The system's text for that error must reach standard
        // error, and the device must stay a device.
        const CliRun full =
            RunCli({QString::fromLatin1(job), SmallWindow, QStringLiteral("/dev/full")});
        EXPECT_EQ(full.exitCode, 2);
        EXPECT_TRUE(full.err.contains(std::strerror(ENOSPC))) << full.err.toStdString();
        EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/full")).isFile());
    }
}

TEST(CliConvert, RefusesOutputsThatWouldNotReadBackAsProjects) {
    QTemporaryDir folder;
    // Output names ending in comparison, old binary or unknown extensions, in upper and lower
    // case, are each refused with exit 1, one line and no file.
    for (const char* name : {"x.xwes", "x.UCW", "x.zelvik", "x.XWES"}) {
        SCOPED_TRACE(name);
        const QString output = folder.filePath(QString::fromLatin1(name));
        const CliRun run = RunCli({QStringLiteral("convert"), SmallWindow, output});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(output));
    }
    // Converting an old binary file onto itself would replace it by XML the
    // program then refuses to read.
    const QString legacy = folder.filePath(QStringLiteral("alt.ucw"));
    ASSERT_TRUE(QFile::copy(SmallWindow, legacy));
    const QByteArray before = test::FileBytes(legacy);
    // A file converted onto itself is refused with exit 1, and its bytes stay untouched.
    EXPECT_EQ(RunCli({QStringLiteral("convert"), legacy, legacy}).exitCode, 1);
    EXPECT_EQ(test::FileBytes(legacy), before);
}

TEST(CliPicture, DrawsALargeFacadeSmallerAndSaysWhyADamagedOneHasNone) {
    QTemporaryDir folder;
    TFassadenSatz gross;
    gross.Fassade = true;
    gross.SetFassadenTyp(100, 2, 1, 500.0, 0.5); // 100000 pixels wide at 2 per cm
    const QString grossPath = folder.filePath(QStringLiteral("gross.xucw"));
    ASSERT_TRUE(SaveProjectFile(grossPath, gross).Ok());
    const QString grossPng = folder.filePath(QStringLiteral("gross.png"));
    const CliRun drawn = RunCli({QStringLiteral("picture"), grossPath, grossPng});
    ASSERT_EQ(drawn.exitCode, 0) << drawn.err.toStdString();
    // The width must be exactly 32767 pixels, not the 100000 the scale would give.
    EXPECT_EQ(QImage(grossPng).width(), 32767);

    TFassadenSatz kaputt = gross;
    // AnzahlHorizontal at the int maximum claims far more cells than the facade has elements.
    kaputt.AnzahlHorizontal = std::numeric_limits<int>::max();
    const QString kaputtPath = folder.filePath(QStringLiteral("kaputt.xucw"));
    ASSERT_TRUE(SaveProjectFile(kaputtPath, kaputt).Ok());
    const QString kaputtPng = folder.filePath(QStringLiteral("kaputt.png"));
    const CliRun refused = RunCli({QStringLiteral("picture"), kaputtPath, kaputtPng});
    // The job must refuse with a non-zero exit, the cells-and-elements message on one line, and no
    // picture file.
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_TRUE(refused.err.contains("more cells than elements")) << refused.err.toStdString();
    EXPECT_EQ(refused.err.count('\n'), 1);
    EXPECT_FALSE(QFile::exists(kaputtPng));
}

// A picture beyond 16 megapixels at 2 pixels per cm is written at the scale that fits them;
// --scale asks for fewer pixels per cm, and anything but a number above 0 up to 2 is refused.
TEST(CliPicture, StaysWithinItsPixelBudgetAndTakesAScale) {
    QTemporaryDir folder;
    TFassadenSatz satz;
    satz.Fassade = true;
    satz.SetFassadenTyp(100, 2, 1, 30.0, 20.0); // 6000 x 4000 pixels at 2 per cm
    const QString path = folder.filePath(QStringLiteral("wand.xucw"));
    ASSERT_TRUE(SaveProjectFile(path, satz).Ok());
    const QString png = folder.filePath(QStringLiteral("wand.png"));

    ASSERT_EQ(RunCli({QStringLiteral("picture"), path, png}).exitCode, 0);
    const QImage budget(png);
    // 6000 × 4000 is 24 million pixels, above the budget. Scaled down with its 1.5 aspect kept,
    // the picture must land between 15 and 16 million pixels.
    EXPECT_LE(qint64{budget.width()} * budget.height(), 16'000'000);
    EXPECT_GE(qint64{budget.width()} * budget.height(), 15'000'000);
    EXPECT_NEAR(double(budget.width()) / budget.height(), 1.5, 0.01);

    ASSERT_EQ(RunCli({QStringLiteral("picture"), path, png, QStringLiteral("--scale"),
                      QStringLiteral("1")})
                  .exitCode,
              0);
    // --scale 1 halves the default 2 pixels per cm: 3000 × 2000.
    EXPECT_EQ(QImage(png).size(), QSize(3000, 2000));

    // Zero, a negative value, a value above 2, text and nan are each refused with exit 1 and no
    // file.
    for (const char* scale : {"0", "-1", "2.5", "abc", "nan"}) {
        SCOPED_TRACE(scale);
        const QString refused = folder.filePath(QStringLiteral("refused.png"));
        const CliRun run = RunCli({QStringLiteral("picture"), path, refused,
                                   QStringLiteral("--scale"), QString::fromLatin1(scale)});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_FALSE(QFile::exists(refused));
    }
}

TEST(CliErrors, RefusedFilesGiveOneLineAndExitTwoWithoutWriting) {
    QTemporaryDir folder;
    const QString garbage = folder.filePath(QStringLiteral("kaputt.xucw"));
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is not a project");
    file.close();
    const QString oldVersion = folder.filePath(QStringLiteral("uralt.ucw"));
    QFile old(oldVersion);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The program refuses this version of the legacy format; the check at the end expects its
    // message to name the range 3.1 to 4.6.
    old.write(test::LegacyFile(2.5).Data());
    old.close();
    const QString missing = folder.filePath(QStringLiteral("fehlt.xucw"));
    const QString output = folder.filePath(QStringLiteral("out.xucw"));

    struct Case {
        QStringList arguments;
        QString named;
    };
    const Case cases[] = {
        {{QStringLiteral("calc"), missing}, missing},
        {{QStringLiteral("calc"), garbage}, garbage},
        {{QStringLiteral("calc"), oldVersion}, oldVersion},
        {{QStringLiteral("convert"), missing, output}, missing},
        {{QStringLiteral("convert"), oldVersion, output}, oldVersion},
        {{QStringLiteral("convert"), SmallWindow,
          folder.filePath(QStringLiteral("no/such/dir.xucw"))},
         folder.filePath(QStringLiteral("no/such/dir.xucw"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        // A failure prints nothing on standard output, so a script that reads the JSON never gets
        // a partial object.
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(QString::fromUtf8(run.err).contains(c.named)) << run.err.toStdString();
        // The convert runs whose input fails must not create the output either.
        EXPECT_FALSE(QFile::exists(output));
    }
    EXPECT_TRUE(QString::fromUtf8(RunCli({QStringLiteral("calc"), oldVersion}).err)
                    .contains(QStringLiteral("Programmversion zwischen 3.1 und 4.6")));
}

TEST(CliErrors, WrongUsageShowsTheUsageAndExitsOne) {
    // No arguments, an unknown job, calc without a file, calc with two files, and convert without
    // an output: each is a usage error.
    for (const QStringList& arguments :
         {QStringList(), QStringList{QStringLiteral("rechne")}, QStringList{QStringLiteral("calc")},
          QStringList{QStringLiteral("calc"), SmallWindow, SmallWindow},
          QStringList{QStringLiteral("convert"), SmallWindow}}) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains("Usage: vitrano-cli")) << arguments.join(' ').toStdString();
    }
    // help is not an error: it exits with 0 and prints the usage on standard output.
    const CliRun help = RunCli({QStringLiteral("help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("calc FILE"));
}

} // namespace
} // namespace vitrano
