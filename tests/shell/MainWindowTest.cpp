/*
 * Check the main window's start state and how the edition and the language change it. The tests
 * also cover the table of enabled buttons per project kind, the late creation of the window
 * dialogs, the save questions of New, Exit and closing, the clean-up of temporary files, and the
 * help, mail and info box. ButtonStatesFor is checked on its own first; the window tests then
 * compare single widgets' enabled state with its rows. Settings such as the edition and the
 * language are set before a Tfmain is made, since each test reads the window only after its
 * constructor has run. Dialog answers are queued on Responder before the click that shows the
 * dialog.
 */
#include "ShellFixture.h"
#include "core/Edition.h"
#include "l10n/FRStringResource.h"
#include "l10n/Language.h"
#include "shell/ProjectKind.h"
#include "shell/TInfoBox.h"
#include "shell/Tfmain.h"
#include "ui/editor/TfrmEditor.h"
#include "ui/window/TFRfensterrahmen.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vitrano {
namespace {

using test::ShellTest;

// Looks up a child widget by object name. If the name is missing, it records a non-fatal failure
// naming the widget and returns nullptr.
QWidget* Part(Tfmain& window, const char* name) {
    auto* widget = window.findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Uses isHidden rather than isVisible, so it also answers for a window that has not been shown.
bool Shown(Tfmain& window, const char* name) {
    QWidget* widget = Part(window, name);
    return widget != nullptr && !widget->isHidden();
}

TEST(ProjectKindTable, EnablesTheButtonsOfEachKind) {
    struct TCase {
        QString Kind;
        TMainButtonStates States; // window, facade, WER, WES, editor, object data, save, new
    };
    const TCase cases[] = {
        {ProjectKind::Fassade, {false, false, false, false, true, true, true, true}},
        {ProjectKind::Einzel, {false, false, false, false, true, true, true, true}},
        {ProjectKind::WindowEnergySaving, {false, false, false, true, false, true, true, true}},
        {ProjectKind::None, {true, true, true, true, false, false, false, false}},
        {QStringLiteral("Fassade"), {true, true, true, true, false, false, false, false}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Kind.toStdString());
        EXPECT_EQ(ButtonStatesFor(c.Kind), c.States);
    }
}

class MainWindowTest : public ShellTest {};

// Before show, every project button is disabled. The title label adds " 5.5" to the edition's
// title. After show, the enabled states follow the None row, and the update folder is set and
// exists.
TEST_F(MainWindowTest, StartsWithoutAProjectAndTheTitleOfTheEdition) {
    Tfmain window;
    EXPECT_EQ(window.ProjectKind(), ProjectKind::None);
    EXPECT_TRUE(window.ProjectSaved());
    for (const char* name : {"lblNew", "btnSpeichern", "BObjektdaten", "Beditor"}) {
        EXPECT_FALSE(Part(window, name)->isEnabled()) << name;
    }
    EXPECT_EQ(window.minimumSize(), QSize(895, 640));
    const QString title = EditionProgramTitle(BuildEdition());
    EXPECT_EQ(window.windowTitle(), title);
    EXPECT_EQ(dynamic_cast<QLabel*>(Part(window, "lblTitel"))->text(), title + " 5.5");

    window.show();
    const TMainButtonStates none = ButtonStatesFor(ProjectKind::None);
    EXPECT_EQ(Part(window, "Beinzel")->isEnabled(), none.WindowAssistant);
    EXPECT_EQ(Part(window, "lblNew")->isEnabled(), none.New);
    EXPECT_FALSE(GlobalSettings().UpdateFolder.isEmpty());
    EXPECT_TRUE(QDir(GlobalSettings().UpdateFolder).exists());
    EXPECT_TRUE(GlobalSettings().DataUpdateUrl.endsWith(QStringLiteral("/daten/de/")));
    EXPECT_TRUE(Responder.Unexpected().empty()) << Responder.Unexpected().front().toStdString();
}

TEST_F(MainWindowTest, EditionsDifferAsTheEditionsTableSays) {
    struct TCase {
        TEdition Edition;
        const char* Title;
        bool FacadeAssistant, LanguageButton, PartnerLogos, CountryLogo;
    };
    const TCase cases[] = {
        {TEdition::Vitrano, "Vitrano", true, true, false, false},
        {TEdition::Belvaro, "Belvaro", true, true, true, false},
        {TEdition::Morvena, "Belvaro Morvena", false, false, true, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Title);
        // Set before the window is made, since the title, the settings' names and the visible
        // panels are all checked right after construction.
        GlobalSettings().Edition = c.Edition;
        Tfmain window;
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.Title));
        EXPECT_EQ(GlobalSettings().ProgramTitle, QString::fromUtf8(c.Title));
        // Belvaro and Morvena share the edition name Belvaro; only Vitrano has its own.
        EXPECT_EQ(GlobalSettings().EditionName, c.Edition == TEdition::Vitrano
                                                    ? QStringLiteral("Vitrano")
                                                    : QStringLiteral("Belvaro"));
        EXPECT_EQ(Shown(window, "Bassi"), c.FacadeAssistant);
        EXPECT_EQ(Shown(window, "ButtonSprache_AGS"), c.LanguageButton);
        EXPECT_EQ(Shown(window, "pnlPartnerLogos"), c.PartnerLogos);
        EXPECT_EQ(Shown(window, "pnlPartnerKontakt"), c.PartnerLogos);
        EXPECT_EQ(Shown(window, "imgLandLogo"), c.CountryLogo);
    }
}

