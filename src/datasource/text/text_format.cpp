/*
 * Detects how a delimited text file is written in a single pass over it. The bytes are read in 64
 * KiB chunks and checked for a byte order mark; they are also collected into the first line, which
 * decides the separator, and tested as UTF-8. A sequence cut by the end of a chunk is carried into
 * the next chunk through unfinishedTail.
 */
#include "datasource/text/text_format.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string>

#include "datasource/data_set.h"
#include "datasource/value_text.h"

namespace labrix::datasource {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Bytes at the end of a chunk that may start a UTF-8 sequence finished in the next chunk.
std::size_t unfinishedTail(std::string_view bytes) {
    // Looks back at most three bytes, past continuation bytes, to the last lead byte. Example: a
    // three-byte lead followed by one continuation byte is two bytes back and its sequence is
    // unfinished, so 2 bytes are kept; a complete three-byte sequence keeps 0.
    const std::size_t lookBack = std::min<std::size_t>(3, bytes.size());
    for (std::size_t back = 1; back <= lookBack; ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80) continue;
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    // Three continuation bytes with no lead byte among them are left for the UTF-8 test to judge.
    return 0;
}

}  // namespace

char detectSeparator(std::string_view headerLine) {
    constexpr std::array<char, 3> candidates = {';', '\t', ','};
    std::array<int, 3> counts{};
    bool quoted = false;
    for (const char c : headerLine) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        for (std::size_t i = 0; i < candidates.size(); ++i)
            if (c == candidates[i]) ++counts[i];
    }
    // Example: a,b;"c;d",e has one semicolon and two commas outside the quotes, so a comma is
    // chosen.
    std::size_t best = 0;
    for (std::size_t i = 1; i < candidates.size(); ++i)
        if (counts[i] > counts[best]) best = i;
    return candidates[best];
}

// Leaves the buffer at the end of the text, so a caller that reads records afterwards must seek
// back, as TextRows does.
TextFormat detectTextFormat(std::streambuf& in) {
    TextFormat format;
    std::string firstLine;
    bool firstLineDone = false;
    bool valid = true;
    bool nonAscii = false;
    std::string pending;
    std::array<char, 65536> chunk{};
    for (bool first = true;; first = false) {
        const std::streamsize got =
            in.sgetn(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        if (got <= 0) break;
        std::string_view bytes(chunk.data(), static_cast<std::size_t>(got));
        // Only the first chunk can start with the mark. It is cut off before the first line is
        // collected, and start tells readers where the text begins.
        if (first && bytes.starts_with(kByteOrderMark)) {
            format.utf8 = true;
            format.start = static_cast<std::streamoff>(kByteOrderMark.size());
            bytes.remove_prefix(kByteOrderMark.size());
        }
        if (!firstLineDone) {
            const std::size_t end = bytes.find_first_of("\r\n");
            firstLine += bytes.substr(0, end);
            // The first line may span chunks; it grows until a CR or LF is found.
            firstLineDone = end != std::string_view::npos;
        }
        // Once the text is known to be UTF-8 by its mark, or known not to be UTF-8, the remaining
        // chunks are still read but no longer tested.
        if (!valid || format.utf8) continue;
        pending += bytes;
        // pending keeps the bytes of a cut sequence. Only the whole sequences before them are
        // tested, and the kept bytes are joined to the next chunk.
        const std::size_t keep = unfinishedTail(pending);
        const std::string_view whole = std::string_view(pending).substr(0, pending.size() - keep);
        const auto isHigh = [](char c) { return static_cast<unsigned char>(c) >= 0x80; };
        nonAscii = nonAscii || std::any_of(whole.begin(), whole.end(), isHigh);
        valid = isUtf8(whole);
        pending.erase(0, pending.size() - keep);
    }
    // A text that ends inside a cut sequence is not UTF-8. Pure ASCII text is taken as code page
    // 1252, where it reads the same.
    if (!format.utf8) format.utf8 = valid && pending.empty() && nonAscii;
    format.separator = detectSeparator(firstLine);
    return format;
}

TextFormat textFileFormat(const std::filesystem::path& file) {
    std::filebuf in;
    // Binary mode keeps CR bytes as they are, so line ends reach the detection as written.
    if (in.open(file, std::ios::in | std::ios::binary) == nullptr)
        throw DataSourceError("cannot open " + file.string());
    return detectTextFormat(in);
}

}  // namespace labrix::datasource
