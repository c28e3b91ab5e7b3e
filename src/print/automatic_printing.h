#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "datasource/database_link.h"
#include "print/database_window.h"
#include "print/file_system_port.h"
#include "print/print_tally.h"

namespace labrix::print {

// Whether a label's timer watches its data file: "Datenbank automatisch ausdrucken" with a
// print mode above 0.
bool wantsAutomaticPrinting(const datasource::DatabaseLink& link);

// The file whose appearance starts the print: the table file of a file table, the database
// file of a SQLite, Access or Excel source. Nothing for sources without a file (ODBC aliases).
std::optional<std::filesystem::path> dataFilePath(const datasource::DatabaseLink& link);

// The name a printed data file gets: its last character replaced by "~" (orders.dbf gives
// orders.db~).
std::filesystem::path printedFileName(const std::filesystem::path& dataFile);

// The rename that failed last, shared by all label windows and tried again on every tick of
// any of them.
struct PendingRename {
    bool pending = false;
    std::filesystem::path from;
    std::filesystem::path to;
};

// What a label window's watch has seen of its data file between ticks.
struct DataFileWatch {
    std::optional<FileStamp> lastSeen;  // size and time at the last tick
    std::optional<FileStamp> refused;   // a file that could not be set aside, not tried again
};

// What one tick did.
struct AutomaticPrint {
    enum class Result {
        Idle,      // no data file, or one printed already waiting for its rename
        Settling,  // a data file that is new or still changing: printed once it stays the same
        Printed,   // every label reached every printer; the file is renamed (or will be)
        SetAside,  // not (all) printed: the file was kept under setAsideAs, never consumed
    };
    Result result = Result::Idle;
    std::filesystem::path dataFile;
    std::filesystem::path setAsideAs;  // empty when the file could not be moved and stays
    std::string reason;                // why it was set aside, UTF-8
    PrintTally tally;                  // of the labels printed for the file
};

// The name a data file that failed to print is kept under: its own name with ".failed", then
// ".failed.2" and on, so that no earlier file is replaced and the watch never picks it up.
std::filesystem::path setAsideFileName(const std::filesystem::path& dataFile, unsigned attempt);

// One tick of a label window's automatic-print timer. A data file is printed once its size and
// time have stayed the same since the last tick: the whole database once on every printer a
// description file "Druckers*.INI" in the global directory names (once on the label's own
// printer without any), and then the data file is renamed. A data file whose rename is still
// pending is not printed again. A file that is empty, cannot be read or did not print
// completely is set aside instead, with the reason. Shows no message; the timer runs on.
AutomaticPrint automaticPrintTick(DatabaseWindow& window, FileSystemPort& files,
                                  PendingRename& rename, DataFileWatch& watch);

}  // namespace labrix::print
