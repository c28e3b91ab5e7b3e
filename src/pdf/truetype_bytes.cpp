/*
 * Reads and writes TrueType's big-endian integer fields. Reads check their bounds and throw
 * FontSubsetError, while the append and overwrite helpers write without any check.
 */
#include "pdf/truetype_bytes.h"

#include "pdf/truetype_subset.h"

namespace labrix::pdf {

namespace {

std::uint32_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
    // The offset is compared first and the count against the remaining length, so offset + count
    // cannot overflow. For example, with 10 bytes, offset 9 and count 2, 2 > 1 throws.
    if (offset > bytes.size() || count > bytes.size() - offset) {
        throw FontSubsetError("font table ends inside a field");
    }
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The most significant byte comes first; count is at most 4, so the result fits 32 bits.
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    }
    return value;
}

}  // namespace

std::uint16_t bigEndianU16(std::string_view bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bigEndian(bytes, offset, 2));
}

std::uint32_t bigEndianU32(std::string_view bytes, std::size_t offset) {
    return bigEndian(bytes, offset, 4);
}

void appendBigEndian16(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value >> 8));
    out.push_back(static_cast<char>(value & 0xFF));
}

void appendBigEndian32(std::string& out, std::uint32_t value) {
    appendBigEndian16(out, static_cast<std::uint16_t>(value >> 16));
    // The high half is written first, as big-endian requires.
    appendBigEndian16(out, static_cast<std::uint16_t>(value & 0xFFFF));
}

void overwriteBigEndian16(std::string& out, std::size_t offset, std::uint16_t value) {
    out[offset] = static_cast<char>(value >> 8);
    out[offset + 1] = static_cast<char>(value & 0xFF);
}

void overwriteBigEndian32(std::string& out, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        out[offset + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
    }
}

}  // namespace labrix::pdf
