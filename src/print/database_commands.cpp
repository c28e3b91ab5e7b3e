/*
 * Binds the database-print menu commands and the variable print's LabelPrinting calls to one
 * DatabaseWindow, and forwards each of them to the database or label print functions.
 */
#include "print/database_commands.h"

#include "print/database_printing.h"
#include "print/label_printing.h"

namespace labrix::print {

void printDatabaseFromPageStart(DatabaseWindow& window) {
    if (window.source.isOpen()) printDatabaseRecords(window, 0, false, 0);
}

void printDatabaseFromChosenLabel(DatabaseWindow& window) {
    if (window.source.isOpen()) printDatabaseFromStartLabel(window);
}

void printChosenRecordsCommand(DatabaseWindow& window) {
    if (datasource::requireOpenSource(window.source, window.print.messages))
        printChosenRecords(window);
}

bool WindowPrinting::hasDataSource() { return window_.source.isOpen(); }

bool WindowPrinting::printChosenRecords() { return print::printChosenRecords(window_); }

// The dialog print passes a quantity of 1, while printWithoutDialog passes the caller's quantity
// unchanged.
void WindowPrinting::printWithDialog() { printLabels(window_.print, window_.dialog, true, 1); }

void WindowPrinting::printWithoutDialog(std::int32_t quantity) {
    printLabels(window_.print, window_.dialog, false, quantity);
}

}  // namespace labrix::print
