/*
 * Recognises the bytes that mark UCC/EAN-128 groups in stored content, and strips them for
 * display.
 */
#include "objects/ean128_markers.h"

namespace labrix::objects {

bool isEan128Marker(char c, std::int32_t separatorChar) {
    const auto code = static_cast<unsigned char>(c);
    if (code == 0xD2 || code == 0xE6 || c == 'f') return true;
    // The char is compared as unsigned, so a separator setting above 127 matches the same byte.
    // Parentheses are excluded because they carry the identifiers.
    return code == separatorChar && c != '(' && c != ')';
}

std::string stripEan128Markers(std::string_view content, std::int32_t separatorChar) {
    std::string shown;
    for (const char c : content)
        if (!isEan128Marker(c, separatorChar)) shown += c;
    return shown;
}

}  // namespace labrix::objects
