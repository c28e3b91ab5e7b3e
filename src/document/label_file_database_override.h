#pragma once

#include <filesystem>

#include "datasource/database_link.h"

namespace labrix::document {

// "Datenbank.ini" in the global directory lets installations that share the directory point
// every label that has a data source at one database: the file's first line replaces the
// database name of the link. A link without a database name, an empty or missing global
// directory or file, and an empty first line (which would silently drop the source) leave the
// link as it is.
void applyDatabaseOverride(datasource::DatabaseLink& link, const std::filesystem::path& globalDirectory);

}  // namespace labrix::document
