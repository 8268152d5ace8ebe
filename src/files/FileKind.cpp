/*
 * Classifies a file name by its extension, ignoring case, and builds a save name that FileKindOf
 * classifies as the requested kind.
 */
#include "files/FileKind.h"

namespace vitrano {

TFileKind FileKindOf(const QString& fileName) {
    const QString lower = fileName.toLower();
    if (lower.endsWith(QStringLiteral(".ucw")) || lower.endsWith(QStringLiteral(".zelvik"))) {
        return TFileKind::LegacyProject;
    }
    if (lower.endsWith(QStringLiteral(".xwes"))) {
        return TFileKind::Comparison;
    }
    return TFileKind::Project;
}

QString NameReadingBackAs(const QString& fileName, TFileKind kind, const QString& extension) {
    if (FileKindOf(fileName) == kind) {
        return fileName;
    }
    // The extension is replaced only when its dot comes after the last '/' and is not the name's
    // first character. "a/alt.ucw" gives "a/alt.xucw", while "a/.ucw" keeps its whole name and
    // gives "a/.ucw.xucw".
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    const QString stem = dot > slash + 1 ? fileName.left(dot) : fileName;
    return stem + QLatin1Char('.') + extension;
}

} // namespace vitrano
