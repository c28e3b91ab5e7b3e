#pragma once

#include "barcode/layout.h"
#include "canvas/geometry.h"

namespace labrix::barcode {

// Places the unturned frame of a symbol into a device rectangle, turned by quarter turns
// counter-clockwise: the start of the symbol lies at the left, bottom, right or top edge of the
// rectangle for 0 to 3 quarter turns, and the top of its bars at the top, left, bottom or right.
class QuarterTurn {
public:
    QuarterTurn(const render::Rect& target, int quarters)
        : target_(target.normalized()), quarters_(quarters & 3) {}

    // The nearest quarter turn of an angle in degrees counter-clockwise.
    static int quartersOf(int degrees);

    int quarters() const { return quarters_; }
    // Extent of the frame along the symbol and across it.
    int length() const { return sideways() ? target_.height() : target_.width(); }
    int breadth() const { return sideways() ? target_.width() : target_.height(); }

    render::Rect place(const FrameBox& box) const;
    render::Point place(int u, int v) const;

private:
    bool sideways() const { return quarters_ % 2 == 1; }

    render::Rect target_;
    int quarters_;
};

}  // namespace labrix::barcode
