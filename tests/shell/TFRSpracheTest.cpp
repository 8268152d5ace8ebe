/*
 * Tests the language dialog against a language ini written into a temporary program folder, with
 * flag images for two of the codes and a user config folder that does not exist yet. The fixture
 * points the global settings at these folders and seeds the language folder with "xx/". A test can
 * then see whether the dialog set the folder. It also replaces the restart hook with a counter.
 * The tests cover listing and selection, OK with and without a choice, a failed save, Cancel, and
 * exporting the dictionary by clicking the title. Scripted responders answer the messages and file
 * dialogs.
 */
#include "shell/TFRSprache.h"

#include "../common/FileBytes.h"
#include "core/GlobalSettings.h"
#include "core/IniFile.h"
#include "core/TextDecoding.h"
#include "l10n/Language.h"
#include "l10n/LanguageList.h"
#include "l10n/Localisation.h"
#include "ui/common/ScriptedDialogResponder.h"
#include "ui/common/TitlePanel.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace vitrano {
namespace {

// Three languages in an order of their own, with entries that are no languages between them.
const QByteArray StandardIni("[Language]\r\n"
                             "active=33\r\n"
                             "81=Deutsch.TXT\r\n"
                             "info=readme.txt\r\n"
                             "44=english.txt\r\n"
                             "99=notes.doc\r\n"
                             "33=francais.txt\r\n"
                             "[Other]\r\n"
                             "active=1\r\n");

class LanguageDialog : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FFolder.isValid());
        // The trailing slash is needed because file names are appended to the folder directly.
        GlobalSettings().ProgramFolder = FFolder.path() + u'/';
        // Not there yet: saving creates it.
        GlobalSettings().UserConfigFolder = FUser.filePath(QStringLiteral("config/vitrano/"));
        // "xx/" matches none of the languages used here, so a change to the folder can only come
        // from the dialog.
        GlobalSettings().LanguageFolder = QStringLiteral("xx/");
        WriteIni(StandardIni);
        ASSERT_TRUE(QDir(FFolder.path()).mkdir(QStringLiteral("flags")));
        // Flags exist only for 81 and 33, so english (44) is listed without an icon.
        for (const char* code : {"81", "33"}) {
            QImage flag(24, 16, QImage::Format_RGB32);
            flag.fill(Qt::red);
            ASSERT_TRUE(flag.save(FFolder.filePath(QStringLiteral("flags/%1.png").arg(code))));
        }
        FSavedRestart = TFRSprache::RestartProgram();
        // Replaced so that accepting a restart only increments FRestarts and the test process
        // keeps running.
        TFRSprache::RestartProgram() = [this] { ++FRestarts; };
    }

    void TearDown() override {
        TFRSprache::RestartProgram() = FSavedRestart;
        // Localisation is reset before the global settings it reads.
        ResetLocalisation();
        ResetGlobalSettings();
    }

    // The program's language settings, which the program only reads.
    QString IniPath() const { return FFolder.filePath(QStringLiteral("sprache.ini")); }
    // The user's copy, where OK writes the choice; SetUp leaves its folder uncreated.
    static QString UserIniPath() {
        return GlobalSettings().UserConfigFolder + QStringLiteral("sprache.ini");
    }

    void WriteIni(const QByteArray& bytes) const {
        QFile file(IniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The size check catches a short write, which would otherwise give a truncated ini.
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // The active language as the program reads it at its next start.
    static QString Active() {
        return SprachIniLesen().ReadString(QStringLiteral("Language"), QStringLiteral("active"));
    }

    static QStringList Names(const TFRSprache& dialog) {
        QStringList names;
        for (int i = 0; i < dialog.SprachBox()->count(); ++i) {
            names.append(dialog.SprachBox()->itemText(i));
        }
        return names;
    }

    static void Click(TFRSprache& dialog, const char* button) {
        // Buttons are found by object name. ASSERT_NE leaves only this helper, so the calling test
        // goes on after a missing button.
        auto* found = dialog.findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(found, nullptr) << button;
        found->click();
    }

    QTemporaryDir FFolder;
    QTemporaryDir FUser;
    TScriptedDialogResponder FResponder;
    TScopedDialogResponder FScope{FResponder};
    std::function<void()> FSavedRestart;
    int FRestarts = 0;
};

TEST_F(LanguageDialog, ListsTheLanguagesWithTheirFlags) {
    TFRSprache dialog;

    EXPECT_EQ(dialog.objectName(), QStringLiteral("FRSprache"));
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Sprache wählen"));
    EXPECT_TRUE(dialog.TitlePanel()->Title().isEmpty());
    EXPECT_TRUE(dialog.TitlePanel()->Content()->isAncestorOf(dialog.SprachBox()));
    EXPECT_FALSE(dialog.SprachBox()->isEditable());
    // Entries come in the ini's order, lower-cased and without extension ("Deutsch.TXT" becomes
    // "deutsch"). Neither info=readme.txt nor 99=notes.doc becomes an entry.
    EXPECT_EQ(Names(dialog), QStringList({"deutsch", "english", "francais"}));
    const std::vector<bool> hasFlag = {true, false, true};
    for (int i = 0; i < dialog.SprachBox()->count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(!dialog.SprachBox()->itemIcon(i).isNull(), hasFlag[static_cast<size_t>(i)]);
    }
    // active=33 selects the third entry, index 2, and also sets the language folder to fr/.
    EXPECT_EQ(dialog.SprachBox()->currentIndex(), 2);
    EXPECT_EQ(dialog.GetSprachIndex(), 2);
    EXPECT_EQ(GlobalSettings().LanguageFolder, QStringLiteral("fr/"));
}

struct TActiveCase {
    std::string Description;
    QByteArray Ini;
    int Index;
    const char* Folder;
};

TEST_F(LanguageDialog, SelectsTheActiveLanguage) {
    const QByteArray languages("81=deutsch.txt\n44=english.txt\n33=francais.txt\n");
    // A missing or non-numeric active entry falls back to German. An unknown code, a list without
    // German or a missing file leaves nothing selected (-1) and the folder at "xx/".
    const std::vector<TActiveCase> cases = {
        {"German", "[Language]\nactive=81\n" + languages, 0, "de/"},
        {"English", "[Language]\nactive=44\n" + languages, 1, "en/"},
        {"no active entry: German", "[Language]\n" + languages, 0, "de/"},
        {"active not a number: German", "[Language]\nactive=x\n" + languages, 0, "de/"},
        {"active not in the list", "[Language]\nactive=7\n" + languages, -1, "xx/"},
        {"no German in the list", "[Language]\n44=english.txt\n", -1, "xx/"},
        {"missing file", QByteArray(), -1, "xx/"},
    };
    for (const TActiveCase& c : cases) {
        SCOPED_TRACE(c.Description);
        // Seeded again in every case so a folder left by the previous case cannot pass.
        GlobalSettings().LanguageFolder = QStringLiteral("xx/");
        // An empty Ini stands for no language file at all.
        if (c.Ini.isEmpty()) {
            QFile::remove(IniPath());
        } else {
            WriteIni(c.Ini);
        }

        TFRSprache dialog;

        EXPECT_EQ(dialog.SprachBox()->currentIndex(), c.Index);
        EXPECT_EQ(dialog.GetSprachIndex(), c.Index);
        EXPECT_EQ(GlobalSettings().LanguageFolder, QString::fromLatin1(c.Folder));
    }
}

struct TRestartCase {
    std::string Description;
    TModalResult Answer;
    int Restarts;
};

TEST_F(LanguageDialog, OkStoresTheChoiceAndOffersARestart) {
    const std::vector<TRestartCase> cases = {
        {"no restart", TModalResult::No, 0},
        {"restart", TModalResult::Yes, 1},
    };
    for (const TRestartCase& c : cases) {
        SCOPED_TRACE(c.Description);
        WriteIni(StandardIni);
        QFile::remove(UserIniPath());
        FRestarts = 0;
        // Each case gets its own scripted responder, so its message count starts at zero.
        TScriptedDialogResponder responder;
        TScopedDialogResponder scope(responder);
        responder.QueueMessageAnswer(c.Answer);
        TFRSprache dialog;
        // Index 1 is english, whose code is 44.
        dialog.SprachBox()->setCurrentIndex(1);

        Click(dialog, "bOK");

        // The choice goes to the user's folder; the program's file stays as it was.
        EXPECT_EQ(Active(), QStringLiteral("44"));
        EXPECT_EQ(test::FileBytes(IniPath()), StandardIni);
        EXPECT_EQ(TIniFile::Load(UserIniPath()).ReadString("Language", "active"),
                  QStringLiteral("44"));
        // The merged view still holds the program file's other keys and sections, and only the
        // active entry comes from the user's copy.
        const TIniFile ini = SprachIniLesen();
        EXPECT_EQ(ini.ReadString("Language", "33"), QStringLiteral("francais.txt"));
        EXPECT_EQ(ini.ReadString("Other", "active"), QStringLiteral("1"));
        // Seeded again so that StartLocalisation is seen to set en/ from the saved choice.
        GlobalSettings().LanguageFolder = QStringLiteral("xx/");
        StartLocalisation();
        EXPECT_EQ(GlobalSettings().LanguageFolder, QStringLiteral("en/"));
        ASSERT_EQ(responder.Messages().size(), 1u);
        const TMessageRequest& question = responder.Messages().front();
        EXPECT_EQ(question.Identifier, QStringLiteral("strBitte_starten_Sie_das_Programm_neu"));
        EXPECT_EQ(question.Text,
                  QString::fromUtf8("Bitte starten Sie das Programm neu, damit die neuen "
                                    "Spracheinstellungen übernommen werden können!\n\n"
                                    "Programm neustarten?"));
        EXPECT_EQ(question.Kind, TMessageKind::Information);
        EXPECT_EQ(question.Buttons,
                  std::vector<TModalResult>({TModalResult::Yes, TModalResult::No}));
        // A restart happens only when the question is answered Yes.
        EXPECT_EQ(FRestarts, c.Restarts);
        // The dialog closes with OK whichever answer is given.
        EXPECT_EQ(dialog.result(), static_cast<int>(TModalResult::OK));
    }
}

TEST_F(LanguageDialog, FailedSaveIsReportedAndNothingElseHappens) {
    TFRSprache dialog;
    dialog.SprachBox()->setCurrentIndex(1);
    // A folder where the file goes can be neither read nor replaced, not even by root.
    ASSERT_TRUE(QDir().mkpath(UserIniPath()));
    // OK dismisses the error message the failed save shows.
    FResponder.QueueMessageAnswer(TModalResult::OK);

    Click(dialog, "bOK");

    ASSERT_EQ(FResponder.Messages().size(), 1u);
    EXPECT_EQ(FResponder.Messages().front().Identifier,
              QStringLiteral("strSpracheNichtGespeichert"));
    EXPECT_EQ(FResponder.Messages().front().Kind, TMessageKind::Error);
    EXPECT_EQ(FRestarts, 0);
    EXPECT_TRUE(FResponder.Messages().front().Text.contains(UserIniPath()));
    // After the failure the dialog does not end with OK.
    EXPECT_NE(dialog.result(), static_cast<int>(TModalResult::OK));
    EXPECT_EQ(test::FileBytes(IniPath()), StandardIni);
}

TEST_F(LanguageDialog, OkWithoutSelectionWritesNothingAndAsksNothing) {
    // active=7 is not in the list, so nothing is selected when the dialog opens.
    WriteIni("[Language]\nactive=7\n81=deutsch.txt\n");
    TFRSprache dialog;

    Click(dialog, "bOK");

    // The stored active code stays 7 because OK without a selection writes nothing.
    EXPECT_EQ(Active(), QStringLiteral("7"));
    EXPECT_TRUE(FResponder.Messages().empty());
    EXPECT_EQ(dialog.result(), static_cast<int>(TModalResult::OK));
}

TEST_F(LanguageDialog, CancelRestoresTheStoredLanguage) {
    TFRSprache dialog;
    // German is chosen and the folder is seeded with "xx/", so Cancel must visibly undo both.
    dialog.SprachBox()->setCurrentIndex(0);
    GlobalSettings().LanguageFolder = QStringLiteral("xx/");

    Click(dialog, "bAbort");

    // Cancel puts the box back to the stored code 33 (index 2) and the folder back to fr/, and it
    // writes nothing.
    EXPECT_EQ(dialog.SprachBox()->currentIndex(), 2);
    EXPECT_EQ(Names(dialog), QStringList({"deutsch", "english", "francais"}));
    EXPECT_EQ(GlobalSettings().LanguageFolder, QStringLiteral("fr/"));
    EXPECT_EQ(Active(), QStringLiteral("33"));
    EXPECT_EQ(dialog.result(), static_cast<int>(TModalResult::Cancel));
    EXPECT_TRUE(FResponder.Messages().empty());
}

struct TExportCase {
    std::string Description;
    TModalResult Answer;
    std::optional<const char*> Written; // the file written, none when nothing is
};

TEST_F(LanguageDialog, TitleClickExportsTheDictionary) {
    // A text looked up without translation, which the export lists at its end.
    Translator().Uebersetze(QStringLiteral("Nur im Sprachdialogtest gesucht"));
    const std::vector<TExportCase> cases = {
        {"saved, extension added", TModalResult::OK, "export.txt"},
        {"cancelled", TModalResult::Cancel, std::nullopt},
    };
    for (const TExportCase& c : cases) {
        SCOPED_TRACE(c.Description);
        QTemporaryDir target;
        ASSERT_TRUE(target.isValid());
        TScriptedDialogResponder responder;
        TScopedDialogResponder scope(responder);
        QStringList filters;
        QString suffix;
        // The answer records the file dialog's filters and default suffix, then selects "export"
        // with no extension. When the dialog is accepted, the file must come out as export.txt.
        responder.QueueModalAnswer(c.Answer, [&](QDialog& shown) {
            auto* fileDialog = qobject_cast<QFileDialog*>(&shown);
            ASSERT_NE(fileDialog, nullptr);
            filters = fileDialog->nameFilters();
            suffix = fileDialog->defaultSuffix();
            fileDialog->selectFile(target.filePath(QStringLiteral("export")));
        });
        TFRSprache dialog;

        // The title click is emitted directly, as a click on the title panel would.
        Q_EMIT dialog.TitlePanel()->TitleClick();

        EXPECT_EQ(responder.ShownDialogs().size(), 1u);
        EXPECT_EQ(filters, QStringList({"Text (*.txt)"}));
        EXPECT_EQ(suffix, QStringLiteral("txt"));
        const QStringList files = QDir(target.path()).entryList(QDir::Files);
        // A cancelled file dialog must leave the target folder empty.
        if (!c.Written) {
            EXPECT_TRUE(files.isEmpty());
            continue;
        }
        ASSERT_EQ(files, QStringList({QString::fromLatin1(*c.Written)}));
        QFile file(target.filePath(files.front()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The bytes are decoded as Windows-1252 when the file has no BOM.
        const QString text = DecodeText(file.readAll(), TNoBomFallback::Windows1252);
        // The looked-up text must appear on a line of its own with "||" after it, between CRLF
        // line breaks.
        EXPECT_TRUE(text.contains(QStringLiteral("\r\nNur im Sprachdialogtest gesucht||\r\n")))
            << text.toStdString();
        // A successful export shows no message.
        EXPECT_TRUE(responder.Messages().empty());
    }
}

} // namespace
} // namespace vitrano
