#pragma once

#include <string>

namespace labrix::variables {

// A non-negative number as decimal digits: 0.d1d2d3... times ten to the power pointPosition.
// Number patterns round on these digits, so that a value read from "2,675" rounds like the text
// a user sees (half away from zero) and not like its nearest binary double.
struct DecimalDigits {
    std::string digits;  // no leading or trailing zeros; empty for zero
    int pointPosition = 0;

    bool isZero() const { return digits.empty(); }
    // Digits before the decimal point; empty for a number below 1.
    std::string integerPart() const;
    // Digits after the decimal point, without trailing zeros.
    std::string fractionPart() const;
};

// The shortest digits that read back as the same double. magnitude must be finite and >= 0.
DecimalDigits shortestDigits(double magnitude);

// Rounded half away from zero to the given number of digits after the decimal point.
DecimalDigits roundToFractionDigits(const DecimalDigits& number, int fractionDigits);

// Rounded half away from zero to the given number of significant digits.
DecimalDigits roundToSignificantDigits(const DecimalDigits& number, int significantDigits);

}  // namespace labrix::variables
