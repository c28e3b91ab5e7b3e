/*
 * Writes a number in general form: it rounds to 15 significant digits on the decimal text, then
 * prints fixed-point, or a one-digit mantissa with an "E" exponent for very large or very small
 * magnitudes, using the locale's decimal separator.
 */
#include "variables/general_number.h"

#include <cmath>

#include "variables/decimal_digits.h"

namespace labrix::variables {

namespace {

constexpr int kSignificantDigits = 15;
// A point position of -4 is 0.0000d, the smallest fixed form; 0.00001 has digits "1" at point -4.
constexpr int kSmallestFixedPointPosition = -4;  // 0.00001

}  // namespace

std::string generalNumberText(double value, const NumberLocale& locale) {
    const DecimalDigits number =
        roundToSignificantDigits(shortestDigits(std::fabs(value)), kSignificantDigits);
    if (number.isZero()) {
        return "0";
    }
    const std::string sign = value < 0 ? "-" : "";
    // 1.5e20 has point position 21 and gives "1,5E20"; 1e-6 has point -5 and gives "1E-6". The
    // exponent is the point position minus 1 because one digit stands before the separator.
    if (number.pointPosition > kSignificantDigits ||
        number.pointPosition < kSmallestFixedPointPosition) {
        std::string mantissa = number.digits.substr(0, 1);
        if (number.digits.size() > 1) {
            mantissa += locale.decimalSeparator + number.digits.substr(1);
        }
        return sign + mantissa + "E" + std::to_string(number.pointPosition - 1);
    }
    const std::string integerPart = number.integerPart();
    const std::string fractionPart = number.fractionPart();
    // A number below 1 has an empty integer part and gets a leading "0".
    return sign + (integerPart.empty() ? "0" : integerPart) +
           (fractionPart.empty() ? "" : locale.decimalSeparator + fractionPart);
}

}  // namespace labrix::variables
