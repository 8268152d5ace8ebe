/*
 * Tests saving and loading the XML project, comparison and catalogue files, and the whole-file
 * read and write helpers beneath them. It also tests choosing a file kind by extension and the
 * comparison calculation. SmallWindow builds a one-field window that several tests share. ReadAll
 * and WriteAll work on files directly, so they can prepare and inspect files without the code
 * under test. Several round trips save with decimal commas and load with the point format, and
 * still expect the same values. Each failure comes back as a TFileResult whose Error text is
 * compared exactly, so any change in wording breaks these tests.
 */
#include "files/ProjectFile.h"

#include "../common/FullDisk.h"
#include "../common/WithoutRoot.h"
#include "PublishedCompare.h"
#include "core/FassadenSatz.h"
#include "core/WERSystem.h"
#include "core/WESDatensatz.h"
#include "files/CatalogueFile.h"
#include "files/ComparisonFile.h"
#include "files/FileKind.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vitrano {
namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives an empty array, which the fixture check treats as
    // missing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& data) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// The small window of the fixture file: one field with frame and glass.
TFassadenSatz SmallWindow() {
    TFassadenSatz satz;
    satz.SetFenstertyp(1);
    TElement& element = satz.Elemente.GetItem(0);
    // All four sides of the frame get the same width, U-value, psi and name.
    for (TSeite seite : AlleSeiten) {
        element.Rahmen.Rahmenbreite[seite] = 0.1;
        element.Rahmen.UWerte[seite] = 1.3;
        element.Rahmen.PSIInnen[seite] = 0.06;
        element.Rahmen.Bezeichnung[seite] = QStringLiteral("PVC 70 mm");
    }
    element.Fuellung.Bezeichnung = QStringLiteral("4/16/4 Ar, Ug 1,1");
    element.Fuellung.UWert = 1.1;
    element.Fuellung.GWert = 62;
    // Firma holds umlauts and an ampersand, so the byte-for-byte comparison with the fixture also
    // covers UTF-8 output and how & is written.
    satz.Objektdaten.Firma = QStringLiteral("Fensterbau Größe & Söhne");
    satz.SetzeFensterlaengen(1.23, 1.48, 0.0, 1);
    return satz;
}

// The tolerance given to ExpectSamePublished for values that went through text and back.
constexpr double FifteenDigits = 1e-14;

// Both option sets have the same first field; only the number format differs.
const TXmlFileOptions PointFormat{true, TNumberFormat::Point()};
const TXmlFileOptions CommaFormat{true, TNumberFormat::Comma()};

TEST(ProjectFile, SmallWindowIsWrittenByteForByteAsTheFixture) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fenster.xucw"));
    // Saved with decimal commas. The fixture file holds the exact expected bytes, including the
    // CRLF line ends and tab indentation that the prefix and suffix checks also show.
    ASSERT_TRUE(SaveProjectFile(path, SmallWindow(), CommaFormat).Ok());
    const QByteArray expected =
        ReadAll(QStringLiteral(VITRANO_TEST_DATA_DIR "/files/small-window.xucw"));
    ASSERT_FALSE(expected.isEmpty());
    const QByteArray written = ReadAll(path);
    EXPECT_EQ(written, expected);
    EXPECT_TRUE(written.startsWith(
        "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n<TFassadenSatz>\r\n\t<Fassade>"));
    EXPECT_TRUE(written.endsWith("\r\n</TFassadenSatz>"));
}

TEST(ProjectFile, SavedProjectLoadsWithEveryValueAndTheSameResults) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fenster.xucw"));
    const TFassadenSatz original = SmallWindow();
    ASSERT_TRUE(SaveProjectFile(path, original, CommaFormat).Ok());
    TFassadenSatz loaded;
    // Loaded with the point format although written with commas, and the load must still succeed
    // and match every published value.
    ASSERT_TRUE(LoadProjectFile(path, loaded, PointFormat).Ok());
    test::ExpectSamePublished(original, loaded, "TFassadenSatz", FifteenDigits);
    EXPECT_EQ(loaded.Elemente.GetItem(0).Rahmen.FGesamtRahmenflaeche, 0.0); // not saved
    // The results are recomputed from the loaded values and must equal the original's exactly, not
    // just within FifteenDigits.
    loaded.Rechne();
    EXPECT_EQ(loaded.ErgebnisUwertGesamt, original.ErgebnisUwertGesamt);
    // GetElement counts from 1, so (1, 1) is the first item in Elemente, the very same object.
    EXPECT_EQ(loaded.GetElement(1, 1), &loaded.Elemente.GetItem(0));
}

