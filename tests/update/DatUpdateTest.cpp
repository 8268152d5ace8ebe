/*
 * Tests the table-data update: TDatUpdate knows eleven file addresses under a base, and it takes
 * delivered content only for those addresses. CheckVersions compares each delivered file's version
 * line with the installed versions and returns either all eleven files or none. InstallUpdates
 * writes that list into a folder it creates if needed and restores the old tables when a write
 * fails. InstalledVersions reads the versions back from one folder, or from several with the first
 * folder that holds a file winning.
 */
#include "update/DatUpdate.h"

#include "common/FileBytes.h"
#include "common/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vitrano {
namespace {

const QString Base = QStringLiteral("https://data.example.org/de/");

QByteArray Table(const QString& version, const QString& marker = QStringLiteral("vitrano")) {
    // Builds a table as delivered: a marker line, a version line, then a header and one row, with
    // CRLF line ends and Latin-1 bytes.
    return (marker + QStringLiteral("\r\n") + version +
            QStringLiteral("\r\nNr;Name\r\n1;Holz IV 68\r\n"))
        .toLatin1();
}

// All eleven files as the server delivers them, each with the given version.
TDatUpdate Delivered(const QString& version) {
    // Content is added for every one of the eleven addresses.
    TDatUpdate update(Base);
    for (int i = 0; i < update.GetCount(); ++i) {
        update.AddStream(update.GetURL(i), Table(version));
    }
    return update;
}

TTableVersions Installed(const QString& version) {
    // Every known table file gets the same recorded version.
    TTableVersions versions;
    for (const QString& name : TDatUpdate::TableFiles()) {
        versions.insert(name, version);
    }
    return versions;
}

TEST(DatUpdate, ElevenAddressesUnderTheBaseAndOnlyThoseTakeContent) {
    TDatUpdate update(Base);
    ASSERT_EQ(update.GetCount(), 11);
    EXPECT_EQ(update.GetURL(6), Base + QStringLiteral("5_Glas.txt"));
    // An address outside the list is ignored and leaves nothing to read back.
    update.AddStream(QStringLiteral("https://elsewhere.example.org/5_Glas.txt"), "x");
    EXPECT_FALSE(update.GetStream(QStringLiteral("https://elsewhere.example.org/5_Glas.txt")));
    update.AddStream(update.GetURL(6), "glas");
    EXPECT_EQ(update.GetStream(update.GetURL(6)), QByteArray("glas"));
}

TEST(DatUpdate, OffersTheWholeSetWhenAnyFileIsNewer) {
    struct TCase {
        const char* Name;
        std::function<void(TDatUpdate&, TTableVersions&)> Change;
        bool Offered;
    };
    const auto replace = [](TDatUpdate& update, int index, const QByteArray& content) {
        update.AddStream(update.GetURL(index), content);
    };
    // Versions compare as text, so a delivered "10" counts as older than an installed "9". A
    // missing, empty or foreign file blocks the whole offer even when nothing is installed, and
    // the marker is matched ignoring case.
    const TCase cases[] = {
        {"all equal", [](TDatUpdate&, TTableVersions&) {}, false},
        {"glass newer",
         [&](TDatUpdate& u, TTableVersions&) { replace(u, 6, Table(QStringLiteral("2027-02"))); },
         true},
        {"marker in capitals",
         [&](TDatUpdate& u, TTableVersions&) {
             replace(u, 6, Table(QStringLiteral("2027-02"), QStringLiteral("VITRANO")));
         },
         true},
        {"versions compare as text: 10 before 9",
         [](TDatUpdate&, TTableVersions& installed) {
             installed.insert(QStringLiteral("5_Glas.txt"), QStringLiteral("9"));
         },
         false},
        {"nothing recorded counts as older",
         [](TDatUpdate&, TTableVersions& installed) { installed.clear(); }, true},
        {"a missing file",
         [](TDatUpdate& u, TTableVersions& installed) {
             installed.clear();
             // A fresh update with files 1 to 10 only, so the first address has no content.
             u = TDatUpdate(Base);
             for (int i = 1; i < u.GetCount(); ++i) {
                 u.AddStream(u.GetURL(i), Table(QStringLiteral("10")));
             }
         },
         false},
        {"an empty file",
         [&](TDatUpdate& u, TTableVersions& installed) {
             installed.clear();
             replace(u, 3, QByteArray());
         },
         false},
        {"a foreign file",
         [&](TDatUpdate& u, TTableVersions& installed) {
             installed.clear();
             replace(u, 3, Table(QStringLiteral("10"), QStringLiteral("<!DOCTYPE html>")));
         },
         false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from both sides at "10" and changes one of them.
        TDatUpdate update = Delivered(QStringLiteral("10"));
        TTableVersions installed = Installed(QStringLiteral("10"));
        c.Change(update, installed);
        TTableUpdates updates;
        EXPECT_EQ(update.CheckVersions(installed, updates), c.Offered);
        // An offer always lists all eleven files, never just the newer one.
        EXPECT_EQ(updates.size(), c.Offered ? 11U : 0U);
    }
}

class DatUpdateInstall : public testing::Test {
protected:
    void SetUp() override {
        // Every table is written at the older version; only the delivered glass file is newer, so
        // Updates holds the full set.
        ASSERT_TRUE(FFolder.isValid());
        for (const QString& name : TDatUpdate::TableFiles()) {
            Write(name, Table(QStringLiteral("2026-01")));
        }
        TDatUpdate update = Delivered(QStringLiteral("2026-01"));
        update.AddStream(update.GetURL(6), Table(QStringLiteral("2027-02")));
        ASSERT_TRUE(update.CheckVersions(TDatUpdate::InstalledVersions(Folder()), Updates));
    }

    // Ends with a slash because callers append file names directly.
    QString Folder() const { return FFolder.path() + QLatin1Char('/'); }
    void Write(const QString& name, const QByteArray& content) {
        QFile file(Folder() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray Read(const QString& name) const {
        QFile file(Folder() + name);
        // An unreadable file yields an empty array, which fails any content comparison.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TTableUpdates Updates;

private:
    QTemporaryDir FFolder;
};

TEST_F(DatUpdateInstall, WritesEveryFileAndIsNotOfferedAgain) {
    const TInstallResult result = TDatUpdate::InstallUpdates(Updates, Folder());
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    EXPECT_EQ(Read(QStringLiteral("5_Glas.txt")), Table(QStringLiteral("2027-02")));
    EXPECT_EQ(TDatUpdate::InstalledVersions(Folder()).value(QStringLiteral("5_Glas.txt")),
              QStringLiteral("2027-02"));

    TDatUpdate again = Delivered(QStringLiteral("2026-01"));
    again.AddStream(again.GetURL(6), Table(QStringLiteral("2027-02")));
    TTableUpdates updates;
    // After installing, the same delivery is no longer newer than what the folder records.
    EXPECT_FALSE(again.CheckVersions(TDatUpdate::InstalledVersions(Folder()), updates));
}

// Updates go to the user's folder, made on first use; each table is then taken from the first
// folder that holds it, the user's before the program's.
TEST_F(DatUpdateInstall, IntoTheUsersFolderWhoseTablesWin) {
    QTemporaryDir home;
    // This folder does not exist yet; InstallUpdates has to create it.
    const QString users = home.filePath(QStringLiteral("data/vitrano/de/"));
    const QStringList folders{users, Folder()};
    // Before installing, the version comes from the program folder, the only one that holds the
    // file.
    EXPECT_EQ(TDatUpdate::InstalledVersions(folders).value(QStringLiteral("5_Glas.txt")),
              QStringLiteral("2026-01"));

    const TInstallResult result = TDatUpdate::InstallUpdates(Updates, users);

    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    EXPECT_EQ(test::FileBytes(users + QStringLiteral("5_Glas.txt")),
              Table(QStringLiteral("2027-02")));
    // The program folder keeps its older glass table.
    EXPECT_EQ(Read(QStringLiteral("5_Glas.txt")), Table(QStringLiteral("2026-01")));
    EXPECT_EQ(TDatUpdate::InstalledVersions(folders).value(QStringLiteral("5_Glas.txt")),
              QStringLiteral("2027-02"));
    ASSERT_TRUE(QFile::remove(users + QStringLiteral("1_Rahmen.txt")));
    // With the user's copy removed, the version is taken from the program folder's rewritten
    // table.
    Write(QStringLiteral("1_Rahmen.txt"), Table(QStringLiteral("2026-05")));
    EXPECT_EQ(TDatUpdate::InstalledVersions(folders).value(QStringLiteral("1_Rahmen.txt")),
              QStringLiteral("2026-05"));
}

TEST_F(DatUpdateInstall, AFolderThatCannotBeMadeIsReportedAndNothingIsWritten) {
    // A plain file named like the first path segment keeps the folder from being made.
    Write(QStringLiteral("blocker"), "a file, not a folder");
    const TInstallResult result = TDatUpdate::InstallUpdates(Updates, Folder() + "blocker/de/");
    EXPECT_FALSE(result.Ok);
    EXPECT_TRUE(result.Error.contains(QStringLiteral("blocker/de/"))) << result.Error.toStdString();
    // The error carries the path and the system's reason.
    EXPECT_TRUE(result.Error.contains(QStringLiteral("Not a directory")));
}

TEST_F(DatUpdateInstall, AFailedWriteRestoresTheTablesAlreadyReplaced) {
    // The glass table (the seventh file) is the first to grow beyond what the disk takes.
    for (TTableUpdate& update : Updates) {
        if (update.FileName != u"5_Glas.txt") {
            update.Content = Table(QStringLiteral("2027-02"));
        } else {
            update.Content = Table(QStringLiteral("2027-02")) + QByteArray(8192, 'x');
        }
    }
    TInstallResult result;
    {
        // While this object exists, writes run against the small limit it is given; the glass
        // table's 8192 extra bytes exceed it, and the other tables do not.
        test::TFullDisk disk(4096);
        result = TDatUpdate::InstallUpdates(Updates, Folder());
    }
    EXPECT_FALSE(result.Ok);
    EXPECT_TRUE(result.Error.contains(QStringLiteral("5_Glas.txt")));
    // Every table, including those already written before the glass table, is back at its older
    // content.
    for (const QString& name : TDatUpdate::TableFiles()) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(Read(name), Table(QStringLiteral("2026-01")));
    }
}

} // namespace
} // namespace vitrano
