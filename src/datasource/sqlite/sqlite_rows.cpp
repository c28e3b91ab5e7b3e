#include "datasource/sqlite/sqlite_rows.h"

#include <sqlite3.h>

#include "base/cp1252.h"
#include "datasource/data_set.h"
#include "datasource/value_text.h"

namespace labrix::datasource {

namespace {

// The statement without the blanks and semicolons after it, so that it can be nested.
std::string withoutTrailingSeparators(std::string sql) {
    while (!sql.empty() && (sql.back() == ';' || sql.back() == ' ' || sql.back() == '\t' ||
                            sql.back() == '\r' || sql.back() == '\n'))
        sql.pop_back();
    return sql;
}

// The statement inside another one; on lines of their own, a comment that ends it ends there.
std::string nested(const std::string& select) { return "SELECT * FROM (\n" + select + "\n)"; }

// Parameter 1 of a reading statement is the position of its first row.
constexpr std::string_view kFromPosition = " LIMIT -1 OFFSET ?1";

}  // namespace

std::unique_ptr<SqliteRows> SqliteRows::table(const std::filesystem::path& file,
                                              std::string_view name) {
    return std::unique_ptr<SqliteRows>(
        new SqliteRows(file, "SELECT * FROM " + quoteIdentifier(base::cp1252ToUtf8(name))));
}

std::unique_ptr<SqliteRows> SqliteRows::query(const std::filesystem::path& file,
                                              std::string_view sql) {
    return std::unique_ptr<SqliteRows>(
        new SqliteRows(file, withoutTrailingSeparators(base::cp1252ToUtf8(sql))));
}

SqliteRows::SqliteRows(const std::filesystem::path& file, std::string select)
    : connection_(std::make_unique<SqliteConnection>(file)), select_(std::move(select)) {
    // The names come from the statement as written: nesting it may not keep them.
    const SqliteStatement plain = connection_->prepare(select_);
    const int columns = sqlite3_column_count(plain.handle());
    if (columns == 0) throw DataSourceError("the statement returns no columns");
    for (int i = 0; i < columns; ++i)
        names_.push_back(base::utf8ToCp1252(sqlite3_column_name(plain.handle(), i)));
    if (!readFrom(nested(select_) + std::string(kFromPosition)))
        rows_ = std::make_unique<SqliteStatement>(connection_->prepare(select_));
}

bool SqliteRows::readFrom(const std::string& select) {
    try {
        rows_ = std::make_unique<SqliteStatement>(connection_->prepare(select));
    } catch (const DataSourceError&) {
        return false;
    }
    skips_ = true;
    rewind();
    return true;
}

bool SqliteRows::needsSorter(const std::string& select) const {
    SqliteStatement plan = connection_->prepare("EXPLAIN QUERY PLAN " + select);
    while (plan.step()) {
        const auto* detail = reinterpret_cast<const char*>(sqlite3_column_text(plan.handle(), 3));
        if (detail != nullptr && std::string_view(detail).find("TEMP B-TREE") != std::string::npos)
            return true;
    }
    return false;
}

void SqliteRows::rewind() {
    rows_->reset();
    if (skips_) sqlite3_bind_int64(rows_->handle(), 1, 0);
}

bool SqliteRows::seek(std::int64_t row) {
    if (!skips_) return RowSource::seek(row);
    if (row < 0) return false;
    rows_->reset();
    sqlite3_bind_int64(rows_->handle(), 1, row);
    return rows_->step();
}

bool SqliteRows::advance() { return rows_->step(); }

std::string SqliteRows::text(std::size_t column) {
    sqlite3_stmt* statement = rows_->handle();
    const int index = static_cast<int>(column);
    switch (sqlite3_column_type(statement, index)) {
        case SQLITE_INTEGER: return std::to_string(sqlite3_column_int64(statement, index));
        case SQLITE_FLOAT: return floatText(sqlite3_column_double(statement, index));
        case SQLITE_NULL: return {};
        case SQLITE_TEXT: {
            // Asked as UTF-8 whatever the file's encoding; bytes that are no UTF-8 were stored
            // in code page 1252 by the program that wrote them.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
            const auto length = static_cast<std::size_t>(sqlite3_column_bytes(statement, index));
            return text != nullptr ? cp1252FromEither(std::string_view(text, length))
                                   : std::string();
        }
        default: {
            // Blobs: the bytes as stored.
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
            const auto length = static_cast<std::size_t>(sqlite3_column_bytes(statement, index));
            return bytes != nullptr ? std::string(bytes, length) : std::string();
        }
    }
}

std::int64_t SqliteRows::rowCount() {
    try {
        SqliteStatement count = connection_->prepare("SELECT count(*) FROM (\n" + select_ + "\n)");
        count.step();
        return sqlite3_column_int64(count.handle(), 0);
    } catch (const DataSourceError&) {
        // Statements that cannot be nested (a PRAGMA, say) are counted by walking them.
        SqliteStatement walk = connection_->prepare(select_);
        std::int64_t rows = 0;
        while (walk.step())
            ++rows;
        return rows;
    }
}

void SqliteRows::close() {
    rows_.reset();
    connection_.reset();
}

bool SqliteRows::orderBy(std::size_t column) {
    // By position, so that no field name is pasted into the statement.
    const std::string sorted = nested(select_) + " ORDER BY " + std::to_string(column + 1);
    try {
        if (!needsSorter(sorted)) return readFrom(sorted + std::string(kFromPosition));
        // Without an index that gives the order, reaching a far row would sort every row again.
        // The rows are sorted once into a temporary table of the connection instead (SQLite keeps
        // it in a temporary file), whose row ids count the positions.
        const std::string table = "temp.labrix_sorted" + std::to_string(++sortedTables_);
        connection_->writeTemporary("CREATE TABLE " + table + " AS " + sorted);
        if (!readFrom("SELECT * FROM " + table + " WHERE rowid > ?1 ORDER BY rowid")) {
            connection_->writeTemporary("DROP TABLE " + table);
            return false;
        }
        if (sortedTable_) connection_->writeTemporary("DROP TABLE " + *sortedTable_);
        sortedTable_ = table;
    } catch (const DataSourceError&) {
        return false;
    }
    return true;
}

}  // namespace labrix::datasource
