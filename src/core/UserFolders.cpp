/*
 * Resolves settings and data file paths against the folders held in GlobalSettings. Settings are
 * read from the program's copy with the user's copy laid over it, and data files are read from the
 * user's copy when it exists. Everything written goes to the user's folders.
 */
#include "core/UserFolders.h"

#include "core/GlobalSettings.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>

namespace vitrano {

namespace {

QString ProgramSubfolder(QStandardPaths::StandardLocation location) {
    // The trailing slash lets callers append file names directly.
    return QStandardPaths::writableLocation(location) + QStringLiteral("/vitrano/");
}

} // namespace

QString DefaultUserConfigFolder() {
    return ProgramSubfolder(QStandardPaths::GenericConfigLocation);
}

QString DefaultUserDataFolder() {
    return ProgramSubfolder(QStandardPaths::GenericDataLocation);
}

TIniFile LoadSettingsIni(const QString& name) {
    const TGlobalSettings& settings = GlobalSettings();
    TIniFile ini = TIniFile::Load(settings.ProgramFolder + name);
    // The user's file is laid over the program's file, so its values win.
    ini.Overlay(TIniFile::Load(settings.UserConfigFolder + name));
    return ini;
}

QString SettingsFileToWrite(const QString& name) {
    return GlobalSettings().UserConfigFolder + name;
}

QString DataFileToRead(const QString& relativePath) {
    const QString user = DataFileToWrite(relativePath);
    // Only the user's copy is checked; the program's path is returned even if no file exists
    // there.
    return QFileInfo::exists(user) ? user : GlobalSettings().ProgramFolder + relativePath;
}

QString DataFileToWrite(const QString& relativePath) {
    return GlobalSettings().UserDataFolder + relativePath;
}

TFileResult CreateFolder(const QString& folder) {
    std::error_code error;
    // The absolute path is encoded in the file system's encoding so that std::filesystem gets the
    // same bytes Qt would use.
    const QByteArray path = QFile::encodeName(QFileInfo(folder).absoluteFilePath());
    std::filesystem::create_directories(path.constData(), error);
    // Success requires both that no error was reported and that a folder now stands at the path.
    // When no error came but no folder is there, not_a_directory supplies the message.
    if (!error && QFileInfo(folder).isDir()) {
        return TFileResult::Success();
    }
    if (!error) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    return TFileResult::Failure(QString::fromLocal8Bit(error.message()));
}

} // namespace vitrano
