#pragma once

#include "datasource/driver.h"

namespace labrix::datasource {

// Kind 254: a sheet of an Excel 97-2003 workbook (.XLS, .XLT).
void addExcelDrivers(DriverRegistry& drivers);

}  // namespace labrix::datasource
