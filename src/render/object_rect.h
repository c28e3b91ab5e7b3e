#pragma once

// The pixel rectangle an object covers, from its anchor, size and quarter turns.

#include <cstdint>

#include "document/label_document.h"
#include "document/records.h"
#include "canvas/geometry.h"

namespace labrix::render {

// An object's geometry in millimetres: the anchor, the unturned width and height, and the turn
// in quarter turns counter-clockwise about the anchor.
struct ObjectBox {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    std::int32_t turn = 0;
};

// The anchor is the corner where the unturned box's top-left corner ends up after turning, so a
// turned text starts at its anchor and runs up (1), left (2) or down (3). Anchor and size are
// converted separately. A turn outside 0..3 (only a damaged file has one) counts as unturned.
Rect objectRect(const ObjectBox& box, std::int32_t pixelsPerInch);

// The rectangle of one object of the document, in document pixels at pixelsPerInch, before any
// screen or print offset. Throws std::out_of_range for a reference to no object.
Rect objectRect(const document::LabelDocument& document, document::ObjectRef ref,
                std::int32_t pixelsPerInch);

}  // namespace labrix::render
