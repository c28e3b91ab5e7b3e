#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace labrix::barcode {

bool allDigits(std::string_view text);

// The GS1 modulo-10 check digit of a digit string: weight 3 on the rightmost digit, then 1 and
// 3 alternately.
char gs1CheckDigit(std::string_view digits);

// Digits of the full length with a correct check digit: data one shorter gets it appended, data
// of the full length has it verified. Anything else gives nothing.
std::optional<std::string> withCheckDigit(std::string_view data, std::size_t fullLength);

// The seven modules of an EAN/UPC digit in number set 'L' (odd), 'G' (even) or 'R' (right).
std::string_view eanDigitBits(char digit, char set);

}  // namespace labrix::barcode
