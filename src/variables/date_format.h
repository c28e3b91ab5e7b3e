#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/clock.h"

namespace labrix::variables {

// Date format indexes (`Datum` of TEXTZEILE and BARZEILE), in the order of the list "ComboDatum".
enum DateFormatIndex : std::int32_t {
    kDateShortYear = 0,  // "TT.MM.JJ"
    kDateLongYear = 1,   // "TT.MM.JJJJ"
    kDateCode = 2,       // "DATE-Code"
    kTimeCode = 3,       // "TIME-Code"
    kWeekAndDay = 4,     // "Woche/Tag"
};

// Modes of dateCode.
enum DateCodeMode : std::int32_t {
    kCodeOfDate = 1,  // three letters for day, month and last year digit
    kCodeOfTime = 2,  // two letters for hour and minute
    kCodeOfWeek = 3,  // "ww/dd", week of the year and day in the week
};

// Days of a month of the Gregorian calendar; a month outside 1..12 has 0 days.
int daysInMonth(int month, int year);

// The code character of a number: 1 is 'A' .. 26 is 'Z', 0 is '@', 27 is '0' .. 36 is '9', 37 is
// ':' and so on up the code page. Throws std::out_of_range for n < 0 or beyond the code page.
char codeLetter(int n);

// The base text of a date format type, from `now` moved by addDays calendar days (types 0 to 2;
// types 3 and 4 ignore addDays):
//   0 "dd.mm.yy", 1 "dd.mm.yyyy", 2 and 4 "ddmmyyyy", 3 seconds, minutes (two digits each)
//   and the hour without a leading zero ("073514" at 14:35:07).
// Negative days count back. A date outside the years 1 to 9999 cannot be written with a four-digit
// year and gives "Fehler"; any other type gives the empty text.
std::string dateText(std::int32_t addDays, std::int32_t type, const base::LocalDateTime& now);

// Turns a base text of dateText into a code (see DateCodeMode). A text that is not of the form the
// mode expects (or not a real date or time) gives "Fehler"; a mode other than 1 to 3 gives the
// empty text.
std::string dateCode(std::string_view text, std::int32_t mode);

// The content of an object whose source is "Datum", for a date format index (DateFormatIndex) and
// the object's `AddTage` (used by indexes 0 to 2 only). Any other index gives "Fehler".
std::string dateContent(std::int32_t datum, std::int32_t addTage, const base::LocalDateTime& now);

}  // namespace labrix::variables
