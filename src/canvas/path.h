#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "canvas/geometry.h"

namespace labrix::render {

// A point of a vector drawing in device pixels, with fractions.
struct PointF {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const PointF&, const PointF&) = default;
};

// An affine map, as GDI's XFORM: x' = m11 x + m21 y + dx, y' = m12 x + m22 y + dy.
struct Transform {
    double m11 = 1.0;
    double m12 = 0.0;
    double m21 = 0.0;
    double m22 = 1.0;
    double dx = 0.0;
    double dy = 0.0;

    PointF map(PointF p) const { return {m11 * p.x + m21 * p.y + dx, m12 * p.x + m22 * p.y + dy}; }
    // This map followed by next.
    Transform then(const Transform& next) const {
        return {m11 * next.m11 + m12 * next.m21,         m11 * next.m12 + m12 * next.m22,
                m21 * next.m11 + m22 * next.m21,         m21 * next.m12 + m22 * next.m22,
                dx * next.m11 + dy * next.m21 + next.dx, dx * next.m12 + dy * next.m22 + next.dy};
    }
    // How much lengths grow on average (the square root of the area scale).
    double lengthScale() const { return std::sqrt(std::abs(m11 * m22 - m12 * m21)); }

    friend bool operator==(const Transform&, const Transform&) = default;
};

enum class FillRule { NonZero, EvenOdd };

// Figures of straight lines and cubic Bézier curves.
class Path {
public:
    enum class Verb : std::uint8_t { Move, Line, Cubic, Close };

    void moveTo(PointF p) { add(Verb::Move, {p}); }
    void lineTo(PointF p) { add(Verb::Line, {p}); }
    void cubicTo(PointF c1, PointF c2, PointF end) { add(Verb::Cubic, {c1, c2, end}); }
    void close() {
        if (!verbs_.empty() && verbs_.back() != Verb::Close) verbs_.push_back(Verb::Close);
    }
    void append(const Path& other) {
        verbs_.insert(verbs_.end(), other.verbs_.begin(), other.verbs_.end());
        points_.insert(points_.end(), other.points_.begin(), other.points_.end());
    }
    // Every point mapped by the transform, then by adjust (which may hold it in bounds).
    template <typename Adjust>
    Path mapped(const Transform& transform, Adjust adjust) const {
        Path result = *this;
        for (PointF& p : result.points_) p = adjust(transform.map(p));
        return result;
    }
    Path mapped(const Transform& transform) const {
        return mapped(transform, [](PointF p) { return p; });
    }

    bool empty() const { return verbs_.empty(); }
    std::size_t pointCount() const { return points_.size(); }
    // Move and Line take one point, Cubic three (two controls and the end), Close none.
    const std::vector<Verb>& verbs() const { return verbs_; }
    const std::vector<PointF>& points() const { return points_; }

    FillRule fillRule = FillRule::NonZero;

    friend bool operator==(const Path&, const Path&) = default;

private:
    void add(Verb verb, std::initializer_list<PointF> points) {
        verbs_.push_back(verb);
        points_.insert(points_.end(), points);
    }

    std::vector<Verb> verbs_;
    std::vector<PointF> points_;
};

enum class DashStyle { Solid, Dash, Dot, DashDot, DashDotDot };
enum class LineCap { Round, Square, Flat };
enum class LineJoin { Round, Bevel, Miter };

// How a path is outlined. Width 0 draws the thinnest line the device has.
struct Stroke {
    ColorRef color = 0;
    double width = 0.0;
    DashStyle dash = DashStyle::Solid;
    LineCap cap = LineCap::Round;
    LineJoin join = LineJoin::Round;
    friend bool operator==(const Stroke&, const Stroke&) = default;
};

}  // namespace labrix::render
