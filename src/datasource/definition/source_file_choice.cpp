/*
 * Classifies a chosen file by its path and holds the state of the source dialog. chooseFile()
 * resets the candidate link and fills the table list, and accept() moves the selected table into
 * that link, so chooseFile() has to come first.
 */
#include "datasource/definition/source_file_choice.h"

#include "datasource/cp1252_case.h"
#include "datasource/data_set.h"
#include "datasource/file_table.h"
#include "datasource/source_messages.h"

namespace labrix::datasource {

namespace {

// Directory (with its separator) and file name of a path.
std::pair<std::string, std::string> splitPath(const std::string& path) {
    // Both separators are recognised, so mixed paths split at the last one.
    const std::size_t separator = path.find_last_of("/\\");
    // Without a separator the directory is empty and the whole path is the file name.
    if (separator == std::string::npos) return {"", path};
    return {path.substr(0, separator + 1), path.substr(separator + 1)};
}

}  // namespace

SourceKind kindOfChosenFile(const std::string& path) {
    const std::string upper = upperCp1252(path);
    // find matches anywhere in the path, not only at its end, and ".MDB" is checked first, so a
    // path containing both ".MDB" and ".XLS" is an Access table.
    if (upper.find(".MDB") != std::string::npos) return SourceKind::AccessTable;
    if (upper.find(".XLS") != std::string::npos || upper.find(".XLT") != std::string::npos)
        return SourceKind::ExcelTable;
    // SQLite extensions, unlike the checks above, must end the path.
    if (hasExtension(upper, ".SQLITE") || hasExtension(upper, ".SQLITE3") ||
        hasExtension(upper, ".DB3"))
        return SourceKind::SqliteTable;
    return SourceKind::FileTable;
}

void SourceFileChoice::chooseFile(const std::string& path) {
    path_ = path;
    // Resetting first means a failed listing leaves no table list or names from an earlier choice.
    chosen_ = DatabaseLink{};
    tables_.clear();
    const SourceKind kind = kindOfChosenFile(path);
    chosen_.sourceKind = storedKind(kind);
    if (kind == SourceKind::FileTable) {
        // For example "/data/kunden.dbf" gives the database "/data/" and the single table
        // "kunden.dbf".
        auto [directory, file] = splitPath(path);
        chosen_.databaseName = std::move(directory);
        tables_.push_back(std::move(file));
        return;
    }
    // The path stays as chosen: file names on this system are case-sensitive.
    chosen_.databaseName = path;
    try {
        tables_ = listTables(chosen_, drivers_);
    } catch (const DataSourceError&) {
        // After the message the table list stays empty, so accept() will refuse any selection.
        messages_.show(base::MessageKind::Error, kSourceError, base::Buttons::Ok);
    }
}

bool SourceFileChoice::accept(std::optional<std::size_t> selectedTable) {
    // Both no selection and an index past the list count as no table chosen.
    if (!selectedTable || *selectedTable >= tables_.size()) {
        messages_.show(base::MessageKind::Error, kNoTableChosen, base::Buttons::Ok);
        return false;
    }
    chosen_.tableOrSql = tables_[*selectedTable];
    return true;
}

}  // namespace labrix::datasource
