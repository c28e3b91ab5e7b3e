#pragma once

// The figures of GDI's drawing calls as paths in the metafile's logical coordinates.

#include "canvas/path.h"

namespace labrix::render {

struct BoxF {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

Path rectanglePath(const BoxF& box);
Path ellipsePath(const BoxF& box);
// Corners rounded by an ellipse of the given width and height, as RoundRect.
Path roundRectPath(const BoxF& box, double cornerWidth, double cornerHeight);

enum class ArcClosing { Open, Chord, Pie };

// The part of the ellipse in box from the ray towards start to the ray towards end, as Arc,
// Chord and Pie draw it. Counter-clockwise means as seen with y growing downwards. When
// continuing, the arc is joined to the path's open figure by a line instead of starting one.
void appendArc(Path& path, const BoxF& box, PointF start, PointF end, bool counterClockwise,
               ArcClosing closing, bool continuing = false);

// The arc of the circle about centre from startDegrees sweeping sweepDegrees (counter-clockwise
// when positive), joined to the open figure by a line, as AngleArc.
void appendAngleArc(Path& path, PointF centre, double radius, double startDegrees,
                    double sweepDegrees);

}  // namespace labrix::render
