#pragma once

#include "datasource/driver.h"

namespace labrix::datasource {

// Every driver of the program.
DriverRegistry standardDrivers();

}  // namespace labrix::datasource
