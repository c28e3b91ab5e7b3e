#include "render/bitmap_rotation.h"

#include <cstdint>
#include <utility>

namespace labrix::render {
namespace {

// One pass over the source pixels, each moved to where `target` sends it in a zeroed bitmap of
// the given size.
template <typename TargetOf>
void remap(DibBitmap& bitmap, std::int32_t width, std::int32_t height, TargetOf target) {
    DibBitmap turned = bitmap.blankOfSize(width, height);
    for (std::int32_t y = 0; y < bitmap.height(); ++y) {
        for (std::int32_t x = 0; x < bitmap.width(); ++x) {
            const auto [toX, toY] = target(x, y);
            turned.setPixel(toX, toY, bitmap.pixel(x, y));
        }
    }
    bitmap = std::move(turned);
}

}  // namespace

void RotateBitmap90DegreesCounterClockwise(DibBitmap& bitmap) {
    const std::int32_t w = bitmap.width();
    remap(bitmap, bitmap.height(), w,
          [w](std::int32_t x, std::int32_t y) { return std::pair{y, w - 1 - x}; });
}

void RotateBitmap180Degrees(DibBitmap& bitmap) {
    const std::int32_t w = bitmap.width();
    const std::int32_t h = bitmap.height();
    remap(bitmap, w, h, [w, h](std::int32_t x, std::int32_t y) {
        return std::pair{w - 1 - x, h - 1 - y};
    });
}

void RotateBitmap90DegreesClockwise(DibBitmap& bitmap) {
    RotateBitmap90DegreesCounterClockwise(bitmap);
    RotateBitmap180Degrees(bitmap);
}

}  // namespace labrix::render
