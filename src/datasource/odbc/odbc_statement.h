#pragma once

#include <sql.h>

#include <string>
#include <string_view>
#include <vector>

#include "datasource/odbc/odbc_handle.h"

namespace labrix::datasource {

// Runs SQL text (code page 1252) on the statement; throws DataSourceError when it fails.
void executeStatement(const OdbcHandle& statement, std::string_view sql);

// Moves to the next row of the result; false when there is none. Throws DataSourceError.
bool fetchRow(const OdbcHandle& statement);

struct ResultColumn {
    std::string name;
    SQLSMALLINT sqlType = SQL_UNKNOWN_TYPE;
};

// The result's columns in their order; throws DataSourceError when it has none.
std::vector<ResultColumn> resultColumns(const OdbcHandle& statement);

// The column (1-based) of the current row as text in code page 1252, as the driver writes the
// value; NULL is the empty text. Each column is read once per row, left to right.
std::string columnText(const OdbcHandle& statement, SQLUSMALLINT column);

}  // namespace labrix::datasource
