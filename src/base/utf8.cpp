/*
 * Decodes one UTF-8 sequence, taking its length from the lead byte and six payload bits from each
 * continuation byte.
 */
#include "base/utf8.h"

namespace labrix::base {

std::optional<char32_t> nextUtf8CodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                             : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return std::nullopt;
    }
    // The mask keeps the lead's payload bits: for C3 A9 it gives 0xC3 & 0x1F = 0x03, then (0x03 <<
    // 6) | 0x29 = 0xE9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) {
            ++at;
            return std::nullopt;
        }
        code = (code << 6) | (next & 0x3F);
    }
    at += length;
    return code;
}

}  // namespace labrix::base