// Under the default language the rating button is hidden. After the English language file is
// loaded and the string resources are translated, a new window shows it and the New button's text
// is translated too.
TEST_F(MainWindowTest, RatingButtonOnlyWhereTheWordForYesIsYes) {
    {
        Tfmain window;
        window.show();
        EXPECT_FALSE(Shown(window, "sbWER"));
    }
    QFile::copy(QStringLiteral(VITRANO_DATA_DIR "/english.txt"), PathOf("english.txt"));
    Translator().SetSprachDatei(PathOf("english.txt"));
    FRStringResource().Uebersetzen(Translator());
    Tfmain window;
    window.show();
    EXPECT_TRUE(Shown(window, "sbWER"));
    EXPECT_EQ(dynamic_cast<QPushButton*>(Part(window, "lblNew"))->text(), "New project");
}

// The editor and the window dialogs cost start-up time; they are made when first needed, and
// the same ones serve every later use.
TEST_F(MainWindowTest, TheWindowDialogsAreMadeOnFirstUseAndKept) {
    Tfmain window;
    window.show();
    EXPECT_EQ(window.findChild<TfrmEditor*>(), nullptr);
    EXPECT_EQ(window.findChild<TFRfensterrahmen*>(), nullptr);
    window.lblNewClick(); // puts the dialogs back to their start values: none to put back yet
    EXPECT_EQ(window.findChild<TfrmEditor*>(), nullptr);

    // Two uses of the window assistant, each aborted at its first dialog. Afterwards there is one
    // frame dialog and one editor among the window's children, and Editor() returns that editor,
    // so the second use made none.
    for (int use = 0; use < 2; ++use) {
        Responder.QueueModalAnswer(TModalResult::Abort);
        window.BeinzelClick();
    }
    ASSERT_EQ(Responder.ShownDialogs().size(), 2U);
    EXPECT_EQ(Responder.ShownDialogs()[1].ClassName, QStringLiteral("vitrano::TFRfensterrahmen"));
    EXPECT_EQ(window.findChildren<TFRfensterrahmen*>().size(), 1);
    EXPECT_EQ(window.findChildren<TfrmEditor*>().size(), 1);
    EXPECT_EQ(window.findChild<TfrmEditor*>(), &window.Editor());
    EXPECT_TRUE(Responder.Unexpected().empty());
}

