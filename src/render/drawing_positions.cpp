#include "render/drawing_positions.h"

#include "render/printout_turn.h"
#include "render/units.h"

namespace labrix::render {

ScreenMapping WindowMapping(const document::LabelDocument& document, const WindowView& view) {
    return ScreenMapping{document.pixelsPerInch, view.scrollX, view.scrollY, view.rulerLeft,
                         view.rulerTop};
}

Point ToWindow(const document::LabelDocument& document, const WindowView& view, Point doc) {
    const ScreenMapping mapping = WindowMapping(document, view);
    return {mapping.DocToScreenX(doc.x), mapping.DocToScreenY(doc.y)};
}

Rect ToWindow(const document::LabelDocument& document, const WindowView& view, const Rect& doc) {
    const ScreenMapping mapping = WindowMapping(document, view);
    return {mapping.DocToScreenX(doc.left), mapping.DocToScreenY(doc.top),
            mapping.DocToScreenX(doc.right), mapping.DocToScreenY(doc.bottom)};
}

Rect PlacedRect(const document::LabelDocument& document, const DrawTarget& target,
                const Rect& rect, std::int32_t& turn) {
    const Placement& placement = target.placement;
    if (!placement.onPage) return ToWindow(document, target.view, rect);
    const std::int64_t dx = MmToWholePixels(placement.originX, document.pixelsPerInch);
    const std::int64_t dy = MmToWholePixels(placement.originY, document.pixelsPerInch);
    Rect placed{TruncateToInt32(rect.left + dx), TruncateToInt32(rect.top + dy),
                TruncateToInt32(rect.right + dx), TruncateToInt32(rect.bottom + dy)};
    if (TurnsPrintout(document, placement)) {
        Point anchor{placed.left, placed.top};
        TurnToPrintout(document, placement.printTurn, anchor, &placed, turn);
    }
    return placed;
}

bool TurnsPrintout(const document::LabelDocument& document, const Placement& placement) {
    return document.sheetFormat.Ausrichtung != 0 || placement.printTurn != 0;
}

std::int32_t QuarterTurnsOf(std::int32_t stored) {
    return stored >= 0 && stored <= 3 ? stored : 0;
}

}  // namespace labrix::render
