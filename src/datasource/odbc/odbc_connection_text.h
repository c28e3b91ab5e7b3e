#pragma once

#include <string>
#include <string_view>

namespace labrix::datasource {

// The ODBC connection text that opens a data source by its name. Throws DataSourceError for an
// empty name or one holding a character ODBC keeps out of data source names: such a character
// could end the name and add attributes of its own to the connection text.
std::string dataSourceConnectionText(std::string_view dataSourceName);

}  // namespace labrix::datasource
