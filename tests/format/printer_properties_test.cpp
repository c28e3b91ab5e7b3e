/*
 * Tests printerPropertyLines, which queries a capability callback and formats 24 lines of 55
 * characters: capability name, German caption padded to 50, and the value right-aligned in 5. The
 * callback answers with the capability's own numeric value (600 for LOGPIXELSX), so each line
 * shows which capability it asked.
 */
#include <gtest/gtest.h>

#include "format/printer_properties.h"

namespace labrix::format {
namespace {

TEST(PrinterPropertyLines, CaptionPaddedTo50AndValueRightAlignedIn5) {
    const auto lines = printerPropertyLines([](DeviceCapability c) {
        return c == DeviceCapability::LOGPIXELSX ? 600 : static_cast<int>(c);
    });
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines.front(), "HORZSIZE        Breite in Millimetern:                4");
    EXPECT_EQ(lines[1], "VERTSIZE        H\xF6he in Millimetern:                  6");
    EXPECT_EQ(lines[15], "LOGPIXELSX      Punkte pro Inch, horizontal.:       600");
    EXPECT_EQ(lines[19], "COLORRES        Tats\xE4" "chliche Farbenzahl:            108");
    EXPECT_EQ(lines.back(), "PHYSICALOFFSETY Y-Offset bei Druckseiten:           113");
    for (const auto& line : lines) EXPECT_EQ(line.size(), 55u) << line;
}

}  // namespace
}  // namespace labrix::format
