// The canvas sits below the kit; its logical-to-device mapping is what keeps modules on pixels.
#include <gtest/gtest.h>

#include "canvas/mapping.h"

namespace labrix::render {
namespace {

// At 2880 logical units to 300 pixels, one pixel is 9.6 units. So 4 units is 0.42 pixels and
// rounds to 0, 5 units is 0.52 and rounds to 1, and negative values round the same way by their
// magnitude.
TEST(Mapping, RoundsToTheNearestPixelBothWays) {
    const Mapping inches = Mapping::scaled({2880, 2880}, {300, 300});
    EXPECT_EQ(inches.toDevice(Point{2880, 1440}), (Point{300, 150}));
    EXPECT_EQ(inches.toDevice(Point{4, 5}), (Point{0, 1}));
    EXPECT_EQ(inches.toDevice(Point{-5, -4}), (Point{-1, 0}));
    EXPECT_EQ(inches.toLogical(Point{300, 1}), (Point{2880, 10}));
    EXPECT_EQ(inches.heightToDevice(-288), -30);

    Mapping shifted = inches;
    shifted.windowOrigin = {2880, 0};
    shifted.viewportOrigin = {10, 20};
    EXPECT_EQ(shifted.toDevice(Point{2880, 0}), (Point{10, 20}));
    EXPECT_EQ(shifted.toLogical(Point{10, 20}), (Point{2880, 0}));

    // A zero window extent is expected to give the origin.
    const Mapping broken = Mapping::scaled({0, 0}, {300, 300});
    EXPECT_EQ(broken.toDevice(Point{100, 100}), (Point{0, 0}));
}

}  // namespace
}  // namespace labrix::render
