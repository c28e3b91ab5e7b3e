#include "datasource/standard_drivers.h"

#include "datasource/dbase_driver.h"
#include "datasource/mdb_driver.h"
#include "datasource/odbc_driver.h"
#include "datasource/sqlite_driver.h"
#include "datasource/text_driver.h"
#include "datasource/xls_driver.h"

namespace labrix::datasource {

DriverRegistry standardDrivers() {
    DriverRegistry registry;
    addSqliteDrivers(registry);
    addDbaseDrivers(registry);
    addTextDrivers(registry);
    addOdbcDrivers(registry);
    addAccessDrivers(registry);
    addExcelDrivers(registry);
    // Paradox tables have no reader: links to them stay closed.
    return registry;
}

}  // namespace labrix::datasource
