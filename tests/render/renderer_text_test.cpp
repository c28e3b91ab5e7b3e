/*
 * Checks how a text object is drawn, fitted and measured on a recording canvas at 120 dpi, where a
 * font size of 10 mm becomes a height of 47 pixels. Each test adds a text through the fixture,
 * sets fields of its layout and calls draw in the plain, fit-width or measure mode. It then checks
 * the recorded text calls, the fields the renderer wrote back, or the block size it returned.
 * Tests that try several cases call reset() before each one.
 */
#include <gtest/gtest.h>

#include "render/units.h"
#include "render_fixture.h"

namespace labrix::render {
namespace {

using document::ObjectKind;
using TextDrawing = RendererTest;

TEST_F(TextDrawing, FontFollowsTheObjectAndTheCanvasIsLeftAsFound) {
    struct Case {
        std::uint8_t manual;
        std::int32_t manualBold;
        std::uint8_t bold;
        std::int32_t weight;
    };
    // A weight of 400 or 700 follows the bold flag, but once ManuellerSchnitt is set, ManuellBold
    // wins: the third case is bold and still gets 600.
    for (const Case c : {Case{0, 0, 0, 400}, Case{0, 0, 1, 700}, Case{1, 600, 1, 600}}) {
        reset();
        const std::int32_t index = addText("AB", 0.0, 0.0, 10.0);
        document::TEXTZEILE& layout = document.text(index).layout;
        layout.ManuellerSchnitt = c.manual;
        layout.ManuellBold = c.manualBold;
        layout.Fett = c.bold;
        layout.Kursiv = layout.Unterstrichen = layout.Durchgestrichen = 1;
        std::snprintf(document.text(index).strings.Schrift.LogFont.lfFaceName, 32, "Courier New");
        // The font is taken before drawing and compared after it, so the renderer must put back
        // the canvas font it replaced and leave the text colour at 0.
        const LogFont before = canvas.font();
        draw(ObjectKind::Text, index);

        const auto texts = canvas.callsOf<RecordedText>();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].font.weight, c.weight);
        EXPECT_EQ(texts[0].font.height, 47);  // 10 mm at 120 dpi
        EXPECT_TRUE(texts[0].font.italic && texts[0].font.underline && texts[0].font.strikeOut);
        EXPECT_EQ(texts[0].font.faceName, "Courier New");
        EXPECT_EQ(texts[0].color, 0x0000FFu);
        EXPECT_EQ(canvas.font(), before);
        EXPECT_EQ(canvas.textColor(), 0u);
    }
}

// Lines advance by the font height plus the line spacing, across the text's direction.
TEST_F(TextDrawing, LinesStartAtTheAnchorAndAdvanceAcrossTheTurn) {
    struct Case {
        std::int32_t turn;
        Point second;  // relative to the anchor
    };
    // 10 mm: lfHeight 47, spacing 20 % adds 9.
    for (const Case c : {Case{0, {0, 56}}, Case{1, {56, 0}}, Case{2, {0, -56}}, Case{3, {-56, 0}}}) {
        reset();
        // The middle line is empty, so only two calls are recorded, yet it still takes one step:
        // "CD" sits two steps of 56 from the anchor.
        const std::int32_t index = addText("AB\r\n\r\nCD", 20.0, 30.0, 10.0);
        document.text(index).layout.Drehrichtung = c.turn;
        draw(ObjectKind::Text, index);

        const auto texts = canvas.callsOf<RecordedText>();
        ASSERT_EQ(texts.size(), 2u) << "the empty line is skipped";
        // Neither position is a whole pixel: 20 mm is 94.49 and 30 mm is 141.73 pixels at 120 dpi,
        // rounded to 94 and 142.
        const Point anchor{94, 142};  // 20 mm and 30 mm
        EXPECT_EQ(texts[0].origin, anchor);
        // Turn 0 steps down, 1 right, 2 up and 3 left, and the escapement is 900 per quarter turn.
        EXPECT_EQ(texts[1].origin,
                  (Point{anchor.x + 2 * c.second.x, anchor.y + 2 * c.second.y}));
        EXPECT_EQ(texts[0].font.escapement, c.turn * 900);
    }
}

TEST_F(TextDrawing, WhilePrintingTheOriginIsAddedInMillimetresAndThePrintoutTurned) {
    const std::int32_t index = addText("AB", 20.0, 30.0, 10.0);
    target.placement = {.onPage = true, .originX = -5.0, .originY = 1.0, .pixelsPerInch = 120};
    draw(ObjectKind::Text, index);
    EXPECT_EQ(canvas.callsOf<RecordedText>().at(0).origin, (Point{71, 146}));  // 15 and 31 mm

    // A fresh canvas, so that at(0) reads the call of the second draw only.
    canvas = RecordingCanvas(120);
    document.sheetFormat.SeitenBreite = 100.0;            // 472 pixels
    // three quarter turns clockwise
    target.placement = {.onPage = true, .printTurn = 1, .pixelsPerInch = 120};
    draw(ObjectKind::Text, index);
    const RecordedText turned = canvas.callsOf<RecordedText>().at(0);
    // At print turn 1 the anchor (94, 142) becomes (142, 472 - 94): its y becomes x and its x is
    // counted back from the page width.
    EXPECT_EQ(turned.origin, (Point{142, 472 - 94}));
    EXPECT_EQ(turned.font.escapement, 900);
}

