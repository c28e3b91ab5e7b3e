#pragma once

#include "canvas/canvas.h"

namespace labrix::render {

// Keeps the font, mapping, pen, brush and background mode a drawing found and puts them back
// when it ends, on every exit; the text colour is left black.
class CanvasStateGuard {
public:
    explicit CanvasStateGuard(Canvas& canvas)
        : canvas_(canvas), font_(canvas.font()), mapping_(canvas.mapping()), pen_(canvas.pen()),
          brush_(canvas.brush()), background_(canvas.backgroundMode()) {}
    ~CanvasStateGuard() {
        canvas_.setMapping(mapping_);
        canvas_.selectFont(font_);
        canvas_.selectPen(pen_);
        canvas_.selectBrush(brush_);
        canvas_.setBackgroundMode(background_);
        canvas_.setTextColor(0);
    }
    CanvasStateGuard(const CanvasStateGuard&) = delete;
    CanvasStateGuard& operator=(const CanvasStateGuard&) = delete;

private:
    Canvas& canvas_;
    LogFont font_;
    Mapping mapping_;
    Pen pen_;
    Brush brush_;
    BackgroundMode background_;
};

}  // namespace labrix::render
