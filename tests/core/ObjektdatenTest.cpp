/*
 * Checks that TObjektdaten::ObjektdatenAusIniVorbelegen fills nine text fields of a TObjektdaten
 * from the [Objektdaten] section of an Objektdaten.ini. Each test writes raw bytes into a
 * QTemporaryDir and then loads that file with TIniFile::Load. Alternatively it lets the
 * no-argument overload find the file through the process-wide GlobalSettings folders. That last
 * test changes those folders, so it ends with ResetGlobalSettings to keep later tests off
 * directories that no longer exist.
 */
#include "core/Objektdaten.h"

#include "core/GlobalSettings.h"
#include "core/TextDecoding.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vitrano {
namespace {

// Keys are written as fa and bv, and one as NUTZER in capitals, so the expectations below also
// check each short key's field and that key case is ignored. The CRLF line ends and umlauts make
// the three encoded byte forms differ.
const QString IniText = QStringLiteral("[Objektdaten]\r\n"
                                       "fa=Glas & Fenster Köln\r\n"
                                       "NUTZER=Jürgen\r\n"
                                       "bv=Neubau Süd\r\n"
                                       "fassadenabschnitt=Achse 1-4\r\n"
                                       "stockwerk=EG\r\n"
                                       "positionsnr=12\r\n"
                                       "weiteres1=a\r\n"
                                       "weiteres2=b\r\n"
                                       "weiteres3=c\r\n");

// ASSERT_TRUE inside a void helper returns only from this helper, so a failed open still lets the
// calling test carry on and report the field mismatches.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// WriteBom puts the byte order mark first, which is the only thing telling this case apart from
// 8-bit text.
QByteArray Utf16WithBom(const QString& text) {
    QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    return encoder(text);
}

TEST(ObjektdatenAusIni, ReadsTheNineKeysInEveryEncoding) {
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"UTF-16 with BOM", Utf16WithBom(IniText)},
        {"UTF-8", IniText.toUtf8()},
        {"Windows-1252", EncodeWindows1252(IniText)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        WriteFile(folder.filePath(QStringLiteral("Objektdaten.ini")), c.bytes);
        TObjektdaten daten;
        TObjektdaten::ObjektdatenAusIniVorbelegen(
            daten, TIniFile::Load(folder.path() + QStringLiteral("/Objektdaten.ini")));
        EXPECT_EQ(daten.Firma, QStringLiteral("Glas & Fenster Köln"));
        EXPECT_EQ(daten.Nutzer, QStringLiteral("Jürgen"));
        EXPECT_EQ(daten.Objekt, QStringLiteral("Neubau Süd"));
        EXPECT_EQ(daten.Fassadenabschnitt, QStringLiteral("Achse 1-4"));
        EXPECT_EQ(daten.Stockwerk, QStringLiteral("EG"));
        EXPECT_EQ(daten.Positionsnr, QStringLiteral("12"));
        EXPECT_EQ(daten.Weiteres1, QStringLiteral("a"));
        EXPECT_EQ(daten.Weiteres2, QStringLiteral("b"));
        EXPECT_EQ(daten.Weiteres3, QStringLiteral("c"));
    }
}

// Firma and Weiteres3 are filled with "vorher" first, so empty results prove that a missing file,
// a foreign section or a missing key overwrites fields with empty strings rather than leaving them
// as they were.
TEST(ObjektdatenAusIni, MissingFileSectionOrKeyGivesEmptyStrings) {
    QTemporaryDir withoutFile;
    QTemporaryDir otherSection;
    WriteFile(otherSection.filePath(QStringLiteral("Objektdaten.ini")),
              QByteArrayLiteral("[Anderes]\nfa=X\n"));
    QTemporaryDir partial;
    WriteFile(partial.filePath(QStringLiteral("Objektdaten.ini")),
              QByteArrayLiteral("[objektdaten]\nstockwerk=3. OG\n"));

    for (const QTemporaryDir* folder : {&withoutFile, &otherSection, &partial}) {
        TObjektdaten daten;
        daten.Firma = QStringLiteral("vorher");
        daten.Weiteres3 = QStringLiteral("vorher");
        TObjektdaten::ObjektdatenAusIniVorbelegen(
            daten, TIniFile::Load(folder->path() + QStringLiteral("/Objektdaten.ini")));
        EXPECT_TRUE(daten.Firma.isEmpty());
        EXPECT_TRUE(daten.Weiteres3.isEmpty());
    }
    // The lower-case section name "[objektdaten]" is still found, as the one key it holds arrives.
    TObjektdaten daten;
    TObjektdaten::ObjektdatenAusIniVorbelegen(
        daten, TIniFile::Load(partial.path() + QStringLiteral("/Objektdaten.ini")));
    EXPECT_EQ(daten.Stockwerk, QStringLiteral("3. OG"));
}

TEST(ObjektdatenAusIni, TheUsersValuesWinOverTheProgramsOnes) {
    QTemporaryDir program;
    QTemporaryDir user;
    WriteFile(program.filePath(QStringLiteral("Objektdaten.ini")),
              QByteArrayLiteral("[Objektdaten]\nfa=Aus dem Programmordner\nbv=Vorgabe\n"));
    GlobalSettings().ProgramFolder = program.path() + QLatin1Char('/');
    GlobalSettings().UserConfigFolder = user.path() + QLatin1Char('/');
    TObjektdaten daten;
    TObjektdaten::ObjektdatenAusIniVorbelegen(daten);
    EXPECT_EQ(daten.Firma, QStringLiteral("Aus dem Programmordner"));

    WriteFile(user.filePath(QStringLiteral("Objektdaten.ini")),
              QByteArrayLiteral("[Objektdaten]\nfa=Eigene Firma\n"));
    // The same daten is reused. Missing keys empty their fields, so Objekt still being "Vorgabe"
    // shows this call read the program folder's file too, with the user file overriding only fa.
    TObjektdaten::ObjektdatenAusIniVorbelegen(daten);
    EXPECT_EQ(daten.Firma, QStringLiteral("Eigene Firma"));
    EXPECT_EQ(daten.Objekt, QStringLiteral("Vorgabe"));

    // Restores the process-wide folders, whose temporary directories are deleted when this test
    // ends; the check shows the program folder is back at ExecutableFolder().
    ResetGlobalSettings();
    EXPECT_EQ(GlobalSettings().ProgramFolder, ExecutableFolder());
}

} // namespace
} // namespace vitrano
