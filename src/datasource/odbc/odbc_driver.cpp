/*
 * Opens ODBC sources, each driver shaped by an `OdbcSourceRule`. `takes` matches the link's kind,
 * and `open` connects and wraps a SELECT in a cursor data set that owns the connection.
 * `tableNames` connects just long enough to list the tables. `addOdbcDrivers` registers the
 * alias-table kind with stored ordering and the SQL kind with sortable ordering, both sharing one
 * connection-text function.
 */
#include "datasource/odbc/odbc_driver.h"

#include "datasource/cursor_data_set.h"
#include "datasource/odbc/odbc_connection.h"
#include "datasource/odbc/odbc_connection_text.h"
#include "datasource/odbc/odbc_logins.h"
#include "datasource/definition/sql_model.h"

namespace labrix::datasource {

OdbcDriver::OdbcDriver(OdbcSourceRule rule) : rule_(std::move(rule)) {}

bool OdbcDriver::takes(const DatabaseLink& link) const {
    return sourceKindOf(link.sourceKind) == rule_.kind;
}

std::unique_ptr<DataSet> OdbcDriver::open(const DatabaseLink& link) const {
    // The connection is made first because quoting the table name needs the driver's identifier
    // quote.
    auto connection = std::make_unique<OdbcConnection>(rule_.connectionText(link.databaseName));
    // A table name is quoted by the driver's rules; SQL text is the user's statement, run as
    // written.
    std::string select = isSqlKind(rule_.kind)
                             ? std::string(statementOf(link.tableOrSql))
                             : "SELECT * FROM " + connection->quoteIdentifier(link.tableOrSql);
    return std::make_unique<CursorDataSet>(
        std::make_unique<OdbcRowSource>(std::move(connection), std::move(select), rule_.ordering));
}

std::vector<std::string> OdbcDriver::tableNames(const DatabaseLink& link) const {
    return OdbcConnection(rule_.connectionText(link.databaseName)).tableNames();
}

void addOdbcDrivers(DriverRegistry& drivers, const OdbcLogins* logins) {
    std::function<std::string(std::string_view)> connectionText = dataSourceConnectionText;
    if (logins != nullptr)
        connectionText = [logins](std::string_view name) { return logins->connectionText(name); };
    drivers.add(std::make_unique<OdbcDriver>(
        OdbcSourceRule{SourceKind::AliasTable, connectionText, OdbcOrdering::Stored}));
    drivers.add(std::make_unique<OdbcDriver>(
        OdbcSourceRule{SourceKind::OdbcSql, connectionText, OdbcOrdering::Sortable}));
}

}  // namespace labrix::datasource
