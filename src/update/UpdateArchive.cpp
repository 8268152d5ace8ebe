/*
 * Unpacks an update archive into a folder, all or nothing. TArchiveReader splits the bytes into
 * entries, InflateInto decompresses each into a temporary file held by TStagedFiles, and only when
 * every entry has been read and inflated does Commit rename the temporary files onto their real
 * names. Any earlier failure returns with the staged files removed by the TStagedFiles destructor,
 * so the target files stay untouched. PackUpdateEntry writes one entry in the same layout the
 * reader expects.
 */
#include "update/UpdateArchive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <zlib.h>

namespace vitrano {

namespace {

constexpr int BlockSize = 1024;

struct TEntryHeader {
    QString FileName;
    qint64 UnpackedSize = 0;
    QByteArray Compressed;
};

// Reads the archive front to back; every read is checked against the bytes left.
class TArchiveReader {
public:
    explicit TArchiveReader(const QByteArray& archive)
        : FArchive(archive) {}

    bool AtEnd() const { return FPos >= FArchive.size(); }

    // An entry is: folder name and file name, each one length byte plus bytes, then the unpacked
    // and compressed sizes as 4-byte little-endian integers, then the compressed data. The folder
    // name is read but not used.
    std::optional<TEntryHeader> Next(QString& error) {
        TEntryHeader entry;
        const std::optional<QByteArray> folder = Name();
        // Each field is read only when the one before succeeded, so a short archive stops at the
        // first missing field.
        const std::optional<QByteArray> file = folder ? Name() : std::nullopt;
        const std::optional<qint32> unpacked = file ? Int32() : std::nullopt;
        const std::optional<qint32> compressed = unpacked ? Int32() : std::nullopt;
        if (!compressed) {
            error = QStringLiteral("the archive ends inside an entry header");
            return std::nullopt;
        }
        entry.FileName = QString::fromLatin1(*file);
        // Names are checked before any file is created, so an entry cannot place a file outside
        // the folder.
        if (!IsPlainFileName(entry.FileName)) {
            error = QStringLiteral("an entry's file name is not a plain file name: \"%1\"")
                        .arg(entry.FileName);
            return std::nullopt;
        }
        if (*unpacked < 0 || *compressed < 0) {
            error = QStringLiteral("%1: negative size").arg(entry.FileName);
            return std::nullopt;
        }
        // Subtracting from the size instead of adding to FPos keeps the comparison from
        // overflowing.
        if (*compressed > FArchive.size() - FPos) {
            error = QStringLiteral("%1: the archive ends inside the entry").arg(entry.FileName);
            return std::nullopt;
        }
        entry.UnpackedSize = *unpacked;
        entry.Compressed = FArchive.mid(FPos, *compressed);
        FPos += *compressed;
        return entry;
    }

private:
    std::optional<QByteArray> Name() {
        if (FPos >= FArchive.size()) {
            return std::nullopt;
        }
        const int length = static_cast<unsigned char>(FArchive[FPos]);
        // A length byte of 0 to 255 must fit in what follows it; e.g. 10 with only 6 bytes left
        // fails.
        if (length > FArchive.size() - FPos - 1) {
            return std::nullopt;
        }
        QByteArray name = FArchive.mid(FPos + 1, length);
        FPos += 1 + length;
        return name;
    }

    std::optional<qint32> Int32() {
        if (FArchive.size() - FPos < 4) {
            return std::nullopt;
        }
        quint32 value = 0;
        // Builds the value from the highest byte down, so the bytes are little-endian: 10 00 00 00
        // reads as 16.
        for (int i = 3; i >= 0; --i) {
            value = (value << 8) | static_cast<unsigned char>(FArchive[FPos + i]);
        }
        FPos += 4;
        // Values above 0x7FFFFFFF become negative here, which Next rejects as a negative size.
        return static_cast<qint32>(value);
    }

    const QByteArray& FArchive;
    qsizetype FPos = 0;
};

class TInflater {
public:
    // inflateEnd is called only when the init succeeded, so a failed start frees nothing.
    TInflater() { FOk = inflateInit(&FStream) == Z_OK; }
    ~TInflater() {
        if (FOk) {
            inflateEnd(&FStream);
        }
    }
    TInflater(const TInflater&) = delete;
    TInflater& operator=(const TInflater&) = delete;

