#include "core/WholeFile.h"

#include "core/PngWriter.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vitrano {

namespace {

// Qt maps a PNG quality of 0..100 to zlib levels 9..0; 80 gives level 1.
constexpr int PngFastQuality = 80;

QString Reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

TFileResult Cancelled(QSaveFile& file) {
    const QString error = file.errorString();
    file.cancelWriting();
    return TFileResult::Failure(error);
}

// Writes every byte at the descriptor's position; false with errno set when a write fails.
bool WriteAll(int fd, const QByteArray& data) {
    const char* next = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

bool WriteFromStart(int fd, const QByteArray& data) {
    return ::lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, data) &&
           ::ftruncate(fd, static_cast<off_t>(data.size())) == 0 && ::fsync(fd) == 0;
}

// A pipe, a device or a link to one: written in place, never replaced by a regular file. A
// pipe nobody reads from is refused at once instead of waiting for a reader.
TFileResult WriteToSpecialFile(const QString& fileName, const QByteArray& data) {
    const QByteArray path = QFile::encodeName(fileName);
    const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return TFileResult::Failure(errno == ENXIO ? QStringLiteral("no program reads the pipe")
                                                   : Reason(errno));
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
        const int error = errno;
        ::close(fd);
        return TFileResult::Failure(S_ISDIR(status.st_mode) ? Reason(EISDIR) : Reason(error));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    const bool written = WriteAll(fd, data);
    const int error = errno;
    if (::close(fd) != 0 && written) {
        return TFileResult::Failure(Reason(errno));
    }
    return written ? TFileResult::Success() : TFileResult::Failure(Reason(error));
}

// A writable file in a folder that takes no new files: overwritten in place. Its old contents
// are kept in memory and written back when the new ones do not fit; they fitted before.
TFileResult OverwriteInPlace(const QString& fileName, const QByteArray& data) {
    QFile old(fileName);
    if (!old.open(QIODevice::ReadOnly)) {
        return TFileResult::Failure(old.errorString());
    }
    const QByteArray previous = old.readAll();
    if (old.error() != QFileDevice::NoError) {
        return TFileResult::Failure(old.errorString());
    }
    old.close();
    const QByteArray path = QFile::encodeName(fileName);
    const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return TFileResult::Failure(Reason(errno));
    }
    if (WriteFromStart(fd, data)) {
        return ::close(fd) == 0 ? TFileResult::Success() : TFileResult::Failure(Reason(errno));
    }
    const int error = errno;
    WriteFromStart(fd, previous);
    ::close(fd);
    return TFileResult::Failure(Reason(error));
}

TFileResult TooLarge(qint64 maxSize) {
    return maxSize >= 1024 * 1024
               ? TFileResult::Failure(QStringLiteral("file larger than the limit of %1 MB")
                                          .arg(maxSize / (1024 * 1024)))
               : TFileResult::Failure(
                     QStringLiteral("file larger than the limit of %1 KB").arg(maxSize / 1024));
}

// Reads in pieces, so that a file that grows while it is read cannot get past the limit either.
TFileResult ReadToEnd(QFile& file, qint64 maxSize, QByteArray& data) {
    char piece[64 * 1024];
    for (;;) {
        const qint64 read = file.read(piece, sizeof piece);
        if (read < 0) {
            return TFileResult::Failure(file.errorString());
        }
        if (read == 0) {
            return TFileResult::Success();
        }
        if (data.size() + read > maxSize) {
            return TooLarge(maxSize);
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
    return Reason(errno);
}

} // namespace

TFileResult ReadRegularFile(const QString& fileName, qint64 maxSize, QByteArray& data) {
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
    if (info.size() > maxSize) {
        return TooLarge(maxSize);
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return TFileResult::Failure(file.errorString());
    }
    data.clear();
    data.reserve(info.size());
    const TFileResult result = ReadToEnd(file, maxSize, data);
    if (!result.Ok()) {
        data.clear();
    }
    return result;
}

TFileResult WriteWholeFile(const QString& fileName, const QByteArray& data) {
    const QFileInfo target(fileName);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        return WriteToSpecialFile(fileName, data);
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (target.isFile() && target.isWritable()) {
            return OverwriteInPlace(fileName, data);
        }
        return TFileResult::Failure(file.errorString());
    }
    // Small writes stay in the device's buffer; commit() would rename the
    // file over the old one even when flushing that buffer fails.
    if (file.write(data) != data.size() || !file.flush()) {
        return Cancelled(file);
    }
    if (!file.commit()) {
        return TFileResult::Failure(file.errorString());
    }
    return TFileResult::Success();
}

TFileResult WriteImageFile(const QString& fileName, const QImage& image, const char* format) {
    if (qstricmp(format, "PNG") == 0) {
        const QByteArray png = FastPng(image);
        if (!png.isEmpty()) {
            return WriteWholeFile(fileName, png);
        }
    }
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (qstricmp(format, "PNG") == 0) {
        // zlib's fastest level, as for opaque pictures.
        writer.setQuality(PngFastQuality);
    }
    if (!writer.write(image)) {
        return TFileResult::Failure(writer.errorString());
    }
    return WriteWholeFile(fileName, encoded);
}

} // namespace vitrano
