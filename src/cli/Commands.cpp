/*
 * Shared parts of the command-line commands: the usage text, warnings and file errors on the error
 * stream, and takers for options. Each taker finds its option anywhere in the argument list,
 * checks and applies its values and removes option and values, so the command is left with its
 * positional arguments; only the first occurrence is looked at. The opening helpers read a file
 * and refuse comparisons with a reason the command supplies. Failures map to the exit codes
 * ExitUsage and ExitFileError, success to ExitOk.
 */
#include "cli/Commands.h"

#include "cli/OpenedFile.h"
#include "core/GlobalSettings.h"
#include "l10n/Localisation.h"

#include <QMap>

namespace vitrano::cli {

void PrintUsage(QTextStream& stream) {
    stream << "Usage: vitrano-cli COMMAND [ARGUMENTS]\n"
              "\n"
              "Commands:\n"
              "  calc FILE [--condensation TI TE RH]\n"
              "                     calculate a project (.xucw, .xzelvik, .ucw, .zelvik)\n"
              "                     or comparison (.xwes) and print the results as JSON;\n"
              "                     with the condensation check at inside TI, outside TE (degC)\n"
              "                     and relative humidity RH (%)\n"
              "  convert IN OUT     write any project file as an XML project file\n"
              "  picture FILE OUT [--scale PX_PER_CM]\n"
              "                     write the picture of a window or facade as PNG, at 2 pixels\n"
              "                     per cm (or PX_PER_CM, above 0 and at most 2) up to 16\n"
              "                     megapixels, smaller beyond\n"
              "  report FILE OUT [--condensation TI TE RH] [--language de|en|fr]\n"
              "                     write the report of a window or facade as PDF, with the\n"
              "                     condensation check as in calc; of a comparison (.xwes)\n"
              "                     the comparison sheet of its two windows; in the language\n"
              "                     given, else in the language the program is set to\n"
              "  help               show this text\n"
              "\n"
              "Options:\n"
              "  --program-folder DIR  read tables, catalogue and ini files from DIR\n"
              "                        instead of the folder of the program\n"
              "\n"
              "Exit status: 0 done, 1 wrong usage, 2 a file could not be read or written.\n";
    // Flushed so the text is out before the caller returns its exit code.
    stream.flush();
}

void Warn(TStreams streams, const QString& text) {
    streams.err << "vitrano-cli: warning: " << text << "\n";
}

void WarnIfIncomplete(TStreams streams, bool complete) {
    if (!complete) {
        Warn(streams, QStringLiteral("the calculation stopped on a value out of range; "
                                     "stored values are printed where it did not get"));
    }
}

// Without the option it returns true and leaves inputs unset. E.g. for f.xucw --condensation 20 -5
// 50 the option is at 1, 1 + 3 = 4 is below the size 5, so inputs become 20, -5, 50 and only
// f.xucw remains.
bool TakeCondensation(QStringList& arguments, std::optional<TCondensationInputs>& inputs) {
    const qsizetype at = arguments.indexOf(QStringLiteral("--condensation"));
    if (at < 0) {
        return true;
    }
    // Fewer than three values follow the option.
    if (at + 3 >= arguments.size()) {
        return false;
    }
    int values[3] = {};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        values[i] = arguments[at + 1 + i].toInt(&ok);
        // A value that is not an integer fails the whole option and leaves the list unchanged.
        if (!ok) {
            return false;
        }
    }
    inputs = TCondensationInputs{values[0], values[1], values[2]};
    arguments.remove(at, 4);
    return true;
}

// Starts localisation in any case that succeeds: with the default when the option is absent, else
// with the number mapped to the code. A missing or unknown code returns false without starting it
// or removing anything.
bool TakeLanguage(QStringList& arguments) {
    const qsizetype at = arguments.indexOf(QStringLiteral("--language"));
    if (at < 0) {
        StartLocalisation();
        return true;
    }
    static const QMap<QString, int> codes = {
        {QStringLiteral("de"), 81}, {QStringLiteral("en"), 44}, {QStringLiteral("fr"), 33}};
    if (at + 1 >= arguments.size() || !codes.contains(arguments[at + 1])) {
        return false;
    }
    const bool started = StartLocalisation(codes.value(arguments[at + 1]));
    arguments.remove(at, 2);
    // The option is removed even when localisation did not start, and the result is passed on.
    return started;
}

bool TakeProgramFolder(QStringList& arguments) {
    const qsizetype at = arguments.indexOf(QStringLiteral("--program-folder"));
    if (at < 0) {
        return true;
    }
    if (at + 1 >= arguments.size()) {
        return false;
    }
    // The stored folder always ends in a slash; e.g. /opt/v becomes /opt/v/, while /opt/v/ is kept
    // as given.
    QString folder = arguments[at + 1];
    if (!folder.endsWith(QLatin1Char('/'))) {
        folder += QLatin1Char('/');
    }
    GlobalSettings().ProgramFolder = folder;
    arguments.remove(at, 2);
    return true;
}

// A comparison file reads without error but is refused with the caller's reason, as a file error.
int OpenProjectArgument(const QString& fileName, const QString& comparisonRefused,
                        TOpenedFile& opened, TStreams streams) {
    const TFileResult read = OpenFile(fileName, opened);
    if (!read.Ok()) {
        return FileError(streams, fileName, read.Error);
    }
    if (opened.Kind == TFileKind::Comparison) {
        return FileError(streams, fileName, comparisonRefused);
    }
    return ExitOk;
}

int OpenInOutArguments(const QStringList& arguments, const QString& comparisonRefused,
                       TOpenedFile& opened, TStreams streams) {
    // Exactly IN and OUT; only IN is opened here.
    if (arguments.size() != 2) {
        PrintUsage(streams.err);
        return ExitUsage;
    }
    return OpenProjectArgument(arguments[0], comparisonRefused, opened, streams);
}

// The reason is reduced to one line and the stream flushed; the return value lets callers return
// it directly as their exit status.
int FileError(TStreams streams, const QString& fileName, const QString& reason) {
    streams.err << "vitrano-cli: " << fileName << ": " << reason.simplified() << "\n";
    streams.err.flush();
    return ExitFileError;
}

} // namespace vitrano::cli
