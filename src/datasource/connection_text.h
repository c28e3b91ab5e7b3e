#pragma once

#include <string>
#include <string_view>

namespace labrix::datasource {

// The two file modes of a Jet connection: an Access database or an Excel workbook.
enum class JetMode { Access = 1, Excel = 2 };

// The Jet connection text for a database file path, as the stored labels and the Access and
// Excel drivers expect it.
std::string jetConnectionText(std::string_view path, JetMode mode);

// The ODBC connection text for a data source name.
std::string odbcConnectionText(std::string_view dataSourceName);

}  // namespace labrix::datasource
