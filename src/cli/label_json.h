#pragma once

#include <cstdint>
#include <string>

#include "document/label_document.h"
#include "format/sheet_format.h"

namespace labrix::cli {

// A loaded label as UTF-8 JSON: version, resolution, view position, sheet format, data-source
// link, label group, drawing order and every object with every named field of its records.
// fileVersion is the version the file was stored with.
std::string labelToJson(const document::LabelDocument& document, std::int32_t fileVersion);

// A preset as UTF-8 JSON: {"sheetFormat": {...}}, the same object as in a label's dump.
std::string sheetFormatToJson(const format::SheetFormat& sheetFormat);

}  // namespace labrix::cli
