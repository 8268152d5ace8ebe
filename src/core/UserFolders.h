#pragma once

// The user's own folders. The program's data folder (ProgramFolder) may belong to the system and
// is only read; whatever the program writes goes to the user's folders: settings to the
// configuration folder, installed data updates, downloads and the system catalogue to the data
// folder. A file in the user's folder wins over the program's copy of the same name.

#include "core/FileResult.h"
#include "core/IniFile.h"

#include <QString>

namespace vitrano {

// "$XDG_CONFIG_HOME/vitrano/", usually ~/.config/vitrano/.
QString DefaultUserConfigFolder();
// "$XDG_DATA_HOME/vitrano/", usually ~/.local/share/vitrano/.
QString DefaultUserDataFolder();

// A settings file (an ini file) as the program sees it: the program's copy with every value of
// the user's copy laid over it. Keys only the program's copy holds keep their values, so that a
// newer program still brings its own entries (a new language, for example).
TIniFile LoadSettingsIni(const QString& name);
// Where the program writes a settings file: the user's configuration folder.
QString SettingsFileToWrite(const QString& name);

// A data file to read, relative to the data folders (e.g. "de/5_Glas.txt"): the user's copy when
// there is one, otherwise the program's.
QString DataFileToRead(const QString& relativePath);
// Where the program writes a data file: the user's data folder.
QString DataFileToWrite(const QString& relativePath);

// Creates the folder and its parents; the system's reason when it cannot.
TFileResult CreateFolder(const QString& folder);

} // namespace vitrano
