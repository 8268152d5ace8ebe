/*
 * Tests how the psi reference tables are loaded from a folder. A fixture writes table files into a
 * temporary directory, calls the loader and records three things: what it announces through the
 * list-changed and loading-finished signals, what it tells the user, and what ends up in the
 * tables. The cases cover choosing the window or facade variant, and files that are missing,
 * header-only, special, oversized or malformed. They also cover number and text parsing, capacity
 * limits, cutting of names, text encodings and line ends, and the process-wide loader that reads
 * the language folder. Each `Laden` call clears only the recorded signals and messages.
 * `FTabellen` and `FListen` live on across calls, which lets a test load good files first and then
 * check what a failing file leaves behind.
 */
#include "refdata/PsiTabellenLaden.h"

#include "PsiTestTabellen.h"
#include "core/GlobalSettings.h"
#include "core/UserMessages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace vitrano {
namespace {

using testing::MitKopfzeilen;
using TListe = TPsiListen::TListe;

// Writes table files into a temporary folder and records what loading tells the user and the
// dialogs.
class PsiTabellenLaden : public ::testing::Test {
protected:
    // The connections are made once for the whole test. `FGemeldet` keeps only the last entries
    // announced for each list, and a list that is never announced has no key at all.
    PsiTabellenLaden() {
        QObject::connect(
            &FListen, &TPsiListen::ListeGeaendert,
            [this](TListe liste, const QStringList& eintraege) { FGemeldet[liste] = eintraege; });
        QObject::connect(&FListen, &TPsiListen::LadenBeendet, [this] { ++FBeendet; });
    }

    // The trailing slash lets file names be appended directly. Expected messages are built from
    // the same prefix, so they match the paths the loader reports.
    QString Ordner() const { return FOrdner.path() + u'/'; }

    // Writes raw bytes so tests can also build files that `TabelleSchreiben` would not produce. A
    // failed `ASSERT_TRUE` here leaves only this helper, not the calling test.
    void Schreiben(const QString& datei, const QByteArray& inhalt) {
        QFile file(Ordner() + datei);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(inhalt);
    }
    // `MitKopfzeilen` puts the header lines in front of the rows. The text is then stored as UTF-8
    // with the byte order mark EF BB BF in front.
    void TabelleSchreiben(const QString& datei, const QStringList& zeilen) {
        Schreiben(datei, MitKopfzeilen(zeilen).toUtf8().prepend("\xEF\xBB\xBF"));
    }
    // Asserts that the file existed, so a test that later expects a "not found" message really
    // removed something.
    void Entfernen(const QString& datei) { ASSERT_TRUE(QFile::remove(Ordner() + datei)); }

    // One row per table; `marke` goes into every name so that the variants can be told apart.
    void VollstaendigSchreiben(bool fassade, const QString& marke) {
        // The `marke` text shows which variant a table came from. Where both variants map to the
        // same file name, the later call overwrites the earlier one.
        TabelleSchreiben(PsiTabellenDatei(TPsiTabelle::Rahmen, fassade),
                         {"1;Rahmen " + marke + ";T;1,3;0,1"});
        TabelleSchreiben(PsiTabellenDatei(TPsiTabelle::Abstandhalter, fassade),
                         {"1;Abstand " + marke});
        TabelleSchreiben(PsiTabellenDatei(TPsiTabelle::SprossenInnen, fassade),
                         {"1;Innen " + marke});
        TabelleSchreiben(PsiTabellenDatei(TPsiTabelle::SprossenVerdeckt, fassade),
                         {"1;Verdeckt " + marke});
        TabelleSchreiben(PsiTabellenDatei(TPsiTabelle::Glas, fassade),
                         {"1;Wärmeschutz;Glas " + marke + ";Typ;4/16/4;16 Argon;24;1,1;80;62"});
        // The frame type "t" and spacer "abstand …" differ from the frame's "T" and the spacer's
        // "Abstand …" only in letter case. `ReadsTheVariantAskedFor` still finds psi 0.04 through
        // this row, so the lookup ignores case. The row spans Uf 0 to 5 and Ug 0 to 5 and ends
        // with fRsi 0.7.
        TabelleSchreiben(PsiTabellenDatei(TPsiTabelle::BereichRahmenGlas, fassade),
                         {"t;abstand " + marke + ";0;5;0;5;0,04;0;5;0;5;0,7"});
        // Matched against the bar named "Innen …" despite the lower case. The row covers Ug 0 to 5
        // with psi 0.03.
        TabelleSchreiben(PsiTabellenDatei(TPsiTabelle::BereichSprossenInnen, fassade),
                         {"innen " + marke + ";0;5;0,03"});
        TabelleSchreiben(PsiTabellenDatei(TPsiTabelle::BereichSprossenVerdeckt, fassade),
                         {"verdeckt " + marke + ";0;5;0,02"});
    }

