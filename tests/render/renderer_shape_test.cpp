/*
 * Tests drawing of shapes and format frames on the recording canvas at 120 dpi. It covers the pen
 * width and the inset it causes, the brush and figure kind for each fill pattern and Typ, the
 * rectangle for each quarter turn about the anchor, and a format frame's corner marks and number,
 * which appear only on the window and only when switched on.
 */
#include <gtest/gtest.h>

#include "render_fixture.h"

namespace labrix::render {
namespace {

using document::ObjectKind;
using ShapeDrawing = RendererTest;

TEST_F(ShapeDrawing, PenIsAtLeastOnePixelAndInsetsTheFigureByHalfItsWidth) {
    struct Case {
        double strichstaerke;
        std::int32_t pen;
        std::int32_t inset;
    };
    // 3 mm at 120 dpi is 14.2 pixels, so the pen is 14 and the inset 7; 0.1 mm and 0 mm both give
    // a 1-pixel pen and, by integer halving, no inset.
    for (const Case c : {Case{0.1, 1, 0}, Case{0.0, 1, 0}, Case{3.0, 14, 7}}) {
        reset();
        const std::int32_t index = addShape(10.0, 20.0, 30.0, 15.0);
        document.shape(index).Strichstaerke = c.strichstaerke;
        draw(ObjectKind::Shape, index);
        const auto figures = canvas.callsOf<RecordedFigure>();
        ASSERT_EQ(figures.size(), 1u);
        EXPECT_EQ(figures[0].pen, (Pen{PenStyle::Solid, c.pen, 0x00FF00}));
        // 10, 20, 40 and 35 mm at 120 dpi.
        EXPECT_EQ(figures[0].rect,
                  (Rect{47 + c.inset, 94 + c.inset, 189 - c.inset, 165 - c.inset}));
        EXPECT_EQ(figures[0].background, BackgroundMode::Transparent);
    }
}

TEST_F(ShapeDrawing, FillPatternsAndKinds) {
    struct Case {
        std::int32_t typ;
        std::uint8_t filled;
        std::int32_t pattern;
        FigureKind kind;
        Brush brush;
    };
    // Pattern 0 is solid and patterns 1 to 6 are hatches, while pattern 9 gives a solid brush too;
    // Gefuellt 0 gives a clear brush whatever the pattern.
    const Case cases[] = {
        {0, 0, 3, FigureKind::Rectangle, {BrushStyle::Clear, 0xFF0000}},
        {0, 1, 0, FigureKind::Rectangle, {BrushStyle::Solid, 0xFF0000}},
        {0, 1, 1, FigureKind::Rectangle, {BrushStyle::BackDiagonal, 0xFF0000}},
        {0, 1, 2, FigureKind::Rectangle, {BrushStyle::ForwardDiagonal, 0xFF0000}},
        {2, 1, 3, FigureKind::Ellipse, {BrushStyle::Cross, 0xFF0000}},
        {2, 1, 4, FigureKind::Ellipse, {BrushStyle::DiagonalCross, 0xFF0000}},
        {0, 1, 5, FigureKind::Rectangle, {BrushStyle::Horizontal, 0xFF0000}},
        {0, 1, 6, FigureKind::Rectangle, {BrushStyle::Vertical, 0xFF0000}},
        {0, 1, 9, FigureKind::Rectangle, {BrushStyle::Solid, 0xFF0000}},
        // A line is a bar in the pen's colour whatever its fill says.
        {1, 0, 2, FigureKind::Rectangle, {BrushStyle::Solid, 0x00FF00}},
    };
    for (const Case& c : cases) {
        reset();
        const std::int32_t index = addShape(10.0, 20.0, 30.0, 15.0);
        document.shape(index).Typ = c.typ;
        document.shape(index).Gefuellt = c.filled;
        document.shape(index).Fuellmuster = c.pattern;
        draw(ObjectKind::Shape, index);
        const auto figures = canvas.callsOf<RecordedFigure>();
        ASSERT_EQ(figures.size(), 1u);
        EXPECT_EQ(figures[0].kind, c.kind);
        EXPECT_EQ(figures[0].brush, c.brush) << c.typ << " " << c.pattern;
    }
    // With Typ 3 the shape is not drawn at all and the canvas stays empty.
    document.shape(1).Typ = 3;
    canvas = RecordingCanvas(120);
    draw(ObjectKind::Shape, 1);
    EXPECT_TRUE(canvas.calls().empty());
}

TEST_F(ShapeDrawing, TurnsAboutItsAnchorEdgeByEdge) {
    struct Case {
        std::int32_t turn;
        Rect rect;
    };
    // Anchor (10, 20) mm = (47, 94) px; 30 x 15 mm. A negative edge always rounds down.
    for (const Case c : {Case{0, {47, 94, 189, 165}}, Case{1, {47, -48, 118, 94}},
                         Case{2, {-95, 24, 47, 94}}, Case{3, {-24, 94, 47, 236}}}) {
        // Each edge is converted from millimetres on its own. Turn 1 puts the top at 20 - 30 = -10
        // mm, which is -47.2 pixels, rounded down to -48, and the right at 25 mm, which is 118.
        // Turn 2 puts the left at -20 mm, which is -95. Turn 3 puts the left at -5 mm, which is
        // -24, and the bottom at 50 mm, which is 236.
        reset();
        const std::int32_t index = addShape(10.0, 20.0, 30.0, 15.0);
        document.shape(index).Drehrichtung = c.turn;
        draw(ObjectKind::Shape, index);
        EXPECT_EQ(canvas.callsOf<RecordedFigure>().at(0).rect, c.rect) << c.turn;
    }
}

TEST_F(ShapeDrawing, FormatFrameMarksGrowWithTheZoom) {
    struct Case {
        std::int32_t zoom;
        std::int32_t arm;
        std::int32_t numberOffset;
        std::int32_t numberHeight;
    };
    // Arm, number offset and number height grow from 5, 3 and 10 at 100 % to 15, 13 and 20 at 200
    // %. Below 100 % they shrink only to 4, 2 and 9 at 50 %, and the number height to 8 at 30 %.
    for (const Case c : {Case{100, 5, 3, 10}, Case{200, 15, 13, 20}, Case{50, 4, 2, 9},
                         Case{30, 4, 2, 8}}) {
        reset();
        view.showFormatFrames = true;
        view.zoomPercent = c.zoom;
        const std::int32_t index = addShape(0.0, 0.0, 10.0, 10.0, ObjectKind::Frame);
        // The frame's 10 mm is 47 pixels, so r is where the marks must sit.
        const Rect r{0, 0, 47, 47};
        draw(ObjectKind::Frame, index);
        // Each corner mark is a three-point polyline with arms of length c.arm; mark 0 is at the
        // top left and mark 2 at the bottom right.
        const auto marks = canvas.callsOf<RecordedPolyline>();
        ASSERT_EQ(marks.size(), 4u);
        EXPECT_EQ(marks[0].points,
                  (std::vector<Point>{{r.left + c.arm, r.top}, {r.left, r.top}, {r.left, r.top + c.arm}}));
        EXPECT_EQ(marks[2].points, (std::vector<Point>{{r.right - c.arm, r.bottom},
                                                       {r.right, r.bottom},
                                                       {r.right, r.bottom - c.arm}}));
        const auto numbers = canvas.callsOf<RecordedText>();
        ASSERT_EQ(numbers.size(), 1u);
        EXPECT_EQ(numbers[0].text, "1");
        EXPECT_EQ(numbers[0].origin, (Point{c.numberOffset, c.numberOffset}));
        EXPECT_EQ(numbers[0].font.height, c.numberHeight);
        // The view's number font has height 10 again after drawing, but its width stays 0 from 100
        // % up and 5 below.
        EXPECT_EQ(view.frameNumberFont.height, 10) << "the height is restored";
        EXPECT_EQ(view.frameNumberFont.width, c.zoom >= 100 ? 0 : 5) << "width 0 for good";
    }
}

TEST_F(ShapeDrawing, FormatFramesOnlyOnTheWindowAndOnlyWhenShown) {
    const std::int32_t index = addShape(0.0, 0.0, 10.0, 10.0, ObjectKind::Frame);
    draw(ObjectKind::Frame, index);
    EXPECT_TRUE(canvas.calls().empty());
    // Frames are not shown by default, so nothing was drawn; even when they are shown, onPage
    // keeps them off the page.
    view.showFormatFrames = true;
    target.placement.onPage = true;
    draw(ObjectKind::Frame, index);
    EXPECT_TRUE(canvas.calls().empty());
}

}  // namespace
}  // namespace labrix::render
