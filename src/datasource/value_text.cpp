/*
 * Converts values to the program's text conventions: doubles become decimal-comma text, and byte
 * strings move between UTF-8 and code page 1252 through the base conversions, with isUtf8 deciding
 * which encoding a string already holds.
 */
#include "datasource/value_text.h"

#include <array>
#include <charconv>

#include "base/cp1252.h"

namespace labrix::datasource {

std::string floatText(double value) {
    std::array<char, 32> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                      std::chars_format::general, 15);
    const std::string_view written(digits.data(),
                                   static_cast<std::size_t>(result.ptr - digits.data()));
    // to_chars writes, for example, "12.5" or "1e+20". The part before any 'e' gets a comma in
    // place of its point, so 12.5 gives "12,5".
    const std::size_t e = written.find('e');
    std::string text(written.substr(0, e));
    if (const std::size_t point = text.find('.'); point != std::string::npos) text[point] = ',';
    if (e == std::string_view::npos) return text;
    // "1e+20" and "1e-05" are written "1E20" and "1E-5".
    std::string_view exponent = written.substr(e + 1);
    text += 'E';
    if (exponent.front() == '-') text += '-';
    // Drops the sign; only a minus was written back. Leading zeros go, but one digit stays: "05"
    // becomes "5", and "20" stays "20".
    exponent.remove_prefix(1);
    while (exponent.size() > 1 && exponent.front() == '0')
        exponent.remove_prefix(1);
    text += exponent;
    return text;
}

bool isUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            minimum = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            minimum = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            minimum = 0x10000;
        } else {
            return false;
        }
        if (i + length > bytes.size()) return false;
        // Keeps the lead byte's payload bits: the mask 0x7F >> length leaves 5, 4 or 3 bits for 2,
        // 3 or 4 bytes. For C3 A9, cp starts at 0x03 and becomes (0x03 << 6) | 0x29 = 0xE9.
        char32_t cp = lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Rejects overlong forms (E0 80 80 decodes to 0, which is below 0x800), values above
        // U+10FFFF, and UTF-16 surrogates.
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

std::string cp1252FromEither(std::string_view bytes) {
    return isUtf8(bytes) ? base::utf8ToCp1252(bytes) : std::string(bytes);
}

std::filesystem::path filePathOf(std::string_view cp1252) {
    // The path is built from a u8string, so its bytes are taken as UTF-8 whatever the system's
    // narrow encoding is.
    const std::string utf8 = base::cp1252ToUtf8(cp1252);
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace labrix::datasource