// Fields missing from the file keep their constructor values, such as Airleakage 0.1 and
// OpeningLightLength 4.19. The unknown Zukunft element, with its child, is skipped without error.
TEST(ProjectFile, LoadingKeepsConstructorValuesAndSkipsUnknownElements) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("alt.xucw"));
    WriteAll(path, "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n<TFassadenSatz>\r\n"
                   "\t<Fassade>True</Fassade>\r\n\t<Zukunft><Wert>1</Wert></Zukunft>\r\n"
                   "\t<Fenstertyp>100</Fenstertyp>\r\n</TFassadenSatz>");
    TFassadenSatz satz;
    EXPECT_TRUE(LoadProjectFile(path, satz).Ok());
    EXPECT_TRUE(satz.Fassade);
    EXPECT_EQ(satz.Fenstertyp, 100);
    EXPECT_EQ(satz.Airleakage, 0.1);
    EXPECT_EQ(satz.OpeningLightLength, 4.19);
}

TEST(ProjectFile, EmptyOrMissingFileLeavesTheRecordAndReportsWhy) {
    QTemporaryDir folder;
    const QString empty = folder.filePath(QStringLiteral("leer.xucw"));
    WriteAll(empty, QByteArray());
    const QString missing = folder.filePath(QStringLiteral("fehlt.xucw"));
    // An empty file and a missing file both fail with a reason and leave satz as it was built.
    for (const QString& path : {empty, missing}) {
        TFassadenSatz satz;
        const TFileResult result = LoadProjectFile(path, satz);
        EXPECT_FALSE(result.Ok());
        EXPECT_FALSE(result.Error.isEmpty());
        EXPECT_EQ(satz.Elemente.Count(), 0);
        EXPECT_EQ(satz.Airleakage, 0.1);
        EXPECT_NO_THROW(DateiLaden(path, satz)); // the dialogs' variant says nothing
    }
}

TEST(ProjectFile, FailedSaveLeavesThePreviousFileByteIdenticalAndSaysSo) {
    // A one-window project fits in the file device's buffer, so its write
    // only fails when the buffer is flushed; a 10 x 10 facade fails at once.
    TFassadenSatz window = SmallWindow();
    TFassadenSatz facade;
    // Produces the 100 elements that the damaged-element test also counts.
    facade.SetFassadenTyp(100, 10, 10, 6.0, 6.0);
    for (const TFassadenSatz* satz : {&window, &facade}) {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("fenster.xucw"));
        const QByteArray previous = "the previous project";
        WriteAll(path, previous);
        TFileResult result;
        {
            // The full disk lasts only for this block, so the ReadAll check below can read the
            // file normally.
            test::TFullDisk full(64);
            result = SaveProjectFile(path, *satz);
        }
        EXPECT_FALSE(result.Ok());
        EXPECT_FALSE(result.Error.isEmpty());
        // The previous bytes must survive the failed save unchanged.
        EXPECT_EQ(ReadAll(path), previous);
        // No temporary or leftover file may stay beside the project after the failure.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
                  QStringList{QStringLiteral("fenster.xucw")});
    }
}

// With the folder read-only, no new file can be created next to the project, so the save has to
// write into the existing, writable file.
TEST(ProjectFile, SavesOverAWritableFileInAFolderThatTakesNoNewFiles) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fenster.xucw"));
    WriteAll(path, "the previous project");
    const QFile::Permissions everyone =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther;
    ASSERT_TRUE(QFile::setPermissions(path, everyone));
    const QFile::Permissions readOnlyFolder =
        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(folder.path(), readOnlyFolder));

    const bool saved =
        test::RunWithoutRoot([&path] { return SaveProjectFile(path, SmallWindow()).Ok(); });
    // Write permission is given back so QTemporaryDir can remove the folder when the test ends.
    QFile::setPermissions(folder.path(), readOnlyFolder | QFile::WriteOwner);

    EXPECT_TRUE(saved);
    TFassadenSatz loaded;
    ASSERT_TRUE(LoadProjectFile(path, loaded).Ok());
    EXPECT_EQ(loaded.Elemente.Count(), 1);
    EXPECT_EQ(loaded.Elemente.GetItem(0).Fuellung.UWert, 1.1);
}

