/*
 * Builds GDI figures (rectangles, ellipses, rounded rectangles, arcs, chords, pies and angle arcs)
 * as paths of lines and cubic Béziers. Every curved part goes through one ellipse model, whose
 * angles are parametric and counter-clockwise on a y-down page. appendSweep turns an angle range
 * into at most four cubic pieces. The arc functions expect the path's current point to be at the
 * sweep's start, so each first moves or draws a line there.
 */
#include "render/metafile_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace labrix::render {

namespace {

constexpr double kPi = std::numbers::pi;

// An axis-aligned ellipse with centre and radii; a zero radius flattens it to a line.
struct Ellipse {
    double cx, cy, rx, ry;

    // Angles run counter-clockwise on a page whose y grows downwards.
    PointF at(double angle) const { return {cx + rx * std::cos(angle), cy - ry * std::sin(angle)}; }
    // Derivative of at() with respect to the angle, used to place each cubic's control points.
    PointF tangent(double angle) const { return {-rx * std::sin(angle), -ry * std::cos(angle)}; }
    // The parametric angle of p, found after dividing out the radii so that points off the ellipse
    // still map to their ray. A zero radius drops that axis, and p at the centre gives atan2(0,
    // 0), which is 0.
    double angleOf(PointF p) const {
        const double x = rx != 0 ? (p.x - cx) / rx : 0.0;
        const double y = ry != 0 ? (cy - p.y) / ry : 0.0;
        return std::atan2(y, x);
    }
};

Ellipse ellipseIn(const BoxF& box) {
    return {(box.left + box.right) / 2, (box.top + box.bottom) / 2,
            std::abs(box.right - box.left) / 2, std::abs(box.bottom - box.top) / 2};
}

// Cubic pieces of at most a quarter turn each, from the point at `from` (already in the path).
void appendSweep(Path& path, const Ellipse& ellipse, double from, double sweep) {
    // For example, a sweep of 2π gives 4 pieces and exactly π/2 gives 1, since the 1e-9 keeps
    // rounding from adding a piece; a zero sweep is clamped to one degenerate piece.
    const int pieces =
        std::clamp(static_cast<int>(std::ceil(std::abs(sweep) / (kPi / 2) - 1e-9)), 1, 4);
    const double step = sweep / pieces;
    // Standard control-point length for a circular arc piece: a quarter turn gives 4/3·tan(π/8) ≈
    // 0.5523 times the tangent.
    const double handle = 4.0 / 3.0 * std::tan(step / 4);
    for (int i = 0; i < pieces; ++i) {
        const double a = from + step * i;
        const double b = a + step;
        const PointF pa = ellipse.at(a);
        const PointF pb = ellipse.at(b);
        const PointF ta = ellipse.tangent(a);
        const PointF tb = ellipse.tangent(b);
        path.cubicTo({pa.x + handle * ta.x, pa.y + handle * ta.y},
                     {pb.x - handle * tb.x, pb.y - handle * tb.y}, pb);
    }
}

}  // namespace

Path rectanglePath(const BoxF& box) {
    Path path;
    path.moveTo({box.left, box.top});
    path.lineTo({box.right, box.top});
    path.lineTo({box.right, box.bottom});
    path.lineTo({box.left, box.bottom});
    path.close();
    return path;
}

Path ellipsePath(const BoxF& box) {
    const Ellipse ellipse = ellipseIn(box);
    Path path;
    path.moveTo(ellipse.at(0));
    appendSweep(path, ellipse, 0, 2 * kPi);
    path.close();
    return path;
}

Path roundRectPath(const BoxF& box, double cornerWidth, double cornerHeight) {
    const double left = std::min(box.left, box.right);
    const double right = std::max(box.left, box.right);
    const double top = std::min(box.top, box.bottom);
    const double bottom = std::max(box.top, box.bottom);
    // Radii are capped at half the box, so a 10-wide box with corner width 30 gets rx 5 and the
    // opposite corners meet without overlap.
    const double rx = std::min(std::abs(cornerWidth) / 2, (right - left) / 2);
    const double ry = std::min(std::abs(cornerHeight) / 2, (bottom - top) / 2);
    Path path;
    path.moveTo({right - rx, top});
    // Runs clockwise on screen, starting at the top edge: each corner sweeps −π/2, top to right,
    // right to bottom and so on, joined by the straight edges.
    appendSweep(path, {right - rx, top + ry, rx, ry}, kPi / 2, -kPi / 2);
    path.lineTo({right, bottom - ry});
    appendSweep(path, {right - rx, bottom - ry, rx, ry}, 0, -kPi / 2);
    path.lineTo({left + rx, bottom});
    appendSweep(path, {left + rx, bottom - ry, rx, ry}, -kPi / 2, -kPi / 2);
    path.lineTo({left, top + ry});
    appendSweep(path, {left + rx, top + ry, rx, ry}, kPi, -kPi / 2);
    path.close();
    return path;
}

void appendArc(Path& path, const BoxF& box, PointF start, PointF end, bool counterClockwise,
               ArcClosing closing, bool continuing) {
    const Ellipse ellipse = ellipseIn(box);
    const double from = ellipse.angleOf(start);
    // Puts the sweep in the asked direction: start at 0 and end at π/2 give π/2 counter-clockwise
    // and π/2 − 2π = −3π/2 clockwise. Equal start and end angles give a full turn.
    double sweep = ellipse.angleOf(end) - from;
    if (counterClockwise) {
        while (sweep <= 1e-9) sweep += 2 * kPi;
    } else {
        while (sweep >= -1e-9) sweep -= 2 * kPi;
    }
    // A pie starts a new figure at the centre and draws a line out to the arc's start; closing
    // then draws the second radius.
    if (closing == ArcClosing::Pie) {
        path.moveTo({ellipse.cx, ellipse.cy});
        path.lineTo(ellipse.at(from));
    } else if (continuing) {
        path.lineTo(ellipse.at(from));
    } else {
        path.moveTo(ellipse.at(from));
    }
    appendSweep(path, ellipse, from, sweep);
    if (closing != ArcClosing::Open) path.close();
}

void appendAngleArc(Path& path, PointF centre, double radius, double startDegrees,
                    double sweepDegrees) {
    const Ellipse circle{centre.x, centre.y, radius, radius};
    const double from = startDegrees * kPi / 180;
    // Sweeps past a full turn are limited to one turn, which keeps appendSweep within its four
    // quarter-turn pieces.
    const double sweep = std::clamp(sweepDegrees, -360.0, 360.0) * kPi / 180;
    path.lineTo(circle.at(from));
    if (sweep != 0) appendSweep(path, circle, from, sweep);
}

}  // namespace labrix::render
