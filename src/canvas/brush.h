#pragma once

#include "canvas/geometry.h"

namespace labrix::render {

// GDI's brush styles: solid, hollow (nothing filled) and the six hatch patterns.
enum class BrushStyle {
    Solid,
    Clear,
    BackDiagonal,     // lines rising from left to right
    ForwardDiagonal,  // lines falling from left to right
    Cross,
    DiagonalCross,
    Horizontal,
    Vertical,
};

struct Brush {
    BrushStyle style = BrushStyle::Solid;
    ColorRef color = 0xFFFFFF;

    friend bool operator==(const Brush&, const Brush&) = default;
};

// Whether the gaps of hatches and dotted pens are filled with the white background.
enum class BackgroundMode { Transparent, Opaque };

}  // namespace labrix::render