TEST(ProjectFile, TextsAreWrittenVerbatimUnlessTheyWouldBreakReading) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fenster.xucw"));
    TFassadenSatz satz;
    satz.Objektdaten.Firma = QStringLiteral("Müller & Söhne");
    satz.Objektdaten.Nutzer = QStringLiteral("a<b>c");
    ASSERT_TRUE(SaveProjectFile(path, satz).Ok());
    const QByteArray text = ReadAll(path);
    // Only < is escaped. The &, the > and the UTF-8 bytes of the umlauts are written as they are,
    // and both texts still load unchanged.
    EXPECT_TRUE(text.contains("\r\n\t\t<Firma>M\xC3\xBCller & S\xC3\xB6hne</Firma>\r\n"
                              "\t\t<Nutzer>a&lt;b>c</Nutzer>\r\n"));
    TFassadenSatz loaded;
    ASSERT_TRUE(LoadProjectFile(path, loaded).Ok());
    EXPECT_EQ(loaded.Objektdaten.Firma, satz.Objektdaten.Firma);
    EXPECT_EQ(loaded.Objektdaten.Nutzer, satz.Objektdaten.Nutzer);
}

TEST(ProjectFile, CommentsAndForeignMarkupDoNotHideTheProject) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bearbeitet.xucw"));
    WriteAll(path, "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n<TFassadenSatz>\r\n"
                   "\t<!-- von Hand bearbeitet -->\r\n\t<Fassade>True</Fassade>\r\n"
                   "\t<Neu/>\r\n\t<?tool version=\"2\"?>\r\n\t<Zusatz typ=\"x\">1</Zusatz>\r\n"
                   "\t<Fenstertyp>100</Fenstertyp>\r\n</TFassadenSatz>");
    TFassadenSatz satz;
    // A comment, an empty element, a processing instruction and an element with an attribute are
    // all passed over, and Fassade and Fenstertyp around them are still read.
    EXPECT_TRUE(LoadProjectFile(path, satz).Ok());
    EXPECT_TRUE(satz.Fassade);
    EXPECT_EQ(satz.Fenstertyp, 100);
}