    bool Ok() const { return FOk; }
    z_stream& Stream() { return FStream; }

private:
    z_stream FStream{};
    bool FOk = false;
};

// Inflates one entry into the file; the declared size must be exactly what inflates.
QString InflateInto(const TEntryHeader& entry, QFile& file, qint64& total, qint64 maxTotal,
                    const TUnpackProgress& progress) {
    TInflater inflater;
    if (!inflater.Ok()) {
        return QStringLiteral("the decompressor could not start");
    }
    z_stream& stream = inflater.Stream();
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(entry.Compressed.constData()));
    // The compressed size came from a non-negative 32-bit field, so it fits in uInt.
    stream.avail_in = static_cast<uInt>(entry.Compressed.size());
    char block[BlockSize];
    qint64 written = 0;
    int status = Z_OK;
    // Each round fills at most one 1024-byte block and writes it before the next round, so memory
    // use stays the same whatever the entry's size.
    while (status != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef*>(block);
        stream.avail_out = BlockSize;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            return QStringLiteral("%1: the compressed data is damaged").arg(entry.FileName);
        }
        const qint64 produced = BlockSize - stream.avail_out;
        // No output, no input left and no stream end means the compressed data stops before its
        // end; without this the loop would keep calling inflate.
        if (produced == 0 && status == Z_OK && stream.avail_in == 0) {
            return QStringLiteral("%1: the compressed data ends early").arg(entry.FileName);
        }
        written += produced;
        // total runs over the whole archive, so the limit applies to the sum of all entries.
        total += produced;
        // The limits are checked before writing, so the file never receives more bytes than
        // declared for the entry or allowed for the archive.
        if (written > entry.UnpackedSize) {
            return QStringLiteral("%1: more data than its declared size").arg(entry.FileName);
        }
        if (total > maxTotal) {
            return QStringLiteral("the archive unpacks to more than %1 bytes").arg(maxTotal);
        }
        if (file.write(block, produced) != produced) {
            return QStringLiteral("%1: %2").arg(file.fileName(), file.errorString());
        }
        if (progress) {
            progress(written, entry.UnpackedSize);
        }
    }
    // Bytes left after the stream's end mean the declared compressed size included data that is
    // not part of it.
    if (stream.avail_in != 0) {
        return QStringLiteral("%1: data after the compressed file").arg(entry.FileName);
    }
    if (written != entry.UnpackedSize) {
        return QStringLiteral("%1: less data than its declared size").arg(entry.FileName);
    }
    return {};
}

// The unpacked files wait under temporary names until the whole archive is good.
class TStagedFiles {
public:
    explicit TStagedFiles(QString folder)
        : FFolder(std::move(folder)) {}
    ~TStagedFiles() {
        for (auto& [name, file] : FFiles) {
            file->remove();
        }
    }
    TStagedFiles(const TStagedFiles&) = delete;
    TStagedFiles& operator=(const TStagedFiles&) = delete;

    QTemporaryFile* Stage(const QString& name, QString& error) {
        auto file = std::make_unique<QTemporaryFile>(
            QDir(FFolder).filePath(QStringLiteral(".%1.XXXXXX.part").arg(name.left(100))));
        // Auto-removal is off because Commit renames the file into place; the destructor removes
        // whatever was not committed.
        file->setAutoRemove(false);
        if (!file->open()) {
            error = QStringLiteral("%1: %2").arg(file->fileName(), file->errorString());
            return nullptr;
        }
        // A repeated name discards the earlier staged file but keeps the name's first position in
        // FOrder.
        if (auto old = FFiles.find(name); old != FFiles.end()) {
            old->second->remove(); // a later entry of the same name wins
            FFiles.erase(old);
        } else {
            FOrder << name;
        }
        return FFiles.emplace(name, std::move(file)).first->second.get();
    }

