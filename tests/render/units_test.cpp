#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "render/screen_mapping.h"
#include "render/units.h"

using namespace labrix::render;

TEST(MmToPixels, RoundsOnTheFirstTwoDecimals) {
    struct Case {
        std::int32_t pixelsPerInch;
        double mm;
        double pixels;
    };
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
        EXPECT_EQ(MmToPixels(c.mm, c.pixelsPerInch), c.pixels)
            << c.mm << " mm at " << c.pixelsPerInch << " dpi";
    }
}

TEST(MmToWholePixels, PinsValuesFromDamagedFilesToTheInt32Range) {
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(MmToWholePixels(1e300, 120), highest);
    EXPECT_EQ(MmToWholePixels(-1e300, 120), lowest);
    EXPECT_EQ(MmToWholePixels(std::numeric_limits<double>::infinity(), 120), highest);
    EXPECT_EQ(MmToWholePixels(std::nan(""), 120), 0);
    EXPECT_EQ(MmToWholePixels(-10.0, 120), -48);
}

TEST(PixelsToMm, InvertsWithinHalfAPixel) {
    EXPECT_DOUBLE_EQ(PixelsToMm(120.0, 120), 25.4);
    EXPECT_DOUBLE_EQ(PrinterPixelsToMm(300.0, 600), 12.7);
    for (const std::int32_t dpi : {36, 120, 203, 300, 480, 600}) {
        for (double mm = 0.0; mm < 400.0; mm += 0.37) {
            const double back = PixelsToMm(MmToPixels(mm, dpi), dpi);
            EXPECT_LE(std::abs(back - mm), PixelsToMm(0.5, dpi) + 1e-9) << mm << " mm at " << dpi;
        }
    }
}

TEST(Resolution, FollowsTheZoomByIntegerDivision) {
    struct Case {
        std::int32_t zoomPercent;
        std::int32_t pixelsPerInch;
    };
    for (const Case c : {Case{100, 120}, Case{30, 36}, Case{75, 90}, Case{400, 480}}) {
        EXPECT_EQ(RestingPixelsPerInch(c.zoomPercent), c.pixelsPerInch);
        EXPECT_EQ(ZoomPercentFor(c.pixelsPerInch), c.zoomPercent);
    }
    EXPECT_EQ(ZoomPercentFor(121), 100);
    EXPECT_EQ(ZoomPercentFor(600), 500);
}

TEST(ScreenMapping, PlacesTheDocumentBehindScrollAndRulers) {
    struct Case {
        ScreenMapping mapping;
        std::int32_t docX, docY, screenX, screenY;
    };
    const std::int32_t start120 = InitialScrollPosition(120);  // 141: 1410 of the 1417 pixels
    const std::int32_t start480 = InitialScrollPosition(480);  // 566: 5660 of the 5669 pixels
    ASSERT_EQ(start120, 141);
    ASSERT_EQ(start480, 566);
    const Case cases[] = {
        {{120, start120, start120, 20, 20}, 0, 0, 27, 27},
        {{120, start120, start120, 0, 0}, 0, 0, 7, 7},             // rulers hidden
        {{120, 0, 0, 20, 20}, -1417, -1417, 20, 20},               // world's top-left corner
        {{120, start120 + 5, start120, 20, 20}, 47, 236, 24, 263},  // axes apart
        {{480, start480, start480 + 10, 20, 20}, 0, 0, 29, -71},
    };
    for (const Case& c : cases) {
        const ScreenMapping& m = c.mapping;
        EXPECT_EQ(m.DocToScreenX(c.docX), c.screenX);
        EXPECT_EQ(m.DocToScreenY(c.docY), c.screenY);
        EXPECT_EQ(m.ScreenToDocX(c.screenX), c.docX);
        EXPECT_EQ(m.ScreenToDocY(c.screenY), c.docY);
    }
}

TEST(ScreenMapping, DamagedScrollPositionsDoNotOverflow) {
    const ScreenMapping m{120, std::numeric_limits<std::int32_t>::max(),
                          std::numeric_limits<std::int32_t>::min(), 20, 20};
    EXPECT_EQ(m.DocToScreenX(0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(m.DocToScreenY(0), std::numeric_limits<std::int32_t>::max());
}
