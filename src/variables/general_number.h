#pragma once

#include <string>

#include "variables/number_locale.h"

namespace labrix::variables {

// The general form of a finite number: up to 15 significant digits without trailing zeros, no
// grouping; exponent form ("1,5E20", "1E-6") from 10^15 up and below 0.00001.
std::string generalNumberText(double value, const NumberLocale& locale);

}  // namespace labrix::variables
