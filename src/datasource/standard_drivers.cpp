#include "datasource/standard_drivers.h"

#include "datasource/dbase_driver.h"
#include "datasource/sqlite_driver.h"
#include "datasource/text_driver.h"

namespace labrix::datasource {

DriverRegistry standardDrivers() {
    DriverRegistry registry;
    addSqliteDrivers(registry);
    addDbaseDrivers(registry);
    addTextDrivers(registry);
    // Paradox tables have no reader: links to them stay closed.
    return registry;
}

}  // namespace labrix::datasource
