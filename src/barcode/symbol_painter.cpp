/*
 * Drawing routines that each hold a CanvasStateGuard for their whole body. The guard saves pen,
 * font and mapping, switches to the identity mapping and restores all three on exit. paintSymbol
 * selects a font turned with the symbol and measures its text height. It lays the symbol out
 * across the turned frame's breadth, then fills each bar and centres each text.
 */
#include "barcode/symbol_painter.h"

namespace labrix::barcode {

namespace {

// Restores the canvas state a drawing changes, whatever way the drawing ends.
class CanvasStateGuard {
public:
    explicit CanvasStateGuard(render::Canvas& canvas)
        : canvas_(canvas), mapping_(canvas.mapping()), font_(canvas.font()), pen_(canvas.pen()) {
        // Identity mapping, so the pixel coordinates from the layout and QuarterTurn land as
        // device pixels.
        canvas.setMapping(render::Mapping{});
    }
    ~CanvasStateGuard() {
        canvas_.selectPen(pen_);
        canvas_.selectFont(font_);
        canvas_.setMapping(mapping_);
    }
    CanvasStateGuard(const CanvasStateGuard&) = delete;
    CanvasStateGuard& operator=(const CanvasStateGuard&) = delete;

private:
    render::Canvas& canvas_;
    render::Mapping mapping_;
    render::LogFont font_;
    render::Pen pen_;
};

}  // namespace

void paintSymbol(render::Canvas& canvas, const Symbol& symbol, const QuarterTurn& turn,
                 int modulePixels, Readable readable, int fontHeightPixels) {
    const CanvasStateGuard guard(canvas);
    int textHeight = 0;
    if (readable != Readable::None) {
        render::LogFont font = canvas.font();
        // A zero height means the default text line: 10 modules, or 20 pixels at 2 pixels per
        // module.
        font.height = fontHeightPixels != 0 ? fontHeightPixels : kDefaultTextModules * modulePixels;
        font.width = 0;
        // Escapement counts tenths of a degree, so each quarter turn is 900 and the text turns
        // with the bars.
        font.escapement = turn.quarters() * 900;
        canvas.selectFont(font);
        // The height of a digit; the layout reserves it for the text line, and it stays 0 when no
        // text is shown.
        textHeight = canvas.textExtent("0").cy;
    }

    const SymbolLayout layout =
        layoutSymbol(symbol, modulePixels, turn.breadth(), textHeight, readable);
    // Bars and matrix modules are filled in the canvas's text colour.
    const render::ColorRef color = canvas.textColor();
    for (const FrameBox& bar : layout.bars) canvas.fillRect(turn.place(bar), color);
    for (const TextPlacement& text : layout.texts) {
        const int width = canvas.textExtent(text.text).cx;
        // Centred in the span along the symbol: a span of 10 to 80 with text 30 wide gives u = 30.
        // Text wider than its span starts before u0.
        const int u = text.u0 + (text.u1 - text.u0 - width) / 2;
        canvas.textOut(turn.place(u, text.top), text.text);
    }
}

void paintMatrix(render::Canvas& canvas, const MatrixSymbol& symbol, const QuarterTurn& turn,
                 int modulePixels) {
    const CanvasStateGuard guard(canvas);
    const render::ColorRef color = canvas.textColor();
    for (const FrameBox& box : matrixBoxes(symbol, modulePixels))
        canvas.fillRect(turn.place(box), color);
}

void paintFaultBox(render::Canvas& canvas, const render::Rect& deviceRect) {
    const CanvasStateGuard guard(canvas);
    canvas.selectPen(render::Pen{render::PenStyle::Solid, 1, canvas.textColor()});
    const render::Rect r = deviceRect.normalized();
    // Right and bottom are exclusive, so each corner is the last pixel inside the rectangle.
    const render::Point topLeft{r.left, r.top}, topRight{r.right - 1, r.top};
    const render::Point bottomLeft{r.left, r.bottom - 1}, bottomRight{r.right - 1, r.bottom - 1};
    canvas.moveTo(topLeft);
    // Runs the outline back to top-left, then on to bottom-right, which draws the first diagonal;
    // the second diagonal follows separately.
    for (const render::Point corner : {topRight, bottomRight, bottomLeft, topLeft, bottomRight})
        canvas.lineTo(corner);
    canvas.moveTo(topRight);
    canvas.lineTo(bottomLeft);
}

}  // namespace labrix::barcode
