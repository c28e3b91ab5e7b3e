#pragma once

// The bitmaps inside metafile records: a BITMAPINFO and its pixel bits, apart.

#include <optional>
#include <string_view>

#include "canvas/raster_image.h"

namespace labrix::render {

// The pixels of the bitmap, rows from the top; nothing for a damaged, compressed or oversized
// one. Top-down bitmaps (negative height) are taken as well.
std::optional<RasterImage> metafileBitmap(std::string_view info, std::string_view bits);

// The same for a packed bitmap: BITMAPINFO and bits in one block, as WMF records hold them.
std::optional<RasterImage> packedMetafileBitmap(std::string_view dib);

// The part of the image from (x, y) of the given size, held inside the image; the image itself
// when that is all of it.
RasterImage croppedImage(const RasterImage& image, std::int32_t x, std::int32_t y,
                         std::int32_t width, std::int32_t height);

// The mean colour of the pixels, standing in for a pattern brush.
ColorRef averageColour(const RasterImage& image);

}  // namespace labrix::render
