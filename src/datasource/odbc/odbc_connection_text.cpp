/*
 * Builds a "DSN=" connection text after rejecting names that hold a bracket, brace, separator,
 * wildcard, sign or zero byte.
 */
#include "datasource/odbc/odbc_connection_text.h"

#include "datasource/data_set.h"

namespace labrix::datasource {

std::string dataSourceConnectionText(std::string_view dataSourceName) {
    // The explicit length of 15 includes the trailing zero byte in the set; the literal alone
    // would stop before it.
    constexpr std::string_view kKeptOut{"[]{}(),;?*=!@\\\0", 15};
    if (dataSourceName.empty() || dataSourceName.find_first_of(kKeptOut) != std::string_view::npos)
        throw DataSourceError("not a valid ODBC data source name: " + std::string(dataSourceName));
    return "DSN=" + std::string(dataSourceName);
}

}  // namespace labrix::datasource
