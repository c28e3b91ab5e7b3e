/*
 * Registers the driver for SQLite links. Kind 252 opens as all rows of the named table, and kind
 * 250 as the rows of the SQL that statementOf takes from tableOrSql; both are a CursorDataSet over
 * SqliteRows. tableNames lists a file's tables and views so that one can be chosen.
 */
#include "datasource/sqlite/sqlite_driver.h"

#include <sqlite3.h>

#include "base/cp1252.h"
#include "datasource/cursor_data_set.h"
#include "datasource/source_kind.h"
#include "datasource/definition/sql_model.h"
#include "datasource/sqlite/sqlite_rows.h"
#include "datasource/value_text.h"

namespace labrix::datasource {

namespace {

class SqliteDriver final : public Driver {
public:
    bool takes(const DatabaseLink& link) const override {
        const SourceKind kind = sourceKindOf(link.sourceKind);
        return kind == SourceKind::SqliteTable || kind == SourceKind::SqliteSql;
    }

    std::unique_ptr<DataSet> open(const DatabaseLink& link) const override {
        const auto file = filePathOf(link.databaseName);
        if (sourceKindOf(link.sourceKind) == SourceKind::SqliteSql)
            return std::make_unique<CursorDataSet>(
                SqliteRows::query(file, statementOf(link.tableOrSql)));
        return std::make_unique<CursorDataSet>(SqliteRows::table(file, link.tableOrSql));
    }

    std::vector<std::string> tableNames(const DatabaseLink& link) const override {
        // This connection is used only for the listing and is closed when the list is returned.
        const SqliteConnection connection(filePathOf(link.databaseName));
        SqliteStatement names = connection.prepare(
            "SELECT name FROM sqlite_master WHERE type IN ('table', 'view') "
            "AND name NOT LIKE 'sqlite!_%' ESCAPE '!' ORDER BY name");
        std::vector<std::string> tables;
        while (names.step())
            tables.push_back(base::utf8ToCp1252(
                reinterpret_cast<const char*>(sqlite3_column_text(names.handle(), 0))));
        return tables;
    }
};

}  // namespace

void addSqliteDrivers(DriverRegistry& registry) { registry.add(std::make_unique<SqliteDriver>()); }

}  // namespace labrix::datasource
