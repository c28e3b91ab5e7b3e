/*
 * Formats a number with a pattern of up to three sections. formatNumber picks the positive or
 * negative section, roundForSection rounds the magnitude on its decimal digits to what that
 * section shows, and renderSection walks the section's tokens to fill its placeholders. When the
 * rounded value is zero, the section is chosen again and rendered from an empty number. A minus
 * sign is added only when a negative number uses the first section.
 */
#include "variables/number_pattern.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "variables/decimal_digits.h"
#include "variables/general_number.h"
#include "variables/pattern_section.h"

namespace labrix::variables {

namespace {

// The digits a section shows; in exponent form the mantissa with its exponent.
struct ShownNumber {
    DecimalDigits digits;
    int exponent = 0;
};

ShownNumber roundForSection(const PatternSection& section, double magnitude) {
    const DecimalDigits exact = shortestDigits(magnitude);
    if (!section.scientific) {
        // Fixed form: rounded to as many fraction digits as the section has fraction placeholders.
        return {roundToFractionDigits(exact, section.fractionPlaceholders)};
    }
    // Exponent form: all placeholders together give the significant digits, and the point is moved
    // so integerPlaceholders digits stand before it. Worked example for 12345 with one integer and
    // two fraction placeholders: digits "123" at point 5, exponent 5 - 1 = 4, mantissa 1.23.
    DecimalDigits mantissa = roundToSignificantDigits(
        exact, section.integerPlaceholders + section.fractionPlaceholders);
    if (mantissa.isZero()) {
        // A zero mantissa has no exponent to derive; formatNumber renders it as zero.
        return {};
    }
    const int exponent = mantissa.pointPosition - section.integerPlaceholders;
    mantissa.pointPosition = section.integerPlaceholders;
    return {mantissa, exponent};
}

std::string padLeft(std::string text, int width, char fill) {
    if (static_cast<int>(text.size()) < width) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), fill);
    }
    return text;
}

std::string exponentText(const PatternToken& token, int exponent) {
    std::string text = token.text;
    // A negative exponent always gets '-', and '+' appears only when the token asks for it. Digits
    // are zero-padded to the token's minimum, so exponent 4 with a minimum of 2 gives "04".
    if (exponent < 0) {
        text += '-';
    } else if (token.exponentSignAlways) {
        text += '+';
    }
    return text + padLeft(std::to_string(std::abs(exponent)), token.exponentMinDigits, '0');
}

// Walks the section's tokens and puts the shown digits into its placeholders. Integer digits
// beyond the placeholders all go where the first one stands (or before the decimal point when
// there is none); the decimal separator appears only when fraction digits follow.
std::string renderSection(const PatternSection& section, const ShownNumber& number,
                          const NumberLocale& locale) {
    const std::string integerDigits =
        padLeft(number.digits.integerPart(), section.minIntegerDigits, '0');
    std::string fractionDigits = number.digits.fractionPart();
    if (static_cast<int>(fractionDigits.size()) < section.minFractionDigits) {
        fractionDigits.resize(static_cast<std::size_t>(section.minFractionDigits), '0');
    }
    const bool grouping = section.grouping && !section.scientific;
    // Negative when integer placeholders outnumber the integer digits.
    const long excess = static_cast<long>(integerDigits.size()) - section.integerPlaceholders;

    std::string out;
    const auto putIntegerDigits = [&](long from, long to) {
        for (long k = std::max(from, 0L); k < to; ++k) {
            out += integerDigits[static_cast<std::size_t>(k)];
            const long following = static_cast<long>(integerDigits.size()) - k - 1;
            // following counts the digits still to come, so a separator goes before each group of
            // three: "1234567" gives "1.234.567" with the default locale.
            if (grouping && following > 0 && following % 3 == 0) {
                out += locale.thousandsSeparator;
            }
        }
    };
    long integerIndex = 0;
    std::size_t fractionIndex = 0;
    for (const PatternToken& token : section.tokens) {
        switch (token.kind) {
        case PatternToken::Kind::Literal:
            out += token.text;
            break;
        case PatternToken::Kind::Digit:
            if (token.inFraction) {
                if (fractionIndex < fractionDigits.size()) {
                    out += fractionDigits[fractionIndex];
                }
                // Advanced even when no digit remains, so a placeholder past the fraction digits
                // shows nothing.
                ++fractionIndex;
            } else {
                const long position = integerIndex + excess;
                // Placeholder i shows the digit at i + excess, and the first one also shows every
                // excess digit before it. With digits "12345" and two placeholders (excess 3) the
                // first writes "1234" and the second "5"; with digits "5" and three placeholders
                // (excess -2) the first two write nothing and the third writes "5".
                putIntegerDigits(integerIndex == 0 ? 0 : position, position + 1);
                ++integerIndex;
            }
            break;
        case PatternToken::Kind::DecimalPoint:
            if (section.integerPlaceholders == 0) {
                // Without integer placeholders the integer digits have no place of their own, so
                // they all go right before the separator.
                putIntegerDigits(0, static_cast<long>(integerDigits.size()));
            }
            // The separator appears only when fraction digits exist, so a value with no fraction
            // digits and no minimum gets no trailing separator.
            if (!fractionDigits.empty()) {
                out += locale.decimalSeparator;
            }
            break;
        case PatternToken::Kind::Exponent:
            out += exponentText(token, number.exponent);
            break;
        }
    }
    return out;
}

}  // namespace

std::optional<std::string> formatNumber(double value, std::string_view pattern,
                                        const NumberLocale& locale) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    if (pattern.empty()) {
        return generalNumberText(value, locale);
    }
    const auto sections = splitSections(pattern);
    const bool negative = value < 0;
    // A negative number uses the second section only when it exists and is not empty; that
    // section's own text then stands in place of the minus sign.
    const bool ownNegativeSection = negative && sections.size() >= 2 && !sections[1].empty();
    const PatternSection section = parseSection(sections[ownNegativeSection ? 1 : 0]);
    const ShownNumber shown = roundForSection(section, std::fabs(value));
    if (shown.digits.isZero()) {
        const bool ownZeroSection = sections.size() == 3 && !sections[2].empty();
        // Zero uses the third section when present and non-empty, otherwise the first, never the
        // negative one, and gets no sign. This is why -0.001 with two fraction placeholders prints
        // like 0.
        return renderSection(parseSection(sections[ownZeroSection ? 2 : 0]), {}, locale);
    }
    const std::string text = renderSection(section, shown, locale);
    return negative && !ownNegativeSection ? "-" + text : text;
}

}  // namespace labrix::variables
