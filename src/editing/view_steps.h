#pragma once

// The numbers of a label window's view: zoom steps, scroll ranges and the millimetre rulers.

#include <cstdint>
#include <string>
#include <vector>

namespace labrix::editing {

inline constexpr std::int32_t kMinimumZoom = 30;
inline constexpr std::int32_t kMaximumZoom = 400;
// Thickness of the rulers in pixels.
inline constexpr std::int32_t kRulerThickness = 20;

// One step of the zoom buttons: up to the next multiple of 50 (75 between 50 and 100), or down
// to the one before; 30 and 400 are the ends.
std::int32_t zoomStepIn(std::int32_t zoomPercent);   // larger view
std::int32_t zoomStepOut(std::int32_t zoomPercent);  // smaller view

// The highest scroll position (units of 10 pixels) of a world of 1100 mm at the resolution,
// less the ruler across it.
std::int32_t scrollMaximum(std::int32_t pixelsPerInch, std::int32_t rulerThickness);
// A scroll position carried from one resolution to another, so that the same part of the
// label stays near the top-left corner.
std::int32_t rescaledScroll(std::int32_t position, std::int32_t fromPixelsPerInch,
                            std::int32_t toPixelsPerInch);

enum class RulerAxis { Horizontal, Vertical };

struct RulerTick {
    std::int32_t at = 0;        // pixels along the ruler, in the ruler's own coordinates
    std::int32_t length = 0;    // 20 every centimetre, 15 every half, 10 every millimetre
    std::string number;         // centimetres from the page origin, at whole centimetres only
    std::int32_t numberAt = 0;  // where the number's text begins: 15 pixels before the tick
                                // across, 2 pixels after it down (the vertical ruler starts
                                // one ruler thickness below the window's top)
};

// The ticks of a ruler from -300 mm to +800 mm that fall within [0, extent) pixels of the
// ruler, for a scroll offset in pixels (position x 10) and the ruler thickness the view is
// shifted by.
std::vector<RulerTick> rulerTicks(RulerAxis axis, std::int32_t pixelsPerInch,
                                  std::int32_t scrollPixels, std::int32_t offset,
                                  std::int32_t extent);

}  // namespace labrix::editing
