#pragma once

#include <string>
#include <string_view>

namespace labrix::datasource {

// What the Jet connection of an Access file becomes here: the mdbtools ODBC driver with the
// file as its database ("DBQ", the key that driver reads from a connection text). mdbtools only
// reads, as "Mode=Read" asks; "User ID=Admin" and the empty extended properties have no
// counterpart. The driver takes no quoting, so a path holding ';' (which would start another
// attribute) or starting with '{' throws DataSourceError.
std::string mdbToolsConnectionText(std::string_view databasePath);

}  // namespace labrix::datasource
