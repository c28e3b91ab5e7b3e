#pragma once

#include <cstdint>

#include "format/sheet_format.h"

namespace labrix::format {

// A point on the page in millimetres, origin at the page's top-left corner.
struct MmPoint {
    double x = 0.0;
    double y = 0.0;
};

// A width and a height in millimetres.
struct MmSize {
    double width = 0.0;
    double height = 0.0;
};

// Top-left corner of the label in the 0-based column and row, turned as Ausrichtung says.
// The right and bottom margins and EtikettAbstandRechts do not move any label.
MmPoint labelOrigin(const SheetFormat& format, int column, int row);

// The labels alone with the gaps between them, without any margin.
MmSize labelBlockSize(const SheetFormat& format);

// The page the labels need: the label block plus the four page margins.
MmSize requiredPageSize(const SheetFormat& format);

std::int64_t labelCount(const SheetFormat& format);

}  // namespace labrix::format
