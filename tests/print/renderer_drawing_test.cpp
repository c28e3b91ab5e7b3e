/*
 * Prints four labels through a real RendererDrawing and reads the text origins the renderer
 * recorded on the fake printer's pages, checking how the labels step both upright and turned half
 * round.
 */
#include "print/renderer_drawing.h"

#include <gtest/gtest.h>

#include <vector>

#include "print/label_printing.h"
#include "print_doubles.h"

namespace labrix::print {
namespace {

// Where the renderer put the texts of the printed labels, in printer pixels.
std::vector<render::Point> printedTextOrigins(std::int32_t turn) {
    testing::PrintBench bench;
    bench.addText("A", true);
    RendererDrawing drawing(bench.messages);
    PrintWindow window{
        bench.label.document, bench.printer,  drawing,
        bench.frame,          bench.messages, {bench.measurer, 120, bench.globals.path(), {}},
        bench.tally};

    printLabelsAt(window, 4, 0, turn);

    std::vector<render::Point> origins;
    for (const auto& document : bench.printer.documents)
        for (const auto& page : document.pages)
            for (const render::RecordedText& text : page->callsOf<render::RecordedText>())
                origins.push_back(text.origin);
    return origins;
}

// Labels 1 and 2 share a column 220 apart, and label 4 opens the second column 450 to the right.
// Turned by 2, both steps reverse and the first origin sits 120 from the far edge of the 1000-wide
// page.
TEST(RendererDrawing, TheRendererDrawsEachLabelAtItsPositionOnThePrinterPage) {
    const std::vector<render::Point> upright = printedTextOrigins(0);
    ASSERT_EQ(upright.size(), 4u);
    EXPECT_EQ(upright[0].x, 120);
    EXPECT_EQ(upright[1].y - upright[0].y, 220);
    EXPECT_EQ(upright[3].x - upright[0].x, 450);

    // Turned half round, the page is read from its opposite corner.
    const std::vector<render::Point> turned = printedTextOrigins(2);
    ASSERT_EQ(turned.size(), 4u);
    EXPECT_EQ(turned[1].y - turned[0].y, -220);
    EXPECT_EQ(turned[3].x - turned[0].x, -450);
    EXPECT_EQ(turned[0].x, 1000 - 120);
}

}  // namespace
}  // namespace labrix::print
