/*
 * Implements a bounds-checked view over a byte array that it does not own. The constructor checks
 * its range against the whole data, and Part checks it against the parent view. Each read goes
 * through Bytes, which throws ELegacyFormatError for a field that would pass the view's end.
 * Integers and doubles are assembled byte by byte as little-endian, whatever the host's byte
 * order.
 */
#include "files/LegacyRecord.h"

#include "core/TextDecoding.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace vitrano {

TLegacyRecord::TLegacyRecord(const QByteArray& data, qsizetype offset, qsizetype size)
    : FData(&data)
    , FOffset(offset)
    , FSize(size) {
    // A view never reaches past the array, so later reads only need to check against FSize.
    if (offset < 0 || size < 0 || offset + size > data.size()) {
        throw ELegacyFormatError("record beyond the end of the file");
    }
}

TLegacyRecord TLegacyRecord::Part(qsizetype offset, qsizetype size) const {
    if (offset < 0 || size < 0 || offset + size > FSize) {
        throw ELegacyFormatError("field beyond the end of its record");
    }
    // The part's offset is relative to this view; adding FOffset makes it absolute within the
    // data.
    return TLegacyRecord(*FData, FOffset + offset, size);
}

const char* TLegacyRecord::Bytes(qsizetype offset, qsizetype count) const {
    // Offsets are relative to the view: in a 75-byte view, 8 bytes at 67 end at 75 and pass, while
    // 8 bytes at 68 throw.
    if (offset < 0 || offset + count > FSize) {
        throw ELegacyFormatError("field beyond the end of its record");
    }
    return FData->constData() + FOffset + offset;
}

int TLegacyRecord::Integer(qsizetype offset) const {
    const auto* bytes = reinterpret_cast<const unsigned char*>(Bytes(offset, 4));
    // Bytes 01 00 00 80 give 0x80000001, which the cast below reads as -2147483647.
    const std::uint32_t value = std::uint32_t(bytes[0]) | (std::uint32_t(bytes[1]) << 8) |
                                (std::uint32_t(bytes[2]) << 16) | (std::uint32_t(bytes[3]) << 24);
    return static_cast<std::int32_t>(value);
}

double TLegacyRecord::Real(qsizetype offset) const {
    const double value = AnyReal(offset);
    if (!std::isfinite(value)) {
        throw ELegacyFormatError("a number in the file is damaged");
    }
    return value;
}

double TLegacyRecord::StoredReal(qsizetype offset) const {
    const double value = AnyReal(offset);
    return std::isfinite(value) ? value : 0.0;
}

double TLegacyRecord::AnyReal(qsizetype offset) const {
    const auto* bytes = reinterpret_cast<const unsigned char*>(Bytes(offset, 8));
    std::uint64_t bits = 0;
    // The byte at offset + 7 goes in first, so the byte at offset ends up least significant.
    for (int i = 7; i >= 0; --i) {
        bits = (bits << 8) | bytes[i];
    }
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

bool TLegacyRecord::Boolean(qsizetype offset) const {
    return *Bytes(offset, 1) != 0;
}

QString TLegacyRecord::ShortString(qsizetype offset, int capacity) const {
    const char* bytes = Bytes(offset, capacity + 1);
    // The length byte is capped at capacity: a length byte of 255 with capacity 50 reads at most
    // 50 characters.
    const int length = std::min<int>(static_cast<unsigned char>(bytes[0]), capacity);
    // The old program showed such a string up to its first NUL; what follows is left-over
    // memory, not text.
    const auto* end = static_cast<const char*>(std::memchr(bytes + 1, '\0', length));
    return DecodeWindows1252(QByteArray(bytes + 1, end != nullptr ? end - (bytes + 1) : length));
}

} // namespace vitrano
