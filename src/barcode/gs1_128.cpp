/*
 * Builds GS1-128 from the Code 128 values that code128Values returns with its last argument true;
 * when it returns no values, there is no symbol.
 */
#include "barcode/code128_values.h"
#include "barcode/encoders.h"
#include "barcode/gs1_text.h"

namespace labrix::barcode {

std::optional<Symbol> encodeGs1_128(std::string_view data, CodeSet start,
                                    std::string_view caption) {
    const std::optional<std::vector<int>> values = code128Values(data, start, true);
    if (!values) return std::nullopt;
    // The caption if one is given, otherwise the data, with its control bytes removed, becomes the
    // human-readable text.
    return code128Symbol(*values, withoutGs1ControlBytes(caption.empty() ? data : caption));
}

}  // namespace labrix::barcode
