/*
 * Turns a matrix symbol's dark modules into pixel boxes. Each row is scanned left to right, and
 * each horizontal run of dark modules becomes one box that spans the row's full pixel height.
 */
#include "barcode/matrix_symbol.h"

namespace labrix::barcode {

std::vector<FrameBox> matrixBoxes(const MatrixSymbol& symbol, int modulePixels) {
    std::vector<FrameBox> boxes;
    const int rowPixels = symbol.rowModules * modulePixels;
    for (int row = 0; row < symbol.rows; ++row) {
        // Rows stack below the top quiet zone. With quiet 2, modulePixels 3 and rowModules 4, row
        // 1 starts at v = 6 + 12 = 18.
        const int v0 = symbol.quiet * modulePixels + row * rowPixels;
        for (int column = 0; column < symbol.columns;) {
            if (!symbol.isDark(row, column)) {
                ++column;
                continue;
            }
            // The run ends at the first light module or at the row's end.
            int end = column + 1;
            while (end < symbol.columns && symbol.isDark(row, end)) ++end;
            boxes.push_back({(symbol.quiet + column) * modulePixels,
                             (symbol.quiet + end) * modulePixels, v0, v0 + rowPixels});
            column = end;
        }
    }
    return boxes;
}

}  // namespace labrix::barcode
