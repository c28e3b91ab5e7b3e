/*
 * Assembles provider connection texts. The Jet text is read-only, and its extended properties are
 * either empty quotes for Access or an Excel header-row setting. The MSDASQL text names an ODBC
 * data source.
 */
#include "datasource/connection_text.h"

namespace labrix::datasource {

std::string jetConnectionText(std::string_view path, JetMode mode) {
    const std::string_view extended = mode == JetMode::Access ? "\"\"" : "\"Excel 8.0;HDR=Yes;\"";
    std::string text = "Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=";
    text += path;
    text += ";Mode=Read;Extended Properties=";
    text += extended;
    text += ";Jet OLEDB:Don't Copy Locale on Compact=True;";
    return text;
}

std::string odbcConnectionText(std::string_view dataSourceName) {
    std::string text = "Provider=MSDASQL.1;Persist Security Info=False;Data Source=";
    text += dataSourceName;
    return text;
}

}  // namespace labrix::datasource
