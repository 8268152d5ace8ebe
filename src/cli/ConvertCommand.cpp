// vitrano-cli convert IN OUT: writes any project file (XML or old binary) as
// an XML project file.

#include "cli/Commands.h"
#include "cli/OpenedFile.h"
#include "files/FileKind.h"
#include "files/ProjectFile.h"

namespace vitrano::cli {

int ConvertCommand(const QStringList& arguments, TStreams streams) {
    // The program reads a file by its extension, so an XML project under the
    // name of a comparison or an old binary project could never be opened again.
    if (arguments.size() == 2 && FileKindOf(arguments[1]) != TFileKind::Project) {
        streams.err << "vitrano-cli: " << arguments[1]
                    << ": the output of convert must not end in .xwes, .ucw or .zelvik\n";
        streams.err.flush();
        return ExitUsage;
    }
    TOpenedFile opened;
    if (const int status = OpenInOutArguments(
            arguments, QStringLiteral("a comparison file is not a project"), opened, streams);
        status != ExitOk) {
        return status;
    }
    const QString& output = arguments[1];
    const TFileResult written = SaveProjectFile(output, opened.Project);
    if (!written.Ok()) {
        return FileError(streams, output, written.Error);
    }
    return ExitOk;
}

} // namespace vitrano::cli
