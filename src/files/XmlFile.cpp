#include "files/XmlFile.h"

#include <QFile>

namespace vitrano {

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

TFileResult ReadWholeFile(const QString& fileName, QByteArray& data) {
    QFile file(fileName);
    if (!file.exists()) {
        return TFileResult::Failure(QStringLiteral("file not found"));
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return TFileResult::Failure(file.errorString());
    }
    data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return TFileResult::Failure(file.errorString());
    }
    return TFileResult::Success();
}

} // namespace vitrano
