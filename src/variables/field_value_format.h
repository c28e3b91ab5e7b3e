#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "variables/number_locale.h"

namespace labrix::variables {

// Value format indexes (`Feldwert` of TEXTZEILE), in the order of the list "Feldwert".
enum ValueFormatIndex : std::int32_t {
    kValueAsText = 0,          // "Text"
    kValueWithoutZeros = 1,    // "Text ohne Nullen"
    kValueOneDecimal = 2,      // "Zahl mit 1 Komma" .. index 5 "Zahl mit 4 Komma"
    kValueFourDecimals = 5,
    kValueFreeFormat = 6,      // "Freie Formatierung" with `FormatString`
};

// Applies a value format to a database or linked value:
//   0 the text unchanged; 1 leading spaces and zeros removed; 2 to 5 the same, then the decimal
//   separator before the last index - 1 characters (",5" when fewer remain, "," when none);
//   6 parseNumber of the text formatted with the number pattern formatString (formatNumber),
//   "Fehler" when the number cannot be formatted.
// Any other index leaves the text unchanged.
std::string formatFieldValue(std::string_view text, std::int32_t feldwert,
                             std::string_view formatString, const NumberLocale& locale = {});

}  // namespace labrix::variables
