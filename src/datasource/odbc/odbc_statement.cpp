/*
 * Thin wrappers over the wide ODBC calls. SQL goes in through toOdbcText, and names and values
 * come back through fromOdbcText. Each failing result becomes DataSourceError through checkOdbc,
 * while SQL_NO_DATA is taken as the end of the rows or of a value.
 */
#include "datasource/odbc/odbc_statement.h"

#include <sqlext.h>

#include <array>

#include "datasource/data_set.h"
#include "datasource/odbc/odbc_wide_text.h"

namespace labrix::datasource {

void executeStatement(const OdbcHandle& statement, std::string_view sql) {
    std::vector<SQLWCHAR> text = toOdbcText(sql);
    // The explicit length keeps a stray zero byte from cutting the statement short.
    checkOdbc(
        SQLExecDirectW(statement.get(), text.data(), static_cast<SQLINTEGER>(text.size() - 1)),
        statement, "executing the statement");
}

bool fetchRow(const OdbcHandle& statement) {
    const SQLRETURN result = SQLFetch(statement.get());
    // SQL_NO_DATA is tested before checkOdbc, which would throw for it since it is not a success.
    if (result == SQL_NO_DATA) return false;
    checkOdbc(result, statement, "fetching a row");
    return true;
}

std::vector<ResultColumn> resultColumns(const OdbcHandle& statement) {
    SQLSMALLINT count = 0;
    checkOdbc(SQLNumResultCols(statement.get(), &count), statement, "counting the columns");
    if (count == 0) throw DataSourceError("the statement returns no records");
    std::vector<ResultColumn> columns;
    for (SQLSMALLINT column = 1; column <= count; ++column) {
        // 256 units hold most names; a longer one is caught below and described again.
        std::vector<SQLWCHAR> name(256);
        SQLSMALLINT length = 0;
        SQLSMALLINT dataType = SQL_UNKNOWN_TYPE;
        const auto describe = [&] {
            SQLULEN size = 0;
            SQLSMALLINT digits = 0;
            SQLSMALLINT nullable = 0;
            checkOdbc(SQLDescribeColW(statement.get(), static_cast<SQLUSMALLINT>(column),
                                      name.data(), static_cast<SQLSMALLINT>(name.size()), &length,
                                      &dataType, &size, &digits, &nullable),
                      statement, "naming a column");
        };
        describe();
        const auto units = static_cast<std::size_t>(length);
        // length counts the whole name without its terminating zero, so 256 or more means the name
        // was cut; a 300-unit name grows the buffer to 301 units and is read again.
        if (units >= name.size()) {
            name.resize(units + 1);
            describe();
        }
        columns.push_back({fromOdbcText(name.data(), units), dataType});
    }
    return columns;
}

std::string columnText(const OdbcHandle& statement, SQLUSMALLINT column) {
    std::array<SQLWCHAR, 2048> chunk{};
    constexpr std::size_t kChunkUnits = chunk.size() - 1;  // one unit holds the terminating zero
    std::vector<SQLWCHAR> units;
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN result =
            SQLGetData(statement.get(), column, SQL_C_WCHAR, chunk.data(),
                       static_cast<SQLLEN>(chunk.size() * sizeof(SQLWCHAR)), &indicator);
        if (result == SQL_NO_DATA) break;  // a long value read to its end
        checkOdbc(result, statement, "reading a value");
        if (indicator == SQL_NULL_DATA) return {};
        // indicator gives the bytes still to come before this call. A 5000-unit value comes as
        // 2047, 2047 and 906 units: the first two calls report more than fits and are cut short,
        // and the third fits and ends the loop.
        const bool cutShort = indicator == SQL_NO_TOTAL ||
                              static_cast<std::size_t>(indicator) / sizeof(SQLWCHAR) > kChunkUnits;
        const std::size_t received =
            cutShort ? kChunkUnits : static_cast<std::size_t>(indicator) / sizeof(SQLWCHAR);
        units.insert(units.end(), chunk.begin(),
                     chunk.begin() + static_cast<std::ptrdiff_t>(received));
        if (!cutShort) break;
    }
    return fromOdbcText(units.data(), units.size());
}

}  // namespace labrix::datasource
