#pragma once

#include <sql.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "datasource/odbc/odbc_connection.h"
#include "datasource/odbc/odbc_handle.h"
#include "datasource/row_source.h"

namespace labrix::datasource {

// Whether an ODBC source may be put in the order of one of its fields (the ADO sources could),
// or keeps the order the server gives (the alias tables could not).
enum class OdbcOrdering { Stored, Sortable };

// The rows of one SELECT statement, read forward through a statement of its own. Going back
// runs the statement again, so the rows stream as far as the driver streams them (the
// PostgreSQL driver does with "UseDeclareFetch=1" in its data source). Errors of the driver
// while reading throw DataSourceError.
class OdbcRowSource final : public RowSource {
public:
    // Runs the statement; throws DataSourceError when it fails or returns no records.
    OdbcRowSource(std::unique_ptr<OdbcConnection> connection, std::string select,
                  OdbcOrdering ordering);

    const std::vector<std::string>& fieldNames() const override;
    void rewind() override;
    bool advance() override;
    std::string text(std::size_t column) override;
    // The server counts the statement's rows; what it cannot count is read through a second
    // statement, so any SQL text can be counted.
    std::int64_t rowCount() override;
    void close() override;
    // Runs the statement as a derived table ordered by the field; false, with the rows as they
    // were, when the source keeps its order or the server cannot run that.
    bool orderBy(std::size_t column) override;

private:
    OdbcHandle executed(const std::string& select) const;

    std::unique_ptr<OdbcConnection> connection_;
    std::string query_;   // the statement as given
    std::string select_;  // what runs: the statement, or it in the chosen order
    OdbcOrdering ordering_;
    std::optional<OdbcHandle> statement_;
    std::vector<std::string> fieldNames_;
    std::vector<SQLSMALLINT> fieldTypes_;
    bool fetchedSinceExecuting_ = false;
    std::optional<std::vector<std::string>> row_;  // the current row once its values are read
};

}  // namespace labrix::datasource
