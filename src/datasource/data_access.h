#pragma once

#include "datasource/linked_source.h"
#include "datasource/record_browser.h"

namespace labrix::datasource {

// The data-access side of one label window as the definition commands use it: its current data
// set, what its record browser remembers between uses, and a browser over that data set.
struct DataAccess {
    DataAccess(LinkedSource& current, BrowserMemory& memory)
        : source(current), browserMemory(memory), browser(current) {}

    LinkedSource& source;
    BrowserMemory& browserMemory;
    RecordBrowser browser;
};

}  // namespace labrix::datasource