// A 10 x 10 facade whose fifth element was changed by hand: damage in it refuses the whole file
// and names the element and the property; what is harmless still reads all hundred elements.
TEST(ProjectFile, ADamagedElementRefusesTheWholeFileAndNamesIt) {
    struct Case {
        const char* what;
        const char* from;
        const char* to;
        const char* error; // empty: read whole
    };
    const Case cases[] = {
        {"damaged number", "<Breite>", "<Breite>1,0x</Breite><Breite>",
         "XMLSerializerException TElement No. 5 in Elemente is damaged: Breite: '1.0x' is not a "
         "valid floating point value"},
        {"damaged nested number", "<UWerte>\r\n\t\t\t\t\t<Oben>",
         "<UWerte>\r\n\t\t\t\t\t<Oben>zwei</Oben><Oben>",
         "XMLSerializerException TElement No. 5 in Elemente is damaged: Rahmen/UWerte/Oben: "
         "'zwei' is not a valid floating point value"},
        {"missing closing tag", "</Rahmen>", "",
         "XMLSerializerException TElement No. 5 in Elemente is damaged: Close tag not found: "
         "</Rahmen>"},
        {"comment, unknown tag and attribute", "<Breite>",
         "<!-- von Hand --><Neu>1</Neu><Breite typ=\"m\">0,6</Breite><Breite>", ""},
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fassade.xucw"));
    TFassadenSatz fassade;
    fassade.SetFassadenTyp(100, 10, 10, 6.0, 6.0);
    ASSERT_TRUE(SaveProjectFile(path, fassade, {true, TNumberFormat::Comma()}).Ok());
    const QByteArray gespeichert = ReadAll(path);
    qsizetype fuenftes = -1;
    // Searches five times, each time starting one byte after the previous hit, so fuenftes ends at
    // the fifth <TElement>. The error texts therefore name element No. 5.
    for (int n = 0; n < 5; ++n) {
        fuenftes = gespeichert.indexOf("<TElement>", fuenftes + 1);
    }
    ASSERT_GT(fuenftes, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray text = gespeichert;
        const qsizetype stelle = text.indexOf(c.from, fuenftes);
        ASSERT_GT(stelle, fuenftes);
        // Only the first match of from after the fifth element is replaced. Either a second Breite
        // or Oben is placed before the real one, or the closing </Rahmen> is removed.
        text.replace(stelle, qstrlen(c.from), c.to);
        WriteAll(path, text);
        TFassadenSatz satz;
        const TFileResult result = LoadProjectFile(path, satz, {true, TNumberFormat::Point()});
        // The expected error quotes the value with a point, '1.0x', although the file holds
        // '1,0x'. An empty expected error means the whole file loads.
        EXPECT_EQ(result.Error, QString::fromLatin1(c.error));
        if (result.Ok()) {
            // A harmless change must still yield all 100 elements.
            EXPECT_EQ(satz.Elemente.Count(), 100);
        }
    }
}

TEST(ProjectFile, TooManyElementsAreRefusedWithTheLimitNamed) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("riesig.xucw"));
    // One item above MaxCollectionItems. The error names the limit, 100000, and the tag where
    // counting stopped.
    WriteAll(path, "<TFassadenSatz><Elemente>" +
                       QByteArray("<TElement></TElement>").repeated(MaxCollectionItems + 1) +
                       "</Elemente></TFassadenSatz>");
    TFassadenSatz satz;
    const TFileResult result = LoadProjectFile(path, satz);
    EXPECT_EQ(result.Error, QStringLiteral("XMLSerializerException Too many collection items: "
                                           "more than 100000, at <TElement>"));
}

TEST(ReadWholeFile, RefusesWhatIsNoRegularFileOrTooLarge) {
    QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zeros = folder.filePath(QStringLiteral("zeros.xucw"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zeros));
    const QString sparse = folder.filePath(QStringLiteral("sparse.xucw"));
    {
        QFile file(sparse);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(MaxReadFileSize + 1)); // a hole, no data on disk
    }
    const QString loop = folder.filePath(QStringLiteral("schleife.xucw"));
    // A link to itself makes opening fail with ELOOP, and the system's text for that error is
    // expected.
    ASSERT_TRUE(QFile::link(loop, loop));
    const QString dangling = folder.filePath(QStringLiteral("weg.xucw"));
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("nie.xucw")), dangling));
    struct Case {
        QString path;
        QString error;
    };
    // Special files and folders are refused as not regular. The sparse file is judged by its size,
    // not by the data it stores. A dangling link reports the system's ENOENT text, while a plainly
    // missing path gets "file not found".
    const Case cases[] = {
        {fifo, QStringLiteral("not a regular file")},
        {zeros, QStringLiteral("not a regular file")},
        {folder.path(), QStringLiteral("not a regular file")},
        {sparse, QStringLiteral("file larger than the limit of 256 MB")},
        {loop, QString::fromLocal8Bit(std::strerror(ELOOP))},
        {dangling, QString::fromLocal8Bit(std::strerror(ENOENT))},
        {folder.filePath(QStringLiteral("fehlt.xucw")), QStringLiteral("file not found")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QByteArray data = "vorher";
        EXPECT_EQ(ReadWholeFile(c.path, data).Error, c.error);
    }
}

// What the reader would refuse is not written: the old file stays.
TEST(WriteReadableFile, RefusesWhatTheReaderWouldRefuse) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("riesig.xucw"));
    WriteAll(path, "the previous project");
    // One byte over MaxReadFileSize is refused before anything is written, so the previous
    // contents stay.
    const TFileResult result = WriteReadableFile(path, QByteArray(MaxReadFileSize + 1, ' '));
    EXPECT_EQ(result.Error, QStringLiteral("the file would be larger than the limit of 256 MB the "
                                           "program reads; nothing was written"));
    EXPECT_EQ(ReadAll(path), QByteArrayLiteral("the previous project"));
}

