#pragma once

#include "datasource/driver.h"

namespace labrix::datasource {

// Delimited text files (".TXT", ".CSV", kind 0): the first line names the fields.
void addTextDrivers(DriverRegistry& registry);

}  // namespace labrix::datasource
