#include <string>

#include "barcode/code128_values.h"
#include "barcode/encoders.h"

namespace labrix::barcode {

namespace {

// The code-set markers, the separator and the group marker 0xD2 of stored contents steer the
// encoding; none of them is shown.
bool isControlByte(unsigned char c) { return c == 0xD2 || (c >= 0xE3 && c <= 0xE6); }

std::string readableText(std::string_view text) {
    std::string readable;
    for (const char c : text)
        if (!isControlByte(static_cast<unsigned char>(c))) readable += c;
    return readable;
}

}  // namespace

std::optional<Symbol> encodeGs1_128(std::string_view data, CodeSet start,
                                    std::string_view caption) {
    const std::optional<std::vector<int>> values = code128Values(data, start, true);
    if (!values) return std::nullopt;
    return code128Symbol(*values, readableText(caption.empty() ? data : caption));
}

}  // namespace labrix::barcode
