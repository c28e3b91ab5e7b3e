#pragma once

// The pixels of a graphic object's picture, turned as the object is.

#include <cstdint>
#include <optional>

#include "document/picture.h"
#include "canvas/raster_image.h"
#include "render/dib_bitmap.h"

namespace labrix::render {

// The colours of a bitmap's pixels, rows from the top.
RasterImage imageOfBitmap(const DibBitmap& bitmap);

// The picture turned by quarterTurns counter-clockwise (1 and 3 with the bitmap quarter turns,
// 2 with the half turn); nothing for a picture without pixels, a damaged bitmap, or a
// metafile, which has no pixels of its own to turn.
std::optional<RasterImage> turnedPictureImage(const document::Picture& picture,
                                              std::int32_t quarterTurns);

// Whether a bitmap is drawn as it is stored: uncompressed, with pixels, its rows bottom-up and
// its colours without masks. Other bitmaps are converted before a graphic takes them.
bool drawsAsStored(const document::Picture& picture);

}  // namespace labrix::render
