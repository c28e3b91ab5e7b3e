/*
 * Wraps the SQLite C API for the data sources. A connection opens a file read-only and hands out
 * statements, each owning its sqlite3_stmt; step turns SQLite errors into DataSourceError through
 * fail. prepare and writeTemporary both go through prepareOne, which refuses empty text and more
 * than one command, and prepare also refuses statements that write the database.
 */
#include "datasource/sqlite/sqlite_connection.h"

#include <sqlite3.h>

#include "datasource/data_set.h"

namespace labrix::datasource {

namespace {

// Builds the message from SQLite's error text for db; db is null only when sqlite3_open_v2 could
// not allocate a handle at all.
[[noreturn]] void fail(sqlite3* db, std::string_view what) {
    throw DataSourceError(std::string(what) + ": " +
                          (db != nullptr ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

void SqliteStatement::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

bool SqliteStatement::step() {
    const int result = sqlite3_step(statement_.get());
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    // Any other result code is an error; fail never returns.
    fail(sqlite3_db_handle(statement_.get()), "reading failed");
}

void SqliteStatement::reset() { sqlite3_reset(statement_.get()); }

void SqliteConnection::Close::operator()(sqlite3* db) const { sqlite3_close(db); }

SqliteConnection::SqliteConnection(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    // The handle goes into db_ before the result is checked, because SQLite may return a handle
    // even when the open fails, and the throw below must close it.
    db_.reset(db);
    if (result != SQLITE_OK) fail(db, "cannot open " + file.string());
    // Views and triggers of a foreign file must not call functions with side effects.
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // SQL of a label reads this file only.
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
}

SqliteStatement SqliteConnection::prepareOne(std::string_view sql) const {
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    // The copy ends in a nul, so the length passed can include the terminator, and tail has a
    // string to point into for the second prepare.
    const std::string text(sql);
    const int result =
        sqlite3_prepare_v2(db_.get(), text.c_str(), static_cast<int>(text.size() + 1), &raw, &tail);
    // The statement is owned before the checks, so the handle is finalized whatever is thrown.
    SqliteStatement statement(raw);
    if (result != SQLITE_OK) fail(db_.get(), "cannot prepare statement");
    // SQLite yields no statement, and no error, when the text holds only blanks or comments.
    if (raw == nullptr) throw DataSourceError("the statement is empty");
    // Blanks, semicolons and comments may follow the statement, a second command may not.
    sqlite3_stmt* second = nullptr;
    // tail points just past the first statement, so a second statement is prepared only when the
    // rest of the text holds one.
    sqlite3_prepare_v2(db_.get(), tail, -1, &second, nullptr);
    const bool more = second != nullptr;
    sqlite3_finalize(second);
    if (more) throw DataSourceError("only one statement is run");
    return statement;
}

SqliteStatement SqliteConnection::prepare(std::string_view sql) const {
    SqliteStatement statement = prepareOne(sql);
    // sqlite3_stmt_readonly is zero for statements that change the database.
    if (sqlite3_stmt_readonly(statement.handle()) == 0)
        throw DataSourceError("only reading statements are run");
    return statement;
}

void SqliteConnection::writeTemporary(std::string_view sql) const {
    SqliteStatement statement = prepareOne(sql);
    // A single step runs the statement; step throws if it fails, and any row it returns is not
    // read.
    statement.step();
}

// Example: a"b becomes "a""b".
std::string quoteIdentifier(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

}  // namespace labrix::datasource
