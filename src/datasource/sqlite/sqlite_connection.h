#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace labrix::datasource {

// One prepared statement; finalized with the object.
class SqliteStatement {
public:
    explicit SqliteStatement(sqlite3_stmt* statement) : statement_(statement) {}
    sqlite3_stmt* handle() const { return statement_.get(); }
    // Next row; false when done. Throws DataSourceError when reading fails.
    bool step();
    void reset();

private:
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    std::unique_ptr<sqlite3_stmt, Finalize> statement_;
};

// A read-only connection to a SQLite file. Statements that would write, attach other files or
// run more than one command are refused, so a label's SQL text can only read.
class SqliteConnection {
public:
    // Throws DataSourceError when the file does not exist or is not a database.
    explicit SqliteConnection(const std::filesystem::path& file);

    // Prepares one reading statement (UTF-8); throws DataSourceError.
    SqliteStatement prepare(std::string_view sql) const;
    // Runs one statement of the program's own that writes the connection's temporary database
    // (the file itself is open read-only); throws DataSourceError.
    void writeTemporary(std::string_view sql) const;

private:
    SqliteStatement prepareOne(std::string_view sql) const;

    struct Close {
        void operator()(sqlite3* db) const;
    };
    std::unique_ptr<sqlite3, Close> db_;
};

// An identifier quoted for SQL: in double quotes, inner double quotes doubled.
std::string quoteIdentifier(std::string_view name);

}  // namespace labrix::datasource