TEST_F(MainWindowTest, NewAsksToSaveAndStartsAnEmptyProject) {
    Tfmain window;
    window.show();
    // The window assistant aborted at its frame step: nothing happens.
    Responder.QueueModalAnswer(TModalResult::Abort);
    window.BeinzelClick();
    ASSERT_EQ(Responder.ShownDialogs().size(), 1U);
    EXPECT_EQ(Responder.ShownDialogs().front().ClassName,
              QStringLiteral("vitrano::TFRfensterrahmen"));
    EXPECT_EQ(window.ProjectKind(), ProjectKind::None);
    // A loaded-looking state that New must clear: a changed grid count and a project file name.
    window.FDatei.AnzahlHorizontal = 3;
    GlobalSettings().CurrentProjectFile = PathOf("alt.xucw");
    // An empty form still turns the project into a comparison, so New has a project to replace.
    window.Dialogs().WESForm = [](TWESDatensatz&) {};
    window.sbWESClick();
    ASSERT_EQ(window.ProjectKind(), ProjectKind::WindowEnergySaving);
    // Object data cancelled: the project stays saved.
    Responder.QueueModalAnswer(TModalResult::Abort);
    window.BObjektdatenClick();

    // Saved: no question.
    window.lblNewClick();
    EXPECT_TRUE(Responder.Messages().empty());
    EXPECT_FALSE(window.ProjectSaved());
    EXPECT_EQ(window.ProjectKind(), ProjectKind::None);
    EXPECT_TRUE(GlobalSettings().CurrentProjectFile.isEmpty());
    EXPECT_EQ(window.FDatei.AnzahlHorizontal, TFassadenSatz().AnzahlHorizontal);
    EXPECT_TRUE(Part(window, "Beinzel")->isEnabled());
    EXPECT_FALSE(Part(window, "btnSpeichern")->isEnabled());

    // Not saved since New: asked, No discards.
    window.setWindowTitle(QStringLiteral("anything"));
    Responder.QueueMessageAnswer(TModalResult::No);
    // Now the project is unsaved, so New asks strWantSave with Yes and No only; No discards and
    // the title drops the file name.
    window.lblNewClick();
    ASSERT_EQ(Responder.Messages().size(), 1U);
    const TMessageRequest& question = Responder.Messages().front();
    EXPECT_EQ(question.Identifier, QStringLiteral("strWantSave"));
    EXPECT_EQ(question.Text, QStringLiteral("Wollen Sie das aktuelle Projekt speichern?"));
    EXPECT_EQ(question.Caption, QStringLiteral("Speichern?"));
    EXPECT_EQ(question.Buttons, (std::vector{TModalResult::Yes, TModalResult::No}));
    EXPECT_EQ(window.windowTitle(), GlobalSettings().ProgramTitle);
    EXPECT_TRUE(Responder.Unexpected().empty());
}

