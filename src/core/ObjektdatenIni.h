#pragma once

#include "core/FileResult.h"

#include <QString>

namespace vitrano {

class TObjektdaten;

// Replaces "Objektdaten.ini" in the folder (the user's configuration folder) by a UTF-16 file (with
// byte-order mark) that holds only section "Objektdaten" with the nine strings, the defaults of new
// projects (TObjektdaten::ObjektdatenAusIniVorbelegen reads them). The file is written whole: on
// failure the old file stays and the reason is returned.
TFileResult ObjektdatenInIniSpeichern(const TObjektdaten& objektdaten, const QString& folder);

} // namespace vitrano
