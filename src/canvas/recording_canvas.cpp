/*
 * Implements the recording canvas's drawing calls by appending one record per call. Each record
 * copies the pen, brush, font, text colour or background mode that RememberingCanvas holds at that
 * moment. Text is measured with fixed-pitch metrics instead of being drawn.
 */
#include "canvas/recording_canvas.h"

#include <cstdlib>

namespace labrix::render {

Size RecordingCanvas::textExtent(std::string_view text) {
    // A zero height falls back to a 16-pixel cell and a negative height uses its magnitude; with
    // height -20 and width 0 each character advances (20 + 1) / 2 = 10, so "abc" measures 30 x 20.
    const std::int32_t cell = font_.height == 0 ? 16 : std::abs(font_.height);
    const std::int32_t advance = font_.width > 0 ? font_.width : (cell + 1) / 2;
    return {static_cast<std::int32_t>(text.size()) * advance, cell};
}

void RecordingCanvas::textOut(Point origin, std::string_view text) {
    calls_.push_back(RecordedText{origin, std::string(text), font_, textColor_});
}

void RecordingCanvas::fillRect(const Rect& rect, ColorRef color) {
    calls_.push_back(RecordedFill{rect, color});
}

void RecordingCanvas::lineTo(Point point) {
    // The line starts where moveTo or the previous lineTo left the position, and updating it
    // afterwards lets successive lineTo calls chain into connected segments.
    calls_.push_back(RecordedLine{position_, point, pen_});
    position_ = point;
}

void RecordingCanvas::polyline(std::span<const Point> points) {
    calls_.push_back(RecordedPolyline{{points.begin(), points.end()}, pen_});
}

void RecordingCanvas::figure(FigureKind kind, const Rect& rect, Size corner) {
    calls_.push_back(RecordedFigure{kind, rect, corner, pen_, brush_, background_});
}

void RecordingCanvas::stretchImageAnd(const Rect& rect, const RasterImage& image) {
    calls_.push_back(RecordedImage{rect, image});
}

}  // namespace labrix::render
