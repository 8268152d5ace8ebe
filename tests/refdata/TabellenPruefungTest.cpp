#include "refdata/TabellenPruefung.h"

#include <QFile>
#include <gtest/gtest.h>

namespace vitrano {
namespace {

// Reads a shipped German table whole; a file that cannot be opened fails the test and yields empty
// contents.
QByteArray Geliefert(const char* datei) {
    QFile file(QStringLiteral(VITRANO_SHIPPED_DATA_DIR "/de/") + QLatin1String(datei));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << datei;
    return file.readAll();
}

TEST(TabellenPruefung, OnlyWhatTheLoaderReadsWholeAndNotEmptierIsInstalled) {
    const QByteArray glas = Geliefert("5_Glas.txt");
    // Three header lines with no data row, used as the emptiest possible table.
    const QByteArray nurKopf = "vitrano\r\n2027-01\r\nNr;Name\r\n";
    QByteArray kaputt = glas;
    // The fifth line (the second row) loses its columns after the name.
    const qsizetype zeile5 = kaputt.indexOf("\n2;") + 1;
    // Cuts after the second semicolon from that row's start, so the row keeps its number and name
    // and loses every later column; the appended line break keeps it a complete line.
    kaputt.truncate(kaputt.indexOf(';', kaputt.indexOf(';', zeile5) + 1));
    kaputt.append("\r\n");
    struct Fall {
        const char* was;
        const char* datei;
        QByteArray neu;
        QByteArray bisher;
        std::optional<qsizetype> zeile; // of the defect; 0: empty table; none: installable
    };
    const Fall faelle[] = {
        {"the shipped table", "5_Glas.txt", glas, glas, std::nullopt},
        {"headers only over a full table", "5_Glas.txt", nurKopf, glas, 0},
        {"headers only over headers only", "5_Glas.txt", nurKopf, nurKopf, std::nullopt},
        {"a row cut short", "5_Glas.txt", kaputt, glas, 5},
        {"a range table", "6_Bereich_Fassprofil_Glas.txt",
         Geliefert("6_Bereich_Fassprofil_Glas.txt"), nurKopf, std::nullopt},
        {"headers only over a full range table", "6_Bereich_Rahmen_Glas.txt", nurKopf,
         Geliefert("6_Bereich_Rahmen_Glas.txt"), 0},
        {"no table file", "9_Unbekannt.txt", glas, glas, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const std::optional<TTabellenMangel> mangel =
            TabellenMangel(QString::fromLatin1(fall.datei), fall.neu, fall.bisher);
        // Both sides must agree on whether there is a defect before its file and line are
        // compared.
        ASSERT_EQ(mangel.has_value(), fall.zeile.has_value());
        if (mangel) {
            EXPECT_EQ(mangel->Datei, QString::fromLatin1(fall.datei));
            EXPECT_EQ(mangel->Zeile, *fall.zeile);
        }
    }
}

} // namespace
} // namespace vitrano
