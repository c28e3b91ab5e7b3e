/*
 * Draws a rectangle, oval or line shape, or a format frame as corner marks with its number.
 * drawShapeObject takes the record, sets the pen and brush from it and builds the turned box in
 * pixels with shapeRect. It then places the box with placedRect and draws either the frame marks
 * or the figure inset by half the pen. Frames appear only in the window, and only while
 * showFormatFrames is on.
 */
#include <array>
#include <string>

#include "render/canvas_state.h"
#include "render/drawing_positions.h"
#include "render/kind_drawing.h"
#include "render/printout_turn.h"
#include "render/units.h"

namespace labrix::render {

using document::ObjectKind;

namespace {

constexpr std::int32_t kLine = 1;
constexpr std::int32_t kOval = 2;

// An unfilled shape gets a clear brush. Patterns 1 to 6 pick a hatch, and any other value, 0
// included, is solid.
BrushStyle fillStyle(const document::OBJEKTZEICHEN& shape) {
    if (!shape.Gefuellt) return BrushStyle::Clear;
    switch (shape.Fuellmuster) {
    case 1: return BrushStyle::BackDiagonal;
    case 2: return BrushStyle::ForwardDiagonal;
    case 3: return BrushStyle::Cross;
    case 4: return BrushStyle::DiagonalCross;
    case 5: return BrushStyle::Horizontal;
    case 6: return BrushStyle::Vertical;
    default: return BrushStyle::Solid;
    }
}

// The unturned box turned about its anchor, each edge converted from millimetres on its own.
Rect shapeRect(const document::OBJEKTZEICHEN& shape, std::int32_t pixelsPerInch) {
    const auto px = [&](double mm) { return mmToWholePixels(mm, pixelsPerInch); };
    const double x = shape.XPos;
    const double y = shape.YPos;
    // Turn 1 with anchor (10, 20), Breite 30 and Hoehe 5 gives the box (10, -10)–(15, 20) mm: the
    // sides swap and the box grows up from the anchor. Because each edge is rounded on its own, a
    // side can differ by a pixel from the rounded size.
    switch (quarterTurnsOf(shape.Drehrichtung)) {
    case 1: return {px(x), px(y - shape.Breite), px(x + shape.Hoehe), px(y)};
    case 2: return {px(x - shape.Breite), px(y - shape.Hoehe), px(x), px(y)};
    case 3: return {px(x - shape.Hoehe), px(y), px(x), px(y + shape.Breite)};
    default: return {px(x), px(y), px(x + shape.Breite), px(y + shape.Hoehe)};
    }
}

// The arm of the corner marks and the offset of the number grow with the zoom from 100 % up.
std::int32_t frameZoomStep(std::int32_t zoomPercent) {
    // 150 % gives 5 and 100 % gives 0; below 100 % it is -1, so the arm is 4 pixels.
    return zoomPercent < 100 ? -1 : zoomPercent / 10 - 10;
}

void drawFrameMarks(const Rect& r, std::int32_t index, std::int32_t zoomPercent,
                    DrawTarget& target) {
    Canvas& canvas = target.canvas;
    const std::int32_t k = frameZoomStep(zoomPercent);
    const std::int32_t a = 5 + k;
    // Each corner is an L whose middle point is the box corner, taken top-left, bottom-left,
    // bottom-right and top-right.
    const std::array<std::array<Point, 3>, 4> corners{{
        {{{r.left + a, r.top}, {r.left, r.top}, {r.left, r.top + a}}},
        {{{r.left, r.bottom - a}, {r.left, r.bottom}, {r.left + a, r.bottom}}},
        {{{r.right - a, r.bottom}, {r.right, r.bottom}, {r.right, r.bottom - a}}},
        {{{r.right, r.top + a}, {r.right, r.top}, {r.right - a, r.top}}},
    }};
    for (const auto& corner : corners) canvas.polyline(corner);

    LogFont& numberFont = target.view.frameNumberFont;
    // The number font belongs to the view and is shared by every frame, so its height is put back
    // at the end; otherwise each frame would change it again.
    const std::int32_t height = numberFont.height;
    if (zoomPercent < 50) {
        numberFont.height -= 2;
    } else if (zoomPercent < 100) {
        numberFont.height -= 1;
    } else {
        numberFont.height += k;
        numberFont.width = 0;
    }
    canvas.selectFont(numberFont);
    canvas.setTextColor(0);
    canvas.textOut({r.left + k + 3, r.top + k + 3}, std::to_string(index));
    numberFont.height = height;
}

}  // namespace

void drawShapeObject(const document::LabelDocument& document, ObjectKind kind, std::int32_t index,
                     DrawTarget& target) {
    const bool frame = kind == ObjectKind::Frame;
    const document::OBJEKTZEICHEN& shape = frame ? document.frame(index) : document.shape(index);
    // Frames are never drawn on a page (printing or export), and they return before any canvas
    // state is touched.
    if (frame && (!target.view.showFormatFrames || target.placement.onPage)) return;
    Canvas& canvas = target.canvas;
    const CanvasStateGuard restore(canvas);
    canvas.setBackgroundMode(BackgroundMode::Transparent);

    const std::int32_t pixelsPerInch = target.placement.pixelsPerInch;
    // At least 1 pixel, so a zero or very thin line width still shows.
    const std::int32_t penWidth = std::max(1, mmToWholePixels(shape.Strichstaerke, pixelsPerInch));
    const auto penColor = static_cast<ColorRef>(shape.RandFarbe);
    canvas.selectPen(Pen{PenStyle::Solid, penWidth, penColor});
    // A line is a filled box in the pen colour, so a thin box reads as a line.
    canvas.selectBrush(shape.Typ == kLine
                           ? Brush{BrushStyle::Solid, penColor}
                           : Brush{fillStyle(shape), static_cast<ColorRef>(shape.InnenFarbe)});

    std::int32_t turn = quarterTurnsOf(shape.Drehrichtung);
    const Rect rect = placedRect(document, target, shapeRect(shape, pixelsPerInch), turn);

    if (frame) {
        drawFrameMarks(rect, index, target.view.zoomPercent, target);
        return;
    }
    // The pen is centred on the outline, so insetting by half its width keeps the stroke inside
    // the box; a pen of 3 gives d = 1.
    const std::int32_t d = penWidth / 2;
    const Rect inset{rect.left + d, rect.top + d, rect.right - d, rect.bottom - d};
    // Type 0 is drawn like a line; any other unknown type draws nothing.
    if (shape.Typ == 0 || shape.Typ == kLine)
        canvas.rectangle(inset);
    else if (shape.Typ == kOval)
        canvas.ellipse(inset);
}

}  // namespace labrix::render
