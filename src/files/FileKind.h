#pragma once

#include <QString>

namespace vitrano {

enum class TFileKind { LegacyProject, Comparison, Project };

// The lower-cased extension decides: ".ucw" and ".zelvik" are old binary
// projects, ".xwes" comparisons, anything else an XML project.
TFileKind FileKindOf(const QString& fileName);

// The name under which a file of the given kind is saved so that it reads back
// as that kind: a name the program would read as another kind gets the
// extension (without the dot) in place of its own, e.g. "alt.ucw" becomes
// "alt.xucw". Any other name stays as it is.
QString NameReadingBackAs(const QString& fileName, TFileKind kind, const QString& extension);

} // namespace vitrano
