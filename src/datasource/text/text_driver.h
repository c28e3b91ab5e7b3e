#pragma once

#include <optional>

#include "datasource/driver.h"
#include "datasource/text/text_format.h"

namespace labrix::datasource {

// Delimited text files (".TXT", ".CSV", kind 0): the first line names the fields.
void addTextDrivers(DriverRegistry& registry);

// How the file of a link is read when it is a text table: its separator and code page. Nothing
// for other links and for a file that cannot be read.
std::optional<TextFormat> textTableFormat(const DatabaseLink& link);

}  // namespace labrix::datasource
