/*
 * Registers two ODBC drivers, one for Access tables and one for SQL on Access files. Both build
 * their connection text from the file path and allow sorting.
 */
#include "datasource/access/mdb_driver.h"

#include "datasource/access/mdb_connection_text.h"
#include "datasource/odbc/odbc_driver.h"

namespace labrix::datasource {

void addAccessDrivers(DriverRegistry& drivers) {
    drivers.add(std::make_unique<OdbcDriver>(
        OdbcSourceRule{SourceKind::AccessTable, mdbToolsConnectionText, OdbcOrdering::Sortable}));
    drivers.add(std::make_unique<OdbcDriver>(
        OdbcSourceRule{SourceKind::AccessSql, mdbToolsConnectionText, OdbcOrdering::Sortable}));
}

}  // namespace labrix::datasource
