#pragma once

// The turned pixels of the pictures drawn lately. Decoding and turning a bitmap costs far more
// than comparing its bytes, and a window draws the same pictures on every paint.

#include <cstdint>
#include <memory>

#include "canvas/raster_image.h"
#include "document/picture.h"

namespace labrix::render {

// turnedPictureImage (picture_image.h) of the picture, kept under its format, its bytes and
// the turn, so that any change of the picture makes it anew; null where that gives nothing.
std::shared_ptr<const RasterImage> cachedTurnedPictureImage(const document::Picture& picture,
                                                           std::int32_t quarterTurns);

}  // namespace labrix::render
