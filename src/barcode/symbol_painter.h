#pragma once

#include "barcode/layout.h"
#include "barcode/matrix_symbol.h"
#include "barcode/quarter_turn.h"
#include "canvas/canvas.h"

namespace labrix::barcode {

// Height of the text line, in modules, when the selected font asks for the default height.
inline constexpr int kDefaultTextModules = 10;

// Draws a symbol with the canvas under the identity mapping (device pixels) and the font's
// height given in device pixels; the canvas's font and mapping are put back afterwards.
void paintSymbol(render::Canvas& canvas, const Symbol& symbol, const QuarterTurn& turn,
                 int modulePixels, Readable readable, int fontHeightPixels);

// Draws a two-dimensional symbol's dark modules in the canvas's text colour, under the identity
// mapping; the mapping is put back afterwards.
void paintMatrix(render::Canvas& canvas, const MatrixSymbol& symbol, const QuarterTurn& turn,
                 int modulePixels);

// The mark of data that cannot be encoded: the device rectangle's outline and both diagonals.
void paintFaultBox(render::Canvas& canvas, const render::Rect& deviceRect);

}  // namespace labrix::barcode