TEST(ReadWholeFile, ReadsThroughALinkToARegularFile) {
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("ziel.xucw"));
    WriteAll(target, "Inhalt");
    const QString link = folder.filePath(QStringLiteral("verweis.xucw"));
    ASSERT_TRUE(QFile::link(target, link));
    QByteArray data;
    // The read follows the link to its regular target and returns the target's bytes.
    EXPECT_TRUE(ReadWholeFile(link, data).Ok());
    EXPECT_EQ(data, QByteArray("Inhalt"));
}

TEST(ComparisonFile, RoundTripWithBothWindowsAndDefaults) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("vergleich.xwes"));
    TWESDatensatz original;
    original.Fenster1 = SmallWindow();
    original.UWertManuell2 = true;
    original.UWert2 = 2.8;
    original.Waehrung = QStringLiteral("CHF");
    // Saved with commas and loaded with points. The file starts with DauerHeizperiode, and the
    // first window's project is nested under Fenster1, one tab deeper.
    ASSERT_TRUE(SaveComparisonFile(path, original, CommaFormat).Ok());
    const QByteArray text = ReadAll(path);
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\" "
                                "?>\r\n<TWESDatensatz>\r\n\t<DauerHeizperiode>250"));
    EXPECT_TRUE(text.contains("\r\n\t<Fenster1>\r\n\t\t<Fassade>False</Fassade>"));

    TWESDatensatz loaded;
    ASSERT_TRUE(LoadComparisonFile(path, loaded, PointFormat).Ok());
    test::ExpectSamePublished(original, loaded, "TWESDatensatz", FifteenDigits);
}

TEST(CatalogueFile, StartsWithALineBreakAndRemembersItsName) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("windowsystemdata.xml"));
    TWERSystem catalogue;
    TWERManufacturer& maker = catalogue.Manufacturers.Add();
    maker.Name = QStringLiteral("neutral");
    TWERWindowSystem& system = maker.Systems.Add();
    system.Name = QStringLiteral("PVC 70");
    system.Hersteller = QStringLiteral("neutral");
    ASSERT_TRUE(SaveCatalogueFile(path, catalogue, TNumberFormat::Point()).Ok());
    // The path of the save is kept in FFileName, and loading sets it the same way.
    EXPECT_EQ(catalogue.FFileName, path);
    const QByteArray text = ReadAll(path);
    // Catalogue files have no XML declaration; they start with a CRLF before the root.
    EXPECT_TRUE(text.startsWith("\r\n<TWERSystem>\r\n\t<Manufacturers>\r\n\t\t<TWERManufacturer>"));
    EXPECT_TRUE(text.contains("\r\n\t\t\t\t\t<FixedJamb>\r\n\t\t\t\t\t\t<UfValue>1.3</UfValue>"));

    TWERSystem loaded;
    ASSERT_TRUE(LoadCatalogueFile(path, loaded, TNumberFormat::Comma()).Ok());
    EXPECT_EQ(loaded.FFileName, path);
    test::ExpectSamePublished(catalogue, loaded, "TWERSystem");
}

// Loading and saving the shipped catalogue must reproduce it byte for byte, so any change in the
// serializer's layout or number output shows up here.
TEST(CatalogueFile, ShippedCatalogueIsExactlyWhatTheSerializerWrites) {
    const QString shipped = QStringLiteral(VITRANO_DATA_DIR "/windowsystemdata.xml");
    TWERSystem catalogue;
    ASSERT_TRUE(LoadCatalogueFile(shipped, catalogue, TNumberFormat::Point()).Ok());
    ASSERT_GE(catalogue.Manufacturers.Count(), 3);
    EXPECT_EQ(catalogue.Manufacturers.GetItem(0).Name, QStringLiteral("neutral"));
    QTemporaryDir folder;
    const QString rewritten = folder.filePath(QStringLiteral("windowsystemdata.xml"));
    ASSERT_TRUE(SaveCatalogueFile(rewritten, catalogue, TNumberFormat::Point()).Ok());
    EXPECT_EQ(ReadAll(rewritten), ReadAll(shipped));
}

