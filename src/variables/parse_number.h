#pragma once

#include <string_view>

#include "variables/number_locale.h"

namespace labrix::variables {

// Reads the first number in a text such as "EUR 1.234,50 netto" (1234.5): characters before the
// first digit are skipped; from there digits are read, the locale's thousands separator is
// skipped, its first decimal separator is the decimal point, and any other character (or a second
// decimal separator) ends the number. A "-" right before the first digit makes the number
// negative when it starts the text or follows a space ("-7", "EUR -7"), but not inside a word
// ("A-7" reads 7). A text without digits gives 0; a number too large for a double gives infinity.
double parseNumber(std::string_view text, const NumberLocale& locale = {});

}  // namespace labrix::variables
