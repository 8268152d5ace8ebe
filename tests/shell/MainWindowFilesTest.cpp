/*
 * Drive the main window through opening and saving projects, legacy files and comparison files,
 * and check what each leaves behind. Each test writes its input files under PathOf, queues the
 * answer to the next file dialog with ChooseFile, and calls a button handler of a freshly made
 * Tfmain. It then checks the project kind, FDatei, GlobalSettings().CurrentProjectFile, the window
 * title and the files on disk. Messages and dialogs the window shows are read back from Responder,
 * so a test can also check that nothing was asked.
 */
#include "../files/LegacyFileBuilder.h"
#include "ShellFixture.h"
#include "files/ComparisonFile.h"
#include "files/ProjectFile.h"
#include "files/XmlFile.h"
#include "shell/ProjectKind.h"
#include "shell/Tfmain.h"
#include "ui/editor/EditorCommands.h"
#include "ui/editor/TfrmEditor.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace vitrano {
namespace {

class MainWindowFilesTest : public test::ShellTest {
protected:
    // Opens for writing, which truncates an existing file, and returns the path. The QFile closes
    // when it goes out of scope, so the bytes are on disk before the caller reads them. A failed
    // open is only a non-fatal expectation, and the path is returned anyway.
    QString WriteFile(const QString& name, const QByteArray& bytes) {
        QFile file(PathOf(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return PathOf(name);
    }
    // Copies the shared small-window fixture under a new name, so a test can change or overwrite
    // its project without touching the test data.
    QString CopyFixture(const QString& name) {
        QFile fixture(QStringLiteral(VITRANO_TEST_DATA_DIR "/files/small-window.xucw"));
        EXPECT_TRUE(fixture.open(QIODevice::ReadOnly));
        return WriteFile(name, fixture.readAll());
    }
    QStringList SaveDialogFilters(Tfmain& window) { return window.DlgSave().nameFilters(); }
};

TEST_F(MainWindowFilesTest, OpensAProjectWithAnUpperCaseExtensionAndSavesItInPlace) {
    QDir().mkpath(PathOf("Projekte"));
    const QString path = CopyFixture(QStringLiteral("Projekte/Fenster.XUCW"));
    TFassadenSatz expected;
    // Loaded directly, without the window, to give the values the window's load must reproduce.
    ASSERT_TRUE(LoadProjectFile(path, expected).Ok());

    Tfmain window;
    window.show();
    // ChooseFile queues the path given to the next file dialog; btnLadenClick then opens it.
    ChooseFile(path);
    window.btnLadenClick();

    EXPECT_EQ(window.ProjectKind(), ProjectKind::Fassade);
    EXPECT_EQ(window.FDatei.AnzahlHorizontal, expected.AnzahlHorizontal);
    EXPECT_EQ(window.FDatei.Objektdaten, expected.Objektdaten);
    EXPECT_EQ(GlobalSettings().CurrentProjectFile, path);
    EXPECT_EQ(window.windowTitle(), GlobalSettings().ProgramTitle + " -- " + path);
    // After a facade is loaded, the window assistant is disabled and the editor is enabled, as the
    // facade row of the button table says.
    EXPECT_FALSE(window.findChild<QWidget*>(QStringLiteral("Beinzel"))->isEnabled());
    EXPECT_TRUE(window.findChild<QWidget*>(QStringLiteral("Beditor"))->isEnabled());

    // Save writes the same file without asking for a name.
    window.FDatei.Objektdaten.Firma = QStringLiteral("Neue Firma");
    // Save must write to CurrentProjectFile directly, so the number of dialogs shown must not
    // grow.
    const std::size_t dialogs = Responder.ShownDialogs().size();
    window.btnSpeichernClick();
    EXPECT_EQ(Responder.ShownDialogs().size(), dialogs);
    TFassadenSatz saved;
    ASSERT_TRUE(LoadProjectFile(path, saved).Ok());
    EXPECT_EQ(saved.Objektdaten.Firma, QStringLiteral("Neue Firma"));
    EXPECT_TRUE(window.ProjectSaved());
    EXPECT_TRUE(Responder.Unexpected().empty());
}

// Saved under a new name from the editor, the project is saved: New asks nothing, and the
// title then no longer names the file.
TEST_F(MainWindowFilesTest, AfterSaveAsNewAsksNothingAndTheTitleForgetsTheFile) {
    const QString path = CopyFixture(QStringLiteral("fenster.xucw"));
    Tfmain window;
    window.show();
    ChooseFile(path);
    window.btnLadenClick();
    const QString neu = PathOf("neu.xucw");
    // Runs when the editor dialog is shown: it answers the editor's save-as dialog with neu,
    // saves, and closes the editor so BeditorClick returns.
    Responder.QueueModalAction([&](QDialog& dialog) {
        ChooseFile(neu);
        dynamic_cast<TfrmEditor&>(dialog).RunCommand(TEditorCommand::SpeichernUnter);
        dialog.close();
    });
    window.BeditorClick();
    ASSERT_TRUE(QFileInfo::exists(neu));
    EXPECT_EQ(window.windowTitle(), GlobalSettings().ProgramTitle + " -- " + neu);
    ExpectNewAsksNothingAndForgetsTheFile(window);
}

TEST_F(MainWindowFilesTest, AFileNamedAtStartIsOpenedAsFromTheOpenDialog) {
    const QString path = CopyFixture(QStringLiteral("Start.xucw"));
    Tfmain window;
    window.show();
    // Given relative to the current directory; CurrentProjectFile and the title are expected to
    // hold the full path, so the name is resolved before it is stored.
    const QString relative = QDir::current().relativeFilePath(path);
    EXPECT_TRUE(window.OpenFileAtStart(relative));
    EXPECT_EQ(window.ProjectKind(), ProjectKind::Fassade);
    EXPECT_EQ(GlobalSettings().CurrentProjectFile, path);
    EXPECT_EQ(window.windowTitle(), GlobalSettings().ProgramTitle + " -- " + path);
    EXPECT_TRUE(Responder.Messages().empty());

    Tfmain other;
    other.show();
    // A missing start file returns false, shows one error naming the file, and leaves the window
    // without a project.
    EXPECT_FALSE(other.OpenFileAtStart(PathOf("fehlt.xucw")));
    ASSERT_EQ(Responder.Messages().size(), 1U);
    EXPECT_EQ(Responder.Messages()[0].Identifier, QStringLiteral("strDateiNichtGeoeffnet"));
    EXPECT_TRUE(Responder.Messages()[0].Text.contains(PathOf("fehlt.xucw")));
    EXPECT_EQ(other.ProjectKind(), ProjectKind::None);
}

TEST_F(MainWindowFilesTest, LegacyProjectAsksForAnXmlNameOnSave) {
    test::LegacyFile legacy;
    legacy.Grid(2, 1);
    // A legacy .UCW file: it loads, but CurrentProjectFile stays empty, so the first save has to
    // ask for a name.
    const QString path = WriteFile(QStringLiteral("alt.UCW"), legacy.Data());

    Tfmain window;
    window.show();
    ASSERT_TRUE(window.LadeDatei(path));
    EXPECT_EQ(window.ProjectKind(), ProjectKind::Fassade);
    EXPECT_EQ(window.FDatei.AnzahlHorizontal, 2);
    EXPECT_TRUE(GlobalSettings().CurrentProjectFile.isEmpty());

    // Typed without an extension; the save dialog's default suffix, the edition's project
    // extension, turns neu into neu.<extension>.
    ChooseFile(PathOf("neu"));
    window.btnSpeichernClick();
    ASSERT_EQ(Responder.ShownDialogs().size(), 1U);
    EXPECT_EQ(Responder.ShownDialogs()[0].ObjectName, QStringLiteral("dlgsave"));
    const QString extension = EditionData(GlobalSettings().Edition).ProjectFileExtension;
    EXPECT_EQ(window.DlgSave().defaultSuffix(), extension);
    // Only one filter is offered, the project type, so a legacy project cannot be saved back in
    // its old format.
    EXPECT_EQ(SaveDialogFilters(window).size(), 1);
    EXPECT_EQ(GlobalSettings().CurrentProjectFile, PathOf("neu." + extension));
    TFassadenSatz saved;
    EXPECT_TRUE(LoadProjectFile(PathOf("neu." + extension), saved).Ok());
    EXPECT_EQ(saved.AnzahlHorizontal, 2);
}

TEST_F(MainWindowFilesTest, ComparisonIsSavedAndOpenedAsAComparisonFile) {
    Tfmain window;
    window.show();
    int formsShown = 0;
    // A counting lambda takes the place of the comparison form, so sbWESClick starts a comparison
    // project without showing a real form.
    window.Dialogs().WESForm = [&formsShown](TWESDatensatz&) { ++formsShown; };
    window.sbWESClick();
    EXPECT_EQ(formsShown, 1);
    ChooseFile(PathOf("vergleich"));
    window.btnSpeichernClick();
    // For a comparison project the save dialog offers only the .xwes filter, and the typed name
    // vergleich becomes vergleich.xwes.
    ASSERT_EQ(SaveDialogFilters(window).size(), 1);
    EXPECT_TRUE(SaveDialogFilters(window).front().contains(QStringLiteral("WES-Dateien (*.xwes)")));
    const QString path = PathOf("vergleich.xwes");
    TWESDatensatz written;
    EXPECT_TRUE(LoadComparisonFile(path, written).Ok());
    EXPECT_TRUE(window.ProjectSaved());

    Tfmain other;
    other.show();
    ChooseFile(path);
    // A second window opens the written file by its extension as a comparison project.
    other.btnLadenClick();
    EXPECT_EQ(other.ProjectKind(), ProjectKind::WindowEnergySaving);
    EXPECT_EQ(GlobalSettings().CurrentProjectFile, path);
    EXPECT_TRUE(Responder.Unexpected().empty());
}

TEST_F(MainWindowFilesTest, AFileThatCannotBeOpenedLeavesTheProjectAsItWasAndSaysWhy) {
    const QString damaged = WriteFile(QStringLiteral("kaputt.xucw"), "<?xml version");
    test::LegacyFile shortLegacy;
    shortLegacy.Grid(1, 1);
    test::LegacyFile tooOld(3.0);
    tooOld.Grid(1, 1);
    // A 10 x 10 facade whose fifth element holds a damaged width.
    TFassadenSatz fassade;
    fassade.SetFassadenTyp(100, 10, 10, 6.0, 6.0);
    QByteArray elementKaputt = FileSerializer({}).Serialize(fassade);
    qsizetype fuenftes = -1;
    // Starting from -1, the first search begins at position 0; after five searches fuenftes holds
    // the position of the fifth TElement.
    for (int n = 0; n < 5; ++n) {
        fuenftes = elementKaputt.indexOf("<TElement>", fuenftes + 1);
    }
    // The bad width goes in front of the element's own Breite, so it is the first Breite read for
    // that element. The expected reason counts elements from 1, so "No. 5" names the fifth.
    elementKaputt.insert(elementKaputt.indexOf("<Breite>", fuenftes), "<Breite>1,0x</Breite>");
    struct TCase {
        const char* Name;
        QString Path;
        QString Identifier; // of the error box; empty: none
        QString TextStart;
        QString Reason = {}; // said in the box; empty: not checked
    };
    // The missing file shows no box at all. The truncated XML and the legacy file cut to 100 bytes
    // both report the generic open error. The legacy file of version 3.0 gets its own message.
    const TCase cases[] = {
        {"missing", PathOf("fehlt.xucw"), {}, {}},
        {"damaged", damaged, "strDateiNichtGeoeffnet", "Die Datei konnte nicht geöffnet werden."},
        {"damaged legacy", WriteFile(QStringLiteral("kurz.ucw"), shortLegacy.Data().left(100)),
         "strDateiNichtGeoeffnet", "Die Datei konnte nicht geöffnet werden."},
        {"legacy version too old", WriteFile(QStringLiteral("uralt.ucw"), tooOld.Data()),
         UserMessageIdentifier(), "Sie versuchen eine Datei zu laden deren"},
        {"damaged element", WriteFile(QStringLiteral("element.xucw"), elementKaputt),
         "strDateiNichtGeoeffnet", "Die Datei konnte nicht geöffnet werden.",
         "TElement No. 5 in Elemente is damaged: Breite"},
    };
    // Each case starts from a window with a marker company name and a previous project file, so a
    // failed load can be seen to change neither.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::size_t shownBefore = Responder.Messages().size();
        Tfmain window;
        window.show();
        window.FDatei.Objektdaten.Firma = QStringLiteral("Bleibt");
        GlobalSettings().CurrentProjectFile = PathOf("bisher.xucw");
        EXPECT_FALSE(window.LadeDatei(c.Path));
        EXPECT_EQ(window.FDatei.Objektdaten.Firma, QStringLiteral("Bleibt"));
        EXPECT_EQ(window.ProjectKind(), ProjectKind::None);
        EXPECT_EQ(GlobalSettings().CurrentProjectFile, PathOf("bisher.xucw"));
        if (c.Identifier.isEmpty()) {
            EXPECT_EQ(Responder.Messages().size(), shownBefore);
            continue;
        }
        // Exactly one new message per failing case, always of kind Error.
        ASSERT_EQ(Responder.Messages().size(), shownBefore + 1);
        const TMessageRequest& shown = Responder.Messages().back();
        EXPECT_EQ(shown.Identifier, c.Identifier);
        EXPECT_EQ(shown.Kind, TMessageKind::Error);
        EXPECT_TRUE(shown.Text.startsWith(c.TextStart)) << qPrintable(shown.Text);
        // Only the generic open error is checked for the file's path; the version message is
        // checked only by its start.
        if (c.Identifier == u"strDateiNichtGeoeffnet") {
            EXPECT_TRUE(shown.Text.contains(c.Path)) << qPrintable(shown.Text);
        }
        // QString::contains with an empty string is true, so this check has effect only where a
        // Reason is given: the damaged element.
        EXPECT_TRUE(shown.Text.contains(c.Reason)) << qPrintable(shown.Text);
    }
}

TEST_F(MainWindowFilesTest, ANameWithAnotherKindsExtensionIsSavedAsAProject) {
    const QString extension = EditionData(GlobalSettings().Edition).ProjectFileExtension;
    // Names with the extension of another file kind are not written under that kind; the project
    // goes to neu.<project extension> and the typed file must not appear.
    for (const char* typed : {"neu.ucw", "neu.ZELVIK", "neu.xwes"}) {
        SCOPED_TRACE(typed);
        // Removes the previous iteration's output, so each iteration checks a file it wrote
        // itself.
        QFile::remove(PathOf("neu." + extension));
        Tfmain window;
        window.show();
        window.lblNewClick();
        // Gives the new project one element, so the saved file can be told apart from an empty
        // one.
        window.FDatei.SetFenstertyp(1);
        ChooseFile(PathOf(QString::fromLatin1(typed)));
        window.btnSpeichernClick();
        EXPECT_EQ(GlobalSettings().CurrentProjectFile, PathOf("neu." + extension));
        EXPECT_FALSE(QFile::exists(PathOf(QString::fromLatin1(typed))));
        TFassadenSatz saved;
        ASSERT_TRUE(LoadProjectFile(PathOf("neu." + extension), saved).Ok());
        EXPECT_EQ(saved.Elemente.Count(), 1);
        EXPECT_TRUE(window.ProjectSaved());
    }
}

TEST_F(MainWindowFilesTest, ACorrectedNameOfAnExistingFileIsOnlyReplacedWhenTheUserSaysSo) {
    const QString extension = EditionData(GlobalSettings().Edition).ProjectFileExtension;
    // Not a loadable project, so LoadProjectFile succeeds on this file only once it has been
    // replaced.
    const QString existing = WriteFile("neu." + extension, "the previous project");
    // No comes first: after Yes the old file would be gone and the No case could not be checked.
    for (const TModalResult answer : {TModalResult::No, TModalResult::Yes}) {
        Tfmain window;
        window.show();
        window.lblNewClick();
        ChooseFile(PathOf("neu.ucw"));
        Responder.QueueMessageAnswer(answer);
        window.btnSpeichernClick();
        // The typed .ucw name is corrected to the project extension. That name exists, so the
        // window asks strDateiErsetzen, and only Yes saves and overwrites.
        ASSERT_FALSE(Responder.Messages().empty());
        EXPECT_EQ(Responder.Messages().back().Identifier, QStringLiteral("strDateiErsetzen"));
        EXPECT_EQ(window.ProjectSaved(), answer == TModalResult::Yes);
        TFassadenSatz saved;
        EXPECT_EQ(LoadProjectFile(existing, saved).Ok(), answer == TModalResult::Yes);
    }
}

TEST_F(MainWindowFilesTest, WindowEnergySavingWithoutItsFormChangesNothing) {
    Tfmain window;
    window.show();
    window.lblNewClick();
    // Without a comparison form, sbWESClick leaves the project kind and the enabled buttons as
    // they were after New.
    window.Dialogs().WESForm = nullptr;
    const QString kind = window.ProjectKind();
    window.sbWESClick();
    EXPECT_EQ(window.ProjectKind(), kind);
    EXPECT_TRUE(window.findChild<QWidget*>(QStringLiteral("Beinzel"))->isEnabled());
}

TEST_F(MainWindowFilesTest, AFailedSaveSaysSoAndKeepsTheState) {
    Tfmain window;
    window.show();
    window.lblNewClick();
    window.setWindowTitle(QStringLiteral("vorher"));
    // The folder does not exist, so the write fails. The error names the path, and the saved flag,
    // the title and CurrentProjectFile keep their earlier values.
    ChooseFile(PathOf("gibt-es-nicht/projekt.xucw"));
    window.btnSpeichernClick();
    ASSERT_EQ(Responder.Messages().size(), 1U);
    EXPECT_EQ(Responder.Messages()[0].Identifier, QStringLiteral("strSpeichernFehlgeschlagen"));
    EXPECT_TRUE(Responder.Messages()[0].Text.contains(QStringLiteral("gibt-es-nicht")));
    EXPECT_FALSE(window.ProjectSaved());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("vorher"));
    EXPECT_TRUE(GlobalSettings().CurrentProjectFile.isEmpty());
}

TEST_F(MainWindowFilesTest, CancellingTheSaveDialogWritesNothing) {
    Tfmain window;
    window.show();
    window.lblNewClick();
    // Cancel answers the save dialog, so no file of either project extension may appear in the
    // test folder.
    Responder.QueueModalAnswer(TModalResult::Cancel);
    window.btnSpeichernClick();
    EXPECT_FALSE(window.ProjectSaved());
    EXPECT_EQ(window.windowTitle(), GlobalSettings().ProgramTitle + " -- ");
    EXPECT_EQ(QDir(Folder())
                  .entryList({QStringLiteral("*.xucw"), QStringLiteral("*.xzelvik")}, QDir::Files)
                  .size(),
              0);
}

} // namespace
} // namespace vitrano
