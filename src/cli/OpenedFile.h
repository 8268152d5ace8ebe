#pragma once

// Opens any file the program reads, chosen by its extension as the main
// window does.

#include "files/OpenedFile.h"

namespace vitrano::cli {

// Reads the file into `opened`. A file that cannot be read completely is
// refused: the error names the reason (messages meant for the user included).
TFileResult OpenFile(const QString& fileName, TOpenedFile& opened);

} // namespace vitrano::cli
