#pragma once

#include "datasource/driver.h"

namespace labrix::datasource {

// dBase III/IV table files (".DBF", kind 0), with their memo files.
void addDbaseDrivers(DriverRegistry& registry);

}  // namespace labrix::datasource
