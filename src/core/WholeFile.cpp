#include "core/WholeFile.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSaveFile>

namespace vitrano {

namespace {

TFileResult Cancelled(QSaveFile& file) {
    const QString error = file.errorString();
    file.cancelWriting();
    return TFileResult::Failure(error);
}

} // namespace

TFileResult WriteWholeFile(const QString& fileName, const QByteArray& data) {
    QSaveFile file(fileName);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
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
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image)) {
        return TFileResult::Failure(writer.errorString());
    }
    return WriteWholeFile(fileName, encoded);
}

} // namespace vitrano
