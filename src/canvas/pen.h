#pragma once

#include <cstdint>

#include "canvas/geometry.h"

namespace labrix::render {

enum class PenStyle { Solid, Dot };

// Width in logical units; 0 and 1 draw one device pixel wide, as GDI's cosmetic pens.
struct Pen {
    PenStyle style = PenStyle::Solid;
    std::int32_t width = 1;
    ColorRef color = 0;

    friend bool operator==(const Pen&, const Pen&) = default;
};

}  // namespace labrix::render