    // Clears what the previous call recorded, so each test sees only this load. The window variant
    // is the default.
    bool Laden(bool fassade = false) {
        FGemeldet.clear();
        FBeendet = 0;
        FMeldungen.clear();
        // The receiver catches messages only while it exists, that is, during this one loader
        // call.
        TScopedMessageReceiver empfaenger([this](const QString& text) { FMeldungen << text; });
        return vitrano::PsiTabellenLaden(FTabellen, FListen, fassade, Ordner());
    }

    // Deleted together with its files when the fixture ends.
    QTemporaryDir FOrdner;
    t_satzdaten FTabellen;
    TPsiListen FListen;
    // Which lists were announced, and with what entries, during the last `Laden`.
    std::map<TListe, QStringList> FGemeldet;
    // How often loading reported that it finished. Every load in these tests expects exactly one
    // report, even when files fail.
    int FBeendet = 0;
    QStringList FMeldungen;
};

// Both variants are written first, so each load has to pick its own files out of the same folder.
TEST_F(PsiTabellenLaden, ReadsTheVariantAskedFor) {
    VollstaendigSchreiben(false, "F");
    VollstaendigSchreiben(true, "P");
    for (const bool fassade : {false, true}) {
        SCOPED_TRACE(fassade ? "facade" : "window");
        const QString marke = fassade ? "P" : "F";
        ASSERT_TRUE(Laden(fassade));
        EXPECT_TRUE(FMeldungen.isEmpty());
        ASSERT_EQ(FTabellen.anzahlRahmen(), 1);
        ASSERT_EQ(FTabellen.anzahlabstand(), 1);
        ASSERT_EQ(FTabellen.anzahlGlas(), 1);
        EXPECT_EQ(FTabellen.srahmen(1)->namerahmen, "Rahmen " + marke);
        EXPECT_EQ(FTabellen.sabstand(1)->nameabstand, "Abstand " + marke);
        // The shared files were last written by the facade variant.
        EXPECT_EQ(FTabellen.sglas(1)->nameglas, QStringLiteral("Glas P"));
        // Uf 1.0 and Ug 1.0 lie inside the single range row (0 to 5 for both), so that row's psi
        // 0.04 and fRsi 0.7 are returned.
        EXPECT_DOUBLE_EQ(FTabellen.PsiRahmenGlas(1, 1, 1.0, 1.0), 0.04);
        EXPECT_DOUBLE_EQ(FTabellen.FRsiRahmenGlas(1, 1, 1.0, 1.0), 0.7);
        EXPECT_DOUBLE_EQ(FTabellen.PsiSprosseInnen(1, 1.0), 0.03);
        EXPECT_DOUBLE_EQ(FTabellen.PsiSprosseVerdeckt(1, 1.0), 0.02);
        EXPECT_EQ(FBeendet, 1);
    }
}

// The range tables announce no list. The spacer list is announced a second time for single windows
// with "manuell" added. The glass list is framed by "leer" and "manuell".
TEST_F(PsiTabellenLaden, AnnouncesEveryList) {
    VollstaendigSchreiben(false, "F");
    ASSERT_TRUE(Laden());
    const std::map<TListe, QStringList> erwartet = {
        {TListe::Rahmen, {"Rahmen F"}},
        {TListe::Abstandhalter, {"Abstand F"}},
        {TListe::AbstandhalterEinzelfenster, {"Abstand F", "manuell"}},
        {TListe::SprossenInnen, {"Innen F"}},
        {TListe::SprossenVerdeckt, {"Verdeckt F"}},
        {TListe::Glas, {"leer", "Glas F", "manuell"}},
    };
    EXPECT_EQ(FGemeldet, erwartet);
}

// A first complete load fills tables and lists. Then the frames file grows to two rows and two
// files disappear.
TEST_F(PsiTabellenLaden, MissingFilesAreReportedAndTheRestLoads) {
    VollstaendigSchreiben(false, "alt");
    ASSERT_TRUE(Laden());
    TabelleSchreiben("1_Rahmen.txt", {"1;Neu;T;1,3;0,1", "2;Neu 2;T;1,3;0,1"});
    Entfernen("2_Abstandhalter.txt");
    Entfernen("7_Bereich_Sprossen_innen.txt");

    // Any missing file makes the load return false. The messages come in table order, one per
    // missing file.
    EXPECT_FALSE(Laden());
    EXPECT_EQ(FMeldungen, QStringList({Ordner() + "2_Abstandhalter.txt not found!",
                                       Ordner() + "7_Bereich_Sprossen_innen.txt not found!"}));
    EXPECT_EQ(FTabellen.anzahlRahmen(), 2);
    // The missing tables keep their contents and their lists are not touched.
    ASSERT_EQ(FTabellen.anzahlabstand(), 1);
    EXPECT_EQ(FTabellen.sabstand(1)->nameabstand, QStringLiteral("Abstand alt"));
    // The inner-bar range file is gone, so the old range row still yields its psi of 0.03.
    EXPECT_DOUBLE_EQ(FTabellen.PsiSprosseInnen(1, 1.0), 0.03);
    EXPECT_FALSE(FGemeldet.contains(TListe::Abstandhalter));
    EXPECT_FALSE(FGemeldet.contains(TListe::AbstandhalterEinzelfenster));
    EXPECT_EQ(FGemeldet[TListe::Rahmen], QStringList({"Neu", "Neu 2"}));
    // The tables after the missing ones were read.
    EXPECT_EQ(FGemeldet[TListe::Glas], QStringList({"leer", "Glas alt", "manuell"}));
    EXPECT_EQ(FBeendet, 1);
}

// With nothing to read, all eight facade file names are reported and no list is announced. Loading
// still reports once that it finished.
TEST_F(PsiTabellenLaden, EmptyFolderReportsEveryFileOnce) {
    EXPECT_FALSE(Laden(true));
    ASSERT_EQ(FMeldungen.size(), 8);
    EXPECT_EQ(FMeldungen.first(), Ordner() + "1_Fassprofil.txt not found!");
    EXPECT_EQ(FMeldungen.last(), Ordner() + "8_Bereich_Sprossen_verdeckt.txt not found!");
    EXPECT_TRUE(FGemeldet.empty());
    EXPECT_EQ(FBeendet, 1);
}

TEST_F(PsiTabellenLaden, FolderWithoutTrailingSlash) {
    VollstaendigSchreiben(false, "F");
    // The folder is given without a separator, so the loader has to add one itself before the file
    // names.
    EXPECT_TRUE(vitrano::PsiTabellenLaden(FTabellen, FListen, false, FOrdner.path()));
    EXPECT_EQ(FTabellen.anzahlRahmen(), 1);
}

// A file with only its three header lines empties its table and announces an empty list. This
// holds with LF or CR LF line ends and with or without a final line end.
TEST_F(PsiTabellenLaden, ThreeLineFileClearsItsTableAndList) {
    VollstaendigSchreiben(false, "F");
    ASSERT_TRUE(Laden());
    Schreiben("1_Rahmen.txt", QByteArray("Kopf 1\nKopf 2\nKopf 3"));
    Schreiben("5_Glas.txt", QByteArray("Kopf 1\r\nKopf 2\r\nKopf 3\r\n"));
    // An empty table still counts as a successful load, even though the user is told about it.
    EXPECT_TRUE(Laden());
    EXPECT_EQ(FTabellen.anzahlRahmen(), 0);
    EXPECT_EQ(FTabellen.srahmen(1), nullptr);
    EXPECT_EQ(FTabellen.anzahlGlas(), 0);
    EXPECT_EQ(FGemeldet[TListe::Rahmen], QStringList());
    // The glass list keeps its fixed "leer" and "manuell" entries even with no glass rows.
    EXPECT_EQ(FGemeldet[TListe::Glas], QStringList({"leer", "manuell"}));
    // The user learns that the program now has no frames and no glasses.
    EXPECT_EQ(FMeldungen, QStringList({Ordner() + "1_Rahmen.txt: the table holds no rows.",
                                       Ordner() + "5_Glas.txt: the table holds no rows."}));
}

// What is no regular file, or too large, is reported with its real reason and never read; its
// table stays and the others load.
TEST_F(PsiTabellenLaden, SpecialAndOversizedFilesAreReportedWithTheirReason) {
    VollstaendigSchreiben(false, "alt");
    ASSERT_TRUE(Laden());
    Entfernen("1_Rahmen.txt");
    // A directory takes the place of the frames file.
    ASSERT_TRUE(QDir(Ordner()).mkdir(QStringLiteral("1_Rahmen.txt")));
    Entfernen("2_Abstandhalter.txt");
    // A FIFO takes the spacer file's place. Opening a FIFO for reading waits for a writer, so the
    // test would hang if the loader opened it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Ordner() + "2_Abstandhalter.txt").constData(), 0600), 0);
    Entfernen("3_Sprossen_innen.txt");
    // The link points to itself, so resolving it fails with ELOOP. The expected message quotes the
    // system's text for that error.
    ASSERT_TRUE(QFile::link(Ordner() + "3_Sprossen_innen.txt", Ordner() + "3_Sprossen_innen.txt"));
    {
        QFile gross(Ordner() + "5_Glas.txt");
        ASSERT_TRUE(gross.open(QIODevice::ReadWrite));
        // The file is grown one byte past `MaxPsiTabellenGroesse`, which the message gives as 16
        // MB.
        ASSERT_TRUE(gross.resize(MaxPsiTabellenGroesse + 1));
    }
    EXPECT_FALSE(Laden());
    EXPECT_EQ(FMeldungen,
              QStringList({Ordner() + "1_Rahmen.txt: not a regular file",
                           Ordner() + "2_Abstandhalter.txt: not a regular file",
                           Ordner() + "3_Sprossen_innen.txt: " +
                               QString::fromLocal8Bit(std::strerror(ELOOP)),
                           Ordner() + "5_Glas.txt: file larger than the limit of 16 MB"}));
    // The frames and glass tables that could not be read keep the one row from the first load.
    EXPECT_EQ(FTabellen.anzahlRahmen(), 1);
    EXPECT_EQ(FTabellen.anzahlGlas(), 1);
    // The last table, the hidden-bar ranges, still loads after the earlier failures.
    EXPECT_DOUBLE_EQ(FTabellen.PsiSprosseVerdeckt(1, 1.0), 0.02);
}

// The first load fills every table with "alt" rows. The new files then differ only in the first
// three tables.
TEST_F(PsiTabellenLaden, MalformedRowStopsLoadingAndIsReportedOnceWithItsLine) {
    VollstaendigSchreiben(false, "alt");
    ASSERT_TRUE(Laden());
    TabelleSchreiben("1_Rahmen.txt", {"1;Neu;T;1,3;0,1"});
    // Three header lines, a good row and a blank line come before the bad row.
    TabelleSchreiben("2_Abstandhalter.txt", {"1;Gut", "", "x;Schlecht", "3;Nie gelesen"});
    TabelleSchreiben("3_Sprossen_innen.txt", {"1;Neue Sprosse"});

    EXPECT_FALSE(Laden());
    ASSERT_EQ(FMeldungen.size(), 1);
    EXPECT_TRUE(FMeldungen[0].startsWith(Ordner() + "2_Abstandhalter.txt, line 6:"))
        << FMeldungen[0].toStdString();
    ASSERT_EQ(FTabellen.anzahlRahmen(), 1);
    ASSERT_EQ(FTabellen.anzahlSprosse1(), 1);
    EXPECT_EQ(FTabellen.srahmen(1)->namerahmen, QStringLiteral("Neu"));
    // The rows before the bad one stay, and the count matches them.
    ASSERT_EQ(FTabellen.anzahlabstand(), 1);
    EXPECT_EQ(FTabellen.sabstand(1)->nameabstand, QStringLiteral("Gut"));
    EXPECT_EQ(FGemeldet[TListe::Abstandhalter], QStringList({"Gut"}));
    EXPECT_EQ(FGemeldet[TListe::AbstandhalterEinzelfenster], QStringList({"Gut"}));
    // The tables after it are not read.
    EXPECT_EQ(FTabellen.sSprosse1(1)->material, QStringLiteral("Innen alt"));
    EXPECT_FALSE(FGemeldet.contains(TListe::SprossenInnen));
    EXPECT_FALSE(FGemeldet.contains(TListe::Glas));
    EXPECT_EQ(FBeendet, 1);
}

// Rows a table holds, for the list tables and the range tables alike.
std::size_t Zeilenzahl(const t_satzdaten& tabellen, TPsiTabelle tabelle) {
    // Range tables are vectors. The list tables are counted through their name list, whose
    // `qsizetype` size is cast to match.
    switch (tabelle) {
    case TPsiTabelle::BereichRahmenGlas:
        return tabellen.sBereich_Rahmen_Glas().size();
    case TPsiTabelle::BereichSprossenInnen:
        return tabellen.sBereich_Sprosse_innen().size();
    case TPsiTabelle::BereichSprossenVerdeckt:
        return tabellen.sBereich_Sprosse_verdeckt().size();
    default:
        return static_cast<std::size_t>(tabellen.Namen(tabelle).size());
    }
}

TEST_F(PsiTabellenLaden, UnreadableRows) {
    struct TFall {
        std::string Beschreibung;
        TPsiTabelle Tabelle;
        QString Zeile;
    };
    // The cases show these rules: numbers need a decimal comma; "nan", "inf", an empty number and
    // a row number with a fraction fail; names are required; every column must exist, even the
    // last ones.
    const std::vector<TFall> faelle = {
        {"number with a point", TPsiTabelle::Rahmen, "2;R;T;1.3;0,1"},
        {"empty number", TPsiTabelle::Rahmen, "2;R;T;;0,1"},
        {"nan", TPsiTabelle::Rahmen, "2;R;T;nan;0,1"},
        {"inf", TPsiTabelle::BereichSprossenInnen, "S;0;inf;0,1"},
        {"missing column", TPsiTabelle::Rahmen, "2;R;T;1,3"},
        {"real row number", TPsiTabelle::Abstandhalter, "2,0;A"},
        {"spacer without name", TPsiTabelle::Abstandhalter, "2"},
        {"bar without name", TPsiTabelle::SprossenVerdeckt, "2"},
        {"glass thickness", TPsiTabelle::Glas, "2;K;N;T;4/4;16;dick;1,1;80;60"},
        {"glass without g-value column", TPsiTabelle::Glas, "2;K;N;T;4/4;16;24;1,1;80"},
        {"fRsi missing", TPsiTabelle::BereichRahmenGlas, "T;A;0;5;0;5;0,04;0;5;0;5"},
        {"fRsi text", TPsiTabelle::BereichRahmenGlas, "T;A;0;5;0;5;0,04;0;5;0;5;hoch"},
    };
    const std::map<TPsiTabelle, QString> guteZeile = {
        {TPsiTabelle::Rahmen, "1;R;T;1,3;0,1"},
        {TPsiTabelle::Abstandhalter, "1;A"},
        {TPsiTabelle::SprossenVerdeckt, "1;S"},
        {TPsiTabelle::Glas, "1;K;N;T;4/4;16;24;1,1;80;60"},
        {TPsiTabelle::BereichRahmenGlas, "T;A;0;5;0;5;0,04;0;5;0;5;0,7"},
        {TPsiTabelle::BereichSprossenInnen, "S;0;5;0,03"},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Beschreibung);
        t_satzdaten tabellen;
        const QString text =
            MitKopfzeilen({guteZeile.at(fall.Tabelle), fall.Zeile, guteZeile.at(fall.Tabelle)});
        // Filled by `TabelleLesen` with the line number of the first row it could not read.
        qsizetype ungueltigeZeile = 0;
        EXPECT_FALSE(tabellen.TabelleLesen(fall.Tabelle, text, &ungueltigeZeile));
        EXPECT_EQ(Zeilenzahl(tabellen, fall.Tabelle), 1u);
        EXPECT_EQ(ungueltigeZeile, 5); // after three header lines and the good row
    }
}

