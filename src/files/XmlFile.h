#pragma once

// Reading and writing whole files with the property serializer. Saves go
// through WriteWholeFile, so a file never ends half-written.

#include "core/FileResult.h"
#include "core/Published.h"
#include "core/WholeFile.h"
#include "files/XmlPropertySerializer.h"

#include <QByteArray>
#include <QString>

namespace vitrano {

// Header line of project and comparison files.
QString XmlFileHeader();

struct TXmlFileOptions {
    bool WithHeader = true; // the catalogue is written without a header
    TNumberFormat NumberFormat = TNumberFormat::Current();
};

// The serializer as every file of the program uses it.
TXmlPropertySerializer FileSerializer(const TXmlFileOptions& options);

// Files larger than this are not read: no file of the program comes near it,
// and reading one would claim memory several times its size.
inline constexpr qint64 MaxReadFileSize = 256LL * 1024 * 1024;

// Reads a regular file (also through a symbolic link) of at most
// MaxReadFileSize bytes; devices, pipes and folders are refused unread.
TFileResult ReadWholeFile(const QString& fileName, QByteArray& data);

// Writes the file as WriteWholeFile does, unless it would be larger than the reader takes: a
// file the program could not read back is not written, and the old one stays.
TFileResult WriteReadableFile(const QString& fileName, const QByteArray& data);

template <PublishedClass C>
TFileResult LoadXmlFile(const QString& fileName, C& record, const TXmlFileOptions& options = {}) {
    QByteArray data;
    TFileResult result = ReadWholeFile(fileName, data);
    if (!result.Ok()) {
        return result;
    }
    try {
        TXmlPropertySerializer serializer = FileSerializer(options);
        serializer.DeSerialize(record, data);
    } catch (const XMLSerializerException& error) {
        return TFileResult::Failure(error.Message().simplified());
    } catch (const EConvertError& error) {
        return TFileResult::Failure(error.Message());
    }
    return TFileResult::Success();
}

template <PublishedClass C>
TFileResult SaveXmlFile(const QString& fileName, const C& record,
                        const TXmlFileOptions& options = {}) {
    return WriteReadableFile(fileName, FileSerializer(options).Serialize(record));
}

} // namespace vitrano
