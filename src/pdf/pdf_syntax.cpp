#include "pdf/pdf_syntax.h"

#include <zlib.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace labrix::pdf {

std::string number(double value) {
    const double rounded = std::round(value * 1000.0) / 1000.0;
    if (rounded == std::trunc(rounded) && std::abs(rounded) < 1e15)
        return std::to_string(static_cast<long long>(rounded));
    // to_chars ignores the locale: a German one would otherwise write "1,5".
    char text[40];
    const auto end = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, 3);
    std::string result(text, end.ptr);
    while (result.back() == '0') result.pop_back();
    return result;
}

std::string hexString(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string result;
    result.reserve(bytes.size() * 2 + 2);
    result += '<';
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        result += kDigits[value >> 4];
        result += kDigits[value & 0xF];
    }
    result += '>';
    return result;
}

namespace {

// The next code point of UTF-8 text; malformed bytes become U+FFFD.
char32_t nextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || at + static_cast<std::size_t>(extra) > text.size()) return 0xFFFD;
    char32_t code = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        const auto next = static_cast<unsigned char>(text[at]);
        if ((next & 0xC0) != 0x80) return 0xFFFD;
        code = (code << 6) | (next & 0x3F);
        ++at;
    }
    return code > 0x10FFFF ? 0xFFFD : code;
}

void appendUtf16(std::string& out, char32_t unit) {
    out += static_cast<char>(unit >> 8);
    out += static_cast<char>(unit & 0xFF);
}

}  // namespace

std::string textString(std::string_view utf8) {
    std::string utf16 = "\xFE\xFF";
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t code = nextCodePoint(utf8, at);
        if (code >= 0x10000) {
            appendUtf16(utf16, 0xD800 + ((code - 0x10000) >> 10));
            appendUtf16(utf16, 0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            appendUtf16(utf16, code);
        }
    }
    return hexString(utf16);
}

std::string deflate(std::string_view data, int level) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string result(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(result.data()), &size,
                  reinterpret_cast<const Bytef*>(data.data()), static_cast<uLong>(data.size()),
                  level) != Z_OK)
        throw std::runtime_error("compression failed");
    result.resize(size);
    return result;
}

}  // namespace labrix::pdf
