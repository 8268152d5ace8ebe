/*
 * Finds the program's folders from the running executable, holds the process-wide settings
 * instance and sets the start-up folders and flags. DataFolderFor decides where the data files
 * live. InitialiseStartupSettings rebuilds the picture and template folders from ProgramFolder, so
 * it must run after any change to ProgramFolder for them to follow.
 */
#include "core/GlobalSettings.h"

#include <QDir>
#include <QFile>
#include <filesystem>
#include <system_error>

namespace vitrano {

namespace {

std::filesystem::path ExecutableFolderPath() {
    std::error_code error;
    // /proc/self/exe is the Linux link to the running binary; when it cannot be read the current
    // directory is used, and "." when even that fails.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && executable.has_parent_path()) {
        return executable.parent_path();
    }
    std::filesystem::path current = std::filesystem::current_path(error);
    return error ? std::filesystem::path(".") : current;
}

QString WithTrailingSlash(QString folder) {
    if (!folder.endsWith(u'/')) {
        folder.append(u'/');
    }
    return folder;
}

} // namespace

QString ExecutableFolder() {
    // Paths are bytes in the local 8-bit encoding; QFile knows how to turn them into text.
    return WithTrailingSlash(QFile::decodeName(ExecutableFolderPath().c_str()));
}

QString DataFolderFor(const QString& executableFolder) {
    // The language settings are the one data file every run reads.
    const auto holdsData = [](const QString& folder) {
        return QFile::exists(folder + QStringLiteral("sprache.ini"));
    };
    const QString beside = WithTrailingSlash(executableFolder);
    if (holdsData(beside)) {
        return beside;
    }
    // cleanPath folds the "..", e.g. "/usr/bin/" gives "/usr/share/vitrano", but it drops the
    // trailing slash, hence the appended '/'.
    const QString installed = QDir::cleanPath(beside + QStringLiteral("../share/vitrano")) + u'/';
    return holdsData(installed) ? installed : beside;
}

QString CurrentProgramVersion() {
    return QStringLiteral("5.516");
}

TGlobalSettings& GlobalSettings() {
    static TGlobalSettings settings;
    return settings;
}

void ResetGlobalSettings() {
    // Assigning a fresh instance runs every member initialiser again, the folder lookup included.
    GlobalSettings() = TGlobalSettings();
}

void InitialiseStartupSettings(TGlobalSettings& settings) {
    settings.InAssistant = true;
    settings.InsertingWindow = false;
    settings.PictureFolder = settings.ProgramFolder + QStringLiteral("jpg/");
    settings.TemplateFolder = settings.ProgramFolder + QStringLiteral("vorlagen/");
}

QString UpdateFolderFor(const TGlobalSettings& settings) {
    return settings.UserDataFolder + QStringLiteral("update/");
}

} // namespace vitrano
