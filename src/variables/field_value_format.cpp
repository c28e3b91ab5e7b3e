/*
 * Applies a field's value format to its raw text: the text as it is, the text with leading spaces
 * and zeros cut, that trimmed text with a decimal separator put a fixed number of characters from
 * the end, or a number pattern applied to the parsed value. Only the free format parses the
 * number; the decimal forms work on characters alone.
 */
#include "variables/field_value_format.h"

#include "variables/error_marker.h"
#include "variables/number_pattern.h"
#include "variables/parse_number.h"

namespace labrix::variables {

namespace {

// Cut at the first character that is neither a space nor a zero; inner ones stay.
std::string_view withoutLeadingZeros(std::string_view text) {
    const auto first = text.find_first_not_of(" 0");
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string withDecimals(std::string_view digits, std::size_t decimals, char separator) {
    // The separator goes before the last `decimals` characters, or in front of all of them when
    // fewer remain: "1234" with 2 gives "12,34", "5" gives ",5" and "" gives ",".
    const std::size_t split = digits.size() > decimals ? digits.size() - decimals : 0;
    return std::string(digits.substr(0, split)) + separator + std::string(digits.substr(split));
}

}  // namespace

std::string formatFieldValue(std::string_view text, std::int32_t feldwert,
                             std::string_view formatString, const NumberLocale& locale) {
    if (feldwert == kValueWithoutZeros) {
        return std::string(withoutLeadingZeros(text));
    }
    if (feldwert >= kValueOneDecimal && feldwert <= kValueFourDecimals) {
        // Index 2 means one decimal, so index 5 means four.
        const auto decimals = static_cast<std::size_t>(feldwert - kValueOneDecimal + 1);
        return withDecimals(withoutLeadingZeros(text), decimals, locale.decimalSeparator);
    }
    if (feldwert == kValueFreeFormat) {
        return formatNumber(parseNumber(text, locale), formatString, locale)
            .value_or(std::string(kErrorMarker));
    }
    return std::string(text);
}

}  // namespace labrix::variables
