#pragma once

#include "canvas/geometry.h"

#include <cstdint>

namespace labrix::render {

// value * numerator / denominator rounded half away from zero, as Windows' MulDiv does; a zero
// denominator (a broken extent) maps everything to zero instead of dividing by it. Results
// beyond 32 bits pin to its ends.
std::int32_t mulDiv(std::int64_t value, std::int32_t numerator, std::int32_t denominator);

// The mapping from logical units to device pixels, as GDI's window and viewport origins and
// extents: device = (logical - windowOrigin) * viewportExtent / windowExtent + viewportOrigin,
// rounded to the nearest pixel. The identity is the text mapping mode (one unit, one pixel).
struct Mapping {
    Point windowOrigin{0, 0};
    Size windowExtent{1, 1};
    Point viewportOrigin{0, 0};
    Size viewportExtent{1, 1};

    // Anisotropic mapping with the given extents and both origins at zero.
    static Mapping scaled(Size windowExtent, Size viewportExtent);

    Point toDevice(Point logical) const;
    Point toLogical(Point device) const;
    Rect toDevice(const Rect& logical) const;
    Rect toLogical(const Rect& device) const;
    // A vertical length (a font height) in device pixels; the sign is kept.
    std::int32_t heightToDevice(std::int32_t logicalHeight) const;

    friend bool operator==(const Mapping&, const Mapping&) = default;
};

}  // namespace labrix::render
