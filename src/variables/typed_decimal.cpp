/*
 * Accepts a typed text only when the whole of it is one decimal number, and converts it.
 * parseTypedDecimal trims spaces and then rebuilds the accepted parts into a string that
 * std::from_chars can read, with the locale separator turned into '.' and any '+' dropped. It
 * returns nothing at the first part that does not fit. notADecimalMessage builds the error shown
 * for a refused text.
 */
#include "variables/typed_decimal.h"

#include <charconv>
#include <cmath>

namespace labrix::variables {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Moves past a run of digits; whether there was one.
bool skipDigits(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && isDigit(text[at])) ++at;
    return at > start;
}

}  // namespace

std::optional<double> parseTypedDecimal(std::string_view text, const NumberLocale& locale) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    // Only spaces are trimmed; a tab stays and makes the text fail the final end check.
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);

    // The number in the form from_chars reads: a point for the separator, no "+".
    std::string number;
    std::size_t at = 0;
    if (text[at] == '-' || text[at] == '+') number += text[at++] == '-' ? "-" : "";
    std::size_t digitsFrom = at;
    bool digits = skipDigits(text, at);
    number += text.substr(digitsFrom, at - digitsFrom);
    if (at < text.size() && text[at] == locale.decimalSeparator) {
        digitsFrom = ++at;
        // Digits on one side of the separator are enough: ",5" and "5," both pass, but "," alone
        // does not.
        digits = skipDigits(text, at) || digits;
        number += "." + std::string(text.substr(digitsFrom, at - digitsFrom));
    }
    if (!digits) return std::nullopt;
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        number += 'e';
        ++at;
        if (at < text.size() && (text[at] == '-' || text[at] == '+'))
            number += text[at++] == '-' ? "-" : "";
        digitsFrom = at;
        // An exponent needs at least one digit after its optional sign, so "1E" and "1E+" are
        // refused.
        if (!skipDigits(text, at)) return std::nullopt;
        number += text.substr(digitsFrom, at - digitsFrom);
    }
    if (at != text.size()) return std::nullopt;

    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // A non-finite result, for example from "1E999", is refused rather than returned as infinity.
    if (error != std::errc{} || end != number.data() + number.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string notADecimalMessage(std::string_view text) {
    return "'" + std::string(text) + "' ist kein g\xFCltiger Gleitkommawert";
}

}  // namespace labrix::variables
