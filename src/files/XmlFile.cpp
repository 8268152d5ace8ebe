/*
 * Sets up the serializer every file uses and ties reading and writing to the same size limit, so
 * the program writes no file too large for it to read back.
 */
#include "files/XmlFile.h"

namespace vitrano {

QString XmlFileHeader() {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\" ?>");
}

TXmlPropertySerializer FileSerializer(const TXmlFileOptions& options) {
    TXmlPropertySerializer serializer;
    if (options.WithHeader) {
        serializer.DefaultXMLHeader = XmlFileHeader();
    }
    // Unknown tags are passed over instead of refusing the file, and markup in texts is escaped so
    // any text survives a save and a load.
    serializer.IgnoreUnknownTags = true;
    serializer.EscapeMarkup = true;
    serializer.NumberFormat = options.NumberFormat;
    return serializer;
}

TFileResult WriteReadableFile(const QString& fileName, const QByteArray& data) {
    // With the current limit the message names 256 MB.
    if (data.size() > MaxReadFileSize) {
        return TFileResult::Failure(
            QStringLiteral("the file would be larger than the limit of %1 MB the program reads; "
                           "nothing was written")
                .arg(MaxReadFileSize / (1024 * 1024)));
    }
    return WriteWholeFile(fileName, data);
}

TFileResult ReadWholeFile(const QString& fileName, QByteArray& data) {
    return ReadRegularFile(fileName, MaxReadFileSize, data);
}

} // namespace vitrano
