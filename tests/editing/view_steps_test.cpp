/*
 * Tests the view arithmetic: zoom buttons stepping through a fixed ladder of percentages, the
 * scroll range, how scroll positions rescale with resolution, and the ticks of both rulers. The
 * ruler tests share one resolution and scroll position, which puts the page origin at kOriginTick.
 */
#include "editing/view_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "render/units.h"

namespace labrix::editing {
namespace {

TEST(ZoomSteps, TheButtonsWalkTheStepsToTheirEnds) {
    const auto walk = [](std::int32_t (*step)(std::int32_t), int steps) {
        std::vector<std::int32_t> zooms;
        std::int32_t zoom = 100;
        for (int i = 0; i < steps; ++i) {
            zoom = step(zoom);
            zooms.push_back(zoom);
        }
        return zooms;
    };
    // Stepping in from 100 goes up by 50 to 400 and then stays there. Stepping out goes 75, 50, 30
    // and then stays at 30.
    EXPECT_EQ(walk(zoomStepIn, 7), (std::vector<std::int32_t>{150, 200, 250, 300, 350, 400, 400}));
    EXPECT_EQ(walk(zoomStepOut, 4), (std::vector<std::int32_t>{75, 50, 30, 30}));
}

TEST(ZoomSteps, ZoomsBetweenTheStepsGoToTheNeighbouringStep) {
    struct Case {
        std::int32_t zoom, larger, smaller;
    };
    // A zoom on a step moves to the next one, so 50 gives 75 in and 30 out. Zooms outside the
    // ladder, 20 and 500, come back unchanged both ways.
    const Case cases[] = {{31, 50, 30},  {49, 50, 30},   {50, 75, 30},    {74, 75, 50},
                          {75, 100, 50}, {76, 100, 75},  {120, 150, 100}, {399, 400, 350},
                          {20, 20, 20},  {500, 500, 500}};
    for (const Case& c : cases) {
        EXPECT_EQ(zoomStepIn(c.zoom), c.larger) << c.zoom;
        EXPECT_EQ(zoomStepOut(c.zoom), c.smaller) << c.zoom;
    }
}

TEST(Scrolling, TheRangeCoversTheWorldLessTheRuler) {
    // (120 / 25.4 x 1100 - 20) x 0.1 = 517.68
    EXPECT_EQ(scrollMaximum(120, kRulerThickness), 517);
    // 480 / 25.4 × 1100 = 20787.4, times 0.1 is 2078.7, truncated to 2078, just as 517.68
    // truncates to 517.
    EXPECT_EQ(scrollMaximum(480, 0), 2078);
}

TEST(Scrolling, AZoomScalesThePositionsWithTheResolution) {
    EXPECT_EQ(rescaledScroll(141, 120, 240), 282);
    // 141 × 90 / 120 = 105.75 truncates to 105, and rescaling back gives 140, so a zoom round trip
    // can lose a pixel.
    EXPECT_EQ(rescaledScroll(141, 120, 90), 105);
    EXPECT_EQ(rescaledScroll(105, 90, 120), 140);
}

// At 100 %, scrolled so that the page origin lies 137 pixels into the window: far enough to show
// the centimetre before it.
constexpr std::int32_t kPixelsPerInch = 120;
constexpr std::int32_t kScroll = 1300;
// 300 mm at 120 pixels per inch is 1417 whole pixels. With the 20-pixel ruler and a scroll of
// 1300, the origin tick lands at 1417 + 20 − 1300 = 137.
const std::int32_t kOriginTick =
    render::mmToWholePixels(300, kPixelsPerInch) + kRulerThickness - kScroll;

const RulerTick& tickNumbered(const std::vector<RulerTick>& ticks, const std::string& number) {
    const auto found = std::find_if(ticks.begin(), ticks.end(),
                                    [&](const RulerTick& tick) { return tick.number == number; });
    // Throwing here fails the test with the missing number, rather than dereferencing the end
    // iterator.
    if (found == ticks.end()) throw std::out_of_range("no tick numbered " + number);
    return *found;
}

TEST(Rulers, AcrossTheNumbersBeginFifteenPixelsBeforeTheirCentimetreTicks) {
    const std::vector<RulerTick> ticks =
        rulerTicks(RulerAxis::Horizontal, kPixelsPerInch, kScroll, kRulerThickness, 400);

    const RulerTick& origin = tickNumbered(ticks, "0");
    EXPECT_EQ(origin.at, kOriginTick);
    EXPECT_EQ(origin.length, 20);
    EXPECT_EQ(origin.numberAt, origin.at - 15);
    const RulerTick& before = tickNumbered(ticks, "-1");
    EXPECT_EQ(before.numberAt, before.at - 15);

    // The millimetres from -1 cm to 0, with the half centimetre between them.
    std::vector<std::int32_t> lengths;
    for (const RulerTick& tick : ticks)
        if (tick.at >= before.at && tick.at <= origin.at) lengths.push_back(tick.length);
    // Ticks are 20 pixels long at whole centimetres, 15 at the half centimetre and 10 at the other
    // millimetres.
    EXPECT_EQ(lengths, (std::vector<std::int32_t>{20, 10, 10, 10, 10, 15, 10, 10, 10, 10, 20}));
}

TEST(Rulers, DownTheNumbersBeginTwoPixelsBelowTheirTicks) {
    const std::vector<RulerTick> ticks =
        rulerTicks(RulerAxis::Vertical, kPixelsPerInch, kScroll, kRulerThickness, 400);

    const RulerTick& origin = tickNumbered(ticks, "0");
    // The vertical ruler starts one ruler thickness below the window's top.
    EXPECT_EQ(origin.at, kOriginTick - kRulerThickness);
    EXPECT_EQ(origin.numberAt, origin.at + 2);
}

TEST(Rulers, OnlyTicksWithinTheRulerAreGiven) {
    const std::vector<RulerTick> ticks =
        rulerTicks(RulerAxis::Horizontal, kPixelsPerInch, kScroll, kRulerThickness, 100);

    ASSERT_FALSE(ticks.empty());
    for (const RulerTick& tick : ticks) {
        EXPECT_GE(tick.at, 0);
        EXPECT_LT(tick.at, 100);
    }
    std::vector<std::string> numbers;
    for (const RulerTick& tick : ticks)
        if (!tick.number.empty()) numbers.push_back(tick.number);
    // With a 100-pixel ruler, only the -2 and -1 centimetre ticks fall before the end. The origin,
    // at 137, lies past it.
    EXPECT_EQ(numbers, (std::vector<std::string>{"-2", "-1"}));
}

}  // namespace
}  // namespace labrix::editing
