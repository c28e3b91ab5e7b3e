/*
 * Replaces a linked database name with the first line of "Datenbank.ini" in the global directory.
 */
#include "document/label_file_database_override.h"

#include <optional>
#include <string>
#include <string_view>

#include "base/file_io.h"

namespace labrix::document {

void applyDatabaseOverride(datasource::DatabaseLink& link, const std::filesystem::path& globalDirectory) {
    if (link.databaseName.empty() || globalDirectory.empty()) return;
    const std::optional<std::string> content = base::readWholeFile(globalDirectory / "Datenbank.ini");
    if (!content) return;
    // The line ends at the first CR or LF: "a\r\nb" gives "a".
    const std::string_view firstLine = std::string_view(*content).substr(0, content->find_first_of("\r\n"));
    if (!firstLine.empty()) link.databaseName = firstLine;
}

}  // namespace labrix::document