// Extra columns, here "Rest", are ignored.
TEST_F(PsiTabellenLaden, GlassRows) {
    t_satzdaten tabellen;
    ASSERT_TRUE(tabellen.TabelleLesen(
        TPsiTabelle::Glas,
        MitKopfzeilen({"7;Wärmeschutz;Produkt;Typ;4/16/4;16 Argon;24;1,1;80;62,5;Rest",
                       "8;Sonnenschutz;Geheim;Typ;6/16/4;16 Krypton;26;1,0;k.A.;na",
                       "9;Schall;Groß;Typ;4/4;12;20;0,9;70;NA"})));
    ASSERT_EQ(tabellen.anzahlGlas(), 3);
    const t_glas& glas = *tabellen.sglas(1);
    EXPECT_EQ(glas.nr, 7);
    EXPECT_EQ(glas.sTyp, QStringLiteral("Wärmeschutz"));
    EXPECT_EQ(glas.nameglas, QStringLiteral("Produkt"));
    EXPECT_EQ(glas.sNameGlas2, QStringLiteral("Typ"));
    EXPECT_EQ(glas.sGlasDicken, QStringLiteral("4/16/4"));
    EXPECT_EQ(glas.sSZR, QStringLiteral("16 Argon"));
    EXPECT_DOUBLE_EQ(glas.dElementDicke, 24.0);
    EXPECT_DOUBLE_EQ(glas.ug, 1.1);
    EXPECT_DOUBLE_EQ(glas.dLichtdurchl, 80.0);
    EXPECT_DOUBLE_EQ(glas.dGwert, 62.5);
    EXPECT_FALSE(glas.GeheimGlas);

    const t_glas& geheim = *tabellen.sglas(2);
    // The "k.A." light transmission and the "na" g-value of row 8 are read as 0.
    EXPECT_DOUBLE_EQ(geheim.dLichtdurchl, 0.0);
    EXPECT_DOUBLE_EQ(geheim.dGwert, 0.0);
    EXPECT_TRUE(geheim.GeheimGlas);
    EXPECT_TRUE(tabellen.sglas(3)->GeheimGlas);
}

