#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "barcode/encoders.h"

namespace labrix::barcode {

// Code 128 symbol values from the start character to the last data value (check character and
// stop not yet added), following the code-set markers 0xE3/0xE4/0xE5 in the data. A marker byte
// written twice is the character itself (see segmentCode128). With gs1, FNC1
// follows the start character, the byte 0xE6 becomes FNC1 and parentheses are left out; only
// printable ASCII may appear then.
std::optional<std::vector<int>> code128Values(std::string_view data, CodeSet start, bool gs1);

// The characters the data stands for: markers left out, a doubled marker byte once.
std::string code128Characters(std::string_view data);

// The finished symbol: check character, stop character, 10 modules of quiet zone on each side.
Symbol code128Symbol(const std::vector<int>& values, std::string text);

}  // namespace labrix::barcode
