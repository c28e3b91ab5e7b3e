#pragma once

#include <sql.h>

#include <string>

namespace labrix::datasource {

// A value a driver wrote as text, as the program shows values of that SQL type: exact numbers
// with a decimal comma and without trailing zeros ("12.50" -> "12,5", every digit kept, so
// long article numbers stay whole), floating-point numbers as floatText writes them, dates and
// times as dateTimeText writes them; other types unchanged.
std::string odbcValueText(SQLSMALLINT sqlType, std::string driverText);

}  // namespace labrix::datasource
