#pragma once

// Symbols of the kit drawn on the Qt canvas as a scanner test wants them: PNG files at printer
// resolutions, turned every way.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "barcode/kit.h"
#include "barcode/quarter_turn.h"
#include "platform/qt_canvas.h"

namespace labrix::platform {

// Draws the symbol into png at 203, 300 and 600 dpi with 0.33 mm modules rounded to whole
// pixels, turned 0, 90, 180 and 270 degrees, and hands each drawing to check under a trace of
// its resolution and turn. Linear symbols are 12 mm high with a 2.5 mm text line below;
// two-dimensional ones take their own breadth.
inline void forEachTurnedImage(
    barcode::BarHandle bar, const std::filesystem::path& png,
    const std::function<void(const barcode::QuarterTurn& turn, int modulePixels)>& check) {
    for (const int dpi : {203, 300, 600}) {
        const int modulePixels = std::max(1, static_cast<int>(0.33 / 25.4 * dpi + 0.5));
        const std::optional<int> length = barcode::BarSymbolLength(bar, modulePixels);
        ASSERT_TRUE(length.has_value());
        const int breadth =
            barcode::BarSymbolBreadth(bar, modulePixels).value_or(12 * dpi * 10 / 254);
        for (const int angle : {0, 90, 180, 270}) {
            SCOPED_TRACE(std::to_string(dpi) + " dpi, " + std::to_string(angle) + " degrees");
            const bool sideways = angle % 180 != 0;
            const render::Size page =
                sideways ? render::Size{breadth, *length} : render::Size{*length, breadth};
            ASSERT_TRUE(drawToImageFile(png, page, dpi, [&](render::Canvas& canvas) {
                render::LogFont font;
                font.height = 25 * dpi / 254;
                canvas.selectFont(font);
                barcode::BarDrawEx(bar, canvas, {0, 0, page.cx, page.cy}, angle,
                                   barcode::kReadableBelow);
            }));
            check(barcode::QuarterTurn({0, 0, page.cx, page.cy},
                                       barcode::QuarterTurn::quartersOf(angle)),
                  modulePixels);
        }
    }
}

}  // namespace labrix::platform
