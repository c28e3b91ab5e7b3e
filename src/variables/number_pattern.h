#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "variables/number_locale.h"

namespace labrix::variables {

// Formats a number with a number pattern (placeholders and text as parseSection reads them) in up
// to three sections "positive;negative;zero"; an empty negative or zero section falls back to the
// positive one, which then shows a minus sign for negative numbers. A number that rounds to zero
// under its section counts as zero and never shows "-0". In exponent form as many digits stand
// before the decimal point as the section has integer placeholders. Output uses the locale's
// separators.
// An empty pattern gives the general number form. Nothing when the value is not finite.
std::optional<std::string> formatNumber(double value, std::string_view pattern,
                                        const NumberLocale& locale);

}  // namespace labrix::variables
