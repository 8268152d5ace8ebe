#pragma once

// Opens any file the program reads, the reader chosen by the file's extension.

#include "core/FassadenSatz.h"
#include "core/FileResult.h"
#include "core/WESDatensatz.h"
#include "files/FileKind.h"

#include <QStringList>

namespace vitrano {

struct TOpenedFile {
    TFileKind Kind = TFileKind::Project;
    TFassadenSatz Project;
    TWESDatensatz Comparison;
    // What the readers had to tell the user (e.g. that a format is too old),
    // held back so that the caller decides how to show it.
    QStringList Messages;
};

// Reads the file into fresh records of `opened`. A file that cannot be read
// completely is refused with the reason.
TFileResult LoadFileByExtension(const QString& fileName, TOpenedFile& opened);

} // namespace vitrano