// Two rows more than the capacity, then an unreadable row. The load still succeeds with exactly
// `Kapazitaet` rows, so rows past the limit are not parsed at all.
TEST_F(PsiTabellenLaden, RowsBeyondTheCapacityAreIgnored) {
    struct TFall {
        TPsiTabelle Tabelle;
        QString Zeile;
        int Kapazitaet;
    };
    const std::vector<TFall> faelle = {
        {TPsiTabelle::Rahmen, "1;R;T;1,3;0,1", t_satzdaten::KapazitaetRahmen},
        {TPsiTabelle::Abstandhalter, "1;A", t_satzdaten::KapazitaetAbstand},
        {TPsiTabelle::SprossenInnen, "1;S", t_satzdaten::KapazitaetSprossen},
        {TPsiTabelle::SprossenVerdeckt, "1;S", t_satzdaten::KapazitaetSprossen},
        {TPsiTabelle::Glas, "1;K;N;T;4/4;16;24;1,1;80;60", t_satzdaten::KapazitaetGlas},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(PsiTabellenDatei(fall.Tabelle, false).toStdString());
        QStringList zeilen;
        for (int i = 0; i < fall.Kapazitaet + 2; ++i) {
            zeilen << fall.Zeile;
        }
        zeilen << "unreadable"; // beyond the capacity, so never read
        t_satzdaten tabellen;
        EXPECT_TRUE(tabellen.TabelleLesen(fall.Tabelle, MitKopfzeilen(zeilen)));
        EXPECT_EQ(tabellen.Namen(fall.Tabelle).size(), fall.Kapazitaet);
    }
    QStringList bereiche;
    // The range tables have no such limit: all 1000 rows are kept.
    for (int i = 0; i < 1000; ++i) {
        bereiche << "S;0;5;0,03";
    }
    t_satzdaten tabellen;
    EXPECT_TRUE(tabellen.TabelleLesen(TPsiTabelle::BereichSprossenInnen, MitKopfzeilen(bereiche)));
    EXPECT_EQ(tabellen.sBereich_Sprosse_innen().size(), 1000u);
}

