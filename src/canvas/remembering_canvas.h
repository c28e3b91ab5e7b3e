#pragma once

#include "canvas/canvas.h"

namespace labrix::render {

// A canvas that keeps its drawing state (mapping, text colour, font, pen, brush, background
// mode, current position) in members, for devices that only read it when they draw: a recorder,
// a metafile writer.
class RememberingCanvas : public Canvas {
public:
    Mapping mapping() const override { return mapping_; }
    void setMapping(const Mapping& mapping) override { mapping_ = mapping; }
    ColorRef textColor() const override { return textColor_; }
    void setTextColor(ColorRef color) override { textColor_ = color; }
    LogFont font() const override { return font_; }
    void selectFont(const LogFont& font) override { font_ = font; }
    Pen pen() const override { return pen_; }
    void selectPen(const Pen& pen) override { pen_ = pen; }
    void moveTo(Point point) override { position_ = point; }
    Brush brush() const override { return brush_; }
    void selectBrush(const Brush& brush) override { brush_ = brush; }
    BackgroundMode backgroundMode() const override { return background_; }
    void setBackgroundMode(BackgroundMode mode) override { background_ = mode; }

protected:
    Mapping mapping_;
    ColorRef textColor_ = 0;
    LogFont font_;
    Pen pen_;
    Brush brush_;
    BackgroundMode background_ = BackgroundMode::Opaque;
    Point position_;
};

}  // namespace labrix::render
