/*
 * Upper-cases code page 1252 bytes one at a time with fixed ranges and no locale, and compares
 * texts of equal length by their upper-cased bytes.
 */
#include "datasource/cp1252_case.h"

#include <algorithm>

namespace labrix::datasource {

char upperCp1252(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // ASCII letters and most accented letters lie 0x20 above their capitals, e.g. ä 0xE4 becomes Ä
    // 0xC4; the four bytes in the switch below break that rule.
    if (byte >= 'a' && byte <= 'z') return static_cast<char>(byte - 0x20);
    switch (byte) {
        case 0x9A: return '\x8A';  // š
        case 0x9C: return '\x8C';  // œ
        case 0x9E: return '\x8E';  // ž
        case 0xFF: return '\x9F';  // ÿ
        default: break;
    }
    // à..þ except ÷ map 0x20 down; ß (0xDF) and ÷ (0xF7) have no upper-case partner.
    if (byte >= 0xE0 && byte != 0xF7) return static_cast<char>(byte - 0x20);
    return c;
}

std::string upperCp1252(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return upperCp1252(c); });
    return upper;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return upperCp1252(x) == upperCp1252(y);
           });
}

}  // namespace labrix::datasource
