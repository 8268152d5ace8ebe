/*
 * Tests how the global settings folders decide where settings and data files are read and written.
 * Before each test, the fixture points ProgramFolder, UserConfigFolder and UserDataFolder at two
 * fresh temporary folders. After each test it resets the global settings, so no test sees another
 * test's files or the real user's files. Write creates any missing parent folders and then writes
 * the bytes.
 */
#include "core/UserFolders.h"

#include "core/GlobalSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vitrano {
namespace {

class UserFoldersTest : public testing::Test {
protected:
    void SetUp() override {
        // QTemporaryDir can fail to create its folder, and then every path set below would point
        // nowhere.
        ASSERT_TRUE(FProgram.isValid() && FUser.isValid());
        TGlobalSettings& settings = GlobalSettings();
        settings.ProgramFolder = FProgram.path() + u'/';
        settings.UserConfigFolder = FUser.filePath(QStringLiteral("config/"));
        settings.UserDataFolder = FUser.filePath(QStringLiteral("data/"));
    }
    void TearDown() override { ResetGlobalSettings(); }

    static void Write(const QString& path, const QByteArray& bytes) {
        // section(u'/', 0, -2) drops the last path part, so ".../config/sprache.ini" gives
        // ".../config", which is created with all its parents.
        ASSERT_TRUE(QDir().mkpath(path.section(u'/', 0, -2)));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir FProgram;
    QTemporaryDir FUser;
};

TEST_F(UserFoldersTest, TheFoldersFollowTheXdgLocations) {
    // This undoes the folders set in SetUp, so the test checks the defaults computed from the
    // environment.
    ResetGlobalSettings();
    // The test program runs with folders of its own (see the test main).
    EXPECT_EQ(GlobalSettings().UserConfigFolder,
              qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/vitrano/"));
    EXPECT_EQ(GlobalSettings().UserDataFolder,
              qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/vitrano/"));
}

TEST_F(UserFoldersTest, TheUsersSettingsLieOverTheProgramsKeyByKey) {
    Write(GlobalSettings().ProgramFolder + "sprache.ini",
          "[Language]\r\nactive=81\r\n81=deutsch.txt\r\n44=english.txt\r\n[Other]\r\nx=1\r\n");
    EXPECT_EQ(LoadSettingsIni("sprache.ini").ReadString("Language", "active"), "81");

    Write(GlobalSettings().UserConfigFolder + "sprache.ini",
          "[language]\nACTIVE=44\n33=francais.txt\n[Mine]\ny=2\n");
    const TIniFile ini = LoadSettingsIni("sprache.ini");

    // Sections and keys match without regard to case. The user's "[language] ACTIVE=44" overrides
    // the program's "active=81", and keys that only the user has are added after the program's
    // keys in ReadSection.
    EXPECT_EQ(ini.ReadString("Language", "active"), "44");
    EXPECT_EQ(ini.ReadSection("Language"), QStringList({"active", "81", "44", "33"}));
    EXPECT_EQ(ini.ReadString("Language", "33"), "francais.txt");
    EXPECT_EQ(ini.ReadString("Other", "x"), "1");
    EXPECT_EQ(ini.ReadString("Mine", "y"), "2");
    // Settings are always written to the user's config folder, even though the program folder also
    // holds the file.
    EXPECT_EQ(SettingsFileToWrite("sprache.ini"),
              GlobalSettings().UserConfigFolder + "sprache.ini");
}

TEST_F(UserFoldersTest, AUsersDataFileWinsOverTheProgramsOne) {
    const QString table = QStringLiteral("de/5_Glas.txt");
    // With no user copy, the program folder's path is returned, even though no file exists there.
    EXPECT_EQ(DataFileToRead(table), GlobalSettings().ProgramFolder + table);
    Write(GlobalSettings().UserDataFolder + table, "updated");
    EXPECT_EQ(DataFileToRead(table), GlobalSettings().UserDataFolder + table);
    EXPECT_EQ(DataFileToWrite(table), GlobalSettings().UserDataFolder + table);
}

TEST_F(UserFoldersTest, CreateFolderMakesParentsOrSaysWhyNot) {
    const QString deep = FUser.filePath(QStringLiteral("a/b/c/"));
    EXPECT_TRUE(CreateFolder(deep).Ok());
    EXPECT_TRUE(QFileInfo(deep).isDir());
    EXPECT_TRUE(CreateFolder(deep).Ok()) << "an existing folder is fine";

    Write(FUser.filePath(QStringLiteral("file")), "x");
    // A path that runs through a regular file fails with the system's reason. This holds both for
    // the file itself and for a folder below it.
    EXPECT_EQ(CreateFolder(FUser.filePath(QStringLiteral("file"))).Error,
              QStringLiteral("Not a directory"));
    EXPECT_EQ(CreateFolder(FUser.filePath(QStringLiteral("file/sub/"))).Error,
              QStringLiteral("Not a directory"));
}

} // namespace
} // namespace vitrano
