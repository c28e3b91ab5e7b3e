#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace labrix::variables {

// One element of a number pattern section, in pattern order.
struct PatternToken {
    enum class Kind { Literal, Digit, DecimalPoint, Exponent };
    Kind kind = Kind::Literal;
    std::string text;                 // Literal: the characters; Exponent: "E" or "e" as written
    bool inFraction = false;          // Digit: placeholder after the decimal point
    bool exponentSignAlways = false;  // Exponent: "E+" (true) or "E-" (sign of negatives only)
    int exponentMinDigits = 0;        // Exponent: the "0"s that follow the sign
};

// A parsed section of a number pattern with the counts that formatting needs.
struct PatternSection {
    std::vector<PatternToken> tokens;
    bool grouping = false;     // a "," anywhere outside quotes
    bool scientific = false;   // an "E+" or "E-"
    int integerPlaceholders = 0;
    int minIntegerDigits = 0;  // placeholders from the first integer "0" to the decimal point
    int fractionPlaceholders = 0;
    int minFractionDigits = 0;  // fraction placeholders up to the last "0"
};

// The sections "positive;negative;zero", split at ";" outside quotes; more than three are
// ignored. Always at least one section.
std::vector<std::string_view> splitSections(std::string_view pattern);

// "0" digit always shown, "#" digit shown when significant, "." decimal point (the first one
// counts), "," thousands grouping, "E+0"/"E-0" exponent, text in '...' or "..." and any other
// character copied. Everything after the exponent is copied as text.
PatternSection parseSection(std::string_view section);

}  // namespace labrix::variables
