/*
 * Tests takeChosenPrinter, which stores the chosen device, driver and port names in the format. It
 * resets the page-size index to 0, the free format, only when the device name differs from the one
 * stored before, and an empty earlier name counts as different.
 */
#include <gtest/gtest.h>

#include "format/fixed_text.h"
#include "format/printer_choice.h"

namespace labrix::format {
namespace {

TEST(TakeChosenPrinter, AnotherDeviceResetsThePageSizeToFreeFormat) {
    const struct {
        const char* before;
        const char* chosen;
        int pageSize;
    } cases[] = {
        {"Zebra", "Zebra", 3},   // same device, e.g. other settings: the paper stays
        {"Zebra", "Brother", 0},
        {"", "Zebra", 0},
    };
    for (const auto& c : cases) {
        SheetFormat f;
        setFixedText(f.DruckerName, c.before);
        f.Seitengroesse = 3;
        takeChosenPrinter(f, c.chosen, "drv", "usb://x");
        EXPECT_EQ(f.Seitengroesse, c.pageSize) << c.before << " -> " << c.chosen;
        EXPECT_EQ(fixedText(f.DruckerName), c.chosen);
        EXPECT_EQ(fixedText(f.DruckerTreiber), "drv");
        EXPECT_EQ(fixedText(f.DruckerPort), "usb://x");
    }
}

}  // namespace
}  // namespace labrix::format
