#pragma once

// What the tools that draw the shipped pictures share: the jpg/ folder of the data folder named
// on the command line, and writing the pictures into it.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTextStream>
#include <optional>
#include <utility>
#include <vector>

namespace vitrano::tools {

using TPictures = std::vector<std::pair<QString, QImage>>;

// The data folder's jpg/ folder; nothing, after a message, for wrong arguments or no such folder.
inline std::optional<QDir> PictureFolder(const char* tool) {
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        err << "usage: " << tool << " <data folder>\n";
        return std::nullopt;
    }
    const QDir folder(arguments.at(1) + QStringLiteral("/jpg"));
    if (!folder.exists()) {
        err << "no jpg folder in " << arguments.at(1) << "\n";
        return std::nullopt;
    }
    return folder;
}

// Writes every picture in the format its name ends with; the exit status of the tool.
inline int WritePictures(const char* tool, const TPictures& pictures) {
    const std::optional<QDir> folder = PictureFolder(tool);
    if (!folder) {
        return 2;
    }
    bool ok = true;
    for (const auto& [name, picture] : pictures) {
        const int quality = name.endsWith(QStringLiteral(".jpg")) ? 95 : -1;
        if (!picture.save(folder->filePath(name), nullptr, quality)) {
            QTextStream(stderr) << "cannot write " << folder->filePath(name) << "\n";
            ok = false;
        }
    }
    return ok ? 0 : 1;
}

} // namespace vitrano::tools
