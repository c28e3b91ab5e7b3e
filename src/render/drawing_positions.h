#pragma once

// Where the kinds' drawings put their pixels: document pixels mapped to the label window, or
// page pixels shifted by the page origin and turned for the printout.

#include <cstdint>

#include "document/label_document.h"
#include "canvas/geometry.h"
#include "render/object_renderer.h"
#include "render/screen_mapping.h"

namespace labrix::render {

// Document pixels at pixelsPerInch to the window of the view.
ScreenMapping windowMapping(const WindowView& view, std::int32_t pixelsPerInch);

Point toWindow(const WindowView& view, std::int32_t pixelsPerInch, Point doc);
Rect toWindow(const WindowView& view, std::int32_t pixelsPerInch, const Rect& doc);

// The rectangle (document pixels at the placement's resolution) where the target draws it: on
// the window, or on the page
// shifted by the origin's whole pixels and turned for the printout together with the
// object's own turn.
Rect placedRect(const document::LabelDocument& document, const DrawTarget& target,
                const Rect& rect, std::int32_t& turn);

// Whether the printout is turned against the designer's page (label or print turn set).
bool turnsPrintout(const document::LabelDocument& document, const Placement& placement);

// A turn read from a record, with values outside 0..3 (damaged files) taken as unturned.
std::int32_t quarterTurnsOf(std::int32_t stored);

}  // namespace labrix::render
