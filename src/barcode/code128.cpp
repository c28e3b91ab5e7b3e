/*
 * Encodes plain Code 128 (no GS1) from data that may carry code-set markers. When no caption is
 * given, the caption is the characters the data stands for, with markers removed.
 */
#include <string>

#include "barcode/code128_values.h"
#include "barcode/encoders.h"

namespace labrix::barcode {

std::optional<Symbol> encodeCode128(std::string_view data, CodeSet start,
                                    std::string_view caption) {
    const std::optional<std::vector<int>> values = code128Values(data, start, false);
    if (!values) return std::nullopt;
    return code128Symbol(*values, caption.empty() ? code128Characters(data) : std::string(caption));
}

}  // namespace labrix::barcode
