/*
 * Converts between document pixels and window client pixels one axis at a time. The shared helper
 * finds the document pixel that sits at the ruler edge from the scroll position, and each
 * ScreenMapping member passes its own axis's scroll and ruler to one of two inverse formulas.
 * initialScrollPosition gives the scroll that cancels the 300 mm offset.
 */
#include "render/screen_mapping.h"

#include "render/units.h"

namespace labrix::render {
namespace {

// Document pixel shown at the ruler edge of one axis. Wide arithmetic keeps scroll positions
// read from a damaged file from overflowing.
std::int64_t firstVisible(std::int32_t scroll, std::int32_t pixelsPerInch) {
    // The scroll counts 10 pixels per step, less the pixel width of 300 mm, so scroll 0 puts a
    // negative document coordinate at the ruler edge.
    return static_cast<std::int64_t>(scroll) * 10 - mmToWholePixels(300.0, pixelsPerInch);
}

std::int32_t docToScreen(std::int32_t doc, std::int32_t scroll, std::int32_t ruler,
                         std::int32_t pixelsPerInch) {
    // screenToDoc undoes this exactly unless one of the results saturates at the int32 limits.
    return truncateToInt32(doc - firstVisible(scroll, pixelsPerInch) + ruler);
}

std::int32_t screenToDoc(std::int32_t screen, std::int32_t scroll, std::int32_t ruler,
                         std::int32_t pixelsPerInch) {
    return truncateToInt32(firstVisible(scroll, pixelsPerInch) + screen - ruler);
}

}  // namespace

std::int32_t initialScrollPosition(std::int32_t pixelsPerInch) {
    // ppi × 300 / 25.4 / 10 in integer arithmetic, which truncates: 120 ppi gives 36000 / 254 =
    // 141 steps, or 1410 pixels. That is a few pixels short of the 1417.3 pixels of 300 mm, so the
    // origin lands a few pixels past the ruler edge.
    return truncateToInt32(static_cast<std::int64_t>(pixelsPerInch) * 300 / 254);
}

std::int32_t ScreenMapping::DocToScreenX(std::int32_t x) const {
    return docToScreen(x, scrollX, rulerLeft, pixelsPerInch);
}

std::int32_t ScreenMapping::DocToScreenY(std::int32_t y) const {
    return docToScreen(y, scrollY, rulerTop, pixelsPerInch);
}

std::int32_t ScreenMapping::ScreenToDocX(std::int32_t x) const {
    return screenToDoc(x, scrollX, rulerLeft, pixelsPerInch);
}

std::int32_t ScreenMapping::ScreenToDocY(std::int32_t y) const {
    return screenToDoc(y, scrollY, rulerTop, pixelsPerInch);
}

}  // namespace labrix::render
