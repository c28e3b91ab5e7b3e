#include <string>

#include "barcode/code128_values.h"
#include "barcode/encoders.h"

namespace labrix::barcode {

namespace {

bool isMarker(unsigned char c) { return c >= 0xE3 && c <= 0xE5; }

}  // namespace

std::optional<Symbol> encodeCode128(std::string_view data, CodeSet start, std::string_view caption) {
    const std::optional<std::vector<int>> values = code128Values(data, start, false);
    if (!values) return std::nullopt;
    std::string text(caption);
    if (text.empty())
        for (const char c : data)
            if (!isMarker(static_cast<unsigned char>(c))) text += c;
    return code128Symbol(*values, std::move(text));
}

}  // namespace labrix::barcode
