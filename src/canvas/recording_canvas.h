/*
 * Defines one record type per kind of drawing call and gathers them in a variant, so a test can
 * read back the calls in order or pick out one kind with callsOf. Every record compares field by
 * field, letting a test match a whole expected call at once. The canvas reports one configurable
 * resolution for both axes and sends the three figure calls through a single private helper.
 */
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "canvas/remembering_canvas.h"

namespace labrix::render {

struct RecordedFill {
    Rect rect;
    ColorRef color = 0;
    friend bool operator==(const RecordedFill&, const RecordedFill&) = default;
};

struct RecordedText {
    Point origin;
    std::string text;
    LogFont font;
    ColorRef color = 0;
    friend bool operator==(const RecordedText&, const RecordedText&) = default;
};

struct RecordedLine {
    Point from;
    Point to;
    Pen pen;
    friend bool operator==(const RecordedLine&, const RecordedLine&) = default;
};

struct RecordedPolyline {
    std::vector<Point> points;
    Pen pen;
    friend bool operator==(const RecordedPolyline&, const RecordedPolyline&) = default;
};

enum class FigureKind { Rectangle, Ellipse, RoundRect };

struct RecordedFigure {
    FigureKind kind = FigureKind::Rectangle;
    Rect rect;
    // Rectangle and ellipse calls store a value-initialised Size here.
    Size corner;  // RoundRect only
    Pen pen;
    Brush brush;
    BackgroundMode background = BackgroundMode::Opaque;
    friend bool operator==(const RecordedFigure&, const RecordedFigure&) = default;
};

struct RecordedImage {
    Rect rect;
    RasterImage image;
    friend bool operator==(const RecordedImage&, const RecordedImage&) = default;
};

struct RecordedPathFill {
    Path path;
    Brush brush;
    friend bool operator==(const RecordedPathFill&, const RecordedPathFill&) = default;
};

struct RecordedPathStroke {
    Path path;
    Stroke stroke;
    friend bool operator==(const RecordedPathStroke&, const RecordedPathStroke&) = default;
};

struct RecordedClip {
    // All paths of one setClip call, kept together in the order passed.
    std::vector<Path> paths;
    friend bool operator==(const RecordedClip&, const RecordedClip&) = default;
};

struct RecordedPlacedImage {
    RasterImage image;
    Transform placement;
    friend bool operator==(const RecordedPlacedImage&, const RecordedPlacedImage&) = default;
};

using RecordedCall =
    std::variant<RecordedFill, RecordedText, RecordedLine, RecordedPolyline, RecordedFigure,
                 RecordedImage, RecordedPathFill, RecordedPathStroke, RecordedClip,
                 RecordedPlacedImage>;

// A canvas for tests: keeps every drawing call with the coordinates as passed (logical units of
// the mapping then set) and measures texts with fixed-pitch metrics: the cell is as high as the
// font's height (16 for the default), each character as wide as the font's width, or half the
// cell rounded up when the width is 0.
class RecordingCanvas final : public RememberingCanvas {
public:
    // The same resolution serves both axes; 300 pixels per inch unless given.
    explicit RecordingCanvas(int pixelsPerInch = 300)
        : dpiX_(pixelsPerInch), dpiY_(pixelsPerInch) {}

    const std::vector<RecordedCall>& calls() const { return calls_; }
    template <typename Call>
    std::vector<Call> callsOf() const {
        // Copies out each call that holds the alternative Call, keeping their relative order;
        // gives an empty vector when none match.
        std::vector<Call> result;
        for (const RecordedCall& call : calls_)
            if (const Call* wanted = std::get_if<Call>(&call)) result.push_back(*wanted);
        return result;
    }

    int pixelsPerInchX() const override { return dpiX_; }
    int pixelsPerInchY() const override { return dpiY_; }
    Size textExtent(std::string_view text) override;
    void textOut(Point origin, std::string_view text) override;
    void fillRect(const Rect& rect, ColorRef color) override;
    void lineTo(Point point) override;
    void polyline(std::span<const Point> points) override;
    // The helper captures the current pen, brush and background mode alongside the figure's
    // rectangle.
    void rectangle(const Rect& rect) override { figure(FigureKind::Rectangle, rect, {}); }
    void ellipse(const Rect& rect) override { figure(FigureKind::Ellipse, rect, {}); }
    void roundRect(const Rect& rect, Size corner) override {
        figure(FigureKind::RoundRect, rect, corner);
    }
    void stretchImageAnd(const Rect& rect, const RasterImage& image) override;
    void fillPath(const Path& path, const Brush& brush) override {
        // Path calls record the brush or stroke passed in rather than the selected pen or brush,
        // unlike the figure calls.
        calls_.push_back(RecordedPathFill{path, brush});
    }
    void strokePath(const Path& path, const Stroke& stroke) override {
        calls_.push_back(RecordedPathStroke{path, stroke});
    }
    void setClip(std::span<const Path> paths) override {
        // The span's paths are copied into the record, so it does not depend on the caller's
        // storage.
        calls_.push_back(RecordedClip{{paths.begin(), paths.end()}});
    }
    void drawImage(const RasterImage& image, const Transform& placement) override {
        calls_.push_back(RecordedPlacedImage{image, placement});
    }

private:
    void figure(FigureKind kind, const Rect& rect, Size corner);

    int dpiX_;
    int dpiY_;
    // Grows by one record per drawing call, in call order; the state setters and moveTo add
    // nothing.
    std::vector<RecordedCall> calls_;
};

}  // namespace labrix::render
