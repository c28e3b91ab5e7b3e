#pragma once

#include <sql.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace labrix::datasource {

// ODBC is spoken through its wide (UTF-16) calls, so texts reach every driver unchanged
// whatever the process locale; the program's own texts are code page 1252.

// The text as UTF-16 code units with a terminating zero.
std::vector<SQLWCHAR> toOdbcText(std::string_view cp1252);

// UTF-16 code units as code page 1252; characters the code page cannot hold become '?'.
std::string fromOdbcText(const SQLWCHAR* units, std::size_t count);

}  // namespace labrix::datasource
