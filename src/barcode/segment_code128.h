#pragma once

#include <string>
#include <string_view>

namespace labrix::barcode {

// Splits a text into Code 128 code-set segments, each introduced by its marker: 0xE3 code set
// C (digit pairs), 0xE4 code set B, 0xE5 code set A. Parentheses are left out. Bytes from 128
// up count as control characters (below 32), as signed characters do. A text of nothing but
// parentheses gives an empty result. A text byte equal to a marker ("\xE4" is "ä") is written
// twice, so that the kit reads it as a character and not as a switch; markers themselves never
// stand twice in a row, as no segment is empty.
std::string segmentCode128(std::string_view text);

}  // namespace labrix::barcode