TEST_F(PsiTabellenLaden, NamesAreCut) {
    // 120 characters exceeds both limits the test checks, 50 and 100.
    const QString lang = QString(120, u'x');
    t_satzdaten tabellen;
    ASSERT_TRUE(tabellen.TabelleLesen(TPsiTabelle::Rahmen,
                                      MitKopfzeilen({"1;" + lang + ";" + lang + ";1;0,1"})));
    ASSERT_TRUE(tabellen.TabelleLesen(TPsiTabelle::Abstandhalter, MitKopfzeilen({"1;" + lang})));
    ASSERT_TRUE(tabellen.TabelleLesen(TPsiTabelle::SprossenInnen, MitKopfzeilen({"1;" + lang})));
    ASSERT_TRUE(tabellen.TabelleLesen(TPsiTabelle::Glas,
                                      MitKopfzeilen({"1;" + lang + ";" + lang + ";" + lang + ";" +
                                                     lang + ";" + lang + ";24;1,1;80;60"})));
    ASSERT_TRUE(
        tabellen.TabelleLesen(TPsiTabelle::BereichRahmenGlas,
                              MitKopfzeilen({lang + "y;" + lang + "z;0;5;0;5;0,04;0;5;0;5;0,7"})));
    ASSERT_TRUE(tabellen.TabelleLesen(TPsiTabelle::BereichSprossenInnen,
                                      MitKopfzeilen({lang + ";0;5;0,03"})));

    // Frame, spacer and bar names are cut to 50 characters. Frame types, glass texts and range
    // texts are cut to 100.
    EXPECT_EQ(tabellen.srahmen(1)->namerahmen.size(), 50);
    EXPECT_EQ(tabellen.srahmen(1)->sTyp.size(), 100);
    EXPECT_EQ(tabellen.sabstand(1)->nameabstand.size(), 50);
    EXPECT_EQ(tabellen.sSprosse1(1)->material.size(), 50);
    const t_glas& glas = *tabellen.sglas(1);
    for (const QString* text :
         {&glas.sTyp, &glas.nameglas, &glas.sNameGlas2, &glas.sGlasDicken, &glas.sSZR}) {
        EXPECT_EQ(text->size(), 100);
    }
    EXPECT_EQ(tabellen.sBereich_Rahmen_Glas()[0].sRahmenTyp.size(), 100);
    EXPECT_EQ(tabellen.sBereich_Rahmen_Glas()[0].sAbstandhalter.size(), 100);
    EXPECT_EQ(tabellen.sBereich_Sprosse_innen()[0].sSprosse.size(), 100);
    // Cut alike, the long frame type still finds its range row; the spacer does not, as its
    // name is cut to 50 characters only.
    EXPECT_DOUBLE_EQ(tabellen.PsiRahmenGlas(1, 1, 1.0, 1.0), 0.2);
    double minimum = -1;
    double maximum = -1;
    // Takes only the frame index, finds the row through the frame type alone and returns its Uf
    // maximum of 5.
    EXPECT_TRUE(tabellen.UfBereichRahmenGlas(1, minimum, maximum));
    EXPECT_DOUBLE_EQ(maximum, 5.0);
}

