#pragma once

#include <QImage>

#include <optional>

#include "document/picture.h"

namespace labrix::platform {

// An image as the bitmap stream a graphic object keeps (a BMP file image, 32 bits per pixel,
// transparent parts white); nothing for a null image or one that cannot be written.
std::optional<document::Picture> bitmapPicture(const QImage& image);

}  // namespace labrix::platform
