/*
 * Builds the mdbtools ODBC connection text for an Access file path. It refuses a path that is
 * empty, starts with '{', or holds ';' or a NUL byte.
 */
#include "datasource/access/mdb_connection_text.h"

#include "datasource/data_set.h"

namespace labrix::datasource {

std::string mdbToolsConnectionText(std::string_view databasePath) {
    constexpr std::string_view kEndsValue{";\0", 2};
    if (databasePath.empty() || databasePath.front() == '{' ||
        databasePath.find_first_of(kEndsValue) != std::string_view::npos)
        throw DataSourceError("Access file path cannot be given to the driver: " +
                              std::string(databasePath));
    return "Driver=MDBTools;DBQ=" + std::string(databasePath);
}

}  // namespace labrix::datasource
