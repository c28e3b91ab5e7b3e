#pragma once

#include <string>
#include <string_view>

#include "datasource/dbase/dbase_header.h"

namespace labrix::datasource {

// The text of a stored dBase field value (memo fields aside), still in the table's code page:
//   C  the text without its trailing blanks;
//   N, F  the number as the program writes numbers ("12,5", "-3"); blank or unreadable: empty;
//   D  "YYYYMMDD" as the date "DD.MM.YYYY"; blank or malformed: empty;
//   L  "True" for T, t, Y, y; "False" for F, f, N, n; empty when unknown ("?" or blank);
//   any other type: empty.
std::string dbaseValueText(const DbaseField& field, std::string_view stored);

}  // namespace labrix::datasource
