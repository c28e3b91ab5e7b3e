#pragma once

#include <cstdint>

namespace labrix::datasource {

// The stored `sourceKind` byte of a link: which kind of source it names and how `databaseName`
// and `tableOrSql` are read.
enum class SourceKind : std::uint8_t {
    FileTable = 0,      // dBase, text or Paradox file: directory (with its separator) + file name
    SqliteSql = 250,    // SQL on a SQLite file: file path + SQL text
    OdbcSql = 251,      // SQL on an ODBC data source name: alias + SQL text
    SqliteTable = 252,  // table of a SQLite file: file path + table name
    AccessTable = 253,  // table of an Access file: file path + table name
    ExcelTable = 254,   // sheet of an Excel workbook: file path + sheet name
    AliasTable = 255,   // table of an alias (an ODBC data source name): alias + table name
    AccessSql = 225,    // SQL on an Access file: file path + SQL text
};

inline SourceKind sourceKindOf(std::uint8_t stored) { return static_cast<SourceKind>(stored); }
inline std::uint8_t storedKind(SourceKind kind) { return static_cast<std::uint8_t>(kind); }

// Kinds whose `tableOrSql` is SQL text (possibly followed by a designer model).
inline bool isSqlKind(SourceKind kind) {
    return kind == SourceKind::SqliteSql || kind == SourceKind::OdbcSql ||
           kind == SourceKind::AccessSql;
}

}  // namespace labrix::datasource
