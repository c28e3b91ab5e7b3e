#pragma once

#include <filesystem>
#include <optional>

#include "datasource/database_link.h"
#include "print/database_window.h"
#include "print/file_system_port.h"

namespace labrix::print {

// Whether a label's timer watches its data file: "Datenbank automatisch ausdrucken" with a
// print mode above 0.
bool WantsAutomaticPrinting(const datasource::DatabaseLink& link);

// The file whose appearance starts the print: the table file of a file table, the database
// file of a SQLite, Access or Excel source. Nothing for sources without a file (ODBC aliases).
std::optional<std::filesystem::path> DataFilePath(const datasource::DatabaseLink& link);

// The name a printed data file gets: its last character replaced by "~" (orders.dbf gives
// orders.db~).
std::filesystem::path PrintedFileName(const std::filesystem::path& dataFile);

// The rename that failed last, shared by all label windows and tried again on every tick of
// any of them.
struct PendingRename {
    bool pending = false;
    std::filesystem::path from;
    std::filesystem::path to;
};

// One tick of a label window's automatic-print timer. When the data file exists, the whole
// database is printed once on every printer a description file "Druckers*.INI" in the global
// directory names (once on the label's own printer without any), and then the data file is
// renamed. A data file whose rename is still pending is not printed again. Failures end the
// tick without a message; the timer runs on.
void TimerTimer(DatabaseWindow& window, FileSystemPort& files, PendingRename& rename);

}  // namespace labrix::print
