/*
 * Pins down the conversions between millimetres and pixels, the clamped whole-pixel variant, the
 * inverse conversions, and the pairing of zoom percentage with resolution.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "render/units.h"

using namespace labrix::render;

TEST(MmToPixels, RoundsOnTheFirstTwoDecimals) {
    struct Case {
        std::int32_t pixelsPerInch;
        double mm;
        double pixels;
    };
    // The rounding uses only the hundredths: 5.4950 rounds down and 5.5002 rounds up. Negative
    // results always go to the lower whole number, so 10 mm gives 47 but -10 mm gives -48.
    const Case cases[] = {
        {120, 10.0, 47.0},      // 47.244
        {120, 1.0, 5.0},        // 4.724
        {120, 0.2, 1.0},        // 0.945
        {120, 300.0, 1417.0},   // 1417.32
        {600, 1.0, 24.0},       // 23.622
        {96, 25.4, 96.0},       // integral, unchanged
        {96, -25.4, -96.0},
        {120, -10.0, -48.0},    // negative values always round down
        {120, -1.0, -5.0},
        {120, 1.06, 5.0},       // 5.0079: hundredths 0
        {120, 1.1631, 5.0},     // 5.4950: hundredths 49
        {120, 1.1642, 6.0},     // 5.5002: hundredths 50
        {120, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mmToPixels(c.mm, c.pixelsPerInch), c.pixels)
            << c.mm << " mm at " << c.pixelsPerInch << " dpi";
    }
}

// Values beyond int32 clamp to its limits, infinity clamps to the top and NaN becomes 0. Ordinary
// values round as in mmToPixels.
TEST(MmToWholePixels, PinsValuesFromDamagedFilesToTheInt32Range) {
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(mmToWholePixels(1e300, 120), highest);
    EXPECT_EQ(mmToWholePixels(-1e300, 120), lowest);
    EXPECT_EQ(mmToWholePixels(std::numeric_limits<double>::infinity(), 120), highest);
    EXPECT_EQ(mmToWholePixels(std::nan(""), 120), 0);
    EXPECT_EQ(mmToWholePixels(-10.0, 120), -48);
}

TEST(PixelsToMm, InvertsWithinHalfAPixel) {
    EXPECT_DOUBLE_EQ(pixelsToMm(120.0, 120), 25.4);
    EXPECT_DOUBLE_EQ(printerPixelsToMm(300.0, 600), 12.7);
    for (const std::int32_t dpi : {36, 120, 203, 300, 480, 600}) {
        for (double mm = 0.0; mm < 400.0; mm += 0.37) {
            // A round trip at any of these resolutions, in steps of 0.37 mm, may miss by at most
            // half a pixel in millimetres, plus 1e-9 for floating error.
            const double back = pixelsToMm(mmToPixels(mm, dpi), dpi);
            EXPECT_LE(std::abs(back - mm), pixelsToMm(0.5, dpi) + 1e-9) << mm << " mm at " << dpi;
        }
    }
}

TEST(Resolution, FollowsTheZoomByIntegerDivision) {
    struct Case {
        std::int32_t zoomPercent;
        std::int32_t pixelsPerInch;
    };
    // The resting resolution is 120 dpi scaled by the zoom, for example 75 % giving 90.
    // zoomPercentFor inverts it in whole numbers.
    for (const Case c : {Case{100, 120}, Case{30, 36}, Case{75, 90}, Case{400, 480}}) {
        EXPECT_EQ(restingPixelsPerInch(c.zoomPercent), c.pixelsPerInch);
        EXPECT_EQ(zoomPercentFor(c.pixelsPerInch), c.zoomPercent);
    }
    // 121 dpi gives 12100 / 120 = 100.8, truncated to 100.
    EXPECT_EQ(zoomPercentFor(121), 100);
    EXPECT_EQ(zoomPercentFor(600), 500);
}
