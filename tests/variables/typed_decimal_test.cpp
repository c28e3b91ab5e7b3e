/*
 * Checks parseTypedDecimal, a strict reader of typed numbers. The whole text, apart from
 * surrounding blanks, must be an optional sign, digits with at most one locale decimal separator,
 * and an optional exponent. Anything else gives nullopt. The tests also check a round trip through
 * generalNumberText and the error message text.
 */
#include "variables/typed_decimal.h"

#include <gtest/gtest.h>

#include <optional>

#include "variables/general_number.h"

namespace labrix::variables {
namespace {

// Grouping, units, a foreign separator, inf, nan, hex and an exponent that overflows are all
// refused. Passing a locale with '.' lets "5.5" through.
TEST(TypedDecimal, ReadsTheLocalesDecimalFormAndNothingElse) {
    const struct {
        const char* typed;
        std::optional<double> value;
    } cases[] = {
        {"5", 5.0},
        {"0,5", 0.5},
        {" 12,75 ", 12.75},
        {"-3,5", -3.5},
        {"+2", 2.0},
        {",5", 0.5},
        {"7,", 7.0},
        {"1,5E20", 1.5e20},
        {"1E-6", 1e-6},
        {"2e+3", 2000.0},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"5.5", std::nullopt},
        {"1.000,5", std::nullopt},
        {"abc", std::nullopt},
        {"5 mm", std::nullopt},
        {",", std::nullopt},
        {"-", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1E", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1E999", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseTypedDecimal(c.typed), c.value) << c.typed;
    EXPECT_EQ(parseTypedDecimal("5.5", NumberLocale{'.', ','}), 5.5);
}

// The tolerance is relative to the value, so 0.0 must read back exactly.
TEST(TypedDecimal, ReadsBackWhatTheGeneralFormShows) {
    for (const double value : {0.0, 0.5, 25.4, 12.7, 1.0 / 3.0, 1e20, 1.5e-7, -4.25}) {
        const std::string shown = generalNumberText(value, {});
        const std::optional<double> read = parseTypedDecimal(shown);
        ASSERT_TRUE(read) << shown;
        EXPECT_NEAR(*read, value, std::abs(value) * 1e-14) << shown;
    }
}

// The typed text appears in the message inside single quotes, unchanged.
TEST(TypedDecimal, TheMessageQuotesTheText) {
    EXPECT_EQ(notADecimalMessage("5 mm"), "'5 mm' ist kein g\xFCltiger Gleitkommawert");
}

}  // namespace
}  // namespace labrix::variables
