/*
 * Checks formatNumber's pattern language. Patterns always use "." for the decimal point and ","
 * for grouping, while the output uses the separators of the NumberLocale passed in. The rows cover
 * 0 and # placeholders, literals, grouping, quoted text, sections split by ";", exponents, and the
 * general form used for an empty pattern. A number that is not finite gives no text at all.
 */
#include <gtest/gtest.h>

#include <limits>

#include "variables/number_pattern.h"

using labrix::variables::formatNumber;
using labrix::variables::NumberLocale;

namespace {

// Rounding is half away from zero on the decimal digits, so 9.995 with "0.00" carries to "10,00".
// A second section replaces the minus sign for negatives. A third section catches any value that
// rounds to zero under the first section: 0.001 gives "null". A negative that rounds to zero shows
// no sign.
struct PatternCase {
    const char* pattern;
    double value;
    const char* expected;
};

// German separators, the default locale.
const PatternCase kGermanCases[] = {
    // Digit placeholders and rounding half away from zero on the decimal digits.
    {"0.00", 12.5, "12,50"},
    {"0.00", 2.675, "2,68"},
    {"0.00", 9.995, "10,00"},
    {"#,##0.00", 0.125, "0,13"},
    {"0.0#", 1.5, "1,5"},
    {"0.0#", 1.456, "1,46"},
    {"0.#0", 1.5, "1,50"},
    {"#.##", 0.5, ",5"},
    {"#.##", 5, "5"},
    {"0.", 5, "5"},
    {".00", 12.5, "12,50"},
    {"#", 0, ""},
    {"000", 7, "007"},
    {"000", 12345, "12345"},
    {"#0#", 5, "05"},
    // Literals between placeholders; extra integer digits go to the first placeholder.
    {"00-00", 1234, "12-34"},
    {"00-00", 12345, "123-45"},
    {"00-00", 12, "00-12"},
    // Grouping.
    {"#,##0.00", 1234567.891, "1.234.567,89"},
    {"#,##0", 999.5, "1.000"},
    {"#,##0", 0, "0"},
    {"0,000", 12, "0.012"},
    {"#,##0.00", 1e20, "100.000.000.000.000.000.000,00"},
    // Quoted and plain text; ";" inside quotes does not split.
    {"\x80 ###,##0.00", 1234.5, "\x80 1.234,50"},
    {"#,##0.00 'kg'", 12.5, "12,50 kg"},
    {"\"#0.\"0", 5, "#0.5"},
    {"\"a;b\"0", 5, "a;b5"},
    {"'offen", 5, "offen"},
    {"abc", 5, "abc"},
    // Sections.
    {"0.00", -5, "-5,00"},
    {"\"EUR \"0.00", -5, "-EUR 5,00"},
    {"0.00;(0.00)", -5, "(5,00)"},
    {"0.00;;\"null\"", -5, "-5,00"},
    {"0.00;-0.00;\"null\"", 0, "null"},
    {"0.00;-0.00;\"null\"", 0.001, "null"},
    {"0.00;-0.00;", 0, "0,00"},
    {"0.00;(0.00);\"null\";\"vier\"", 0, "null"},
    {"0.00", -0.001, "0,00"},
    {"0.00;(0.00)", -0.001, "0,00"},
    {"0.00;(0.000)", -0.0004, "0,00"},
    // Exponents.
    {"0.00E+00", 12345, "1,23E+04"},
    {"00.00E+00", 12345, "12,35E+03"},
    {"0.0E-0", 0.00012, "1,2E-4"},
    {"0.0E-0", 12000, "1,2E4"},
    {"0.0e+000", 9.96, "1,0e+001"},
    {"0.00E+00", 0, "0,00E+00"},
    {"0,0.0E+0", 12345, "12,3E+3"},   // integer placeholders set the exponent; no grouping
    {"0E+0 'Stk'", 3000, "3E+3 Stk"},
    // The general form.
    {"", 1234.5, "1234,5"},
    {"", 0.1 + 0.2, "0,3"},
    {"", -0.25, "-0,25"},
    {"", 0, "0"},
    {"", 0.00001, "0,00001"},
    {"", 1.5e-7, "1,5E-7"},
    {"", 1e20, "1E20"},
    {"", 999999999999999, "999999999999999"},
};

}  // namespace

// A default NumberLocale gives a decimal comma and dot grouping.
TEST(FormatNumber, PatternLanguageWithGermanSeparators) {
    for (const auto& c : kGermanCases) {
        SCOPED_TRACE(::testing::Message() << "pattern '" << c.pattern << "' value " << c.value);
        EXPECT_EQ(formatNumber(c.value, c.pattern, NumberLocale{}), c.expected);
    }
}

// The first member is the decimal separator and the second the group separator. The general form
// also takes its decimal separator from the locale.
TEST(FormatNumber, UsesTheSeparatorsOfTheLocale) {
    const NumberLocale english{'.', ','};
    const NumberLocale swiss{'.', '\''};
    EXPECT_EQ(formatNumber(1234.5, "#,##0.00", english), "1,234.50");
    EXPECT_EQ(formatNumber(1234.5, "#,##0.00", swiss), "1'234.50");
    EXPECT_EQ(formatNumber(1.5e20, "", english), "1.5E20");
}

// Infinity and NaN give an empty optional instead of text.
TEST(FormatNumber, RefusesNumbersThatAreNotFinite) {
    EXPECT_FALSE(formatNumber(std::numeric_limits<double>::infinity(), "0.00", {}).has_value());
    EXPECT_FALSE(formatNumber(std::numeric_limits<double>::quiet_NaN(), "", {}).has_value());
}
