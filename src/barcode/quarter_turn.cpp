/*
 * Maps frame coordinates (u along the symbol, v across it) into the target rectangle by one of
 * four mirrorings chosen by the quarter count. Boxes map corner by corner, so a box with u0 ≤ u1
 * and v0 ≤ v1 stays ordered left ≤ right and top ≤ bottom.
 */
#include "barcode/quarter_turn.h"

namespace labrix::barcode {

int QuarterTurn::quartersOf(int degrees) {
    // Negative angles fold into 0 to 359 first: -90 gives 270, and (270 + 45) / 90 is 3.
    const int normalized = ((degrees % 360) + 360) % 360;
    // Adding 45 rounds to the nearest quarter, with halves going up: 44 gives 0, 45 gives 1, and
    // 350 gives 395 / 90 = 4, wrapped to 0.
    return ((normalized + 45) / 90) % 4;
}

render::Rect QuarterTurn::place(const FrameBox& box) const {
    const render::Rect& t = target_;
    switch (quarters_) {
        case 1:
            // One quarter turn: u runs up from the bottom edge and v runs right from the left
            // edge.
            return {t.left + box.v0, t.bottom - box.u1, t.left + box.v1, t.bottom - box.u0};
        case 2:
            return {t.right - box.u1, t.bottom - box.v1, t.right - box.u0, t.bottom - box.v0};
        case 3:
            return {t.right - box.v1, t.top + box.u0, t.right - box.v0, t.top + box.u1};
        default:
            return {t.left + box.u0, t.top + box.v0, t.left + box.u1, t.top + box.v1};
    }
}

render::Point QuarterTurn::place(int u, int v) const {
    const render::Rect& t = target_;
    switch (quarters_) {
        case 1:
            return {t.left + v, t.bottom - u};
        case 2:
            return {t.right - u, t.bottom - v};
        case 3:
            return {t.right - v, t.top + u};
        default:
            return {t.left + u, t.top + v};
    }
}

}  // namespace labrix::barcode
