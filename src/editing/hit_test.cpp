/*
 * Finds the objects under a point or wholly inside a rubber band, comparing each object's
 * rectangle at the given resolution. Both tests include the borders. A point picks only the first
 * hit in drawing order, while a band collects every hit, kind by kind.
 */
#include "editing/hit_test.h"

#include "render/object_rect.h"

namespace labrix::editing {

using document::ObjectKind;
using document::ObjectRef;

namespace {

// The order a band adds the kinds in, whatever their drawing order.
constexpr ObjectKind kBandOrder[] = {ObjectKind::Barcode, ObjectKind::Text, ObjectKind::Graphic,
                                     ObjectKind::Shape, ObjectKind::Frame};

// All four comparisons allow equality, so a point on an edge or corner counts as inside.
bool holds(render::Rect rect, render::Point point) {
    return rect.left <= point.x && point.x <= rect.right && rect.top <= point.y &&
           point.y <= rect.bottom;
}

// Inner must lie entirely within outer; touching edges are allowed, and partly covered objects are
// left out.
bool encloses(render::Rect outer, render::Rect inner) {
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

}  // namespace

std::optional<ObjectRef> objectAt(const document::LabelDocument& document, render::Point point,
                                  std::int32_t pixelsPerInch) {
    // The search stops at the first object in document.order that holds the point, even where
    // later objects overlap it.
    for (const ObjectRef ref : document.order)
        if (holds(render::objectRect(document, ref, pixelsPerInch), point)) return ref;
    return std::nullopt;
}

std::vector<ObjectRef> objectsInBand(const document::LabelDocument& document, render::Rect band,
                                     std::int32_t pixelsPerInch) {
    // Normalizing lets the band be dragged from any corner.
    const render::Rect area = band.normalized();
    std::vector<ObjectRef> inside;
    for (const ObjectKind kind : kBandOrder) {
        // Indices run from 1 up to and including the kind's count.
        for (std::int32_t index = 1; index <= document.objectCount(kind); ++index) {
            const ObjectRef ref{kind, {}, index};
            if (encloses(area, render::objectRect(document, ref, pixelsPerInch)))
                inside.push_back(ref);
        }
    }
    return inside;
}

}  // namespace labrix::editing
