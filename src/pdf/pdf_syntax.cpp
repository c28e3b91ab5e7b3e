#include "pdf/pdf_syntax.h"

#include "base/utf8.h"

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

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

}  // namespace

std::string hexString(std::string_view bytes) {
    std::string result;
    result.reserve(bytes.size() * 2 + 2);
    result += '<';
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        result += kHexDigits[value >> 4];
        result += kHexDigits[value & 0xF];
    }
    result += '>';
    return result;
}

void appendHex16(std::string& out, std::uint16_t value) {
    for (int shift = 12; shift >= 0; shift -= 4) out += kHexDigits[(value >> shift) & 0xF];
}

std::string reference(int object) { return std::to_string(object) + " 0 R"; }

namespace {

void appendUtf16(std::string& out, char32_t unit) {
    out += static_cast<char>(unit >> 8);
    out += static_cast<char>(unit & 0xFF);
}

}  // namespace

std::string textString(std::string_view utf8) {
    std::string utf16 = "\xFE\xFF";
    for (std::size_t at = 0; at < utf8.size();) {
        // Malformed bytes and values beyond Unicode show as the replacement character.
        char32_t code = base::nextUtf8CodePoint(utf8, at).value_or(0xFFFD);
        if (code > 0x10FFFF) code = 0xFFFD;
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
