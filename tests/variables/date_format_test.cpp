/*
 * Tests the date helpers of variables: dateContent formats the day given by a LocalDateTime plus a
 * day offset in one of the date formats; dateText builds the base digit text; dateCode turns such
 * a text into a code; codeLetter maps numbers to characters; daysInMonth gives month lengths.
 * Failures show up as the text "Fehler", as an empty string for an unknown type or mode, or as
 * std::out_of_range from codeLetter.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "variables/date_format.h"

using namespace labrix::variables;
using labrix::base::LocalDateTime;

namespace {

// Day fixes the time at noon so only the date matters; At fixes the date at 5 March 2026 for the
// time codes.
LocalDateTime Day(int year, int month, int day) { return {year, month, day, 12, 0, 0}; }
LocalDateTime At(int hour, int minute, int second) { return {2026, 3, 5, hour, minute, second}; }

// datum selects the format and addTage is the number of days added before formatting.
struct ContentCase {
    LocalDateTime now;
    std::int32_t datum;
    std::int32_t addTage;
    const char* expected;
};

// Worked codes: 13.12.2026 gives M, L, F because codeLetter(13) is 'M', codeLetter(12) is 'L' and
// the year digit 6 is 'F'; a day above 26 runs into the digits, so 31 gives '4'. For week and day
// in 2026, week 1 runs from Thursday 1 to Sunday 4 January, numbered 01 to 04, and from Monday 5
// January each week runs from Monday 01 to Sunday 07. For the time code, 14:35 gives 'N' and '8',
// and the seconds are dropped.
const ContentCase kContentCases[] = {
    // Formats of one day.
    {Day(2026, 3, 5), kDateShortYear, 0, "05.03.26"},
    {Day(2026, 3, 5), kDateLongYear, 0, "05.03.2026"},
    {Day(2026, 3, 5), 7, 0, "Fehler"},
    {Day(2026, 3, 5), -1, 0, "Fehler"},
    // Month and year ends, leap years.
    {Day(2026, 1, 31), kDateLongYear, 1, "01.02.2026"},
    {Day(2026, 12, 31), kDateLongYear, 1, "01.01.2027"},
    {Day(2025, 2, 28), kDateLongYear, 1, "01.03.2025"},
    {Day(2024, 2, 28), kDateLongYear, 1, "29.02.2024"},
    {Day(2100, 2, 28), kDateLongYear, 1, "01.03.2100"},
    {Day(2000, 2, 28), kDateLongYear, 1, "29.02.2000"},
    {Day(2026, 1, 1), kDateLongYear, 365 + 365, "01.01.2028"},
    {Day(2026, 3, 5), kDateLongYear, 65504, "09.07.2205"},
    // Negative days count back over month, year and leap-day ends.
    {Day(2026, 3, 1), kDateLongYear, -1, "28.02.2026"},
    {Day(2024, 3, 1), kDateLongYear, -1, "29.02.2024"},
    {Day(2026, 1, 1), kDateShortYear, -1, "31.12.25"},
    {Day(2026, 1, 1), kDateLongYear, -366 - 365, "01.01.2024"},
    // Dates that a four-digit year cannot hold.
    {Day(2026, 3, 5), kDateLongYear, INT32_MAX, "Fehler"},
    {Day(2026, 3, 5), kDateCode, INT32_MIN, "Fehler"},
    {Day(9999, 12, 31), kDateLongYear, 1, "Fehler"},
    // DATE-Code: day, month and last year digit as letters.
    {Day(2026, 12, 13), kDateCode, 0, "MLF"},
    {Day(2030, 10, 31), kDateCode, 0, "4JJ"},
    {Day(2030, 10, 30), kDateCode, 1, "4JJ"},
    {Day(2031, 1, 27), kDateCode, 0, "0AA"},
    // TIME-Code ignores the days.
    {At(0, 5, 9), kTimeCode, 0, "@E"},
    {At(14, 35, 7), kTimeCode, 40, "N8"},
    {At(23, 59, 59), kTimeCode, 0, "WP"},
    // Woche/Tag ignores the days; 1 January 2026 is a Thursday, 2018 starts on a Monday.
    {Day(2026, 1, 1), kWeekAndDay, 0, "01/01"},
    {Day(2026, 1, 4), kWeekAndDay, 10, "01/04"},
    {Day(2026, 1, 5), kWeekAndDay, 0, "02/01"},
    {Day(2026, 12, 13), kWeekAndDay, 0, "50/07"},
    {Day(2018, 1, 1), kWeekAndDay, 0, "01/01"},
    {Day(2018, 1, 7), kWeekAndDay, 0, "01/07"},
    {Day(2018, 1, 8), kWeekAndDay, 0, "02/01"},
    {Day(2018, 3, 4), kWeekAndDay, 0, "09/07"},
    // 2012 is a leap year starting on a Sunday: 31 December is Monday of week 54.
    {Day(2012, 1, 1), kWeekAndDay, 0, "01/01"},
    {Day(2012, 12, 31), kWeekAndDay, 0, "54/01"},
};

}  // namespace

TEST(DateContent, GivesTheContentOfEveryFormat) {
    for (const auto& c : kContentCases) {
        SCOPED_TRACE(::testing::Message() << c.now.year << "-" << c.now.month << "-" << c.now.day
                                          << " datum " << c.datum << " +" << c.addTage);
        EXPECT_EQ(dateContent(c.datum, c.addTage, c.now), c.expected);
    }
}

TEST(DateText, BaseTextsOfEveryType) {
    const LocalDateTime now{2026, 3, 5, 9, 5, 7};
    // The date base text is DDMMYYYY; the time text is seconds, minutes and then the hour, so
    // 09:05:07 gives "07" "05" "9".
    EXPECT_EQ(dateText(0, kDateCode, now), "05032026");
    EXPECT_EQ(dateText(3, kWeekAndDay, now), "05032026");  // no days added
    EXPECT_EQ(dateText(0, kTimeCode, now), "07059");       // hour without leading zero
    EXPECT_EQ(dateText(0, kTimeCode, {2026, 3, 5, 14, 35, 7}), "073514");
    // Type 5 is none of the known types and gives an empty text.
    EXPECT_EQ(dateText(0, 5, now), "");
}

// Unknown modes 4 and 0 give an empty string; texts that are not eight digits, or that hold day
// 32, 29 February in a non-leap year or day 00, give "Fehler" in both the date and week modes.
TEST(DateCode, RefusesTextsOfAnotherFormAndUnknownModes) {
    EXPECT_EQ(dateCode("13122026", 4), "");
    EXPECT_EQ(dateCode("13122026", 0), "");
    for (const char* text : {"", "1312202", "131220260", "13x22026", "32012026", "29022025", "00012026"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(dateCode(text, kCodeOfDate), "Fehler");
        EXPECT_EQ(dateCode(text, kCodeOfWeek), "Fehler");
    }
    // Time texts in seconds-minutes-hours order must have six digits with valid fields: "073524"
    // fails on hour 24.
    for (const char* text : {"0735", "0760", "073524", "07351a", "0735123"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(dateCode(text, kCodeOfTime), "Fehler");
    }
}

// 0 to 26 map to '@' + n, and from 27 the characters count on from '0', so 37 is ':' and 234
// reaches byte 0xFF; anything outside 0 to 234 throws.
TEST(CodeLetter, FollowsTheCodePage) {
    EXPECT_EQ(codeLetter(0), '@');
    EXPECT_EQ(codeLetter(1), 'A');
    EXPECT_EQ(codeLetter(26), 'Z');
    EXPECT_EQ(codeLetter(27), '0');
    EXPECT_EQ(codeLetter(36), '9');
    EXPECT_EQ(codeLetter(37), ':');
    EXPECT_EQ(codeLetter(234), '\xFF');
    EXPECT_THROW(codeLetter(235), std::out_of_range);
    EXPECT_THROW(codeLetter(-1), std::out_of_range);
}

TEST(DaysInMonth, GregorianLeapYears) {
    EXPECT_EQ(daysInMonth(1, 2026), 31);
    EXPECT_EQ(daysInMonth(4, 2026), 30);
    EXPECT_EQ(daysInMonth(2, 2024), 29);
    // 1900 is a century year that is not divisible by 400 and has no leap day, while 2000 is
    // divisible by 400 and does; an invalid month gives 0.
    EXPECT_EQ(daysInMonth(2, 1900), 28);
    EXPECT_EQ(daysInMonth(2, 2000), 29);
    EXPECT_EQ(daysInMonth(13, 2026), 0);
}
