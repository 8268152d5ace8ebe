#pragma once

// The program update archive ("update.zip"): a sequence of entries, each a folder name and a
// file name (one length byte each, 8-bit characters), the unpacked size and the compressed size
// (4 bytes little-endian each) and the zlib-compressed file.
//
// The archive comes from the network, so nothing in it is trusted: every file lands directly in
// the target folder under a plain file name (folder names are ignored), sizes are checked against
// the bytes that are there and against what inflates, and the files replace their namesakes
// only after every entry unpacked completely. A failed archive leaves the folder as it was.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace vitrano {

struct TUnpackResult {
    bool Ok = false;
    QString Error;     // why the archive was refused; empty when Ok
    QStringList Files; // the files written, in archive order, each once
};

// Bytes of the current file written so far and its unpacked size, after every block.
using TUnpackProgress = std::function<void(qint64 written, qint64 size)>;

// Inflated bytes of one archive beyond which unpacking stops.
constexpr qint64 MaxUnpackedTotal = qint64(1) << 30;

// Whether an entry's file name is a plain file name: not empty, no folder separator, drive or
// parent reference, no control characters.
bool IsPlainFileName(const QString& name);

TUnpackResult UnpackUpdateArchive(const QByteArray& archive, const QString& folder,
                                  const TUnpackProgress& progress = {},
                                  qint64 maxUnpackedTotal = MaxUnpackedTotal);

// One entry in the archive format, compressed here; for the tests and the fuzz corpus.
QByteArray PackUpdateEntry(const QByteArray& folderName, const QByteArray& fileName,
                           const QByteArray& content);

} // namespace vitrano
