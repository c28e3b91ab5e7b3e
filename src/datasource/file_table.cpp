/*
 * Builds the file path of a file-table link from its directory and file name, and compares file
 * extensions without regard to case.
 */
#include "datasource/file_table.h"

#include "datasource/cp1252_case.h"
#include "datasource/value_text.h"

namespace labrix::datasource {

std::filesystem::path fileTablePath(const DatabaseLink& link) {
    std::string path = link.databaseName;
    // A separator is added only when the directory lacks one, and an empty directory leaves the
    // bare file name.
    if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
    return filePathOf(path + link.tableOrSql);
}

bool hasExtension(std::string_view name, std::string_view upperExtension) {
    return name.size() >= upperExtension.size() &&
           upperCp1252(name.substr(name.size() - upperExtension.size())) == upperExtension;
}

}  // namespace labrix::datasource
