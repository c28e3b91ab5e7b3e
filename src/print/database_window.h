#pragma once

#include <vector>

#include "datasource/data_set.h"
#include "datasource/linked_source.h"
#include "datasource/record_browser.h"
#include "print/print_dialog_port.h"
#include "print/print_window.h"

namespace labrix::print {

// The record browser window of "Sätze wählen", shown modally over the browser's logic.
class RecordBrowserWindow {
public:
    virtual ~RecordBrowserWindow() = default;
    // True when confirmed with OK.
    virtual bool show(datasource::RecordBrowser& browser) = 0;
};

// What a label window remembers of its last record choice.
struct RecordChoice {
    datasource::BrowserMemory memory;
    std::vector<datasource::Bookmark> chosen;  // the records chosen for printing, in order
};

// A label window with its data source, as database printing uses it.
struct DatabaseWindow {
    PrintWindow print;
    datasource::LinkedSource& source;
    AutoPrintTimer& timer;
    PrintDialogPort& dialog;
    RecordBrowserWindow& browser;
    RecordChoice& choice;
};

}  // namespace labrix::print
