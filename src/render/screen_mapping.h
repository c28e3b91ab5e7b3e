#pragma once

// Document pixels to the label window's client area and back. The scrollable world reaches
// 300 mm left of and above the page origin, so scroll position 0 shows the point (-300 mm,
// -300 mm) at the ruler edges.

#include <cstdint>

namespace labrix::render {

// The scroll position that brings the page origin to the ruler edges: the pixel width of
// 300 mm in scroll units of 10 pixels. A new window starts there.
std::int32_t initialScrollPosition(std::int32_t pixelsPerInch);

struct ScreenMapping {
    std::int32_t pixelsPerInch = 120;
    std::int32_t scrollX = 0;  // scroll bar positions, in units of 10 pixels
    std::int32_t scrollY = 0;
    std::int32_t rulerLeft = 0;  // width of the vertical ruler, 0 when the rulers are hidden
    std::int32_t rulerTop = 0;   // height of the horizontal ruler

    std::int32_t DocToScreenX(std::int32_t x) const;
    std::int32_t DocToScreenY(std::int32_t y) const;
    std::int32_t ScreenToDocX(std::int32_t x) const;
    std::int32_t ScreenToDocY(std::int32_t y) const;
};

}  // namespace labrix::render
