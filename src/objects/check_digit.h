#pragma once

#include <string_view>

namespace labrix::objects {

// The modulo-10 check digit with a free weight: over the first n characters, counted from the
// left from 1, odd positions add the digit and even positions the digit times weight; the result
// is (10 - sum mod 10) mod 10 as a character. Any non-digit among the n characters (or fewer than
// n characters) gives '0'.
//   EAN-13: checkDigit(12 digits, 12, 3); EAN-8 and UPC-A: checkDigit("0" + digits, n + 1, 3).
char checkDigit(std::string_view digits, int n, int weight);

// The check digit of UPC-E data (number system and six digits): the UPC-A check digit of the
// number the seven characters expand to, as scanners verify it. Non-digits give '0'.
char upcECheckDigit(std::string_view sevenDigits);

}  // namespace labrix::objects
