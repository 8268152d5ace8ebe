// vitrano-cli picture FILE OUT.png [--scale PX_PER_CM]: the whole picture of a window or facade.

#include "cli/Commands.h"
#include "cli/OpenedFile.h"
#include "core/PictureLayout.h"
#include "core/WholeFile.h"

#include <QImage>
#include <cmath>

namespace vitrano::cli {

namespace {

// "--scale PX_PER_CM": a number above 0 and at most 2. False for a missing or other value.
bool TakeScale(QStringList& arguments, TPictureBounds& grenzen) {
    // The option may stand anywhere among the arguments; without it the standard scale is kept and
    // the call succeeds.
    const qsizetype at = arguments.indexOf(QStringLiteral("--scale"));
    if (at < 0) {
        return true;
    }
    bool ok = false;
    // "--scale" as the last argument gives 0.0 with ok still false, so a missing value is refused
    // like a value that is not a number.
    const double scale = at + 1 < arguments.size() ? arguments[at + 1].toDouble(&ok) : 0.0;
    // The standard scale is the upper bound, so the option can only make the picture smaller.
    if (!ok || !std::isfinite(scale) || scale <= 0.0 || scale > StandardBildMassstab) {
        return false;
    }
    grenzen.Massstab = scale;
    // Removing the option and its value leaves only IN OUT, which OpenInOutArguments needs as
    // exactly two arguments.
    arguments.remove(at, 2);
    return true;
}

} // namespace

int PictureCommand(QStringList arguments, TStreams streams) {
    // Beyond MaxWrittenPicturePixels the picture gets a smaller scale than this one, so the
    // written size stays within that limit.
    TPictureBounds grenzen{StandardBildMassstab, MaxWrittenPicturePixels};
    if (!TakeScale(arguments, grenzen)) {
        PrintUsage(streams.err);
        return ExitUsage;
    }
    TOpenedFile opened;
    if (const int status = OpenInOutArguments(
            arguments, QStringLiteral("a comparison file has no picture"), opened, streams);
        status != ExitOk) {
        return status;
    }
    const QString& input = arguments[0];
    const QString& output = arguments[1];
    opened.Project.Rechne();
    opened.Project.SetBildGrenzen(grenzen);
    const QImage picture = opened.Project.GeneriereGesamtBild();
    // A null image means the picture could not be drawn; BildProblem gives the reason, reported
    // against the input file.
    if (picture.isNull()) {
        return FileError(streams, input, PictureProblemText(opened.Project.BildProblem()));
    }
    // The image is always written as PNG, whatever extension the output name has.
    if (const TFileResult written = WriteImageFile(output, picture, "PNG"); !written.Ok()) {
        return FileError(streams, output,
                         QStringLiteral("the picture could not be written: ") + written.Error);
    }
    return ExitOk;
}

} // namespace vitrano::cli
