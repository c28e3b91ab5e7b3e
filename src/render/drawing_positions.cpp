/*
 * Turns points and rectangles given in document pixels into the places where they are drawn. On
 * the window they go through a ScreenMapping built from the view's scroll offsets and ruler sizes.
 * On the page they are shifted by the page origin and turned for the printout. placedRect chooses
 * between the two by the placement's onPage flag, and turnsPrintout decides whether the turning
 * step runs.
 */
#include "render/drawing_positions.h"

#include "render/printout_turn.h"
#include "render/units.h"

namespace labrix::render {

ScreenMapping windowMapping(const WindowView& view, std::int32_t pixelsPerInch) {
    return ScreenMapping{pixelsPerInch, view.scrollX, view.scrollY, view.rulerLeft, view.rulerTop};
}

Point toWindow(const WindowView& view, std::int32_t pixelsPerInch, Point doc) {
    const ScreenMapping mapping = windowMapping(view, pixelsPerInch);
    return {mapping.DocToScreenX(doc.x), mapping.DocToScreenY(doc.y)};
}

Rect toWindow(const WindowView& view, std::int32_t pixelsPerInch, const Rect& doc) {
    const ScreenMapping mapping = windowMapping(view, pixelsPerInch);
    return {mapping.DocToScreenX(doc.left), mapping.DocToScreenY(doc.top),
            mapping.DocToScreenX(doc.right), mapping.DocToScreenY(doc.bottom)};
}

Rect placedRect(const document::LabelDocument& document, const DrawTarget& target,
                const Rect& rect, std::int32_t& turn) {
    const Placement& placement = target.placement;
    if (!placement.onPage) return toWindow(target.view, placement.pixelsPerInch, rect);
    // The origin is in millimetres and is rounded to whole pixels before the shift, so every edge
    // moves by the same integer amount. The sums are 64-bit and are truncated back to 32 bits.
    const std::int64_t dx = mmToWholePixels(placement.originX, placement.pixelsPerInch);
    const std::int64_t dy = mmToWholePixels(placement.originY, placement.pixelsPerInch);
    Rect placed{truncateToInt32(rect.left + dx), truncateToInt32(rect.top + dy),
                truncateToInt32(rect.right + dx), truncateToInt32(rect.bottom + dy)};
    // turn is handed on by reference, so the caller's object turn may come back changed by
    // turnToPrintout.
    if (turnsPrintout(document, placement)) {
        Point anchor{placed.left, placed.top};
        turnToPrintout(document, placement.printTurn, placement.pixelsPerInch, anchor, &placed,
                       turn);
    }
    return placed;
}

bool turnsPrintout(const document::LabelDocument& document, const Placement& placement) {
    return document.sheetFormat.Ausrichtung != 0 || placement.printTurn != 0;
}

// For example, 2 stays 2, while -1 or 4 become 0.
std::int32_t quarterTurnsOf(std::int32_t stored) {
    return stored >= 0 && stored <= 3 ? stored : 0;
}

}  // namespace labrix::render
