/*
 * Streams the rows of one SELECT through its own ODBC statement. The constructor runs it and keeps
 * the field names and SQL types, advance fetches, and text reads the whole current row once into
 * row_, converting each value by its field's type. orderBy and rowCount wrap query_, the statement
 * as given, as a derived table, so a second orderBy replaces the first instead of nesting it.
 * After close, the reading calls throw.
 */
#include "datasource/odbc/odbc_row_source.h"

#include <sqlext.h>

#include <exception>
#include <string>

#include "datasource/data_set.h"
#include "datasource/odbc/odbc_statement.h"
#include "datasource/odbc/odbc_value_text.h"

namespace labrix::datasource {
namespace {

// The statement without the blanks and semicolons that may end it, so it can stand inside
// parentheses.
std::string_view withoutEnding(std::string_view select) {
    // Trailing blanks and semicolons are cut, so "SELECT a FROM t;\n" becomes "SELECT a FROM t"; a
    // text of nothing but those characters gives the empty view.
    const std::size_t end = select.find_last_not_of(" \t\r\n;");
    return end == std::string_view::npos ? std::string_view{} : select.substr(0, end + 1);
}

}  // namespace

OdbcRowSource::OdbcRowSource(std::unique_ptr<OdbcConnection> connection, std::string select,
                             OdbcOrdering ordering)
    : connection_(std::move(connection)),
      query_(std::move(select)),
      select_(query_),
      ordering_(ordering) {
    statement_ = executed(select_);
    for (ResultColumn& column : resultColumns(*statement_)) {
        fieldNames_.push_back(std::move(column.name));
        fieldTypes_.push_back(column.sqlType);
    }
}

OdbcHandle OdbcRowSource::executed(const std::string& select) const {
    OdbcHandle statement = connection_->newStatement();
    executeStatement(statement, select);
    return statement;
}

const std::vector<std::string>& OdbcRowSource::fieldNames() const { return fieldNames_; }

void OdbcRowSource::rewind() {
    if (!statement_) throw DataSourceError("the data source is closed");
    row_.reset();
    // A statement not yet fetched from already stands before its first row, so running it again
    // would only cost a round trip.
    if (!fetchedSinceExecuting_) return;
    // The open cursor is closed so the same statement handle can be run again.
    SQLFreeStmt(statement_->get(), SQL_CLOSE);
    executeStatement(*statement_, select_);
    fetchedSinceExecuting_ = false;
}

bool OdbcRowSource::advance() {
    if (!statement_) throw DataSourceError("the data source is closed");
    row_.reset();
    // Set before fetching, so even a failed fetch makes the next rewind run the statement again.
    fetchedSinceExecuting_ = true;
    return fetchRow(*statement_);
}

std::string OdbcRowSource::text(std::size_t column) {
    if (!statement_) throw DataSourceError("the data source is closed");
    if (!row_) {
        // Drivers hand out the values of a row once each and from left to right.
        std::vector<std::string> values;
        values.reserve(fieldNames_.size());
        for (std::size_t index = 0; index < fieldNames_.size(); ++index)
            values.push_back(odbcValueText(
                fieldTypes_[index], columnText(*statement_, static_cast<SQLUSMALLINT>(index + 1))));
        row_ = std::move(values);
    }
    // at throws std::out_of_range for a column past the last field.
    return row_->at(column);
}

std::int64_t OdbcRowSource::rowCount() {
    if (!connection_) return 0;
    try {
        // The server counts, so no row crosses the connection.
        const OdbcHandle counted = executed("SELECT COUNT(*) FROM (\n" +
                                            std::string(withoutEnding(query_)) +
                                            "\n) labrix_counted");
        if (fetchRow(counted)) return std::stoll(columnText(counted, 1));
    } catch (const std::exception&) {
        // Statements the server cannot nest are counted by reading them.
    }
    // A separate statement reads the rows, so statement_ keeps its position.
    const OdbcHandle counting = executed(select_);
    std::int64_t count = 0;
    while (fetchRow(counting)) ++count;
    return count;
}

void OdbcRowSource::close() {
    row_.reset();
    // The statement is released before the connection it was allocated from.
    statement_.reset();
    connection_.reset();
}

bool OdbcRowSource::orderBy(std::size_t column) {
    if (ordering_ == OdbcOrdering::Stored || !connection_ || column >= fieldNames_.size())
        return false;
    try {
        std::string sorted = "SELECT * FROM (\n" + std::string(withoutEnding(query_)) +
                             "\n) labrix_sorted ORDER BY " +
                             connection_->quoteIdentifier(fieldNames_[column]);
        // The sorted statement runs on a handle of its own first, and only when it succeeds does
        // it replace statement_ and select_, so a failure leaves the current rows in place.
        OdbcHandle statement = executed(sorted);
        statement_ = std::move(statement);
        select_ = std::move(sorted);
    } catch (const DataSourceError&) {
        return false;
    }
    row_.reset();
    // The new statement stands before its first row, which is the rewound state orderBy promises.
    fetchedSinceExecuting_ = false;
    return true;
}

}  // namespace labrix::datasource
