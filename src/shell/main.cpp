/*
 * Starts the program: parses the command line, sets the regional format, translations and message
 * routing, then creates the main window. With --screenshot it renders a form into a PNG while a
 * non-interactive dialog responder is in force, and returns 2 on failure or 0 on success.
 * Otherwise it switches update checks on, shows the window maximised, opens a file named on the
 * command line and enters the event loop.
 */
#include "core/GlobalSettings.h"
#include "l10n/Localisation.h"
#include "shell/Screenshot.h"
#include "shell/ScreenshotForms.h"
#include "shell/TFRSprache.h"
#include "shell/Tfmain.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/EnterPressesButton.h"
#include "ui/common/QtTranslations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <cstdio>
#include <memory>

namespace {

struct TOptions {
    QString Screenshot; // render the main window (or a dialog) into this PNG and end
    QString Show;       // "info": the information box instead of the main window
    QString File;       // a project or comparison file to open at start
};

TOptions ParseOptions(const QApplication& application) {
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Render the window into a PNG and end."),
                                        QStringLiteral("file"));
    const QCommandLineOption show(QStringLiteral("show"),
                                  QStringLiteral("With --screenshot: the class name of the form "
                                                 "to render (e.g. TFRSprache) instead of the "
                                                 "main window."),
                                  QStringLiteral("dialog"));
    parser.addOption(screenshot);
    parser.addOption(show);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A project or comparison file to open."),
                                 QStringLiteral("[file]"));
    parser.process(application);
    const QStringList files = parser.positionalArguments();
    // Only the first positional argument is used. files.value(0) gives an empty string when none
    // was given, which later means no file is opened.
    return {parser.value(screenshot), parser.value(show), files.value(0)};
}

int TakeScreenshot(vitrano::Tfmain& mainWindow, const TOptions& options) {
    vitrano::TNonInteractiveResponder responder;
    // The responder stays in force for the rest of this function, so dialogs raised while opening
    // the file go to it.
    vitrano::TScopedDialogResponder scoped(responder);
    // The window gets a fixed size rather than being maximised, so the picture does not depend on
    // the screen it is taken on.
    mainWindow.resize(1100, 760);
    std::unique_ptr<QWidget> owned;
    QWidget* target = vitrano::ScreenshotForm(options.Show, mainWindow, owned);
    // An unknown --show name ends the run with exit code 2 and a list of the known form names.
    if (target == nullptr) {
        std::fprintf(stderr, "%s: no such form; known forms: %s\n", qPrintable(options.Show),
                     qPrintable(vitrano::ScreenshotFormNames().join(QStringLiteral(", "))));
        return 2;
    }
    mainWindow.show();
    // The file is opened after show, so it is loaded into a visible window before the picture is
    // written.
    if (!options.File.isEmpty()) {
        mainWindow.OpenFileAtStart(options.File);
    }
    if (const auto written = vitrano::SaveScreenshot(*target, options.Screenshot); !written.Ok()) {
        std::fprintf(stderr, "%s: cannot write the picture: %s\n", qPrintable(options.Screenshot),
                     qPrintable(written.Error));
        return 2;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vitrano"));
    const TOptions options = ParseOptions(application);

    // The interface shows and reads numbers in the user's regional format; the files keep
    // their own fixed formats.
    QLocale::setDefault(QLocale::system());
    vitrano::StartLocalisation();
    vitrano::InstallQtTranslations(vitrano::GlobalSettings().LanguageFolder);
    vitrano::RouteUserMessagesToDialogs();
    vitrano::EnterPressesFocusedButton(application);

    vitrano::Tfmain mainWindow;
    vitrano::InitialiseStartupSettings(vitrano::GlobalSettings());
    if (!options.Screenshot.isEmpty()) {
        return TakeScreenshot(mainWindow, options);
    }
    // Only interactive runs check for updates. The screenshot path returns before this line and
    // leaves the setting as InitialiseStartupSettings made it.
    vitrano::GlobalSettings().UpdateChecks = true;
    mainWindow.showMaximized();
    if (!options.File.isEmpty()) {
        // As in the screenshot path, the file is opened after the window is shown, so any message
        // about it appears over the window.
        mainWindow.OpenFileAtStart(options.File);
    }
    return QApplication::exec();
}
