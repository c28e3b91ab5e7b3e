#pragma once

#include "datasource/driver.h"

namespace labrix::datasource {

// Kinds 253 (a table of an Access file) and 225 (SQL on an Access file), read through the
// mdbtools ODBC driver.
void addAccessDrivers(DriverRegistry& drivers);

}  // namespace labrix::datasource
