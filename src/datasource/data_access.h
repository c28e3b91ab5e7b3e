#pragma once

#include "datasource/driver.h"
#include "datasource/linked_source.h"
#include "datasource/record_browser.h"

namespace labrix::datasource {

// The data-access side of one label window: its current data set, its record browser and what
// the browser remembers between uses.
struct DataAccess {
    explicit DataAccess(const DriverRegistry& drivers) : source(drivers), browser(source) {}

    LinkedSource source;
    RecordBrowser browser;
    BrowserMemory browserMemory;
};

}  // namespace labrix::datasource
