#pragma once

// Which objects of a label lie under a point or inside a rubber band, in label pixels at a
// resolution.

#include <cstdint>
#include <optional>
#include <vector>

#include "canvas/geometry.h"
#include "document/label_document.h"

namespace labrix::editing {

// The first object in drawing order whose rectangle holds the point, borders included.
std::optional<document::ObjectRef> objectAt(const document::LabelDocument& document,
                                            render::Point point, std::int32_t pixelsPerInch);

// Every object whose rectangle lies wholly inside the band (corners in any order, borders
// included): barcodes first, then texts, graphics, shapes and format frames, each kind in
// table order.
std::vector<document::ObjectRef> objectsInBand(const document::LabelDocument& document,
                                               render::Rect band, std::int32_t pixelsPerInch);

}  // namespace labrix::editing