// RecordingCanvas draws every character as wide as the font's width (half the height for 0).
TEST_F(TextDrawing, WidestLineIsFittedToTheBlockByCharacterWidthSteps) {
    struct Case {
        double breite;        // starting width: trunc(47 * breite %)
        double blockMm;
        std::int32_t fitted;  // four characters on the widest line
    };
    // With 20 % the start is trunc(9.4) = 9 and widens to 59, since 4 * 59 = 236. At 100 % the
    // start of 47 narrows to 35, since 4 * 35 = 140 < 142. When no width fits 2 px, the width
    // stays at the starting 47.
    for (const Case c : {Case{20.0, 50.0, 59},    // 236 px: widened while 4 * w <= 236
                         Case{100.0, 30.0, 35},   // 142 px: narrowed until 4 * w < 142
                         Case{100.0, 0.5, 47}}) {  // 2 px: even width 1 is too wide
        reset();
        const std::int32_t index = addText("AB\r\nABCD", 0.0, 0.0, 10.0);
        document.text(index).layout.Breite = c.breite;
        document.text(index).layout.TextBreite = c.blockMm;
        document.text(index).layout.LaengsteZeile = 1;
        draw(ObjectKind::Text, index);
        for (const RecordedText& text : canvas.callsOf<RecordedText>())
            EXPECT_EQ(text.font.width, c.fitted) << c.breite << " % in " << c.blockMm << " mm";
    }
}

TEST_F(TextDrawing, FitWidthRequestSetsTheCharacterWidthAndDrawsNothing) {
    const std::int32_t index = addText("ABCD", 0.0, 0.0, 10.0);
    document.text(index).layout.TextBreite = 50.0;  // 236 px
    DrawRequest fit;
    fit.fitWidth = true;
    draw(ObjectKind::Text, index, fit);
    EXPECT_TRUE(canvas.calls().empty());
    // At width 0 each character is 24 px, half of 47 rounded, so "ABCD" is 96 px. Breite becomes
    // the percentage that stretches it to 236 px, about 245.8.
    EXPECT_DOUBLE_EQ(document.text(index).layout.Breite, 236.0 / 96.0 * 100.0);  // natural 4 * 24
}

TEST_F(TextDrawing, MeasuringGivesTheScaledWidestLineAndTheSpacedHeight) {
    const std::int32_t index = addText("AB\r\nABCDE\r\nABCDE\r\nA", 0.0, 0.0, 10.0);
    document::TEXTZEILE& layout = document.text(index).layout;
    layout.Breite = 75.0;
    layout.Zeilenabstand = 50;
    const Size block = draw(ObjectKind::Text, index, DrawMode::Measure).textBlock;
    EXPECT_TRUE(canvas.calls().empty());
    EXPECT_EQ(layout.LaengsteZeile, 1);  // the first of the widest
    // Widest: 5 * 24 * 0.75 = 90. Height: 4 * 47 + 3 * trunc(23.5) after each line.
    EXPECT_EQ(block, (Size{90, 47 + 23 + 47 + 23 + 47 + 23 + 47}));
}

TEST_F(TextDrawing, RasterDeviceFontMeasuresItsOwnLineHeights) {
    const std::int32_t index = addText("AB\r\nABCD", 0.0, 0.0, 10.0);
    document.text(index).strings.Schrift.FontTyp = 3;
    document.text(index).layout.Zeilenabstand = 0;
    document.text(index).layout.Breite = 100.0;
    document.text(index).layout.TextBreite = 0.0;
    // With spacing 0 the height is two lines of 47 read from the canvas extents. The width is
    // "ABCD" at 4 * 24.
    const Size block = draw(ObjectKind::Text, index, DrawMode::Measure).textBlock;
    // Height from the extents; the block is the last line's width when the block is unset.
    EXPECT_EQ(block, (Size{96, 94}));
}

TEST_F(TextDrawing, EmptyTextDrawsNothing) {
    const std::int32_t index = addText("", 0.0, 0.0, 10.0);
    // Both modes are run, and neither may record a call; the measured block is 0 by 0.
    draw(ObjectKind::Text, index);
    const Size block = draw(ObjectKind::Text, index, DrawMode::Measure).textBlock;
    EXPECT_TRUE(canvas.calls().empty());
    EXPECT_EQ(block, (Size{0, 0}));
}

}  // namespace
}  // namespace labrix::render
