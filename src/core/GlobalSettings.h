#pragma once

#include "core/Edition.h"
#include "core/UserFolders.h"
#include "core/WebAddresses.h"

#include <QString>

namespace vitrano {

// Folder of the running executable with a trailing '/'; the current directory when it cannot be
// determined.
QString ExecutableFolder();

// Where the program finds its data files for an executable in the given folder: beside it (the
// build tree, a folder the user unpacked), or in share/vitrano/ of the installation prefix
// (bin/../share/vitrano/). Beside it when neither holds the data.
QString DataFolderFor(const QString& executableFolder);

// The program version; the title band shows its first three characters.
QString CurrentProgramVersion();

// The process-wide settings. The member initialisers are the start values. Folders use '/' and
// end with '/'.
struct TGlobalSettings {
    QString ProgramFolder = DataFolderFor(ExecutableFolder()); // the data files, ends with '/'
    // Data folder of the chosen language relative to ProgramFolder, e.g. "de/" or
    // "en/" (tables, information pictures and texts).
    QString LanguageFolder = QStringLiteral("de/");
    QString PictureFolder = ProgramFolder + QStringLiteral("jpg/");
    QString TemplateFolder = ProgramFolder + QStringLiteral("vorlagen/");
    // The user's folders for what the program writes (see core/UserFolders.h).
    QString UserConfigFolder = DefaultUserConfigFolder();
    QString UserDataFolder = DefaultUserDataFolder();
    // Download folder of the program update; empty until it has been created.
    QString UpdateFolder;
    // Base address of the data-file update; empty until the main window first shows.
    QString DataUpdateUrl;
    QString WebServerHost = DefaultWebServerHost();

    TEdition Edition = BuildEdition();
    QString EditionName = vitrano::EditionName(Edition);
    QString ProgramTitle = EditionProgramTitle(Edition);
    QString ProgramVersion = CurrentProgramVersion();
    // File the current project came from or was last saved to; empty for a new or imported one.
    QString CurrentProjectFile;

    // True while dialogs run as steps of an assistant chain, false when opened from the editor.
    bool InAssistant = true;
    // Whether the main window looks for program and data updates on the network at its first
    // show; only the program itself sets it (tests and screenshots stay offline).
    bool UpdateChecks = false;
    // True while a window is inserted into a facade field.
    bool InsertingWindow = false;
    // True from the facade-assistant button until the profile dialog has cleared its inputs.
    bool NewFacadeRun = false;
    // True: the glass chosen next in the infill dialog also becomes the standard material.
    bool GlassSetsStandardMaterial = false;
};

// The process-wide instance, created with the start values on first use.
TGlobalSettings& GlobalSettings();

// Puts every setting back to its start value (used by tests).
void ResetGlobalSettings();

// Start-up, before the main window is first shown: the assistant flags get their start values
// and the picture and template folders follow the current ProgramFolder.
void InitialiseStartupSettings(TGlobalSettings& settings);

// Where program updates are downloaded: UserDataFolder + "update/".
QString UpdateFolderFor(const TGlobalSettings& settings);

} // namespace vitrano
