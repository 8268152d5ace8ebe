/*
 * Reads a file chosen by its extension and, when reading fails and user messages were collected,
 * reports them joined into one line as the error.
 */
#include "cli/OpenedFile.h"

namespace vitrano::cli {

TFileResult OpenFile(const QString& fileName, TOpenedFile& opened) {
    TFileResult result = LoadFileByExtension(fileName, opened);
    if (!result.Ok() && !opened.Messages.isEmpty()) {
        result.Error = opened.Messages.join(QLatin1Char(' ')).simplified();
    }
    return result;
}

} // namespace vitrano::cli
