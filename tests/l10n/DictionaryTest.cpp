/*
 * Tests TDictionary, which stores German texts with their translations. AddWords keeps trimmed
 * pairs without "&" marks, TranslationFor and GermanFor look up either side ignoring case, and a
 * lookup that finds nothing records the German text as untranslated. SaveDictionary writes the
 * sorted pairs and then a separate block for texts with no translation. It must fail without
 * touching an existing file when the folder is missing or the disk is full.
 */
#include "l10n/Dictionary.h"

#include "../common/FileBytes.h"
#include "../common/FullDisk.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vitrano {
namespace {

// Saves into a temporary folder and reads the bytes back before the folder is deleted on return; a
// file that cannot be opened gives an empty array.
QByteArray SavedBytes(const TDictionary& dictionary) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("export.txt"));
    EXPECT_TRUE(dictionary.SaveDictionary(path));
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(Dictionary, LookupIgnoresCaseMarksAndBlanksOfTheStoredPair) {
    TDictionary dictionary;
    dictionary.AddWords(QStringLiteral("  &Zeile "), QStringLiteral(" &Row  "));
    dictionary.AddWords(QStringLiteral("Spalte"), QStringLiteral("Column"));
    // Differs from "Spalte" only in case; both pairs are counted, and a lookup of "spalte" returns
    // the first one added.
    dictionary.AddWords(QStringLiteral("SPALTE"), QStringLiteral("Second column"));

    EXPECT_EQ(dictionary.WordCount(), 3);
    EXPECT_EQ(dictionary.TranslationFor(QStringLiteral("Zeile")), QStringLiteral("Row"));
    EXPECT_EQ(dictionary.TranslationFor(QStringLiteral("zEILE")), QStringLiteral("Row"));
    EXPECT_EQ(dictionary.TranslationFor(QStringLiteral("spalte")), QStringLiteral("Column"));
    // GermanFor searches the translations, so it finds "SPALTE" from "second COLUMN" and nothing
    // from a German text.
    EXPECT_EQ(dictionary.GermanFor(QStringLiteral("second COLUMN")), QStringLiteral("SPALTE"));
    EXPECT_EQ(dictionary.GermanFor(QStringLiteral("row")), QStringLiteral("Zeile"));
    EXPECT_EQ(dictionary.GermanFor(QStringLiteral("Zeile")), QString());
    // Every lookup found its text, so nothing is recorded as untranslated.
    EXPECT_TRUE(dictionary.Untranslated().isEmpty());
}

TEST(Dictionary, RecordsMissingTextsSortedOnceButNotKnownTranslations) {
    TDictionary dictionary;
    dictionary.AddWords(QStringLiteral("Zeile"), QStringLiteral("Row"));

    // "Row" is a known translation and is not recorded; "Pfosten" repeats "pfosten" in another
    // case and is not recorded again.
    for (const char* text : {"Riegel", "pfosten", "Row", "Pfosten", "Abstandhalter"}) {
        EXPECT_EQ(dictionary.TranslationFor(QString::fromUtf8(text)), QString()) << text;
    }

    // The list is sorted ignoring case and keeps the first spelling seen.
    EXPECT_EQ(dictionary.Untranslated(), QStringList({"Abstandhalter", "pfosten", "Riegel"}));
    // Clear drops both the pairs and the untranslated list.
    dictionary.Clear();
    EXPECT_EQ(dictionary.WordCount(), 0);
    EXPECT_TRUE(dictionary.Untranslated().isEmpty());
    EXPECT_EQ(dictionary.TranslationFor(QStringLiteral("Zeile")), QString());
}

TEST(Dictionary, SavesSortedPairsAndTheBlockOfUntranslatedTexts) {
    TDictionary dictionary;
    dictionary.AddWords(QStringLiteral("Zeile"), QStringLiteral("Row"));
    dictionary.AddWords(QStringLiteral("Größe"), QStringLiteral("Size"));
    // A pair with an empty translation is saved in the untranslated block with four bars, not
    // among the pairs.
    dictionary.AddWords(QStringLiteral("Leer"), QString());
    // Repeats "Zeile" in lower case; only the first pair appears in the file.
    dictionary.AddWords(QStringLiteral("zeile"), QStringLiteral("row"));
    // This failed lookup records "Riegel", which is saved after "Leer" with two bars.
    dictionary.TranslationFor(QStringLiteral("Riegel"));

    // The sorted pairs come first, then three separator lines and a heading line before the
    // untranslated block; every line ends in CR LF.
    const QByteArray expected = QByteArrayLiteral("Gr\xF6\xDF"
                                                  "e||Size\r\n"
                                                  "Zeile||Row\r\n"
                                                  "\r\r\n\r\r\n\r\r\n"
                                                  "NICHT \xDC"
                                                  "BERSETZTE STRINGS\r\n"
                                                  "Leer||||\r\n"
                                                  "Riegel||\r\n");
    EXPECT_EQ(SavedBytes(dictionary), expected);
    EXPECT_EQ(dictionary.Untranslated(), QStringList({"Riegel"})) << "saving changes nothing";
}

TEST(Dictionary, SavesNoUntranslatedBlockWhenEveryTextHasATranslation) {
    TDictionary dictionary;
    dictionary.AddWords(QStringLiteral("Zeile"), QStringLiteral("Row"));
    dictionary.TranslationFor(QStringLiteral("Zeile"));

    // A lookup that succeeds records nothing, so no separator or heading is written.
    EXPECT_EQ(SavedBytes(dictionary), QByteArrayLiteral("Zeile||Row\r\n"));
}

TEST(Dictionary, SavesLettersOutsideWindows1252AsUtf8WithByteOrderMark) {
    TDictionary dictionary;
    dictionary.AddWords(QStringLiteral("Zeile"), QStringLiteral("Řádek"));

    EXPECT_EQ(SavedBytes(dictionary),
              QByteArrayLiteral("\xEF\xBB\xBF") + QStringLiteral("Zeile||Řádek\r\n").toUtf8());
}

TEST(Dictionary, SaveIntoAMissingFolderFails) {
    QTemporaryDir folder;
    TDictionary dictionary;
    dictionary.AddWords(QStringLiteral("Zeile"), QStringLiteral("Row"));
    // The parent folder is not created, and the save reports failure.
    EXPECT_FALSE(dictionary.SaveDictionary(folder.filePath(QStringLiteral("missing/export.txt"))));
}

TEST(Dictionary, FullDiskFailsAndLeavesThePreviousExportByteIdentical) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("export.txt"));
    const QByteArray previous = "Zeile||Row\r\n";
    test::WriteFileBytes(path, previous);
    TDictionary dictionary;
    dictionary.AddWords(QStringLiteral("Spalte"), QStringLiteral("Column"));
    bool saved = true;
    {
        // The save runs while TFullDisk is alive; the inner block ends its lifetime before the
        // file is read back.
        test::TFullDisk full(4);
        saved = dictionary.SaveDictionary(path);
    }
    EXPECT_FALSE(saved);
    // The old export is unchanged byte for byte, so the failed save left no partial content.
    EXPECT_EQ(test::FileBytes(path), previous);
}

} // namespace
} // namespace vitrano