    // Moves every staged file over its target; false with the reason at the first failure.
    bool Commit(QString& error) {
        for (const QString& name : FOrder) {
            // Files are renamed in the order their names first appeared in the archive.
            QTemporaryFile& file = *FFiles.at(name);
            // Closing releases the handle before the rename.
            file.close();
            std::error_code code;
            std::filesystem::rename(file.fileName().toStdString(),
                                    QDir(FFolder).filePath(name).toStdString(), code);
            if (code) {
                error = QStringLiteral("%1: %2").arg(name, QString::fromStdString(code.message()));
                return false;
            }
            // A renamed file leaves the map, so the destructor does not touch it; on a failure
            // part way, the files renamed earlier stay in place and the rest are removed.
            FFiles.erase(name);
        }
        return true;
    }

    const QStringList& Names() const { return FOrder; }

private:
    QString FFolder;
    QStringList FOrder;
    std::map<QString, std::unique_ptr<QTemporaryFile>> FFiles;
};

} // namespace

bool IsPlainFileName(const QString& name) {
    // "." and ".." are rejected because they name the folder itself or its parent.
    if (name.isEmpty() || name == u"." || name == u"..") {
        return false;
    }
    for (const QChar c : name) {
        // Slash, backslash and colon are rejected so the name cannot form a path or drive; control
        // characters and DEL are rejected too.
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7f) {
            return false;
        }
    }
    return true;
}

TUnpackResult UnpackUpdateArchive(const QByteArray& archive, const QString& folder,
                                  const TUnpackProgress& progress, qint64 maxUnpackedTotal) {
    TUnpackResult result;
    // The folder must already exist; it is not created.
    if (!QDir(folder).exists()) {
        result.Error = QStringLiteral("%1: no such folder").arg(folder);
        return result;
    }
    TArchiveReader reader(archive);
    TStagedFiles staged(folder);
    qint64 total = 0;
    // An empty archive reads no entries and ends with Ok and an empty file list.
    while (!reader.AtEnd()) {
        const std::optional<TEntryHeader> entry = reader.Next(result.Error);
        if (!entry) {
            return result;
        }
        // Compared as a subtraction so the sum cannot overflow: with a limit of 100 and 70 already
        // unpacked, an entry declaring 40 is rejected before it is inflated.
        if (entry->UnpackedSize > maxUnpackedTotal - total) {
            result.Error =
                QStringLiteral("the archive unpacks to more than %1 bytes").arg(maxUnpackedTotal);
            return result;
        }
        QTemporaryFile* file = staged.Stage(entry->FileName, result.Error);
        if (file == nullptr) {
            return result;
        }
        result.Error = InflateInto(*entry, *file, total, maxUnpackedTotal, progress);
        // flush pushes buffered data to the file so a write error shows up here and not later at
        // the rename.
        if (!result.Error.isEmpty() || !file->flush()) {
            if (result.Error.isEmpty()) {
                result.Error = QStringLiteral("%1: %2").arg(file->fileName(), file->errorString());
            }
            return result;
        }
    }
    // Only after every entry inflated is any target file replaced.
    if (!staged.Commit(result.Error)) {
        return result;
    }
    result.Ok = true;
    result.Files = staged.Names();
    return result;
}

QByteArray PackUpdateEntry(const QByteArray& folderName, const QByteArray& fileName,
                           const QByteArray& content) {
    // compressBound gives the largest size compress can produce, and the buffer is cut to the real
    // length afterwards.
    uLongf length = compressBound(static_cast<uLong>(content.size()));
    QByteArray compressed(static_cast<qsizetype>(length), '\0');
    compress(reinterpret_cast<Bytef*>(compressed.data()), &length,
             reinterpret_cast<const Bytef*>(content.constData()),
             static_cast<uLong>(content.size()));
    compressed.truncate(static_cast<qsizetype>(length));
    // Writes the lowest byte first, matching what Int32 reads: 300 becomes 2C 01 00 00.
    const auto int32 = [](qint64 value) {
        QByteArray bytes(4, '\0');
        for (int i = 0; i < 4; ++i) {
            bytes[i] = static_cast<char>((value >> (8 * i)) & 0xff);
        }
        return bytes;
    };
    return QByteArray(1, static_cast<char>(folderName.size())) + folderName +
           QByteArray(1, static_cast<char>(fileName.size())) + fileName + int32(content.size()) +
           int32(compressed.size()) + compressed;
}

} // namespace vitrano
