#include "datasource/odbc/odbc_wide_text.h"

#include "base/cp1252.h"

namespace labrix::datasource {
namespace {

bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace

std::vector<SQLWCHAR> toOdbcText(std::string_view cp1252) {
    // Every code page 1252 character lies in the basic plane, so the UTF-8 form has sequences
    // of at most three bytes and each becomes one code unit.
    const std::string utf8 = base::cp1252ToUtf8(cp1252);
    std::vector<SQLWCHAR> units;
    units.reserve(utf8.size() + 1);
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
        char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        units.push_back(static_cast<SQLWCHAR>(codePoint));
        i += length;
    }
    units.push_back(0);
    return units;
}

std::string fromOdbcText(const SQLWCHAR* units, std::size_t count) {
    std::string utf8;
    utf8.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const char32_t unit = units[i];
        if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            // Outside the basic plane, or a broken pair: no code page 1252 character.
            utf8 += '?';
            if (isHighSurrogate(unit) && i + 1 < count && isLowSurrogate(units[i + 1])) ++i;
        } else {
            appendUtf8(utf8, unit);
        }
    }
    return base::utf8ToCp1252(utf8);
}

}  // namespace labrix::datasource
