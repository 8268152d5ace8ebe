// The editor's print command: options first, then the preview of the report, from which a PDF is
// saved; a missing template is named instead of showing nothing.

#include "EditorFixture.h"
#include "shell/DialogDriving.h"
#include "ui/editor/EditorCommands.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace vitrano::test {
namespace {

// Each test starts from a single window whose object is "Rathaus", shown in the editor, with the
// program folder set to the test data directory, where the report template is looked up.
class EditorPrint : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        GlobalSettings().ProgramFolder = QStringLiteral(VITRANO_DATA_DIR "/");
        Satz = Fenster();
        Satz.Objektdaten.Objekt = QStringLiteral("Rathaus");
        Zeige(Satz);
    }

    void Print() { test::Trigger(Editor->ToolAction(TEditorCommand::Drucken)); }

    // Collects the object names of every dialog the responder saw, in the order they opened, so a
    // test can compare the whole sequence at once.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const TShownDialog& dialog : Responder.ShownDialogs()) {
            shown.push_back(dialog.ObjectName.toStdString());
        }
        return shown;
    }

    // A member rather than a local, so it lives as long as the editor shows it and the tests can
    // read back what the print options wrote into it.
    TFassadenSatz Satz;
};

TEST_F(EditorPrint, OptionsThenThePreviewFromWhichAPdfIsSaved) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("bericht.pdf"));
    Responder.QueueModalAction([](QDialog& options) {
        options.findChild<QLineEdit*>(QStringLiteral("ERahmen"))->setText(QStringLiteral("Holz"));
        options.findChild<QPushButton*>(QStringLiteral("BOK"))->click();
    });
    Responder.QueueModalAction([&](QDialog& preview) {
        // The file dialog of the PDF button, then the preview closes.
        Responder.QueueModalAnswer(TModalResult::OK, [&](QDialog& files) {
            dynamic_cast<QFileDialog&>(files).selectFile(pdf);
        });
        // Triggered only after the file-dialog answer is queued, because the file dialog opens
        // modally inside this call and is answered there; rejecting afterwards closes the preview
        // so Print returns.
        preview.findChild<QAction*>(QStringLiteral("actPdf"))->trigger();
        preview.reject();
    });
    Print();

    EXPECT_EQ(Shown(), (std::vector<std::string>{"FRprePrintOptions", "frxPreview", "dlgsave"}));
    EXPECT_TRUE(Responder.Unexpected().empty());
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF file begins with the "%PDF-" header, so the first five bytes show that the preview
    // wrote a real PDF.
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
    EXPECT_EQ(Satz.DruckRahmen, QStringLiteral("Holz"));
}

TEST_F(EditorPrint, CancelledOptionsEndItAndAMissingTemplateIsNamed) {
    Responder.QueueModalAnswer(TModalResult::Cancel);
    Print();
    EXPECT_EQ(Shown(), std::vector<std::string>{"FRprePrintOptions"});

    // The second run points the program folder at an empty directory, so the template is not found
    // and one message names it.
    QTemporaryDir empty;
    GlobalSettings().ProgramFolder = empty.path() + QLatin1Char('/');
    Responder.QueueModalAnswer(TModalResult::OK);
    Responder.QueueMessageAnswer(TModalResult::OK);
    Print();
    ASSERT_EQ(Responder.Messages().size(), 1U);
    EXPECT_TRUE(Responder.Messages().front().Text.contains(QStringLiteral("report_fenster.fr3")));
    // The responder keeps what both runs showed: the options dialog of the first run and the
    // options dialog of the second.
    EXPECT_EQ(Shown().size(), 2U); // the options again, no preview
}

} // namespace
} // namespace vitrano::test
