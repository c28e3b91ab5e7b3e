#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "datasource/row_source.h"
#include "datasource/sqlite/sqlite_connection.h"

namespace labrix::datasource {

// The rows of a SQLite table or statement, stepped straight from the database: nothing but
// the current row is held in memory.
class SqliteRows final : public RowSource {
public:
    // Names and SQL are code page 1252. Both throw DataSourceError.
    static std::unique_ptr<SqliteRows> table(const std::filesystem::path& file,
                                             std::string_view name);
    static std::unique_ptr<SqliteRows> query(const std::filesystem::path& file,
                                             std::string_view sql);

    const std::vector<std::string>& fieldNames() const override { return names_; }
    void rewind() override;
    bool advance() override;
    std::string text(std::size_t column) override;
    std::int64_t rowCount() override;
    void close() override;
    bool orderBy(std::size_t column) override;

private:
    SqliteRows(const std::filesystem::path& file, std::string select);

    std::unique_ptr<SqliteConnection> connection_;
    std::string select_;  // UTF-8, without a trailing semicolon
    std::unique_ptr<SqliteStatement> rows_;
    std::vector<std::string> names_;
};

}  // namespace labrix::datasource
