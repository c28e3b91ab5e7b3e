/*
 * Maps label positions to a printed page whose turn differs from the label's own orientation. The
 * turn difference is reduced to 0..3, and each case rotates the anchor, the optional rectangle and
 * the object's turn about the page using its pixel width and height.
 */
#include "render/printout_turn.h"

#include "render/units.h"

namespace labrix::render {

std::int32_t printoutQuarterTurns(const document::LabelDocument& document,
                                  std::int32_t printTurn) {
    const std::int64_t difference =
        static_cast<std::int64_t>(document.sheetFormat.Ausrichtung) - printTurn;
    // Wide arithmetic avoids overflow, and the double modulo keeps negatives in range: Ausrichtung
    // 0 with printTurn 1 gives −1, which becomes 3.
    return static_cast<std::int32_t>(((difference % 4) + 4) % 4);
}

void turnToPrintout(const document::LabelDocument& document, std::int32_t printTurn,
                    std::int32_t pixelsPerInch, Point& anchor, Rect* rect, std::int32_t& turn) {
    const std::int32_t pageWidth =
        mmToWholePixels(document.sheetFormat.SeitenBreite, pixelsPerInch);
    const std::int32_t pageHeight =
        mmToWholePixels(document.sheetFormat.SeitenHoehe, pixelsPerInch);
    const Point a = anchor;
    switch (printoutQuarterTurns(document, printTurn)) {
    case 1:
        // (x, y) becomes (pageHeight − y, x); with pageHeight 1000 the anchor (100, 200) moves to
        // (800, 100). The rectangle stays normalized, and the turn drops by one.
        anchor = {pageHeight - a.y, a.x};
        if (rect) *rect = {pageHeight - rect->bottom, rect->left, pageHeight - rect->top, rect->right};
        turn = (turn + 3) % 4;
        break;
    case 2:
        anchor = {pageWidth - a.x, pageHeight - a.y};
        if (rect)
            *rect = {pageWidth - rect->right, pageHeight - rect->bottom, pageWidth - rect->left,
                     pageHeight - rect->top};
        turn = (turn + 2) % 4;
        break;
    case 3:
        // (x, y) becomes (y, pageWidth − x), and the turn rises by one.
        anchor = {a.y, pageWidth - a.x};
        if (rect) *rect = {rect->top, pageWidth - rect->right, rect->bottom, pageWidth - rect->left};
        turn = (turn + 1) % 4;
        break;
    default:
        break;
    }
}

}  // namespace labrix::render