TEST_F(MainWindowTest, ExitAndClosingByTheFrameAskToSave) {
    struct TCase {
        const char* Name;
        bool ByExitButton;
        std::vector<TModalResult> Answers; // to the question, then to the save dialog
        bool Closes;
    };
    // Answers[0] answers the save question. Answers[1], if present, answers the save dialog: OK
    // chooses projekt.xucw and Cancel is queued as the dialog's answer. The window closes only on
    // No, or on Yes with a completed save.
    const TCase cases[] = {
        {"exit, no", true, {TModalResult::No}, true},
        {"exit, cancel", true, {TModalResult::Cancel}, false},
        {"exit, yes but save dialog cancelled",
         true,
         {TModalResult::Yes, TModalResult::Cancel},
         false},
        {"frame, no", false, {TModalResult::No}, true},
        {"frame, cancel", false, {TModalResult::Cancel}, false},
        {"frame, yes and saved", false, {TModalResult::Yes, TModalResult::OK}, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A temporary file made fresh each time; it must survive unless the window really closes.
        QFile(PathOf("rest.~tmp")).open(QIODevice::WriteOnly);
        QFile::remove(PathOf("projekt.xucw"));
        Tfmain window;
        window.show();
        window.lblNewClick(); // an unsaved project
        Responder.QueueMessageAnswer(c.Answers[0]);
        if (c.Answers.size() > 1) {
            if (c.Answers[1] == TModalResult::OK) {
                ChooseFile(PathOf("projekt.xucw"));
            } else {
                Responder.QueueModalAnswer(TModalResult::Cancel);
            }
        }
        const std::size_t asked = Responder.Messages().size();
        if (c.ByExitButton) {
            window.BEndeClick();
        } else {
            window.close();
        }
        ASSERT_EQ(Responder.Messages().size(), asked + 1);
        // Exit and closing both ask with Yes, No and Cancel, unlike New's two buttons.
        EXPECT_EQ(Responder.Messages().back().Buttons,
                  (std::vector{TModalResult::Yes, TModalResult::No, TModalResult::Cancel}));
        EXPECT_EQ(window.isVisible(), !c.Closes);
        EXPECT_EQ(QFile::exists(PathOf("rest.~tmp")), !c.Closes);
        EXPECT_EQ(QFile::exists(PathOf("projekt.xucw")),
                  c.Answers.size() > 1 && c.Answers[1] == TModalResult::OK);
        // Every queued dialog answer must have been used.
        EXPECT_EQ(Responder.PendingModalAnswers(), 0U);
    }
    EXPECT_TRUE(Responder.Unexpected().empty());
}

TEST_F(MainWindowTest, ClosingASavedProjectRemovesTheTemporaryFilesWithoutAsking) {
    // Files ending .~tmp, deutsch.txt and tmpfassade.bmp are removed on close, while keep.txt
    // stays.
    for (const char* name : {"a.~tmp", "b.~tmp", "deutsch.txt", "tmpfassade.bmp", "keep.txt"}) {
        QFile(PathOf(name)).open(QIODevice::WriteOnly);
    }
    {
        Tfmain window;
        window.show();
        // A fresh window counts as saved, so it closes without a question.
        window.close();
        EXPECT_FALSE(window.isVisible());
        // This file is still there while the window object lives; it is gone only after the block
        // ends and the window is destroyed.
        EXPECT_TRUE(QFile::exists(PathOf("tmpfassade.bmp"))); // goes with the window
    }
    EXPECT_TRUE(Responder.Messages().empty());
    for (const char* name : {"a.~tmp", "b.~tmp", "deutsch.txt", "tmpfassade.bmp"}) {
        EXPECT_FALSE(QFile::exists(PathOf(name))) << name;
    }
    EXPECT_TRUE(QFile::exists(PathOf("keep.txt")));
}

TEST_F(MainWindowTest, HelpAndLinksOpenTheirAddresses) {
    // With the language folder pl/, help opens the English manual.
    GlobalSettings().LanguageFolder = QStringLiteral("pl/");
    Tfmain window;
    window.AHilfeExecute();
    ASSERT_EQ(OpenedUrls.size(), 1U);
    EXPECT_TRUE(OpenedUrls[0].toString().endsWith(QStringLiteral("/handbuch/en/index.htm")))
        << OpenedUrls[0].toString().toStdString();
    auto* mail = dynamic_cast<QLabel*>(Part(window, "EMAIL"));
    window.show();
    // A left-button release on the mail label opens a mailto address. The window is shown first,
    // so mapToGlobal has a placed widget.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), mail->mapToGlobal(QPointF(2, 2)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(mail, &release);
    ASSERT_EQ(OpenedUrls.size(), 2U);
    EXPECT_EQ(OpenedUrls[1].scheme(), QStringLiteral("mailto"));
}

TEST_F(MainWindowTest, InfoBoxShowsTheVersionAndTheLanguagesInfoText) {
    // Without the info file the box shows no text.
    ASSERT_TRUE(QFile::remove(PathOf("de/Info.txt")));
    {
        TInfoBox box;
        EXPECT_TRUE(box.InfoText().isEmpty());
    }
    QFile info(PathOf("de/Info.txt"));
    ASSERT_TRUE(info.open(QIODevice::WriteOnly));
    // Written with a UTF-8 byte order mark; the box must read it as UTF-8 and leave the mark out
    // of the text.
    info.write("\xEF\xBB\xBFNeu in dieser Version: W\xC3\xA4rmebr\xC3\xBC"
               "cken.");
    info.close();
    TInfoBox box;
    EXPECT_EQ(box.InfoText(), QStringLiteral("Neu in dieser Version: Wärmebrücken."));
    EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
              QStringLiteral("Version: 5.516"));
    EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("lblProgramm"))->text(),
              GlobalSettings().ProgramTitle + QStringLiteral(" ©"));

    Tfmain window;
    // Answers the modal info box that BInfoClick shows; it is checked by class name.
    Responder.QueueModalAnswer(TModalResult::OK);
    window.BInfoClick();
    ASSERT_FALSE(Responder.ShownDialogs().empty());
    EXPECT_EQ(Responder.ShownDialogs().back().ClassName, QStringLiteral("vitrano::TInfoBox"));
}

} // namespace
} // namespace vitrano
