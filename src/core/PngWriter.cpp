/*
 * Encodes an opaque picture as a PNG byte stream built by hand. FastPng brings the picture to
 * 32-bit RGB, and CompressedRows feeds it row by row through one zlib deflate stream. The bytes
 * are then put together as the signature, an IHDR chunk, an optional pHYs chunk, a single IDAT
 * chunk and IEND. Each chunk goes through AppendChunk, which adds its length and CRC. Any failure
 * gives an empty array.
 */
#include "core/PngWriter.h"

#include <QtEndian>
#include <cstdint>
#include <vector>
#include <zlib.h>

namespace vitrano {

namespace {

// PNG stores every integer in big-endian byte order.
void AppendUInt32(QByteArray& out, std::uint32_t value) {
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

// Length, type, data and the CRC over type and data.
void AppendChunk(QByteArray& out, const char type[4], const QByteArray& data) {
    AppendUInt32(out, static_cast<std::uint32_t>(data.size()));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    // The CRC starts after the length field and covers only the type and the data.
    const auto* crcStart = reinterpret_cast<const Bytef*>(out.constData() + start);
    AppendUInt32(out, static_cast<std::uint32_t>(
                          crc32(0L, crcStart, static_cast<uInt>(out.size() - start))));
}

// The 13 IHDR bytes: width, height, bit depth 8, colour type 2, then compression, filter and
// interlace all 0.
QByteArray Header(const QImage& image) {
    QByteArray header;
    AppendUInt32(header, static_cast<std::uint32_t>(image.width()));
    AppendUInt32(header, static_cast<std::uint32_t>(image.height()));
    header.append(char{8});    // bits per channel
    header.append(char{2});    // RGB
    header.append(3, char{0}); // deflate, adaptive filtering, no interlace
    return header;
}

// Each row: filter type 0, then red, green and blue of every pixel, compressed row by row so
// that only the compressed picture is held.
QByteArray CompressedRows(const QImage& image) {
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK) {
        return {};
    }
    // One row is a filter byte plus 3 bytes per pixel, for example 3001 bytes for a width of 1000.
    // The compressed output is drained through a 64 KiB buffer.
    std::vector<unsigned char> row(1 + 3 * static_cast<std::size_t>(image.width()));
    std::vector<unsigned char> chunk(1 << 16);
    QByteArray compressed;
    int status = Z_OK;
    for (int y = 0; y < image.height() && status == Z_OK; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        unsigned char* out = row.data();
        *out++ = 0;
        for (int x = 0; x < image.width(); ++x) {
            *out++ = static_cast<unsigned char>(qRed(line[x]));
            *out++ = static_cast<unsigned char>(qGreen(line[x]));
            *out++ = static_cast<unsigned char>(qBlue(line[x]));
        }
        stream.next_in = row.data();
        stream.avail_in = static_cast<uInt>(row.size());
        // Only the last row finishes the stream. A picture of height 0 never enters the loop and
        // ends with status Z_OK, so it gets an empty result.
        const int flush = y + 1 == image.height() ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = chunk.data();
            stream.avail_out = static_cast<uInt>(chunk.size());
            status = deflate(&stream, flush);
            compressed.append(reinterpret_cast<const char*>(chunk.data()),
                              static_cast<qsizetype>(chunk.size() - stream.avail_out));
        } while (stream.avail_out == 0 && (status == Z_OK || status == Z_BUF_ERROR));
        // deflate answers Z_BUF_ERROR when it can make no progress, which here means the row's
        // input has been taken in completely.
        if (status == Z_BUF_ERROR) {
            status = Z_OK; // nothing left to write out for this row
        }
    }
    deflateEnd(&stream);
    // Only a stream that reached Z_STREAM_END is used; anything else makes FastPng return empty.
    return status == Z_STREAM_END ? compressed : QByteArray();
}

} // namespace

QByteArray FastPng(const QImage& image) {
    if (image.isNull() || image.hasAlphaChannel()) {
        return {};
    }
    // Format_RGB32 makes every scanline an array of QRgb, which CompressedRows reads pixel by
    // pixel.
    const QImage rgb = image.format() == QImage::Format_RGB32
                           ? image
                           : image.convertToFormat(QImage::Format_RGB32);
    const QByteArray data = CompressedRows(rgb);
    if (data.isEmpty()) {
        return {};
    }
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", Header(rgb));
    // The resolution chunk is written only when both axes have a positive resolution, in dots per
    // metre.
    if (rgb.dotsPerMeterX() > 0 && rgb.dotsPerMeterY() > 0) {
        QByteArray resolution;
        AppendUInt32(resolution, static_cast<std::uint32_t>(rgb.dotsPerMeterX()));
        AppendUInt32(resolution, static_cast<std::uint32_t>(rgb.dotsPerMeterY()));
        resolution.append(char{1}); // per metre
        AppendChunk(png, "pHYs", resolution);
    }
    AppendChunk(png, "IDAT", data);
    AppendChunk(png, "IEND", {});
    return png;
}

} // namespace vitrano
