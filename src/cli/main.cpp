// vitrano-cli: headless jobs for batch use and scripting.

#include "cli/Commands.h"

#include <QGuiApplication>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

namespace {

// The program's own messages go to the streams; Qt's notes about the platform (a missing
// runtime folder of the offscreen platform, fonts) would only disturb scripts reading them.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        QTextStream(stderr) << message << "\n";
    }
}

// Only the commands that draw (pictures, reports) need fonts and so a GUI application; the others
// start as a plain core application, without loading a platform.
bool Draws(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--program-folder") {
            ++i;
            continue;
        }
        return argument == "picture" || argument == "report";
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    using namespace vitrano::cli;
    qInstallMessageHandler(QuietQtMessages);
    // Pictures and reports need fonts, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const std::unique_ptr<QCoreApplication> application =
        Draws(argc, argv) ? std::make_unique<QGuiApplication>(argc, argv)
                          : std::make_unique<QCoreApplication>(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    QTextStream out(stdout);
    QTextStream err(stderr);
    const TStreams streams{out, err};

    const std::map<QString, std::function<int(const QStringList&, TStreams)>> commands = {
        {QStringLiteral("calc"), CalcCommand},
        {QStringLiteral("convert"), ConvertCommand},
        {QStringLiteral("picture"), PictureCommand},
        {QStringLiteral("report"), ReportCommand},
    };
    if (arguments.size() == 1 &&
        (arguments[0] == QStringLiteral("help") || arguments[0] == QStringLiteral("--help"))) {
        PrintUsage(out);
        return ExitOk;
    }
    if (!TakeProgramFolder(arguments)) {
        PrintUsage(err);
        return ExitUsage;
    }
    const auto command = arguments.isEmpty() ? commands.end() : commands.find(arguments[0]);
    if (command == commands.end()) {
        PrintUsage(err);
        return ExitUsage;
    }
    return command->second(arguments.mid(1), streams);
}
