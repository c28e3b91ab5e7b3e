/*
 * Turns objects by quarter turns, each as one undoable edit. turnSelection moves the selected
 * objects about the selection frame. turnLabel advances the sheet orientation, then turns every
 * object and the sheet format. A selection's new frame is always derived from its start frame and
 * the accumulated turn count, not from the previous frame, and every rotation is kept in 0..3 by
 * quarterTurns.
 */
#include <stdexcept>

#include "document/geometry.h"
#include "editing/arrange.h"
#include "format/sheet_turn.h"
#include "render/units.h"

namespace labrix::editing {

namespace {

using document::LabelDocument;
using render::Rect;

std::int32_t quarterTurns(std::int32_t turns) {
    // Adding 4 keeps negative counts in range: -1 % 4 is -1 in C++, and (-1 + 4) % 4 is 3.
    return ((turns % 4) + 4) % 4;
}

// The frame of the selection after frameTurn quarter turns about the top-left corner of the
// frame it was made with.
Rect turnedFrame(Rect start, std::int32_t frameTurn) {
    const std::int32_t w = start.width();
    const std::int32_t h = start.height();
    const std::int32_t l = start.left;
    const std::int32_t t = start.top;
    switch (frameTurn) {
        // Example: start {0, 0, 30, 10} turned once gives {0, -30, 10, 0}; the old top-left corner
        // becomes the bottom-left one.
        case 1: return {l, t - w, l + h, t};
        case 2: return {l - w, t - h, l, t};
        case 3: return {l - h, t, l, t + w};
        default: return start;
    }
}

}  // namespace

SelectionTurn turnSelection(document::EditHistory& history, const TurningSelection& selection,
                            std::int32_t direction, std::int32_t pixelsPerInch) {
    if (direction != 1 && direction != -1)
        throw std::invalid_argument("a selection turns by one quarter turn either way");
    SelectionTurn turn;
    turn.frameTurn = quarterTurns(selection.frameTurn + direction);
    turn.frame = turnedFrame(selection.startFrame, turn.frameTurn);
    const auto mm = [&](std::int32_t pixels) { return render::pixelsToMm(pixels, pixelsPerInch); };
    // Offsets are measured from the frame before this turn, while new positions use the turned
    // frame.
    const double oldLeft = mm(selection.frame.left);
    const double oldTop = mm(selection.frame.top);
    turn.change = history.run(kTurnCaption, [&](LabelDocument& document) {
        for (const document::ObjectRef ref : document.refsOf(selection.objects)) {
            document::GeometryFields fields = geometry(document, ref);
            const double fromLeft = fields.x - oldLeft;
            const double fromTop = fields.y - oldTop;
            if (direction == 1) {
                // An object 5 mm right of and 2 mm below the old corner lands 2 mm right of the
                // new left edge and 5 mm above the new bottom.
                fields.x = mm(turn.frame.left) + fromTop;
                fields.y = mm(turn.frame.bottom) - fromLeft;
            } else {
                fields.x = mm(turn.frame.right) - fromTop;
                fields.y = mm(turn.frame.top) + fromLeft;
            }
            fields.rotation = quarterTurns(fields.rotation + direction);
        }
    });
    return turn;
}

void turnContent(LabelDocument& document) {
    const double pageWidth = document.sheetFormat.SeitenBreite;
    for (const document::ObjectRef ref : document.order) {
        document::GeometryFields fields = geometry(document, ref);
        const double oldX = fields.x;
        fields.x = fields.y;
        // Example: on a page 100 mm wide, an object at x 30 moves to y 70.
        fields.y = pageWidth - oldX;
        fields.rotation = quarterTurns(fields.rotation + 1);
    }
    // pageWidth was read before the sheet format is changed here, so positions are computed with
    // the width before the turn.
    format::exchangeAcrossAndDown(document.sheetFormat);
}

document::DocumentChange turnLabel(document::EditHistory& history) {
    return history.run(kLabelTurnCaption, [](LabelDocument& document) {
        document.sheetFormat.Ausrichtung = quarterTurns(document.sheetFormat.Ausrichtung + 1);
        turnContent(document);
    });
}

}  // namespace labrix::editing
