#pragma once

// Writing whole files so that a failed save never passes for a good one. The
// data goes to a temporary file in the same folder, which replaces the old
// file only once every byte has reached the disk; on any failure the old file
// stays as it was and the reason is returned. Where the folder allows no new
// file but the file itself is writable, the file is written in place instead;
// when that write fails, the old contents are written back. A pipe or a device
// named as the file (also through a link) is written to, never replaced. A
// failure names its real reason.

#include "core/FileResult.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace vitrano {

TFileResult WriteWholeFile(const QString& fileName, const QByteArray& data);

// Reads a regular file (also through a symbolic link) of at most maxSize bytes; devices, pipes
// and folders are refused unread, and a file that grows past the limit while it is read is
// refused too. The error names the real reason ("file not found", "not a regular file", "file
// larger than the limit of N MB", or the system's reason).
TFileResult ReadRegularFile(const QString& fileName, qint64 maxSize, QByteArray& data);

// The image encoded in the given format ("PNG") and written as above.
TFileResult WriteImageFile(const QString& fileName, const QImage& image, const char* format);

} // namespace vitrano
