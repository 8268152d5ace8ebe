#include "files/XmlFile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace vitrano {

namespace {

TFileResult TooLarge() {
    return TFileResult::Failure(
        QStringLiteral("file larger than the limit of %1 MB").arg(MaxReadFileSize / (1024 * 1024)));
}

// Reads in pieces, so that a file that grows while it is read cannot get past
// the limit either.
TFileResult ReadToEnd(QFile& file, QByteArray& data) {
    char piece[64 * 1024];
    for (;;) {
        const qint64 read = file.read(piece, sizeof piece);
        if (read < 0) {
            return TFileResult::Failure(file.errorString());
        }
        if (read == 0) {
            return TFileResult::Success();
        }
        if (data.size() + read > MaxReadFileSize) {
            return TooLarge();
        }
        data.append(piece, read);
    }
}

// Why the path cannot be followed to a file.
QString FollowingFails(const QString& fileName) {
    struct stat status {};
    if (::stat(QFile::encodeName(fileName).constData(), &status) == 0) {
        return QStringLiteral("file not found");
    }
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

QString XmlFileHeader() {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\" ?>");
}

TXmlPropertySerializer FileSerializer(const TXmlFileOptions& options) {
    TXmlPropertySerializer serializer;
    if (options.WithHeader) {
        serializer.DefaultXMLHeader = XmlFileHeader();
    }
    serializer.IgnoreUnknownTags = true;
    serializer.EscapeMarkup = true;
    serializer.NumberFormat = options.NumberFormat;
    return serializer;
}

TFileResult WriteReadableFile(const QString& fileName, const QByteArray& data) {
    if (data.size() > MaxReadFileSize) {
        return TFileResult::Failure(
            QStringLiteral("the file would be larger than the limit of %1 MB the program reads; "
                           "nothing was written")
                .arg(MaxReadFileSize / (1024 * 1024)));
    }
    return WriteWholeFile(fileName, data);
}

TFileResult ReadWholeFile(const QString& fileName, QByteArray& data) {
    const QFileInfo info(fileName);
    if (!info.exists()) {
        // A link that leads nowhere, or round in a loop, says so.
        return TFileResult::Failure(info.isSymLink() ? FollowingFails(fileName)
                                                     : QStringLiteral("file not found"));
    }
    // Checked before opening: opening a pipe would wait for a writer.
    if (!info.isFile()) {
        return TFileResult::Failure(QStringLiteral("not a regular file"));
    }
    if (info.size() > MaxReadFileSize) {
        return TooLarge();
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return TFileResult::Failure(file.errorString());
    }
    data.clear();
    data.reserve(info.size());
    const TFileResult result = ReadToEnd(file, data);
    if (!result.Ok()) {
        data.clear();
    }
    return result;
}

} // namespace vitrano
