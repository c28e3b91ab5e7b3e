/*
 * Checks ScreenMapping, which turns document pixels into window pixels and back from a resolution,
 * two scroll positions and the ruler sizes. It also checks initialScrollPosition, which gives the
 * starting scroll position for a resolution.
 */
#include <gtest/gtest.h>

#include <limits>

#include "render/screen_mapping.h"

using namespace labrix::render;

TEST(ScreenMapping, PlacesTheDocumentBehindScrollAndRulers) {
    struct Case {
        ScreenMapping mapping;
        std::int32_t docX, docY, screenX, screenY;
    };
    const std::int32_t start120 = initialScrollPosition(120);  // 141: 1410 of the 1417 pixels
    const std::int32_t start480 = initialScrollPosition(480);  // 566: 5660 of the 5669 pixels
    ASSERT_EQ(start120, 141);
    ASSERT_EQ(start480, 566);
    // One scroll step is 10 pixels. At the start position, document 0 lies 1417 - 1410 = 7 pixels
    // past the 20-pixel ruler, at 27. Five more steps on x move document 47 to 27 + 47 - 50 = 24.
    // At 480 dpi, ten more steps on y give 29 - 100 = -71.
    const Case cases[] = {
        {{120, start120, start120, 20, 20}, 0, 0, 27, 27},
        {{120, start120, start120, 0, 0}, 0, 0, 7, 7},             // rulers hidden
        {{120, 0, 0, 20, 20}, -1417, -1417, 20, 20},               // world's top-left corner
        {{120, start120 + 5, start120, 20, 20}, 47, 236, 24, 263},  // axes apart
        {{480, start480, start480 + 10, 20, 20}, 0, 0, 29, -71},
    };
    // Each case is checked in both directions, so the two conversions must invert each other
    // exactly.
    for (const Case& c : cases) {
        const ScreenMapping& m = c.mapping;
        EXPECT_EQ(m.DocToScreenX(c.docX), c.screenX);
        EXPECT_EQ(m.DocToScreenY(c.docY), c.screenY);
        EXPECT_EQ(m.ScreenToDocX(c.screenX), c.docX);
        EXPECT_EQ(m.ScreenToDocY(c.screenY), c.docY);
    }
}

// Extreme scroll positions saturate at the int32 limits instead of wrapping around.
TEST(ScreenMapping, DamagedScrollPositionsDoNotOverflow) {
    const ScreenMapping m{120, std::numeric_limits<std::int32_t>::max(),
                          std::numeric_limits<std::int32_t>::min(), 20, 20};
    EXPECT_EQ(m.DocToScreenX(0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(m.DocToScreenY(0), std::numeric_limits<std::int32_t>::max());
}
