#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "variables/number_locale.h"

namespace labrix::variables {

// A decimal number as typed into a settings field: blanks around it, an optional sign, digits
// with at most one decimal separator of the locale, and an exponent as the general form shows
// it ("1,5E20"). Nothing for anything else, grouping included, or a number beyond the range.
std::optional<double> parseTypedDecimal(std::string_view text, const NumberLocale& locale = {});

// The conversion error shown when a typed text is no decimal number (code page 1252).
std::string notADecimalMessage(std::string_view text);

}  // namespace labrix::variables
