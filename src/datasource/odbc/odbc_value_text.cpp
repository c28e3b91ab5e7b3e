/*
 * Chooses the display form of a driver's text by the column's SQL type; exact numbers are edited
 * as text so that no digit is lost to a double.
 */
#include "datasource/odbc/odbc_value_text.h"

#include <sqlext.h>

#include <charconv>
#include <cmath>

#include "datasource/date_time_text.h"
#include "datasource/value_text.h"

namespace labrix::datasource {
namespace {

std::string exactNumberText(std::string text) {
    // Exact numbers without a point, such as "1200", keep their trailing zeros.
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return text;
    text[point] = ',';
    // "12.00" becomes "12," here and then "12" below.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == ',') text.pop_back();
    return text;
}

std::string floatingNumberText(std::string text) {
    double value = 0;
    const char* end = text.data() + text.size();
    // The whole text must parse as a finite double before floatText rewrites it.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Texts such as "NaN" or "Infinity" stay as the driver wrote them.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return text;
    return floatText(value);
}

}  // namespace

std::string odbcValueText(SQLSMALLINT sqlType, std::string driverText) {
    // An empty text, which is also how NULL arrives from columnText, stays empty for every type.
    if (driverText.empty()) return driverText;
    switch (sqlType) {
        case SQL_DECIMAL:
        case SQL_NUMERIC:
            return exactNumberText(std::move(driverText));
        case SQL_FLOAT:
        case SQL_REAL:
        case SQL_DOUBLE:
            return floatingNumberText(std::move(driverText));
        case SQL_TYPE_DATE:
        case SQL_TYPE_TIME:
        case SQL_TYPE_TIMESTAMP:
            return dateTimeText(driverText);
        default:
            return driverText;
    }
}

}  // namespace labrix::datasource
