// vitrano-cli report FILE.xwes OUT.pdf: the comparison sheet of two windows as the comparison
// form prints it.

#include "cli/Commands.h"
#include "cli/OpenedFile.h"
#include "core/GlobalSettings.h"
#include "reports/WESReport.h"

namespace vitrano::cli {

int WESReportCommand(const QStringList& arguments, TStreams streams) {
    // The language option has already been removed by ReportCommand, so exactly IN OUT must
    // remain.
    if (arguments.size() != 2) {
        PrintUsage(streams.err);
        return ExitUsage;
    }
    TOpenedFile opened;
    // OpenFile rather than OpenInOutArguments, since that one refuses comparison files; only the
    // comparison of the opened file is used.
    if (const TFileResult read = OpenFile(arguments[0], opened); !read.Ok()) {
        return FileError(streams, arguments[0], read.Error);
    }
    const TGlobalSettings& settings = GlobalSettings();
    TWESReport report(opened.Comparison,
                      settings.ProgramTitle + u' ' + settings.ProgramVersion.left(3));
    // A sheet that is not fully calculated is only warned about; it is still prepared and written.
    if (!report.Gerechnet()) {
        Warn(streams, QStringLiteral("the efficiency or the heating value is 0: the oil, cost "
                                     "and CO2 differences are left out"));
    }
    if (const TFileResult prepared = report.Prepare(settings.ProgramFolder); !prepared.Ok()) {
        return FileError(streams, arguments[0], prepared.Error);
    }
    const QString& output = arguments[1];
    if (const TFileResult written = report.WritePdf(output); !written.Ok()) {
        return FileError(streams, output,
                         QStringLiteral("the report could not be written: ") + written.Error);
    }
    return ExitOk;
}

} // namespace vitrano::cli
