#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datasource/row_source.h"
#include "datasource/sqlite/sqlite_connection.h"

namespace labrix::datasource {

// The rows of a SQLite table or statement, stepped straight from the database: nothing but
// the current row is held in memory. A statement that can stand inside another one reads
// through "LIMIT -1 OFFSET ?", so that a far row is reached by SQLite skipping to it; an order
// that no index gives is sorted once into a temporary table, read by row id.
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
    bool seeksDirectly() const override { return skips_; }
    bool seek(std::int64_t row) override;

private:
    SqliteRows(const std::filesystem::path& file, std::string select);
    // Reads from select, whose parameter 1 is the position of its first row; false, with
    // nothing changed, when it cannot be prepared.
    bool readFrom(const std::string& select);
    // Whether SQLite sorts the rows of select itself, lacking an index that gives the order.
    bool needsSorter(const std::string& select) const;

    std::unique_ptr<SqliteConnection> connection_;
    std::string select_;  // UTF-8, without a trailing semicolon
    std::unique_ptr<SqliteStatement> rows_;
    bool skips_ = false;  // rows_ takes the position of its first row as parameter 1
    std::optional<std::string> sortedTable_;  // the temporary table rows_ reads, if any
    int sortedTables_ = 0;
    std::vector<std::string> names_;
};

}  // namespace labrix::datasource
