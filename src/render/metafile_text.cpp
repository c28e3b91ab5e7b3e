/*
 * Converts record texts between little-endian UTF-16 code units and code page 1252, always going
 * through UTF-8 and the base converters. Anything outside the basic plane becomes '?' in both
 * directions.
 */
#include "render/metafile_text.h"

#include <cstdint>
#include <optional>

#include "base/cp1252.h"
#include "base/utf8.h"

namespace labrix::render {

namespace {

// Encodes at most three bytes, which is enough because callers pass single UTF-16 units below
// 0x10000.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string utf16ToCp1252(std::string_view units) {
    std::string utf8;
    // A trailing odd byte is ignored, since it cannot form a unit.
    for (std::size_t at = 0; at + 1 < units.size(); at += 2) {
        const auto unit = static_cast<char16_t>(static_cast<std::uint8_t>(units[at]) |
                                                (static_cast<std::uint8_t>(units[at + 1]) << 8));
        if (unit == 0) break;
        // Characters beyond the basic plane have no place in code page 1252.
        appendUtf8(utf8, unit >= 0xD800 && unit <= 0xDFFF ? U'?' : char32_t{unit});
    }
    return base::utf8ToCp1252(utf8);
}

std::string cp1252ToUtf16(std::string_view cp1252) {
    const std::string utf8 = base::cp1252ToUtf8(cp1252);
    std::string units;
    std::size_t at = 0;
    while (at < utf8.size()) {
        const std::optional<char32_t> c = base::nextUtf8CodePoint(utf8, at);
        // A sequence the decoder rejects, or a code point above the basic plane, becomes '?'. The
        // loop relies on nextUtf8CodePoint moving at past what it reads.
        const char32_t unit = c && *c < 0x10000 ? *c : U'?';
        // Low byte first, making each unit little-endian.
        units += static_cast<char>(unit & 0xFF);
        units += static_cast<char>((unit >> 8) & 0xFF);
    }
    return units;
}

}  // namespace labrix::render
