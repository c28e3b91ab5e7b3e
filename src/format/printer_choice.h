#pragma once

#include <string_view>

#include "format/sheet_format.h"

namespace labrix::format {

// The record takes the printer chosen in the printer setup. The paper list belongs to the old
// device, so a different device (or one chosen where none was named) starts again from
// "Freies Format". Names longer than their fields are cut so that the NUL fits.
void takeChosenPrinter(SheetFormat& format, std::string_view device, std::string_view driver,
                       std::string_view port);

}  // namespace labrix::format
