#pragma once

#include <string>
#include <vector>

#include "barcode/symbol.h"

namespace labrix::barcode {

enum class Readable { None, Above, Below };

// A box in the unturned frame of a symbol, in device pixels: u runs along the symbol from the
// outer edge of its left quiet zone, v across it from the top edge.
struct FrameBox {
    int u0 = 0;
    int u1 = 0;
    int v0 = 0;
    int v1 = 0;
    friend bool operator==(const FrameBox&, const FrameBox&) = default;
};

// A line of text whose cell is centred between u0 and u1 with its top edge at top.
struct TextPlacement {
    std::string text;
    int u0 = 0;
    int u1 = 0;
    int top = 0;
};

struct SymbolLayout {
    int length = 0;  // quiet zones included
    std::vector<FrameBox> bars;
    std::vector<TextPlacement> texts;
};

// Places every module at modulePixels per module across a breadth of breadth pixels. The text
// line takes textHeight pixels on the readable side; a text line that would leave the bars less
// than half the breadth is left out.
SymbolLayout layoutSymbol(const Symbol& symbol, int modulePixels, int breadth, int textHeight,
                          Readable readable);

}  // namespace labrix::barcode
