#pragma once

#include <cstdint>
#include <vector>

#include "barcode/layout.h"

namespace labrix::barcode {

// A two-dimensional symbol: rows of dark and light modules with the quiet zone on every side.
// Stacked symbols (PDF417) draw each row several modules high.
struct MatrixSymbol {
    int columns = 0;
    int rows = 0;
    int rowModules = 1;              // module heights per row
    int quiet = 0;                   // modules of quiet zone on each side
    std::vector<std::uint8_t> dark;  // rows * columns, row by row; 1 is a dark module

    bool isDark(int row, int column) const {
        return dark[static_cast<std::size_t>(row * columns + column)] != 0;
    }
    // Extent with the quiet zones, in modules: across the rows and along them.
    int totalColumns() const { return columns + 2 * quiet; }
    int totalRows() const { return rows * rowModules + 2 * quiet; }
};

// The dark modules at modulePixels per module, each run along a row as one box, in the
// unturned frame: u along the rows, v down the columns, from the outer edge of the quiet zone.
std::vector<FrameBox> matrixBoxes(const MatrixSymbol& symbol, int modulePixels);

}  // namespace labrix::barcode
