/*
 * Checks turnToPrintout, which maps an anchor, an optional rectangle and a turn from page
 * coordinates to the printout for each sheet Ausrichtung and print turn. It also checks
 * alignToFormatFrame, which places and sizes a text inside the frame that its RahmenNr names,
 * following RahmenArt. The turn cases build a bare document of 100 x 50 mm at 120 dpi. The frame
 * cases use the renderer fixture and a helper that adds one frame and one text bound to it.
 */
#include <gtest/gtest.h>

#include "render/frame_alignment.h"
#include "render/printout_turn.h"
#include "render_fixture.h"

namespace labrix::render {
namespace {

// Page 100 x 50 mm: PW 472, PH 236 pixels at 120 dpi.
TEST(PrintoutTurn, MapsAnchorRectangleAndTurnForEveryCombination) {
    struct Case {
        std::int32_t ausrichtung;
        std::int32_t printTurn;
        Point anchor;
        Rect rect;
        std::int32_t turn;
    };
    const Point a{10, 20};
    const Rect r{10, 20, 40, 30};
    // The pairs (0,0) and (1,1) change nothing. (1,0) and (0,3) map (x, y) to (PH - y, x) with
    // turn 3. (2,0) and (3,1) give (PW - x, PH - y) with turn 2. (0,1) and (3,0) give (y, PW - x)
    // with turn 1. Rectangle corners are reordered so that left stays below right.
    const Case cases[] = {
        {0, 0, a, r, 0},
        {1, 1, a, r, 0},
        {1, 0, {236 - 20, 10}, {236 - 30, 10, 236 - 20, 40}, 3},
        {2, 0, {472 - 10, 236 - 20}, {472 - 40, 236 - 30, 472 - 10, 236 - 20}, 2},
        {3, 1, {472 - 10, 236 - 20}, {472 - 40, 236 - 30, 472 - 10, 236 - 20}, 2},
        {0, 1, {20, 472 - 10}, {20, 472 - 40, 30, 472 - 10}, 1},
        {3, 0, {20, 472 - 10}, {20, 472 - 40, 30, 472 - 10}, 1},
        {0, 3, {236 - 20, 10}, {236 - 30, 10, 236 - 20, 40}, 3},
    };
    for (const Case& c : cases) {
        document::LabelDocument document;
        document.sheetFormat.SeitenBreite = 100.0;
        document.sheetFormat.SeitenHoehe = 50.0;
        document.sheetFormat.Ausrichtung = c.ausrichtung;
        Point anchor = a;
        Rect rect = r;
        std::int32_t turn = 0;
        // Anchor, rectangle and turn are in-out arguments, and the turn starts at 0 in each case.
        turnToPrintout(document, c.printTurn, 120, anchor, &rect, turn);
        EXPECT_EQ(anchor, c.anchor) << c.ausrichtung << " " << c.printTurn;
        EXPECT_EQ(rect, c.rect) << c.ausrichtung << " " << c.printTurn;
        EXPECT_EQ(turn, c.turn) << c.ausrichtung << " " << c.printTurn;
    }
}

// Derives from the renderer fixture so that alignToFormatFrame can run against its document and
// target. textInFrame ties the text to frame 1 and sets one line, so height and font size
// coincide.
class FrameAlignment : public RendererTest {
protected:
    // A frame of 40 x 20 mm at (10, 10) and a text of 30 x 5 mm in it.
    std::int32_t textInFrame(std::int32_t rahmenArt) {
        addShape(10.0, 10.0, 40.0, 20.0, document::ObjectKind::Frame);
        const std::int32_t index = addText("ABCD", 0.0, 0.0, 5.0);
        document::TextObject& text = document.text(index);
        text.strings.RahmenNr = 1;
        text.strings.RahmenArt = rahmenArt;
        text.layout.Zeilen = 1;
        return index;
    }
};

TEST_F(FrameAlignment, PlacesTheTextByTheFiveAlignments) {
    struct Case {
        std::int32_t rahmenArt;
        double x, y, width, height, fontSize;
        bool widthRecomputed;
    };
    // RahmenArt 0 centres the text at 10 + (40 - 30) / 2 = 15. Type 1 puts it at the left edge at
    // 10, and type 2 at the right edge at 10 + 40 - 30 = 20. Type 3 stretches it to the frame's
    // width, and type 4 fills the whole frame, with one line of font 20. Y stays at the top, 10,
    // in every case.
    const Case cases[] = {
        {0, 15.0, 10.0, 30.0, 5.0, 5.0, false},
        {1, 10.0, 10.0, 30.0, 5.0, 5.0, false},
        {2, 20.0, 10.0, 30.0, 5.0, 5.0, false},
        {3, 10.0, 10.0, 40.0, 5.0, 5.0, true},
        {4, 10.0, 10.0, 40.0, 20.0, 20.0, true},
    };
    for (const Case& c : cases) {
        reset();
        const std::int32_t index = textInFrame(c.rahmenArt);
        alignToFormatFrame(document, index, target);
        const document::TextObject& text = document.text(index);
        EXPECT_DOUBLE_EQ(text.layout.XPos, c.x) << c.rahmenArt;
        EXPECT_DOUBLE_EQ(text.layout.YPos, c.y) << c.rahmenArt;
        EXPECT_DOUBLE_EQ(text.layout.TextBreite, c.width) << c.rahmenArt;
        EXPECT_DOUBLE_EQ(text.layout.TextHoehe, c.height) << c.rahmenArt;
        EXPECT_DOUBLE_EQ(text.layout.SchriftGroesse, c.fontSize) << c.rahmenArt;
        // Breite keeps the fixture's 50 except where the width is stretched, which refits the
        // character width.
        EXPECT_EQ(text.layout.Breite != 50.0, c.widthRecomputed) << c.rahmenArt;
        EXPECT_DOUBLE_EQ(text.strings.RahmenAbstandX, c.x - 10.0);
        EXPECT_TRUE(canvas.calls().empty()) << "fitting the width draws nothing";
    }
}

TEST_F(FrameAlignment, KeepsItsOffsetAndShrinksWhatDoesNotFit) {
    const std::int32_t index = textInFrame(1);
    document::TextObject& text = document.text(index);
    text.strings.RahmenAbstandX = 25.0;  // 25 + 30 > 40: moved left until it fits
    text.strings.RahmenAbstandY = 18.0;  // 18 + 5 > 20: moved up
    alignToFormatFrame(document, index, target);
    // The offsets are kept only while the text fits: x becomes 10 + 40 - 30 = 20 and y becomes 10
    // + 20 - 5 = 25.
    EXPECT_DOUBLE_EQ(text.layout.XPos, 20.0);
    EXPECT_DOUBLE_EQ(text.layout.YPos, 25.0);

    text.layout.TextBreite = 50.0;  // wider than the frame: takes its width
    text.layout.TextHoehe = 30.0;   // higher: takes its height, font fills it
    text.layout.Zeilenabstand = 50;
    text.layout.Zeilen = 2;
    alignToFormatFrame(document, index, target);
    EXPECT_DOUBLE_EQ(text.layout.TextBreite, 40.0);
    EXPECT_DOUBLE_EQ(text.layout.TextHoehe, 20.0);
    // Two lines with 50 % spacing take 2.5 font heights, so the font is 20 / 2.5 = 8 mm. The text
    // then sits at the frame's corner.
    EXPECT_DOUBLE_EQ(text.layout.SchriftGroesse, 20.0 * 100.0 / 250.0);
    EXPECT_DOUBLE_EQ(text.layout.XPos, 10.0);
    EXPECT_DOUBLE_EQ(text.layout.YPos, 10.0);
}

TEST_F(FrameAlignment, WithoutItsFrameTheTextStays) {
    const std::int32_t index = addText("ABCD", 3.0, 4.0, 5.0);
    document.text(index).strings.RahmenNr = 2;
    // RahmenNr 2 names no frame, since the fixture holds none here, so nothing moves.
    alignToFormatFrame(document, index, target);
    EXPECT_DOUBLE_EQ(document.text(index).layout.XPos, 3.0);
    EXPECT_DOUBLE_EQ(document.text(index).layout.YPos, 4.0);
}

}  // namespace
}  // namespace labrix::render
