#include "editing/view_steps.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "render/units.h"

namespace labrix::editing {

namespace {

constexpr std::array<std::int32_t, 10> kZoomSteps = {30, 50, 75, 100, 150, 200, 250, 300, 350, 400};

// The world the window scrolls over: from 300 mm before the page origin to 800 mm beyond it.
constexpr std::int32_t kWorldMm = 1100;
constexpr std::int32_t kWorldStartCm = -30;
constexpr double kMmPerInch = 25.4;

constexpr std::int32_t kCentimetreTick = 20;
constexpr std::int32_t kHalfCentimetreTick = 15;
constexpr std::int32_t kMillimetreTick = 10;
// Where a number begins, from its tick's pixel without the ruler offset: across, 15 pixels
// before the tick when the rulers are shown; down, 2 pixels after it.
constexpr std::int32_t kAcrossNumberShift = 5;
constexpr std::int32_t kDownNumberShift = 2;

}  // namespace

std::int32_t zoomStepIn(std::int32_t zoomPercent) {
    if (zoomPercent < kMinimumZoom || zoomPercent >= kMaximumZoom) return zoomPercent;
    return *std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), zoomPercent);
}

std::int32_t zoomStepOut(std::int32_t zoomPercent) {
    if (zoomPercent <= kMinimumZoom || zoomPercent > kMaximumZoom) return zoomPercent;
    return *std::prev(std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), zoomPercent));
}

std::int32_t scrollMaximum(std::int32_t pixelsPerInch, std::int32_t rulerThickness) {
    return render::truncateToInt32((pixelsPerInch / kMmPerInch * kWorldMm - rulerThickness) * 0.1);
}

std::int32_t rescaledScroll(std::int32_t position, std::int32_t fromPixelsPerInch,
                            std::int32_t toPixelsPerInch) {
    if (fromPixelsPerInch <= 0) return position;
    return static_cast<std::int32_t>(std::int64_t{position} * toPixelsPerInch / fromPixelsPerInch);
}

std::vector<RulerTick> rulerTicks(RulerAxis axis, std::int32_t pixelsPerInch,
                                  std::int32_t scrollPixels, std::int32_t offset,
                                  std::int32_t extent) {
    // The vertical ruler starts one ruler thickness below the window's top.
    const std::int32_t rulerStart = axis == RulerAxis::Vertical ? kRulerThickness : 0;
    const std::int32_t numberShift =
        axis == RulerAxis::Vertical ? kDownNumberShift : kAcrossNumberShift;
    std::vector<RulerTick> ticks;
    for (std::int32_t mm = 0; mm <= kWorldMm; ++mm) {
        const std::int32_t fromWorldStart =
            render::truncateToInt32(mm * pixelsPerInch / kMmPerInch) - scrollPixels;
        RulerTick tick;
        tick.at = fromWorldStart + offset - rulerStart;
        if (tick.at < 0 || tick.at >= extent) continue;
        if (mm % 10 == 0) {
            tick.length = kCentimetreTick;
            tick.number = std::to_string(kWorldStartCm + mm / 10);
            tick.numberAt = fromWorldStart + numberShift;
        } else {
            tick.length = mm % 5 == 0 ? kHalfCentimetreTick : kMillimetreTick;
        }
        ticks.push_back(tick);
    }
    return ticks;
}

}  // namespace labrix::editing
