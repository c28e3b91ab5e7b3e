#include "render/bitmap_rotation.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace labrix::render {
namespace {

// Target pixels per tile side: a tile's source and target rows stay in the cache while the
// turn reads one image along its columns.
constexpr std::int32_t kTile = 32;

// Fills every pixel of target from the source pixel that `sourceOf` names for it.
template <unsigned BitCount, typename SourceOf>
void copyPixels(const DibBitmap& source, DibBitmap& target, SourceOf sourceOf) {
    std::vector<const std::uint8_t*> sourceRows(static_cast<std::size_t>(source.height()));
    for (std::int32_t y = 0; y < source.height(); ++y) {
        sourceRows[static_cast<std::size_t>(y)] = source.rowData(y);
    }
    for (std::int32_t top = 0; top < target.height(); top += kTile) {
        const std::int32_t bottom = std::min(top + kTile, target.height());
        for (std::int32_t left = 0; left < target.width(); left += kTile) {
            const std::int32_t right = std::min(left + kTile, target.width());
            for (std::int32_t y = top; y < bottom; ++y) {
                std::uint8_t* row = target.rowData(y);
                for (std::int32_t x = left; x < right; ++x) {
                    const auto [fromX, fromY] = sourceOf(x, y);
                    writeRowPixel(row, x, BitCount,
                                  readRowPixel(sourceRows[static_cast<std::size_t>(fromY)], fromX,
                                               BitCount));
                }
            }
        }
    }
}

// Replaces bitmap with a zeroed one of the given size filled through `sourceOf`, one pass with
// the depth fixed at compile time.
template <typename SourceOf>
void remap(DibBitmap& bitmap, std::int32_t width, std::int32_t height, SourceOf sourceOf) {
    DibBitmap turned = bitmap.blankOfSize(width, height);
    switch (bitmap.bitCount()) {
    case 1: copyPixels<1>(bitmap, turned, sourceOf); break;
    case 2: copyPixels<2>(bitmap, turned, sourceOf); break;
    case 4: copyPixels<4>(bitmap, turned, sourceOf); break;
    case 8: copyPixels<8>(bitmap, turned, sourceOf); break;
    case 16: copyPixels<16>(bitmap, turned, sourceOf); break;
    case 24: copyPixels<24>(bitmap, turned, sourceOf); break;
    default: copyPixels<32>(bitmap, turned, sourceOf); break;  // the last depth DibBitmap takes
    }
    bitmap = std::move(turned);
}

}  // namespace

void rotateBitmap90DegreesCounterClockwise(DibBitmap& bitmap) {
    // Target (x, y) of the H x W result shows source pixel (W - 1 - y, x).
    const std::int32_t w = bitmap.width();
    remap(bitmap, bitmap.height(), w,
          [w](std::int32_t x, std::int32_t y) { return std::pair{w - 1 - y, x}; });
}

void rotateBitmap180Degrees(DibBitmap& bitmap) {
    const std::int32_t w = bitmap.width();
    const std::int32_t h = bitmap.height();
    remap(bitmap, w, h, [w, h](std::int32_t x, std::int32_t y) {
        return std::pair{w - 1 - x, h - 1 - y};
    });
}

void rotateBitmap90DegreesClockwise(DibBitmap& bitmap) {
    rotateBitmap90DegreesCounterClockwise(bitmap);
    rotateBitmap180Degrees(bitmap);
}

}  // namespace labrix::render
