#pragma once

#include <string>
#include <string_view>

namespace labrix::datasource {

// A date, time or timestamp value in its ISO text form ("2024-03-01", "10:15:00",
// "2024-03-01 10:15:00.5", as ODBC drivers and FreeXL write them) the way the program shows
// such values: "01.03.2024", "10:15:00", "01.03.2024 10:15:00". A timestamp at midnight shows
// its date only, fractions of a second are left out. Any other text is returned unchanged.
std::string dateTimeText(std::string_view iso);

}  // namespace labrix::datasource
