#pragma once

#include "datasource/driver.h"

namespace labrix::datasource {

// SQLite files, the embedded default: tables (kind 252) and SQL on a file (kind 250).
void addSqliteDrivers(DriverRegistry& registry);

}  // namespace labrix::datasource
