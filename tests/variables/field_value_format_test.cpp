/*
 * Checks formatFieldValue and parseNumber against tables of inputs, with SCOPED_TRACE naming the
 * failing row. The field cases cover several kinds of format value: kept as text, stripped of
 * leading blanks and zeros, a fixed decimal comma, and a free format that parses the first number
 * in the text and applies a pattern. Two further tests cover the "Fehler" result and the
 * separators that a NumberLocale chooses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "variables/field_value_format.h"
#include "variables/parse_number.h"

using namespace labrix::variables;

namespace {

struct FieldValueCase {
    const char* text;
    // In the rows, values 2 to 5 put the comma before the last value-minus-one characters once
    // leading blanks and zeros are gone, with no padding: "0012345" with 3 becomes "12345", then
    // "123,45".
    std::int32_t feldwert;
    const char* formatString;
    const char* expected;
};

// Values 7 and -1 return the text unchanged, even when a pattern is given.
const FieldValueCase kFieldValues[] = {
    {"  007 1", kValueAsText, "", "  007 1"},
    {"  007 1", kValueWithoutZeros, "", "7 1"},
    {" 0 0", kValueWithoutZeros, "", ""},
    {"5", 2, "", ",5"},
    {"0012345", 3, "", "123,45"},
    {"  1234", 4, "", "1,234"},
    {"12", 5, "", ",12"},
    {"000", 2, "", ","},
    {"", 3, "", ","},
    {"A 00", 3, "", "A ,00"},
    {"12,5 kg", kValueFreeFormat, "0.00", "12,50"},
    {"EUR 1.234,5", kValueFreeFormat, "\x80 ###,##0.00", "\x80 1.234,50"},
    {"-7", kValueFreeFormat, "0.00;(0.00)", "(7,00)"},
    {"ohne", kValueFreeFormat, "0.00;-0.00;\"-\"", "-"},
    {"", kValueFreeFormat, "", "0"},
    {"0012345", 7, "0.00", "0012345"},
    {"0012345", -1, "0.00", "0012345"},
};

struct ParseCase {
    const char* text;
    double expected;
};

// The comma is the decimal separator and the dot groups digits, so a second comma ends the number,
// as in "1,2,3" giving 1.2.
const ParseCase kParses[] = {
    {"EUR 1.234,50 netto", 1234.5},
    {"1,2,3", 1.2},
    {"12,5 kg", 12.5},
    {"007", 7},
    {"5,", 5},
    {",5", 5},           // reading starts at the first digit
    {"", 0},
    {"kg", 0},
    {"-7", -7},
    {"EUR -1.234,50", -1234.5},
    {"A-7", 7},          // a hyphen inside a word is no sign
    {"- 7", 7},
    {"+7", 7},
    {"1234567890123456789012345", 1.234567890123456789012345e24},  // no cut after 19 characters
};

}  // namespace

TEST(FormatFieldValue, AppliesEveryValueFormat) {
    for (const auto& c : kFieldValues) {
        SCOPED_TRACE(::testing::Message() << "'" << c.text << "' format " << c.feldwert);
        EXPECT_EQ(formatFieldValue(c.text, c.feldwert, c.formatString), c.expected);
    }
}

// Four hundred nines parse to infinity (see OverlongNumbers), and the free format gives "Fehler"
// for it.
TEST(FormatFieldValue, GivesFehlerWhenTheNumberCannotBeFormatted) {
    EXPECT_EQ(formatFieldValue(std::string(400, '9'), kValueFreeFormat, "0.00"), "Fehler");
}

TEST(FormatFieldValue, FollowsTheLocale) {
    const NumberLocale english{'.', ','};
    EXPECT_EQ(formatFieldValue("0012345", 3, "", english), "123.45");
    EXPECT_EQ(formatFieldValue("USD 1,234.5", kValueFreeFormat, "#,##0.00", english), "1,234.50");
}

TEST(ParseNumber, ReadsTheFirstNumberOfAText) {
    for (const auto& c : kParses) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(parseNumber(c.text), c.expected);
    }
}

// Overflow gives infinity rather than failing, and a digit too far below the comma underflows to
// zero.
TEST(ParseNumber, OverlongNumbers) {
    EXPECT_TRUE(std::isinf(parseNumber(std::string(400, '9'))));
    EXPECT_EQ(parseNumber("0," + std::string(400, '0') + "1"), 0.0);
}