// Only the last extension counts, after lower-casing. ucw and Zelvik are legacy projects, xwes is
// a comparison, and anything else, including no extension or g.xwes.xucw, is a project.
TEST(FileKind, TheLowerCasedExtensionDecides) {
    struct Case {
        const char* name;
        TFileKind kind;
    };
    const Case cases[] = {
        {"a.ucw", TFileKind::LegacyProject},    {"A.UCW", TFileKind::LegacyProject},
        {"b.Zelvik", TFileKind::LegacyProject}, {"c.xwes", TFileKind::Comparison},
        {"C.XWES", TFileKind::Comparison},      {"d.xucw", TFileKind::Project},
        {"e.xzelvik", TFileKind::Project},      {"f.xml", TFileKind::Project},
        {"ohne", TFileKind::Project},           {"g.xwes.xucw", TFileKind::Project},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileKindOf(QString::fromLatin1(c.name)), c.kind) << c.name;
    }
}

TEST(ComparisonCalculation, DefaultsWithTwoWindowsGiveTheKnownSavings) {
    TWESDatensatz satz;
    EXPECT_EQ(satz.DauerHeizperiode, 250);
    EXPECT_EQ(satz.Waehrung, QStringLiteral("EUR"));
    EXPECT_EQ(satz.AnzahlFenster1, 1);
    satz.UWertManuell1 = satz.UWertManuell2 = true;
    satz.FlaecheManuell1 = satz.FlaecheManuell2 = true;
    satz.UWert1 = 1.3;
    satz.UWert2 = 2.8;
    satz.FLaeche1 = satz.FLaeche2 = 1.5;
    satz.Rechne();
    // The loss difference is (2.8 - 1.3) * 1.5 = 2.25. The later expectations follow from the
    // defaults checked above.
    EXPECT_NEAR(satz.FDiffernzWaermeverluste, 2.25, 1e-12);
    EXPECT_NEAR(satz.FDifferenzWaermebedarf, 270.0, 1e-9);
    EXPECT_NEAR(satz.FDifferenzHeizoelBedarf, 34.2857142857, 1e-9);
    EXPECT_NEAR(satz.FDiffernzHeizoelKosten, 22.2857142857, 1e-9);
    EXPECT_NEAR(satz.FDifferenzCO2, 92.5714285714, 1e-9);

    // Swapping both the U-values and the two temperatures must leave the heat demand difference at
    // 270.
    std::swap(satz.UWert1, satz.UWert2);
    std::swap(satz.MittlereAussentemperatur, satz.MittlereRaumlufttemperatur);
    satz.Rechne();
    EXPECT_NEAR(satz.FDifferenzWaermebedarf, 270.0, 1e-9);
}

TEST(ComparisonCalculation, CountMultipliesTheAreaAndZeroEfficiencyStopsQuietly) {
    TWESDatensatz satz;
    satz.Fenster1 = SmallWindow();
    satz.AnzahlFenster1 = 3;
    satz.UWertManuell2 = satz.FlaecheManuell2 = true;
    satz.Rechne();
    // 1.8204 is 1.23 * 1.48, the two lengths SmallWindow passes to SetzeFensterlaengen. Three
    // windows give three times the one-window loss difference.
    EXPECT_NEAR(satz.FDiffernzWaermeverluste, 3 * 1.8204 * satz.Fenster1.ErgebnisUwertGesamt, 1e-9);
    const double before = satz.FDifferenzHeizoelBedarf;
    // With Wirkungsgrad 0 the calculation stops quietly. The losses are recomputed for one window,
    // but FDifferenzHeizoelBedarf keeps the value from the run before.
    satz.Wirkungsgrad = 0;
    satz.AnzahlFenster1 = 1;
    satz.Rechne();
    EXPECT_NEAR(satz.FDiffernzWaermeverluste, 1.8204 * satz.Fenster1.ErgebnisUwertGesamt, 1e-9);
    EXPECT_EQ(satz.FDifferenzHeizoelBedarf, before);
}

} // namespace
} // namespace vitrano
