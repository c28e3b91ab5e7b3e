#pragma once

// One move or resize of the selection with the mouse, or one nudge sequence with Shift and the
// arrow keys: the rectangles follow the mouse (texts and barcodes resized through their sizers)
// and are written back into the objects as one edit when the gesture ends.

#include <cstdint>
#include <memory>
#include <vector>

#include "document/edit_history.h"
#include "editing/object_sizers.h"
#include "editing/selection.h"

namespace labrix::editing {

class DragGesture {
public:
    // grab Inside moves, a handle resizes (only a single selection can be resized: with
    // several objects any grab moves them); a nudge starts with Inside. anchor is the press
    // point in label pixels.
    DragGesture(const document::LabelDocument& document, const Selection& selection, Grab grab,
                Point anchor, const SizerContext& context);
    ~DragGesture();

    // The mouse is at point (label pixels): moves the rectangles, or the handle's sides; a
    // text or barcode being resized takes the size its sizer returns, anchored at the side
    // opposite the handle.
    void moveTo(Point point);
    // One arrow-key step of a nudge: every rectangle moves by (dx, dy) pixels.
    void nudge(std::int32_t dx, std::int32_t dy);

    Grab grab() const { return grab_; }
    // The rectangles now, in selection order, and their union.
    const std::vector<Rect>& rects() const { return rects_; }
    Rect frame() const;
    // Whether any rectangle differs from where the gesture started.
    bool changed() const;

    // Writes the rectangles back into the objects as one edit ("Verschieben" for a move,
    // "Grösse" for a resize or a nudge): positions snap to the window's pixel grid, a freely
    // resized object takes its rectangle's size (swapped for quarter turns 1 and 3), a sized
    // text or barcode the sizes its sizer set, and the origin moves to the corner its turn uses.
    // Every text then gets the character width that fills its block on the printer. Even a
    // release without movement snaps the positions. Returns what changed.
    document::DocumentChange finish(document::EditHistory& history);

private:
    struct Sizing;
    const document::LabelDocument& document_;
    std::vector<document::ObjectId> ids_;
    std::vector<Rect> start_;
    std::vector<Rect> rects_;
    Grab grab_;
    Point anchor_;
    SizerContext context_;
    std::unique_ptr<Sizing> sizing_;  // the scratch copy the sizers measure on
    bool nudged_ = false;             // arrow-key steps are recorded as a resize
};

}  // namespace labrix::editing
