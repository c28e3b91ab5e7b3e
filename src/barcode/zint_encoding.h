#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "barcode/kit_error.h"

namespace labrix::barcode {

// What the kit asks of libzint: a symbology by zint's number, its options (unset ones keep
// zint's defaults) and whether the data is GS1 element strings with parenthesised identifiers.
struct ZintRequest {
    int symbology = 0;
    bool gs1 = false;
    std::optional<int> option1;
    std::optional<int> option2;
    std::optional<int> option3;
};

// zint's module rows, before any drawing: we draw them ourselves to whole device pixels.
struct ZintRows {
    int rows = 0;
    int columns = 0;
    std::vector<std::uint8_t> dark;  // rows * columns, row by row
};

// Encodes code page 1252 data. Warnings count as refusals, so a symbol that breaks its
// standard (a wrong GS1 check digit, say) is never drawn.
std::variant<ZintRows, KitError> encodeWithZint(const ZintRequest& request, std::string_view data);

}  // namespace labrix::barcode
