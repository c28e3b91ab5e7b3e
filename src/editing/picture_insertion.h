#pragma once

// Pictures that become graphic objects: from a file chosen for a new graphic, or pasted.

#include <cstdint>

#include "document/edit_history.h"
#include "document/picture.h"

namespace labrix::editing {

// Gives the graphic the picture at its own size: `PixelBreite` and `PixelHoehe` in pixels (1
// when the picture reports none), `Breite` and `Hoehe` in millimetres at the printer's
// resolution, and `Metafile` set for a metafile.
void takePicture(document::GraphicObject& graphic, document::Picture picture,
                 std::int32_t printerPixelsPerInch);

// A pasted picture: a graphic from the graphic template at (x, y) mm, appended as one edit
// without a dialog. Its id, or 0 when the label has no room for another graphic.
document::ObjectId pastePicture(document::EditHistory& history, document::Picture picture,
                                double xMm, double yMm, std::int32_t printerPixelsPerInch);

}  // namespace labrix::editing
