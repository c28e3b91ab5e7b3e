/*
 * Converts between logical units and device pixels using the window and viewport origins and
 * extents. Each coordinate goes through mulDiv, which scales in 64 bits, rounds half away from
 * zero and pins the result to the 32-bit range. Rectangles are mapped corner by corner through the
 * point conversions. Heights scale by the extents' magnitudes only, so they keep their own sign.
 */
#include "canvas/mapping.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace labrix::render {

std::int32_t mulDiv(std::int64_t value, std::int32_t numerator, std::int32_t denominator) {
    if (denominator == 0) return 0;
    std::int64_t product = value * numerator;
    std::int64_t divisor = denominator;
    // Moving the divisor's sign into the product lets the rounding below assume a positive
    // divisor; a negative extent still flips the result's sign.
    if (divisor < 0) {
        product = -product;
        divisor = -divisor;
    }
    // Adding half the divisor to the magnitude before truncating rounds half away from zero: 5 * 1
    // / 2 gives (5 + 1) / 2 = 3, and -5 * 1 / 2 gives -((5 + 1) / 2) = -3.
    const std::int64_t half = divisor / 2;
    const std::int64_t rounded =
        product >= 0 ? (product + half) / divisor : -((-product + half) / divisor);
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(rounded < lowest    ? lowest
                                     : rounded > highest ? highest
                                                         : rounded);
}

Mapping Mapping::scaled(Size windowExtentValue, Size viewportExtentValue) {
    Mapping mapping;
    mapping.windowExtent = windowExtentValue;
    mapping.viewportExtent = viewportExtentValue;
    return mapping;
}

Point Mapping::toDevice(Point logical) const {
    // The difference is taken in 64 bits so that subtracting the origin cannot overflow before
    // scaling; with window extent 2, viewport extent 3 and zero origins, logical 3 gives 9 / 2 =
    // 4.5, which rounds to 5.
    return {mulDiv(std::int64_t{logical.x} - windowOrigin.x, viewportExtent.cx, windowExtent.cx) +
                viewportOrigin.x,
            mulDiv(std::int64_t{logical.y} - windowOrigin.y, viewportExtent.cy, windowExtent.cy) +
                viewportOrigin.y};
}

Point Mapping::toLogical(Point device) const {
    return {mulDiv(std::int64_t{device.x} - viewportOrigin.x, windowExtent.cx, viewportExtent.cx) +
                windowOrigin.x,
            mulDiv(std::int64_t{device.y} - viewportOrigin.y, windowExtent.cy, viewportExtent.cy) +
                windowOrigin.y};
}

Rect Mapping::toDevice(const Rect& logical) const {
    const Point topLeft = toDevice(Point{logical.left, logical.top});
    const Point bottomRight = toDevice(Point{logical.right, logical.bottom});
    // Corners are mapped independently and not reordered, so a negative extent yields a rectangle
    // with left greater than right.
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

Rect Mapping::toLogical(const Rect& device) const {
    const Point topLeft = toLogical(Point{device.left, device.top});
    const Point bottomRight = toLogical(Point{device.right, device.bottom});
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

std::int32_t Mapping::heightToDevice(std::int32_t logicalHeight) const {
    // Taking magnitudes stops a flipped axis from flipping the height, which takes its sign from
    // logicalHeight alone: -12 with window extent 1 and viewport extent 4 gives -48.
    return mulDiv(logicalHeight, std::abs(viewportExtent.cy), std::abs(windowExtent.cy));
}

}  // namespace labrix::render
