/*
 * Fills one registry with the driver families of every source kind, in the order below; only the
 * ODBC family receives the logins, which may be null.
 */
#include "datasource/standard_drivers.h"

#include "datasource/dbase/dbase_driver.h"
#include "datasource/access/mdb_driver.h"
#include "datasource/odbc/odbc_driver.h"
#include "datasource/sqlite/sqlite_driver.h"
#include "datasource/text/text_driver.h"
#include "datasource/excel/xls_driver.h"

namespace labrix::datasource {

DriverRegistry standardDrivers(const OdbcLogins* logins) {
    DriverRegistry registry;
    addSqliteDrivers(registry);
    addDbaseDrivers(registry);
    addTextDrivers(registry);
    addOdbcDrivers(registry, logins);
    addAccessDrivers(registry);
    addExcelDrivers(registry);
    // Paradox tables have no reader: links to them stay closed.
    return registry;
}

}  // namespace labrix::datasource
