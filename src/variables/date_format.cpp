/*
 * Builds the date contents of label objects from the current local time. dateContent picks a
 * format, and dateText writes the date, optionally moved by whole days, or the time as digits.
 * dateCode then turns such a digit text into letter codes. Day shifts go through a count of days
 * since 1970-01-01 and back, so month ends, year ends and leap days follow from plain arithmetic.
 * The code modes parse the eight-digit or five-to-six-digit text that dateText writes, so the two
 * must agree on layout, and a text that fails to parse gives the error marker.
 */
#include "variables/date_format.h"

#include <optional>
#include <stdexcept>

#include "variables/error_marker.h"

namespace labrix::variables {

namespace {

// The year is held in 64 bits so a date moved by any 32-bit day count stays representable until
// dateText checks its range.
struct CalendarDate {
    std::int64_t year;
    int month;
    int day;
};

bool isLeapYear(std::int64_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Days since 1970-01-01 of a Gregorian date, proleptic and exact for any year.
std::int64_t daysSinceEpoch(const CalendarDate& date) {
    // The year is counted from March, so January and February belong to the year before and the
    // leap day falls at the year's end. Trace for 1970-01-01: year 1969, era 4, yearOfEra 369,
    // monthFromMarch 10, dayOfYear 306, dayOfEra 135080, and 4 * 146097 + 135080 - 719468 = 0.
    const std::int64_t year = date.year - (date.month <= 2 ? 1 : 0);
    // Floor division into 400-year eras; the -399 makes negative years round down instead of
    // toward zero.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t monthFromMarch = date.month > 2 ? date.month - 3 : date.month + 9;
    // (153 * m + 2) / 5 is the number of days before month m counted from March: 0, 31, 61, 92,
    // 122, 153 and so on.
    const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 146097 is the number of days in 400 Gregorian years (400 * 365 + 97 leap days); subtracting
    // 719468 moves the origin from 1 March of year 0 to 1970-01-01, as the trace above shows.
    return era * 146097 + dayOfEra - 719468;
}

// Inverse of daysSinceEpoch: shifts the count to start on 1 March of year 0, splits it into an era
// and a day within the era, corrects for leap days before dividing by 365, then undoes the
// March-based year.
CalendarDate dateFromDaysSinceEpoch(std::int64_t days) {
    days += 719468;
    // Floor division again; the -146096 rounds negative counts down to the earlier era.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    // January and February were counted in the March year before, so they move into the following
    // calendar year.
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// Monday 1 .. Sunday 7; 1970-01-01 was a Thursday.
int weekday(const CalendarDate& date) {
    // Adding 3 makes day 0, a Thursday, give 3, so Monday ends up as 1 after the final + 1. C++ %
    // keeps the sign of a negative count, hence the + 7 for dates before 1970.
    const std::int64_t shifted = (daysSinceEpoch(date) + 3) % 7;
    return static_cast<int>(shifted < 0 ? shifted + 7 : shifted) + 1;
}

std::string atLeastTwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// Pads with zeros and keeps the last four characters; callers pass only years 1 to 9999, so 5
// gives "0005" and nothing is cut.
std::string fourDigitYear(std::int64_t year) {
    const std::string digits = "0000" + std::to_string(year);
    return digits.substr(digits.size() - 4);
}

// The value of a text made of decimal digits only.
std::optional<int> digitsValue(std::string_view text) {
    // An empty text is not a number, so a missing field fails instead of reading as 0.
    if (text.empty()) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

// Reads the eight-character "ddmmyyyy" text of dateText types 2 and 4.
std::optional<CalendarDate> readDayMonthYear(std::string_view text) {
    if (text.size() != 8) {
        return std::nullopt;
    }
    const auto day = digitsValue(text.substr(0, 2));
    const auto month = digitsValue(text.substr(2, 2));
    const auto year = digitsValue(text.substr(4, 4));
    // A month outside 1..12 has 0 days, so the day check rejects it too; "31022024" fails because
    // February 2024 has 29 days.
    if (!day || !month || !year || *day < 1 || *day > daysInMonth(*month, *year)) {
        return std::nullopt;
    }
    return CalendarDate{*year, *month, *day};
}

std::string codeOfDate(std::string_view text) {
    const auto date = readDayMonthYear(text);
    if (!date) {
        return std::string(kErrorMarker);
    }
    // Worked example: "25122023" gives day 25 'Y', month 12 'L' and year digit 3 'C', so "YLC". A
    // last year digit of 0 is coded as 10, 'J', because codeLetter(0) is '@'.
    const int lastYearDigit = static_cast<int>(date->year % 10);
    return {codeLetter(date->day), codeLetter(date->month),
            codeLetter(lastYearDigit == 0 ? 10 : lastYearDigit)};
}

// From "ssmmh" or "ssmmhh".
std::string codeOfTime(std::string_view text) {
    // dateText writes the hour without a leading zero, so one or two hour digits follow the four
    // digits of seconds and minutes; the seconds are never read.
    if (text.size() != 5 && text.size() != 6) {
        return std::string(kErrorMarker);
    }
    const auto minute = digitsValue(text.substr(2, 2));
    const auto hour = digitsValue(text.substr(4));
    if (!minute || !hour || *minute > 59 || *hour > 23) {
        return std::string(kErrorMarker);
    }
    // Hour comes before minute, though the text holds the minute first: "073514" gives hour 14 'N'
    // and minute 35 '8', so "N8".
    return {codeLetter(*hour), codeLetter(*minute)};
}

// Week 1 runs from 1 January to the first Sunday; later weeks run Monday to Sunday.
std::string codeOfWeek(std::string_view text) {
    const auto date = readDayMonthYear(text);
    if (!date) {
        return std::string(kErrorMarker);
    }
    const int year = static_cast<int>(date->year);
    // The 1-based day of the year is the day plus the lengths of all earlier months.
    int dayOfYear = date->day;
    for (int month = 1; month < date->month; ++month) {
        dayOfYear += daysInMonth(month, year);
    }
    // Week 1 runs from 1 January through the first Sunday, so it has 7 days when the year starts
    // on a Monday and 1 day when it starts on a Sunday. Inside week 1 the second number is the day
    // of the year, not the weekday.
    const int firstWeekDays = 8 - weekday({date->year, 1, 1});
    if (dayOfYear <= firstWeekDays) {
        return "01/" + atLeastTwoDigits(dayOfYear);
    }
    const int daysAfterFirstWeek = dayOfYear - firstWeekDays;
    // Worked example for 10 January 2024 (the year starts on a Monday, so firstWeekDays is 7):
    // daysAfterFirstWeek 3, week (3 + 6) / 7 + 1 = 2, dayInWeek 3, giving "02/03".
    const int week = (daysAfterFirstWeek + 6) / 7 + 1;
    const int dayInWeek = (daysAfterFirstWeek - 1) % 7 + 1;
    return atLeastTwoDigits(week) + "/" + atLeastTwoDigits(dayInWeek);
}

}  // namespace

int daysInMonth(int month, int year) {
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 4: case 6: case 9: case 11:
        return 30;
    case 2:
        return isLeapYear(year) ? 29 : 28;
    // readDayMonthYear relies on these 0 days to reject a month outside 1..12.
    default:
        return 0;
    }
}

char codeLetter(int n) {
    // Numbers up to 26 map onto '@'..'Z' as 64 + n, and larger ones continue from 48, '0', at 27.
    // The code is computed before the check, so a negative n is caught by n < 0 and not by its
    // code; any n above 234 gives a code above 255.
    const int code = n <= 26 ? 64 + n : 21 + n;
    if (n < 0 || code > 255) {
        throw std::out_of_range("no code letter for " + std::to_string(n));
    }
    return static_cast<char>(static_cast<unsigned char>(code));
}

std::string dateText(std::int32_t addDays, std::int32_t type, const base::LocalDateTime& now) {
    if (type == kTimeCode) {
        // Seconds, minutes, then the unpadded hour: "073514" at 14:35:07 and "07350" at 0:35:07.
        // codeOfTime depends on this layout.
        return atLeastTwoDigits(now.second) + atLeastTwoDigits(now.minute) + std::to_string(now.hour);
    }
    if (type < kDateShortYear || type > kWeekAndDay) {
        return {};
    }
    CalendarDate date{now.year, now.month, now.day};
    // Week and day always describe today, so only the other date types are moved by addDays.
    if (type != kWeekAndDay) {
        date = dateFromDaysSinceEpoch(daysSinceEpoch(date) + addDays);
    }
    // The check comes after the shift, because moving by many days can leave the four-digit range,
    // and a longer year would break the fixed eight-character text that readDayMonthYear reads.
    if (date.year < 1 || date.year > 9999) {
        return std::string(kErrorMarker);
    }
    const std::string dd = atLeastTwoDigits(date.day);
    const std::string mm = atLeastTwoDigits(date.month);
    const std::string yyyy = fourDigitYear(date.year);
    switch (type) {
    case kDateShortYear:
        return dd + "." + mm + "." + yyyy.substr(2);
    case kDateLongYear:
        return dd + "." + mm + "." + yyyy;
    default:
        // Types 2 and 4 share the bare "ddmmyyyy" form that dateCode parses.
        return dd + mm + yyyy;
    }
}

std::string dateCode(std::string_view text, std::int32_t mode) {
    switch (mode) {
    case kCodeOfDate:
        return codeOfDate(text);
    case kCodeOfTime:
        return codeOfTime(text);
    case kCodeOfWeek:
        return codeOfWeek(text);
    default:
        return {};
    }
}

std::string dateContent(std::int32_t datum, std::int32_t addTage, const base::LocalDateTime& now) {
    switch (datum) {
    case kDateShortYear:
    case kDateLongYear:
        return dateText(addTage, datum, now);
    case kDateCode:
        // The code is built from the text dateText writes, so the date code follows addTage while
        // the time and week codes always use now.
        return dateCode(dateText(addTage, kDateCode, now), kCodeOfDate);
    case kTimeCode:
        return dateCode(dateText(0, kTimeCode, now), kCodeOfTime);
    case kWeekAndDay:
        return dateCode(dateText(0, kWeekAndDay, now), kCodeOfWeek);
    default:
        return std::string(kErrorMarker);
    }
}

}  // namespace labrix::variables
