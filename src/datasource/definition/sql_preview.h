#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "datasource/database_link.h"
#include "datasource/driver.h"

namespace labrix::datasource {

// The first records of a statement: what the SQL editor's test shows.
struct SqlPreview {
    std::vector<std::string> fields;
    std::vector<std::vector<std::string>> rows;
};

// Opens sql (its statement, without a model after the marker) on the database of source, whose
// kind is the SQL kind the editor writes, and reads up to rows records. Throws DataSourceError
// when the statement cannot be opened or read.
SqlPreview previewSql(const DatabaseLink& source, std::string_view sql,
                      const DriverRegistry& drivers, std::int64_t rows);

}  // namespace labrix::datasource