TEST_F(PsiTabellenLaden, TextEncodingsAndLineEnds) {
    struct TFall {
        std::string Beschreibung;
        QByteArray Inhalt;
    };
    const QString kopf = QStringLiteral("K1\nK2\nK3\n");
    const QString zeilen = QStringLiteral("1;Übergang\n2;Maß\n");
    QByteArray utf16 = QByteArray("\xFF\xFE");
    const QString text16 = kopf + zeilen;
    // Each UTF-16 unit takes two bytes, hence `size() * 2`.
    utf16.append(reinterpret_cast<const char*>(text16.utf16()), text16.size() * 2);
    const std::vector<TFall> faelle = {
        {"Windows-1252 without mark", QByteArray("K1\nK2\nK3\n1;\xDC"
                                                 "bergang\n2;Ma\xDF\n")},
        {"UTF-8 with mark", QByteArray("\xEF\xBB\xBF") + (kopf + zeilen).toUtf8()},
        {"UTF-16 LE with mark", utf16},
        {"CR LF", QByteArray("K1\r\nK2\r\nK3\r\n1;\xDC"
                             "bergang\r\n2;Ma\xDF")},
        {"CR", QByteArray("K1\rK2\rK3\r1;\xDC"
                          "bergang\r2;Ma\xDF\r")},
        {"blank lines carry no row", QByteArray("K1\n\nK3\n\n1;\xDC"
                                                "bergang\n   \n2;Ma\xDF\n\n\n")},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Beschreibung);
        t_satzdaten tabellen;
        EXPECT_TRUE(tabellen.TabelleLesen(TPsiTabelle::Abstandhalter, fall.Inhalt));
        EXPECT_EQ(tabellen.Namen(TPsiTabelle::Abstandhalter),
                  QStringList({QStringLiteral("Übergang"), QStringLiteral("Maß")}));
    }
}

