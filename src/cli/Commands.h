#pragma once

#include <QStringList>
#include <QTextStream>
#include <optional>

namespace vitrano {
struct TOpenedFile;
}

namespace vitrano::cli {

// Exit codes of the command-line program; they are part of its interface.
enum TExitCode { ExitOk = 0, ExitUsage = 1, ExitFileError = 2 };

struct TStreams {
    QTextStream& out;
    QTextStream& err;
};

void PrintUsage(QTextStream& stream);

// A warning on the error stream; the command goes on.
void Warn(TStreams streams, const QString& text);
// The values printed after an incomplete calculation are partly the stored ones, which is worth
// saying next to the output.
void WarnIfIncomplete(TStreams streams, bool complete);

struct TCondensationInputs {
    int inside;
    int outside;
    int humidity;
};

// Takes "--condensation TI TE RH" (whole numbers) out of the arguments; false when they are
// incomplete or not whole numbers.
bool TakeCondensation(QStringList& arguments, std::optional<TCondensationInputs>& inputs);

// Each command takes the arguments after its name.
int CalcCommand(const QStringList& arguments, TStreams streams);
int ConvertCommand(const QStringList& arguments, TStreams streams);
// The most pixels "picture" writes: 2 pixels per centimetre (or the --scale given) as long as the
// picture stays within them, a smaller scale beyond.
inline constexpr qint64 MaxWrittenPicturePixels = 16'000'000;
int PictureCommand(QStringList arguments, TStreams streams);
int ReportCommand(const QStringList& arguments, TStreams streams);
// "report FILE.xwes OUT": the comparison sheet of a comparison file.
int WESReportCommand(const QStringList& arguments, TStreams streams);

// Takes "--language de|en|fr" out of the arguments and starts the translation of that language;
// without the option, of the language the program is set to. False for another language.
bool TakeLanguage(QStringList& arguments);

// Takes "--program-folder DIR" out of the arguments and makes DIR the folder
// the tables, catalogue and ini files are read from. False on a missing DIR.
bool TakeProgramFolder(QStringList& arguments);

// Opens the project file of an "IN OUT" command; a comparison file is refused
// with the given reason. ExitOk when the project can be used.
int OpenProjectArgument(const QString& fileName, const QString& comparisonRefused,
                        TOpenedFile& opened, TStreams streams);

// The same for the arguments "IN OUT" of a command: a usage error unless there are exactly two.
int OpenInOutArguments(const QStringList& arguments, const QString& comparisonRefused,
                       TOpenedFile& opened, TStreams streams);

// The one-line report of a file that could not be used.
int FileError(TStreams streams, const QString& fileName, const QString& reason);

} // namespace vitrano::cli
