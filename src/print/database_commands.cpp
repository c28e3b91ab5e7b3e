#include "print/database_commands.h"

#include "print/database_printing.h"
#include "print/label_printing.h"

namespace labrix::print {

void printDatabaseFromPageStart(DatabaseWindow& window) {
    if (window.source.isOpen()) PrintDatabaseRecords(window, 0, false, 0);
}

void printDatabaseFromChosenLabel(DatabaseWindow& window) {
    if (window.source.isOpen()) PrintDatabaseFromStartLabel(window);
}

void printChosenRecordsCommand(DatabaseWindow& window) {
    if (datasource::requireOpenSource(window.source, window.print.messages))
        PrintChosenRecords(window);
}

bool WindowPrinting::hasDataSource() { return window_.source.isOpen(); }

bool WindowPrinting::printChosenRecords() { return PrintChosenRecords(window_); }

void WindowPrinting::printWithDialog() { PrintLabels(window_.print, window_.dialog, true, 1); }

void WindowPrinting::printWithoutDialog(std::int32_t quantity) {
    PrintLabels(window_.print, window_.dialog, false, quantity);
}

}  // namespace labrix::print
