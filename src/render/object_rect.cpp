#include "render/object_rect.h"

#include "document/geometry.h"
#include "render/units.h"

namespace labrix::render {

Rect objectRect(const ObjectBox& box, std::int32_t pixelsPerInch) {
    // Sums are formed wide so that coordinates pinned at the int32 limits cannot overflow.
    const std::int64_t l = mmToWholePixels(box.x, pixelsPerInch);
    const std::int64_t t = mmToWholePixels(box.y, pixelsPerInch);
    const std::int64_t w = mmToWholePixels(box.width, pixelsPerInch);
    const std::int64_t h = mmToWholePixels(box.height, pixelsPerInch);
    const auto rect = [](std::int64_t left, std::int64_t top, std::int64_t right,
                         std::int64_t bottom) {
        return Rect{truncateToInt32(left), truncateToInt32(top), truncateToInt32(right),
                         truncateToInt32(bottom)};
    };
    switch (box.turn) {
    case 1: return rect(l, t - w, l + h, t);
    case 2: return rect(l - w, t - h, l, t);
    case 3: return rect(l - h, t, l, t + w);
    default: return rect(l, t, l + w, t + h);
    }
}

Rect objectRect(const document::LabelDocument& document, document::ObjectRef ref,
                std::int32_t pixelsPerInch) {
    // geometry() hands out the fields for editing; here they are only read.
    const document::Geometry g =
        document::geometry(const_cast<document::LabelDocument&>(document), ref).values();
    return objectRect(ObjectBox{g.x, g.y, g.width, g.height, g.rotation}, pixelsPerInch);
}

}  // namespace labrix::render
