#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "datasource/database_link.h"

namespace labrix::datasource {

// The file of a file-table link (kind 0): the directory in `databaseName`, which ends in its
// separator, followed by the file name in `tableOrSql`.
std::filesystem::path fileTablePath(const DatabaseLink& link);

// Whether the upper-cased name ends in the upper-case extension (".DBF").
bool hasExtension(std::string_view name, std::string_view upperExtension);

}  // namespace labrix::datasource
