/*
 * Checks layoutSymbol, which places a symbol's bars and readable texts as frame boxes, and checks
 * QuarterTurn::quartersOf. barOf finds the first bar of one module kind: it turns the module's
 * index plus the left quiet zone into a pixel offset and matches that offset against a bar's u0.
 * The EAN-13 fixture joins a main symbol with the two-digit add-on "12" and lays the result out at
 * 2 pixels a module, in a 100-pixel breadth with 20-pixel text.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "barcode/encoders.h"
#include "barcode/layout.h"
#include "barcode/quarter_turn.h"

namespace labrix::barcode {
namespace {

// Vertical extent of the bars of one kind of module, from the first module of that kind.
FrameBox barOf(const Symbol& symbol, const SymbolLayout& layout, Module kind, int modulePixels) {
    const auto module =
        std::find(symbol.modules.begin(), symbol.modules.end(), kind) - symbol.modules.begin();
    const int u0 = (symbol.quietLeft + static_cast<int>(module)) * modulePixels;
    const auto bar = std::find_if(layout.bars.begin(), layout.bars.end(),
                                  [u0](const FrameBox& b) { return b.u0 == u0; });
    // A default FrameBox comes back when no bar starts at that offset, so a missing kind fails the
    // comparisons instead of crashing.
    return bar == layout.bars.end() ? FrameBox{} : *bar;
}

class EanWithAddOnLayout : public ::testing::Test {
protected:
    const Symbol symbol = withAddOn(*encodeEan13("4006381333931"), *encodeEanAddOn("12"), 7);
    static constexpr int kBreadth = 100;
    static constexpr int kText = 20;
};

TEST_F(EanWithAddOnLayout, TextBelowWithGuardsReachingIntoIt) {
    const SymbolLayout layout = layoutSymbol(symbol, 2, kBreadth, kText, Readable::Below);
    // 11 + 95 + 7 modules of the main symbol and 25 more for the add-on part, at 2 pixels each.
    EXPECT_EQ(layout.length, (11 + 95 + 7 + 20 + 5) * 2);
    const FrameBox data = barOf(symbol, layout, Module::Bar, 2);
    EXPECT_EQ(data.v0, 0);
    // Data bars end at 80, leaving the 20-pixel text line free. Guard bars reach 10 pixels into
    // that line, half the text height.
    EXPECT_EQ(data.v1, 80);
    EXPECT_EQ(barOf(symbol, layout, Module::GuardBar, 2).v1, 90);
    const FrameBox addOn = barOf(symbol, layout, Module::AddOnBar, 2);
    EXPECT_EQ(addOn.v0, 20);  // the add-on's digits stand over it
    EXPECT_EQ(addOn.v1, 90);

    ASSERT_EQ(layout.texts.size(), 4u);
    EXPECT_EQ(layout.texts[0].text, "4");
    EXPECT_EQ(layout.texts[0].u1, 11 * 2);  // printed in the left quiet zone
    EXPECT_EQ(layout.texts[1].top, 80);
    EXPECT_EQ(layout.texts[3].text, "12");
    EXPECT_EQ(layout.texts[3].top, 0);
}

TEST_F(EanWithAddOnLayout, TextAboveMirrorsTheSides) {
    const SymbolLayout layout = layoutSymbol(symbol, 2, kBreadth, kText, Readable::Above);
    const FrameBox data = barOf(symbol, layout, Module::Bar, 2);
    // The layout mirrors the text-below case: data bars run from 20 to 100, guards start at 10,
    // and add-on bars run from 10 to 80 with the add-on's digits at 80.
    EXPECT_EQ(data.v0, 20);
    EXPECT_EQ(data.v1, 100);
    EXPECT_EQ(barOf(symbol, layout, Module::GuardBar, 2).v0, 10);
    const FrameBox addOn = barOf(symbol, layout, Module::AddOnBar, 2);
    EXPECT_EQ(addOn.v0, 10);
    EXPECT_EQ(addOn.v1, 80);
    EXPECT_EQ(layout.texts[1].top, 0);
    EXPECT_EQ(layout.texts[3].top, 80);
}

TEST_F(EanWithAddOnLayout, TextTallerThanHalfTheBreadthIsLeftOut) {
    // 51 is more than half of 100, so no text is laid out and the data bars take the full breadth.
    const SymbolLayout layout = layoutSymbol(symbol, 2, kBreadth, 51, Readable::Below);
    EXPECT_TRUE(layout.texts.empty());
    EXPECT_EQ(barOf(symbol, layout, Module::Bar, 2).v1, kBreadth);
}

TEST(PostnetLayout, HalfBarsShareTheLowerEdgeOnEitherTextSide) {
    const Symbol symbol = *encodePostnet("12345");
    for (const Readable readable : {Readable::None, Readable::Below, Readable::Above}) {
        const SymbolLayout layout = layoutSymbol(symbol, 1, 60, 10, readable);
        const FrameBox full = barOf(symbol, layout, Module::Bar, 1);
        const FrameBox half = barOf(symbol, layout, Module::HalfBar, 1);
        // Half bars are two fifths of the full height and share its lower edge, whichever side the
        // text is on.
        EXPECT_EQ(half.v1, full.v1);
        EXPECT_EQ(half.v1 - half.v0, (full.v1 - full.v0) * 2 / 5);
    }
}

TEST(QuarterTurn, NearestQuarterOfAnyAngle) {
    // Angles round to the nearest quarter and wrap around: 450 gives 1, -90 gives 3, 44 rounds
    // down to 0 and 46 rounds up to 1.
    const std::pair<int, int> cases[] = {{0, 0},   {90, 1},  {180, 2}, {270, 3}, {360, 0},
                                         {-90, 3}, {450, 1}, {44, 0},  {46, 1},  {-180, 2}};
    for (const auto& [degrees, quarters] : cases)
        EXPECT_EQ(QuarterTurn::quartersOf(degrees), quarters) << degrees;
}

}  // namespace
}  // namespace labrix::barcode
