/*
 * Reads memo texts for a dBase table from the memo file beside it. The constructor finds and opens
 * that file and fixes the block size from its header. read turns a block number into a byte offset
 * and decodes one of three layouts: FoxPro blocks with a big-endian length, dBase IV blocks with a
 * mark and a little-endian length, or dBase III text running to a 0x1A mark. Without a memo file
 * every read gives empty text.
 */
#include "datasource/dbase/dbase_memo.h"

#include <charconv>
#include <algorithm>

#include "datasource/cp1252_case.h"

namespace labrix::datasource {

namespace {

constexpr char kDbaseEnd = '\x1A';
constexpr std::string_view kDbaseIvBlockMark = "\xFF\xFF\x08\x00";
constexpr std::uint32_t kDbaseIvBlockHeader = 8;
constexpr std::uint64_t kDbaseIvBlockSizeOffset = 20;
constexpr std::uint64_t kFoxProBlockSizeOffset = 6;
constexpr std::uint32_t kFoxProDefaultBlockSize = 64;

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char c : bytes)
        value = (value << 8) | static_cast<unsigned char>(c);
    return value;
}

std::uint32_t littleEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (auto it = bytes.rbegin(); it != bytes.rend(); ++it)
        value = (value << 8) | static_cast<unsigned char>(*it);
    return value;
}

// The memo file has the table's name with the memo extension, in any case.
std::optional<std::filesystem::path> findMemoFile(const std::filesystem::path& table,
                                                  std::string_view extension) {
    std::error_code error;
    const auto stem = table.stem();
    for (const auto& entry : std::filesystem::directory_iterator(table.parent_path(), error)) {
        const auto& candidate = entry.path();
        // Only the extension is compared without regard to case; the stem must match exactly, and
        // a directory that cannot be listed yields no file.
        if (candidate.stem() == stem && upperCp1252(candidate.extension().string()) == extension)
            return candidate;
    }
    return std::nullopt;
}

}  // namespace

DbaseMemo::DbaseMemo(const std::filesystem::path& tablePath, const DbaseHeader& header)
    : foxPro_(header.foxProMemo()), dbaseIv_((header.version & 0x0F) == 0x0B) {
    const auto path = findMemoFile(tablePath, foxPro_ ? ".FPT" : ".DBT");
    if (!path || file_.open(*path, std::ios::in | std::ios::binary) == nullptr) return;
    size_ = static_cast<std::uint64_t>(file_.pubseekoff(0, std::ios::end, std::ios::in));
    if (foxPro_) {
        blockSize_ = bigEndian(readBytes(kFoxProBlockSizeOffset, 2));
        if (blockSize_ == 0) blockSize_ = kFoxProDefaultBlockSize;
    } else if (dbaseIv_) {
        const std::uint32_t stated = littleEndian(readBytes(kDbaseIvBlockSizeOffset, 2));
        if (stated != 0) blockSize_ = stated;
    }
}

std::string DbaseMemo::read(std::uint32_t block) {
    if (!file_.is_open()) return {};
    // The block number scales by the block size, e.g. block 3 of 512-byte blocks starts at byte
    // 1536. An offset at or past the file end gives empty text.
    const std::uint64_t offset = std::uint64_t{block} * blockSize_;
    if (offset >= size_) return {};
    return foxPro_ ? readFoxPro(offset) : readDbase(offset);
}

std::string DbaseMemo::readFoxPro(std::uint64_t offset) {
    const std::string head = readBytes(offset, 8);
    if (head.size() < 8) return {};
    // The FoxPro block head holds the text length big-endian in its last four bytes, and the text
    // follows the eight-byte head.
    return readBytes(offset + 8, bigEndian(std::string_view(head).substr(4)));
}

std::string DbaseMemo::readDbase(std::uint64_t offset) {
    if (dbaseIv_) {
        const std::string head = readBytes(offset, kDbaseIvBlockHeader);
        if (head.size() == kDbaseIvBlockHeader && head.starts_with(kDbaseIvBlockMark)) {
            // The stored dBase IV length includes the eight-byte head, so a length of 20 yields 12
            // bytes of text.
            const std::uint32_t length = littleEndian(std::string_view(head).substr(4));
            return length > kDbaseIvBlockHeader
                       ? readBytes(offset + kDbaseIvBlockHeader, length - kDbaseIvBlockHeader)
                       : std::string();
        }
    }
    // dBase III: the text runs to an end-of-file mark.
    std::string text;
    // Blocks are appended until one contains the end mark or the file ends.
    for (std::uint64_t at = offset; at < size_; at += blockSize_) {
        const std::string part = readBytes(at, blockSize_);
        const std::size_t end = part.find(kDbaseEnd);
        text += part.substr(0, end);
        if (end != std::string::npos) break;
    }
    return text;
}

std::string DbaseMemo::readBytes(std::uint64_t offset, std::uint64_t count) {
    if (offset >= size_) return {};
    // The count is clamped to the file end, and the string shrinks to what was actually read, e.g.
    // 64 bytes asked at 990 of a 1000-byte file give 10.
    count = std::min(count, size_ - offset);
    std::string bytes(count, '\0');
    file_.pubseekpos(static_cast<std::streamoff>(offset), std::ios::in);
    const auto got = file_.sgetn(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(got, 0)));
    return bytes;
}

std::optional<std::uint32_t> memoBlock(std::string_view stored) {
    // Four stored bytes are a little-endian binary block number; anything else is decimal digits
    // padded with spaces, e.g. "        12" gives 12. Block 0, blanks or any non-digit yield
    // nothing.
    if (stored.size() == 4) {
        const std::uint32_t block = littleEndian(stored);
        return block != 0 ? std::optional(block) : std::nullopt;
    }
    const auto first = stored.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    const auto digits = stored.substr(first, stored.find_last_not_of(' ') - first + 1);
    std::uint32_t block = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), block);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size() || block == 0)
        return std::nullopt;
    return block;
}

}  // namespace labrix::datasource
