#pragma once

// Pictures that become graphic objects: from a file chosen for a new graphic, or pasted.

#include <cstdint>
#include <optional>

#include "document/edit_history.h"
#include "document/picture.h"
#include "document/picture_file.h"

namespace labrix::editing {

// The size a graphic is drawn at when it takes a new picture: the picture's own, or the one the
// graphic had.
enum class DrawnSize { Own, Kept };

// Gives the graphic the picture: `PixelBreite` and `PixelHoehe` in pixels (1 when the picture
// reports none) and `Metafile` set for a metafile. At its own size, `Breite` and `Hoehe` are the
// pixels in millimetres at the resolution the picture file states, or else one printer dot per
// pixel. A graphic that had no picture always takes the picture's own size.
void takePicture(document::GraphicObject& graphic, document::Picture picture,
                 std::int32_t printerPixelsPerInch,
                 std::optional<document::PictureResolution> stated = std::nullopt,
                 DrawnSize size = DrawnSize::Own);

// A pasted picture: a graphic from the graphic template at (x, y) mm, appended as one edit
// without a dialog. Its id, or 0 when the label has no room for another graphic.
document::ObjectId pastePicture(document::EditHistory& history, document::Picture picture,
                                double xMm, double yMm, std::int32_t printerPixelsPerInch);

}  // namespace labrix::editing
