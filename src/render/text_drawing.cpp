/*
 * Measures or draws a text object. Measure mode returns the pixel size of the block and records
 * the widest line in LaengsteZeile. Fit mode sets the width percentage Breite so that this line
 * fills TextBreite. Drawing places the anchor on the page or in the window, fits the character
 * width to the block and writes each line, stepping across the lines in the direction of the turn.
 * Both later modes read the line index that measuring stored.
 */
#include <algorithm>
#include <string_view>
#include <vector>

#include "render/canvas_state.h"
#include "render/drawing_positions.h"
#include "render/kind_drawing.h"
#include "render/object_font.h"
#include "render/printout_turn.h"
#include "render/text_fitting.h"
#include "render/text_lines.h"
#include "render/units.h"

namespace labrix::render {

namespace {

std::int32_t percent(std::int32_t value, double percent) {
    // percent(200, 75.0) is 150; the product is truncated and saturated to int32.
    return truncateToInt32(static_cast<long double>(value) * percent * 0.01);
}

// The line found widest by the last measuring; a damaged number counts as the first line.
std::string_view widestLine(const std::vector<std::string_view>& lines, std::int32_t stored) {
    // lines is never empty, because textLines always returns at least one line, so front() is
    // valid.
    return stored >= 0 && static_cast<std::size_t>(stored) < lines.size()
               ? lines[static_cast<std::size_t>(stored)]
               : lines.front();
}

// The block the text takes, pixels at pixelsPerInch; the widest line is remembered in
// `LaengsteZeile`.
Size measureTextBlock(document::TextObject& text, LogFont font, const std::vector<std::string_view>& lines,
             Canvas& canvas, std::int32_t pixelsPerInch) {
    document::TEXTZEILE& layout = text.layout;
    const bool rasterFont = isRasterDeviceFont(text.strings.Schrift);
    // Measuring is done unturned, at the font's default character width.
    font.width = 0;
    font.escapement = 0;
    canvas.selectFont(font);

    // The start of -1 lets even an empty first line win, and ties keep the earlier line.
    std::int32_t blockWidth = -1;
    std::int32_t height = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Size extent = canvas.textExtent(lines[i]);
        const std::int32_t scaled = percent(extent.cx, layout.Breite);
        if (scaled > blockWidth) {
            blockWidth = scaled;
            layout.LaengsteZeile = static_cast<std::int32_t>(i);
        }
        // An outline font counts its nominal height per line; a bitmap font counts the height it
        // measures.
        height += rasterFont ? extent.cy : font.height;
        if (i + 1 < lines.size())
            height = truncateToInt32(height + layout.Zeilenabstand * font.height * 0.01L);
    }

    if (rasterFont) {
        // A bitmap font has its own sizes: the block is as wide as the last line can be made
        // within the block width.
        const Size last = canvas.textExtent(lines.back());
        font.height = last.cy;
        const std::int32_t lastWidth = percent(last.cx, layout.Breite);
        // With no TextBreite the limit equals the last line's width, so the font is not widened.
        const std::int32_t limit = layout.TextBreite == 0.0
                                       ? lastWidth
                                       : mmToWholePixels(layout.TextBreite, pixelsPerInch);
        blockWidth = lastWidth;
        if (lastWidth < limit) {
            font.width = fittedCharacterWidth(canvas, font, widestLine(lines, layout.LaengsteZeile),
                                              limit);
            canvas.selectFont(font);
            blockWidth = canvas.textExtent(widestLine(lines, layout.LaengsteZeile)).cx;
        }
    }
    // Clamped so the size is never negative, even with a negative Breite.
    return {std::max(blockWidth, 0), height};
}

}  // namespace

void drawTextObject(document::LabelDocument& document, std::int32_t index,
                    const DrawRequest& request, DrawTarget& target, Measurement& measured) {
    document::TextObject& text = document.text(index);
    // Empty text leaves measured and LaengsteZeile as they were.
    if (text.strings.Text.empty()) return;
    Canvas& canvas = target.canvas;
    const CanvasStateGuard restore(canvas);
    const document::TEXTZEILE& layout = text.layout;
    canvas.setTextColor(static_cast<ColorRef>(layout.Farbe));
    canvas.setBackgroundMode(BackgroundMode::Transparent);

    const Placement& placement = target.placement;
    const std::int32_t pixelsPerInch = placement.pixelsPerInch;
    LogFont font = textObjectFont(text, pixelsPerInch);
    const std::vector<std::string_view> lines = textLines(text.strings.Text);
    if (request.mode == DrawMode::Measure) {
        measured.textBlock = measureTextBlock(text, font, lines, canvas, pixelsPerInch);
        return;
    }

    std::int32_t turn = quarterTurnsOf(layout.Drehrichtung);
    const std::int32_t blockWidth = mmToWholePixels(layout.TextBreite, pixelsPerInch);
    Point at;
    if (placement.onPage) {
        // The origin joins the position in millimetres, before rounding, unlike the other kinds.
        at = {mmToWholePixels(layout.XPos + placement.originX, pixelsPerInch),
              mmToWholePixels(layout.YPos + placement.originY, pixelsPerInch)};
        // turnToPrintout turns both the anchor and the line turn into the printer's frame.
        if (turnsPrintout(document, placement))
            turnToPrintout(document, placement.printTurn, pixelsPerInch, at, nullptr, turn);
    } else {
        at = toWindow(target.view, pixelsPerInch,
                      Point{mmToWholePixels(layout.XPos, pixelsPerInch),
                            mmToWholePixels(layout.YPos, pixelsPerInch)});
    }

    // The index comes from the last measuring; if the text has changed since, it can be out of
    // range, and then the first line is used.
    const std::string_view widest = widestLine(lines, layout.LaengsteZeile);
    font.width = 0;
    font.escapement = 0;
    canvas.selectFont(font);
    const std::int32_t natural = canvas.textExtent(widest).cx;
    if (request.fitWidth) {
        // An empty widest line has no width to scale; the character width stays.
        if (natural > 0) text.layout.Breite = static_cast<double>(blockWidth) / natural * 100.0;
        return;
    }

    // The search starts from Breite percent of the height: height 40 at 50 % gives 20.
    font.width = percent(font.height, layout.Breite);
    // Escapement is in tenths of a degree, so each quarter turn adds 900.
    font.escapement = turn * 900;
    font.width = fittedCharacterWidth(canvas, font, widest, blockWidth);
    canvas.selectFont(font);

    // Height 40 with Zeilenabstand 50 steps 60 pixels per line.
    const std::int32_t step = font.height + percent(font.height, layout.Zeilenabstand);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Empty lines write nothing but still advance the position.
        if (!lines[i].empty()) canvas.textOut(at, lines[i]);
        // The next line moves to the side the text's downward direction points to after the turn.
        switch (turn) {
        case 1: at.x += step; break;
        case 2: at.y -= step; break;
        case 3: at.x -= step; break;
        default: at.y += step; break;
        }
    }
}

}  // namespace labrix::render
