/*
 * Holds a top-down image as one flat, row-major vector of colour values, sized from the width and
 * height it is built with.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "canvas/geometry.h"

namespace labrix::render {

// Pixels handed to a canvas: rows from the top, each pixel a colour value 0x00BBGGRR.
struct RasterImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<ColorRef> pixels;  // width * height

    RasterImage() = default;
    // Any non-positive dimension gives no pixels while width and height keep the values passed, so
    // empty() reflects the vector, not the fields; for example, 4 x 0 stores nothing.
    RasterImage(std::int32_t w, std::int32_t h, ColorRef fill = 0xFFFFFF)
        : width(w), height(h),
          pixels(static_cast<std::size_t>(w > 0 && h > 0 ? w : 0) *
                     static_cast<std::size_t>(w > 0 && h > 0 ? h : 0),
                 fill) {}

    friend bool operator==(const RasterImage&, const RasterImage&) = default;

    bool empty() const { return pixels.empty(); }
    ColorRef at(std::int32_t x, std::int32_t y) const {
        // Row-major index y * width + x with no bounds check; (2, 1) in a 4-wide image is element
        // 6.
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
    ColorRef& at(std::int32_t x, std::int32_t y) {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

}  // namespace labrix::render
