#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "format/fixed_text.h"
#include "format/sheet_format.h"

namespace labrix::format {

// Size of the sheet-format block that label files of this version (and presets of the same era)
// hold: 656 bytes up to version 4, 776 bytes in version 5, 936 bytes from version 6 on.
std::size_t storedSheetFormatSize(int version);

// A stored sheet-format block as the record of today. 936 bytes are taken byte for byte; the
// older 776- and 656-byte layouts (floats, shorter printer names) are converted field by field.
// Any other size gives nothing.
std::optional<SheetFormat> sheetFormatFromStoredBlock(std::string_view block);

}  // namespace labrix::format
