#pragma once

#include "format/sheet_format.h"

namespace labrix::format {

// The sheet as it stands after the label was turned a quarter turn: label size, page size,
// counts, gaps and margins exchange across and down. The orientation is the caller's: turning
// the label steps it, the format dialog has already chosen it.
void exchangeAcrossAndDown(SheetFormat& sheet);

}  // namespace labrix::format
