/*
 * Rounds numbers on their decimal digit text rather than on binary doubles. shortestDigits turns a
 * double into the digits of its shortest round-trip decimal form, and both rounding functions cut
 * those digits with a manual carry through keepDigits. The two differ only in where the count of
 * kept digits starts: at the first digit, or at the decimal point. Results keep the DecimalDigits
 * rule of no trailing zeros and empty digits for zero.
 */
#include "variables/decimal_digits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace labrix::variables {

namespace {

void trimTrailingZeros(DecimalDigits& number) {
    const auto last = number.digits.find_last_not_of('0');
    number.digits.erase(last == std::string::npos ? 0 : last + 1);
}

// Keeps the first `kept` digits, rounding on the next one.
DecimalDigits keepDigits(const DecimalDigits& number, long kept) {
    // A negative count means the cut lies before the first digit, so the result is zero: 0.004
    // (digits "4", point -2) rounded to 1 fraction digit keeps -1 digits.
    if (kept < 0 || number.isZero()) {
        return {};
    }
    const auto keep = static_cast<std::size_t>(kept);
    if (keep >= number.digits.size()) {
        return number;
    }
    DecimalDigits rounded{number.digits.substr(0, keep), number.pointPosition};
    // Half away from zero: a next digit of 5 or more rounds up, so 2.675 (digits "2675", point 1)
    // rounded to 2 fraction digits keeps "267" and becomes "268". A run of nines turns into zeros,
    // and when the carry passes every digit, as for 0.9995 rounded to 3 fraction digits, a leading
    // 1 is added and the point moves one place right.
    if (number.digits[keep] >= '5') {
        std::size_t i = keep;
        while (i > 0 && rounded.digits[i - 1] == '9') {
            rounded.digits[--i] = '0';
        }
        if (i == 0) {
            rounded.digits.insert(rounded.digits.begin(), '1');
            ++rounded.pointPosition;
        } else {
            ++rounded.digits[i - 1];
        }
    }
    // A carry can leave trailing zeros, as "1000" above, which the digits must not keep.
    trimTrailingZeros(rounded);
    return rounded;
}

}  // namespace

std::string DecimalDigits::integerPart() const {
    if (pointPosition <= 0 || isZero()) {
        return {};
    }
    const auto length = static_cast<std::size_t>(pointPosition);
    std::string part = digits.substr(0, length);
    // Digits shorter than the point position are padded: digits "15" with point 3 stand for 150.
    part.resize(length, '0');
    return part;
}

std::string DecimalDigits::fractionPart() const {
    if (pointPosition < 0) {
        // A negative point position means zeros between the decimal point and the first digit:
        // digits "5" with point -2 stand for 0.005, whose fraction is "005".
        return std::string(static_cast<std::size_t>(-pointPosition), '0') + digits;
    }
    const auto length = static_cast<std::size_t>(pointPosition);
    return length < digits.size() ? digits.substr(length) : std::string();
}

DecimalDigits shortestDigits(double magnitude) {
    if (!std::isfinite(magnitude) || magnitude < 0) {
        throw std::invalid_argument("digits of a negative or non-finite number");
    }
    std::array<char, 32> text{};
    // Scientific format without a precision gives the shortest text that reads back to the same
    // double, such as "1.5e+20".
    const char* end = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                    std::chars_format::scientific).ptr;
    // "d.ddde+xx" or "de-xx"
    DecimalDigits number;
    const char* c = text.data();
    for (; *c != 'e'; ++c) {
        if (*c != '.') {
            number.digits += *c;
        }
    }
    int exponent = 0;
    // from_chars does not accept a leading '+', so it is skipped, while a '-' is read with the
    // exponent. "1.5e+20" gives digits "15" and point position 21.
    std::from_chars(*(c + 1) == '+' ? c + 2 : c + 1, end, exponent);
    number.pointPosition = exponent + 1;
    trimTrailingZeros(number);
    // Zero is written "0e+00"; after trimming its digits are empty, and the point is reset so
    // every zero has the same form.
    if (number.isZero()) {
        number.pointPosition = 0;
    }
    return number;
}

DecimalDigits roundToFractionDigits(const DecimalDigits& number, int fractionDigits) {
    return keepDigits(number, long{number.pointPosition} + fractionDigits);
}

DecimalDigits roundToSignificantDigits(const DecimalDigits& number, int significantDigits) {
    return keepDigits(number, significantDigits);
}

}  // namespace labrix::variables
