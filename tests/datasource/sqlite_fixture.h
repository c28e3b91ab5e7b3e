#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace labrix::testing {

// Writes a SQLite file by running the script (UTF-8 SQL) on it.
inline void makeSqliteFile(const std::filesystem::path& file, const std::string& script) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot create test database");
    char* error = nullptr;
    const int result = sqlite3_exec(db, script.c_str(), nullptr, nullptr, &error);
    const std::string message = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (result != SQLITE_OK) throw std::runtime_error("test database script failed: " + message);
}

}  // namespace labrix::testing