// Only the frames file exists in the language folder "en/". So the load fails with seven
// missing-file messages but still fills the frames.
TEST_F(PsiTabellenLaden, ProcessWideTablesComeFromTheLanguageFolder) {
    ASSERT_TRUE(QDir(Ordner()).mkpath("en"));
    TabelleSchreiben("en/1_Rahmen.txt", {"1;Frame;T;1,3;0,1"});
    // The process-wide loader builds its folder from these global settings.
    GlobalSettings().ProgramFolder = Ordner();
    GlobalSettings().LanguageFolder = "en/";
    QStringList meldungen;
    QStringList rahmenListe;
    // Listens to the global lists, which this loader announces to. The connection is removed
    // afterwards so later tests do not write into these locals.
    const auto verbindung = QObject::connect(&PsiListen(), &TPsiListen::ListeGeaendert,
                                             [&](TListe liste, const QStringList& eintraege) {
                                                 if (liste == TListe::Rahmen) {
                                                     rahmenListe = eintraege;
                                                 }
                                             });
    {
        TScopedMessageReceiver empfaenger([&](const QString& text) { meldungen << text; });
        EXPECT_FALSE(vitrano::PsiTabellenLaden(false));
    }
    QObject::disconnect(verbindung);
    ASSERT_EQ(Satzdaten().anzahlRahmen(), 1);
    EXPECT_EQ(Satzdaten().srahmen(1)->namerahmen, QStringLiteral("Frame"));
    EXPECT_EQ(rahmenListe, QStringList({"Frame"}));
    EXPECT_EQ(meldungen.size(), 7);
    EXPECT_EQ(meldungen.first(), Ordner() + "en/2_Abstandhalter.txt not found!");

    // Resets the global tables and settings this test changed. The check that follows shows the
    // tables are empty again.
    ResetSatzdaten();
    ResetGlobalSettings();
    EXPECT_EQ(Satzdaten().anzahlRahmen(), 0);
}

} // namespace
} // namespace vitrano
