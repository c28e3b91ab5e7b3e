/*
 * Checks how odbcValueText turns a driver's text for a column of a given SQL type into the
 * program's form. It also checks how dateTimeText rewrites ISO dates and times and leaves any
 * other text unchanged.
 */
#include "datasource/odbc/odbc_value_text.h"

#include <sqlext.h>

#include <gtest/gtest.h>

#include "datasource/date_time_text.h"

namespace labrix::datasource {
namespace {

TEST(OdbcValueText, ValuesReadAsTheProgramWritesThem) {
    struct Case {
        SQLSMALLINT type;
        const char* driverText;
        const char* expected;
    };
    // Numeric and decimal values take a decimal comma and lose trailing zeros, keeping every
    // digit. Doubles write their exponent as "E". Dates become day.month.year, and timestamps lose
    // their fraction of a second. Character types keep the text as it came, so "12.50" stays.
    // Empty stays empty whatever the type.
    const Case cases[] = {
        {SQL_NUMERIC, "12.50", "12,5"},
        {SQL_DECIMAL, "-0.05", "-0,05"},
        {SQL_DECIMAL, "100.00", "100"},
        {SQL_DECIMAL, "0.00", "0"},
        {SQL_NUMERIC, "340123450000000017", "340123450000000017"},  // no digit lost to a double
        {SQL_NUMERIC, "1234567890123456.789", "1234567890123456,789"},
        {SQL_DOUBLE, "0.1", "0,1"},
        {SQL_FLOAT, "1e+20", "1E20"},
        {SQL_REAL, "-2.5", "-2,5"},
        {SQL_DOUBLE, "NaN", "NaN"},
        {SQL_DOUBLE, "-Infinity", "-Infinity"},
        {SQL_TYPE_DATE, "2024-02-29", "29.02.2024"},
        {SQL_TYPE_TIMESTAMP, "2024-03-01 10:15:00.250", "01.03.2024 10:15:00"},
        {SQL_TYPE_TIME, "07:05:09", "07:05:09"},
        {SQL_INTEGER, "-17", "-17"},
        {SQL_VARCHAR, "12.50", "12.50"},
        {SQL_WVARCHAR, "", ""},
        {SQL_NUMERIC, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(odbcValueText(c.type, c.driverText), c.expected) << c.driverText;
}

TEST(DateTimeText, IsoFormsBecomeTheProgramsFormsAndOtherTextsStay) {
    struct Case {
        const char* iso;
        const char* expected;
    };
    // Only complete ISO forms are rewritten, with either 'T' or a space before the time.
    // Single-digit parts, missing seconds or trailing characters leave the text as it was.
    const Case cases[] = {
        {"2024-03-01", "01.03.2024"},
        {"2024-03-01 10:15:00", "01.03.2024 10:15:00"},
        {"2024-03-01T10:15:00", "01.03.2024 10:15:00"},
        {"1999-12-31 00:00:00", "31.12.1999"},  // midnight: the date alone
        {"23:59:59.5", "23:59:59"},
        {"00:00:00", "00:00:00"},
        {"2024-3-1", "2024-3-1"},
        {"2024-03-01 10:15", "2024-03-01 10:15"},
        {"2024-03-01x", "2024-03-01x"},
        {"12:30:00.5x", "12:30:00.5x"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(dateTimeText(c.iso), c.expected) << c.iso;
}

}  // namespace
}  // namespace labrix::datasource
