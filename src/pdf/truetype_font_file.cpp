/*
 * Assembles a TrueType file from tables keyed by tag. It writes the offset table, then one 16-byte
 * record per table in the map's sorted order, then each table's bytes padded with zeros to four
 * bytes. Finally it patches head's checkSumAdjustment so that the whole file's checksum equals the
 * fixed constant. Tags are appended as they are, so records stay 16 bytes only for four-letter
 * tags.
 */
#include "pdf/truetype_font_file.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <string_view>

#include "pdf/truetype_bytes.h"
#include "pdf/truetype_subset.h"

namespace labrix::pdf {

namespace {

constexpr std::uint32_t kTrueTypeVersion = 0x00010000;
constexpr std::uint32_t kChecksumMagic = 0xB1B0AFBA;
constexpr std::size_t kOffsetTableSize = 12;
constexpr std::size_t kTableRecordSize = 16;
constexpr std::size_t kHeadChecksumAdjustment = 8;
constexpr std::size_t kHeadMinimumSize = 54;

// Rounds up to a multiple of four: 53 becomes 56, and 56 stays 56.
std::size_t paddedSize(std::size_t size) { return (size + 3) / 4 * 4; }

// The sum of big-endian 32-bit words, the last one padded with zeros.
std::uint32_t checksum(std::string_view bytes) {
    std::uint32_t sum = 0;
    std::size_t position = 0;
    for (; position + 4 <= bytes.size(); position += 4) sum += bigEndianU32(bytes, position);
    // Trailing bytes fill from the top of a word. Two leftover bytes AB CD add 0xABCD0000.
    for (std::size_t shift = 24; position < bytes.size(); ++position, shift -= 8) {
        sum += std::uint32_t{static_cast<unsigned char>(bytes[position])} << shift;
    }
    return sum;
}

void writeOffsetTable(std::string& file, std::size_t tableCount) {
    const auto count = static_cast<std::uint16_t>(tableCount);
    // Example with 9 tables: bit_floor gives 8, searchRange is 128, entrySelector is 3 and
    // rangeShift is 144 - 128 = 16.
    const auto largestPowerOfTwo = static_cast<std::uint16_t>(std::bit_floor(count));
    const auto searchRange = static_cast<std::uint16_t>(largestPowerOfTwo * kTableRecordSize);
    appendBigEndian32(file, kTrueTypeVersion);
    appendBigEndian16(file, count);
    appendBigEndian16(file, searchRange);
    appendBigEndian16(file, static_cast<std::uint16_t>(std::countr_zero(largestPowerOfTwo)));
    appendBigEndian16(file, static_cast<std::uint16_t>(count * kTableRecordSize - searchRange));
}

}  // namespace

std::string writeFontFile(const std::map<std::string, std::string>& tables) {
    const auto head = tables.find("head");
    if (head == tables.end() || head->second.size() < kHeadMinimumSize) {
        throw FontSubsetError("head table missing or too short");
    }
    // The size is computed first to reserve the string and to ensure every offset fits the 32-bit
    // fields.
    std::size_t fileSize = kOffsetTableSize + tables.size() * kTableRecordSize;
    for (const auto& [tag, bytes] : tables) fileSize += paddedSize(bytes.size());
    if (fileSize > std::numeric_limits<std::uint32_t>::max()) {
        throw FontSubsetError("font file would exceed 4 GB");
    }

    std::string file;
    file.reserve(fileSize);
    writeOffsetTable(file, tables.size());
    std::size_t tableOffset = kOffsetTableSize + tables.size() * kTableRecordSize;
    std::size_t headOffset = 0;
    for (const auto& [tag, bytes] : tables) {
        if (tag == "head") headOffset = tableOffset;
        file.append(tag);
        // head's checksum counts its checkSumAdjustment as zero.
        std::uint32_t sum = checksum(bytes);
        // Subtracting the stored adjustment with wrapping arithmetic gives the sum as if that
        // field were zero.
        if (tag == "head") sum -= bigEndianU32(bytes, kHeadChecksumAdjustment);
        appendBigEndian32(file, sum);
        appendBigEndian32(file, static_cast<std::uint32_t>(tableOffset));
        appendBigEndian32(file, static_cast<std::uint32_t>(bytes.size()));
        tableOffset += paddedSize(bytes.size());
    }
    for (const auto& [tag, bytes] : tables) {
        file.append(bytes);
        file.append(paddedSize(bytes.size()) - bytes.size(), '\0');
    }
    const std::size_t adjustment = headOffset + kHeadChecksumAdjustment;
    // The field is zeroed before the file checksum, so a stale value in the input does not enter
    // the sum; the result is then the constant minus that sum.
    overwriteBigEndian32(file, adjustment, 0);
    overwriteBigEndian32(file, adjustment, kChecksumMagic - checksum(file));
    return file;
}

}  // namespace labrix::pdf
