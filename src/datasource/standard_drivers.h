#pragma once

#include "datasource/driver.h"

namespace labrix::datasource {

class OdbcLogins;

// Every driver of the program. With logins, ODBC data sources log in with the login typed for
// them in this run.
DriverRegistry standardDrivers(const OdbcLogins* logins = nullptr);

}  // namespace labrix::datasource
