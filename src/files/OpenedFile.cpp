/*
 * Reads a file into a freshly reset TOpenedFile with the reader its kind calls for, while a
 * receiver appends every message text it is handed to opened.Messages.
 */
#include "files/OpenedFile.h"

#include "core/UserMessages.h"
#include "files/ComparisonFile.h"
#include "files/LegacyImport.h"
#include "files/ProjectFile.h"

namespace vitrano {

TFileResult LoadFileByExtension(const QString& fileName, TOpenedFile& opened) {
    // Cleared first, so nothing from an earlier load stays in the records or messages.
    opened = TOpenedFile();
    TScopedMessageReceiver receiver([&opened](const QString& text) { opened.Messages << text; });
    opened.Kind = FileKindOf(fileName);
    switch (opened.Kind) {
    case TFileKind::LegacyProject:
        return ImportLegacyFile(fileName, opened.Project);
    case TFileKind::Comparison:
        return LoadComparisonFile(fileName, opened.Comparison);
    case TFileKind::Project:
        return LoadProjectFile(fileName, opened.Project);
    }
    // Reached only for a kind value no case handles.
    return TFileResult::Failure(QStringLiteral("unknown kind of file"));
}

} // namespace vitrano
