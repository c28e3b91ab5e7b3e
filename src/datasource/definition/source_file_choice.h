#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/message_port.h"
#include "datasource/database_link.h"
#include "datasource/driver.h"
#include "datasource/source_kind.h"

namespace labrix::datasource {

// The kind of source a chosen file defines, from its upper-cased path: containing ".MDB" an
// Access table, else containing ".XLS" or ".XLT" an Excel sheet, else ending in ".SQLITE",
// ".SQLITE3" or ".DB3" a SQLite table, else a file table (dBase, text, Paradox).
SourceKind kindOfChosenFile(const std::string& path);

// The logic of the source dialog of "Standard" ("AdoFrm"): the chosen file, its table list and
// the check at OK. Paths and names are code page 1252.
class SourceFileChoice {
public:
    SourceFileChoice(const DriverRegistry& drivers, base::MessagePort& messages)
        : drivers_(drivers), messages_(messages) {}

    // A file was chosen with "...": sets the kind and database name and fills the table list.
    // A file table lists its own file name; a database file lists its tables, and when it cannot
    // be read "Fehler in der Datenbank!" is shown and the list stays empty.
    void chooseFile(const std::string& path);

    const std::string& path() const { return path_; }
    const std::vector<std::string>& tables() const { return tables_; }

    // OK with the selected row of the table list: false with "Es wurde keine Tabelle ..." when
    // none is selected (the dialog stays open).
    bool accept(std::optional<std::size_t> selectedTable);
    // After accept(): the source to open.
    const DatabaseLink& chosen() const { return chosen_; }

private:
    const DriverRegistry& drivers_;
    base::MessagePort& messages_;
    std::string path_;
    DatabaseLink chosen_;
    std::vector<std::string> tables_;
};

}  // namespace labrix::datasource
