#pragma once

#include "refdata/PsiListen.h"
#include "refdata/Satzdaten.h"

#include <QString>

namespace vitrano {

// File name of a table; frames, spacers and edge ranges have a facade variant.
QString PsiTabellenDatei(TPsiTabelle tabelle, bool fassade);

// The folders of the current language's tables in the order they are searched: the user's
// (where data updates are installed), then the program's. For each file the first folder that
// holds it wins.
QStringList PsiTabellenOrdner();

// A table file larger than this is not read.
inline constexpr qint64 MaxPsiTabellenGroesse = 16 << 20;

// Loads the eight tables of the folders in their fixed order into the tables and announces
// every refilled list, then the end of loading. A missing file is reported to the user as
// its full path in the last folder + " not found!"; a file that is no regular file (a folder, a
// pipe, a link that leads nowhere) or is larger than MaxPsiTabellenGroesse is reported with the
// path and the reason. Either way its table and list stay, and loading goes on. A table read
// without a single row is reported as empty. A row that cannot be read ends the loading: what was
// read so far stays, the remaining tables keep their contents, and the user is told the file and
// line once. True when all eight tables were read in full.
bool PsiTabellenLaden(t_satzdaten& tabellen, TPsiListen& listen, bool Fassade,
                      const QStringList& ordner);
bool PsiTabellenLaden(t_satzdaten& tabellen, TPsiListen& listen, bool Fassade,
                      const QString& ordner);

// The same for the process-wide tables and lists.
bool PsiTabellenLaden(bool Fassade, const QStringList& ordner = PsiTabellenOrdner());
bool PsiTabellenLaden(bool Fassade, const QString& ordner);

} // namespace vitrano
