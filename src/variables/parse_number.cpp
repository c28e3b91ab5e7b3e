/*
 * Finds the first number in a text and converts it to a double, using the locale's decimal and
 * thousands separators. Digits are copied into a plain string, with the decimal separator
 * rewritten as '.' and thousands separators dropped, and std::from_chars reads that string. The
 * sign is decided apart from the digits, from the character just before the first digit.
 */
#include "variables/parse_number.h"

#include <charconv>
#include <limits>
#include <string>

namespace labrix::variables {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isMinusSign(std::string_view text, std::size_t firstDigit) {
    return firstDigit > 0 && text[firstDigit - 1] == '-' &&
           (firstDigit == 1 || text[firstDigit - 2] == ' ');
}

}  // namespace

double parseNumber(std::string_view text, const NumberLocale& locale) {
    std::size_t i = 0;
    while (i < text.size() && !isDigit(text[i])) {
        ++i;
    }
    const bool negative = isMinusSign(text, i);
    std::string number;
    bool pointSeen = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            number += c;
        } else if (c == locale.decimalSeparator) {
            if (pointSeen) {
                // A second decimal separator ends the number: with ',' as the decimal separator,
                // "1,5,3" reads 1.5.
                break;
            }
            number += '.';
            pointSeen = true;
        } else if (c != locale.thousandsSeparator) {
            break;
        }
    }
    if (number.empty()) {
        return 0.0;
    }
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // On overflow from_chars leaves value unmodified. When no nonzero digit comes before the
        // '.', the text is a tiny fraction with hundreds of zeros and reads as 0. Otherwise the
        // integer part is too large and reads as infinity.
        const bool integerPartIsZero = number.find_first_not_of('0') >= number.find('.');
        value = integerPartIsZero ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

}  // namespace labrix::variables
