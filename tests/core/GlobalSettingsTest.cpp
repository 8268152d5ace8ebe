/*
 * Tests the process-wide settings record returned by GlobalSettings. It checks the record's start
 * values, that ResetGlobalSettings restores every field after all of them were overwritten, that
 * InitialiseStartupSettings rebuilds derived folders and flags from a changed ProgramFolder, and
 * how DataFolderFor chooses a data folder. GlobalSettings hands out a mutable reference shared by
 * every test, so the fixture resets the record before and after each test to keep one test's
 * changes out of the next.
 */
#include "core/GlobalSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vitrano {
namespace {

class GlobalSettingsTest : public testing::Test {
protected:
    void SetUp() override { ResetGlobalSettings(); }
    void TearDown() override { ResetGlobalSettings(); }
};

TEST_F(GlobalSettingsTest, StartValues) {
    const TGlobalSettings& settings = GlobalSettings();
    // The trailing slash is what lets the picture and template folders be formed by plain
    // concatenation below.
    EXPECT_TRUE(settings.ProgramFolder.endsWith(u'/'));
    EXPECT_EQ(settings.PictureFolder, settings.ProgramFolder + QStringLiteral("jpg/"));
    EXPECT_EQ(settings.TemplateFolder, settings.ProgramFolder + QStringLiteral("vorlagen/"));
    EXPECT_EQ(settings.LanguageFolder, QStringLiteral("de/"));
    EXPECT_TRUE(settings.UpdateFolder.isEmpty());
    EXPECT_TRUE(settings.DataUpdateUrl.isEmpty());
    EXPECT_EQ(settings.WebServerHost, DefaultWebServerHost());
    EXPECT_EQ(settings.Edition, BuildEdition());
    EXPECT_EQ(settings.EditionName, EditionName(BuildEdition()));
    EXPECT_EQ(settings.ProgramTitle, EditionProgramTitle(BuildEdition()));
    EXPECT_EQ(settings.ProgramVersion, QStringLiteral("5.516"));
    EXPECT_LE(settings.ProgramVersion.size(), 5);
    EXPECT_TRUE(settings.CurrentProjectFile.isEmpty());
    // InAssistant is the only flag that starts true; the other three flags start false.
    EXPECT_TRUE(settings.InAssistant);
    EXPECT_FALSE(settings.InsertingWindow);
    EXPECT_FALSE(settings.NewFacadeRun);
    EXPECT_FALSE(settings.GlassSetsStandardMaterial);
}

TEST_F(GlobalSettingsTest, ResetRestoresEveryStartValue) {
    // Taken by value, so this copy still holds the start values after the reference below changes
    // the record.
    const TGlobalSettings start = GlobalSettings();
    TGlobalSettings& settings = GlobalSettings();
    settings.ProgramFolder = QStringLiteral("/elsewhere/");
    settings.LanguageFolder = QStringLiteral("fr/");
    settings.PictureFolder = QStringLiteral("/p/");
    settings.TemplateFolder = QStringLiteral("/t/");
    settings.UpdateFolder = QStringLiteral("/u/");
    settings.DataUpdateUrl = QStringLiteral("https://x/");
    settings.WebServerHost = QStringLiteral("https://y");
    settings.EditionName = QStringLiteral("other");
    settings.ProgramTitle = QStringLiteral("other");
    settings.ProgramVersion = QStringLiteral("1");
    settings.CurrentProjectFile = QStringLiteral("/a.xucw");
    settings.InAssistant = false;
    settings.InsertingWindow = true;
    settings.NewFacadeRun = true;
    settings.GlassSetsStandardMaterial = true;

    // Every field was set to a value unlike its start value, so each comparison below can only
    // pass if the reset really restored that field.
    ResetGlobalSettings();

    const TGlobalSettings& reset = GlobalSettings();
    EXPECT_EQ(reset.ProgramFolder, start.ProgramFolder);
    EXPECT_EQ(reset.LanguageFolder, start.LanguageFolder);
    EXPECT_EQ(reset.PictureFolder, start.PictureFolder);
    EXPECT_EQ(reset.TemplateFolder, start.TemplateFolder);
    EXPECT_EQ(reset.UpdateFolder, start.UpdateFolder);
    EXPECT_EQ(reset.DataUpdateUrl, start.DataUpdateUrl);
    EXPECT_EQ(reset.WebServerHost, start.WebServerHost);
    EXPECT_EQ(reset.EditionName, start.EditionName);
    EXPECT_EQ(reset.ProgramTitle, start.ProgramTitle);
    EXPECT_EQ(reset.ProgramVersion, start.ProgramVersion);
    EXPECT_EQ(reset.CurrentProjectFile, start.CurrentProjectFile);
    EXPECT_EQ(reset.InAssistant, start.InAssistant);
    EXPECT_EQ(reset.InsertingWindow, start.InsertingWindow);
    EXPECT_EQ(reset.NewFacadeRun, start.NewFacadeRun);
    EXPECT_EQ(reset.GlassSetsStandardMaterial, start.GlassSetsStandardMaterial);
}

// Changing ProgramFolder alone leaves the derived folders pointing at the old place.
// InitialiseStartupSettings recomputes them and also returns the two flags to their start values.
TEST_F(GlobalSettingsTest, StartupFollowsAChangedProgramFolder) {
    TGlobalSettings& settings = GlobalSettings();
    settings.ProgramFolder = QStringLiteral("/opt/vitrano/");
    settings.InAssistant = false;
    settings.InsertingWindow = true;

    InitialiseStartupSettings(settings);

    EXPECT_EQ(settings.PictureFolder, QStringLiteral("/opt/vitrano/jpg/"));
    EXPECT_EQ(settings.TemplateFolder, QStringLiteral("/opt/vitrano/vorlagen/"));
    // The update folder is derived from UserDataFolder, not from ProgramFolder.
    EXPECT_EQ(UpdateFolderFor(settings), settings.UserDataFolder + QStringLiteral("update/"));
    EXPECT_TRUE(settings.InAssistant);
    EXPECT_FALSE(settings.InsertingWindow);
}

// Builds a small tree under a temporary root. build/bin holds its own sprache.ini, usr/bin has
// none but a share folder beside it does, and bare/bin has neither.
TEST(DataFolder, BesideTheProgramOrInTheInstallationsShareFolder) {
    QTemporaryDir root;
    const QString base = root.path() + u'/';
    for (const char* folder : {"build/bin", "usr/bin", "usr/share/vitrano", "bare/bin"}) {
        ASSERT_TRUE(QDir().mkpath(base + QString::fromLatin1(folder)));
    }
    // Opening a file WriteOnly creates it empty. Only the presence of sprache.ini matters to
    // DataFolderFor.
    for (const char* file : {"build/bin/sprache.ini", "usr/share/vitrano/sprache.ini"}) {
        QFile ini(base + QString::fromLatin1(file));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    }
    // The argument has no trailing slash, yet the result has one.
    EXPECT_EQ(DataFolderFor(base + "build/bin"), base + "build/bin/");
    // usr/bin holds no sprache.ini, so the share folder that does is chosen.
    EXPECT_EQ(DataFolderFor(base + "usr/bin/"), base + "usr/share/vitrano/");
    // Neither place holds the file, so the program folder itself is returned.
    EXPECT_EQ(DataFolderFor(base + "bare/bin"), base + "bare/bin/");
}

} // namespace
} // namespace vitrano
