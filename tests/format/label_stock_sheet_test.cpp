/*
 * Checks how a label stock product becomes a SheetFormat. applyLabelStock fills label size,
 * counts, gaps, page size, margins, paper choice and names from the product. Its StockFit reports
 * whether the page is free, the labels were boxed, or only part of the sheet is used. stockGrid
 * merges a product's layout blocks into one grid. a4AndA5 gives a paper list whose sizes are in
 * tenths of a millimetre, so 2100 x 2970 matches the 210 x 297 page; a4Product builds an A4
 * product around given layouts.
 */
#include "format/label_stock_sheet.h"

#include <gtest/gtest.h>

#include <string>

#include "format/fixed_text.h"
#include "format/sheet_layout.h"

namespace labrix::format {
namespace {

// Doubles of the packed record are compared as copies (+field): gtest binds its arguments to
// references, which a misaligned double must not have.

PageSizeList a4AndA5() {
    return PageSizeList(
        {{"A5", 11, 1480, 2100}, {"A4", 9, 2100, 2970}, {"Benutzerdefiniert", 256, 0, 0}});
}

LabelStock a4Product(StockShape shape, double width, double height,
                     std::vector<StockLayout> layouts) {
    LabelStock product;
    product.maker = "Etikettwerk";
    product.code = "EW-1";
    product.description = "Universaletiketten";
    product.paperName = "A4";
    product.pageWidth = 210.0;
    product.pageHeight = 297.0;
    product.shape = shape;
    product.labelWidth = width;
    product.labelHeight = height;
    product.layouts = std::move(layouts);
    return product;
}

// 3 x 7 labels of 63.5 x 38.1 mm with 2.5 mm corners, 2.54 mm apart across.
LabelStock universal() {
    // Layout fields are columns, rows, left, top, stepAcross and stepDown. A 66.04 step over 63.5
    // labels leaves the 2.54 gap, and a stepDown equal to the height leaves none.
    LabelStock product =
        a4Product(StockShape::Rectangle, 63.5, 38.1, {{3, 7, 7.2, 15.15, 66.04, 38.1}});
    product.cornerRadius = 2.5;
    return product;
}

struct Expected {
    double width, height, rounding;
    int across, down;
    double gapAcross, gapDown;
    double pageWidth, pageHeight;
    double top, bottom, left, right;
    int paper;
};

// Gaps are expected as step minus label size, and each margin as page minus labels, gaps and the
// opposite margin.
void expectSheet(const SheetFormat& f, const Expected& e) {
    EXPECT_NEAR(+f.EtikettBreite, e.width, 1e-9);
    EXPECT_NEAR(+f.EtikettHoehe, e.height, 1e-9);
    EXPECT_NEAR(+f.EtikettRundung, e.rounding, 1e-9);
    EXPECT_EQ(f.AnzahlEtikettenNeben, e.across);
    EXPECT_EQ(f.AnzahlEtikettenUeber, e.down);
    EXPECT_NEAR(+f.EtikettAbstandLinks, e.gapAcross, 1e-9);
    EXPECT_NEAR(+f.EtikettAbstandOben, e.gapDown, 1e-9);
    EXPECT_NEAR(+f.SeitenBreite, e.pageWidth, 1e-9);
    EXPECT_NEAR(+f.SeitenHoehe, e.pageHeight, 1e-9);
    EXPECT_NEAR(+f.AbstandSeiteOben, e.top, 1e-9);
    EXPECT_NEAR(+f.AbstandSeiteUnten, e.bottom, 1e-9);
    EXPECT_NEAR(+f.AbstandSeiteLinks, e.left, 1e-9);
    EXPECT_NEAR(+f.AbstandSeiteRechts, e.right, 1e-9);
    EXPECT_EQ(f.Seitengroesse, e.paper);
}

TEST(ApplyLabelStock, FillsTheSheetOnThePrintersPaper) {
    SheetFormat f;
    setFixedText(f.DruckerName, "Etiketten");
    f.EtikettEinstellung = 1;
    // Rounding comes out as 5.0, twice the 2.5 corner radius, and 21 labels are used, 3 x 7.
    const StockFit fit = applyLabelStock(f, universal(), a4AndA5());
    // Right: 210 - (3 x 63.5 + 2 x 2.54) - 7.2; bottom: 297 - 7 x 38.1 - 15.15.
    expectSheet(f, {63.5, 38.1, 5.0, 3, 7, 2.54, 0.0, 210, 297, 15.15, 15.15, 7.2, 7.22, 2});
    // Applying resets EtikettEinstellung, builds FormatName from maker and code and Anmerkungen
    // from the description, and keeps the printer name set before.
    EXPECT_EQ(f.EtikettEinstellung, 0);
    EXPECT_EQ(fixedText(f.FormatName), "Etikettwerk EW-1");
    EXPECT_EQ(fixedText(f.Anmerkungen), "Universaletiketten");
    EXPECT_EQ(fixedText(f.DruckerName), "Etiketten");
    EXPECT_DOUBLE_EQ(+f.SeitenBreiteMax, 104.0);  // the limits stay the record's
    EXPECT_FALSE(fit.freePage);
    EXPECT_FALSE(fit.boundingRectangle);
    EXPECT_FALSE(fit.partOfSheet);
    EXPECT_EQ(fit.labelsUsed, 21);

    // The second label of the second row stands where the product has it.
    const MmPoint origin = labelOrigin(f, 1, 1);
    EXPECT_NEAR(origin.x, 7.2 + 66.04, 1e-9);
    EXPECT_NEAR(origin.y, 15.15 + 38.1, 1e-9);
}

TEST(ApplyLabelStock, APageNoPaperMatchesIsAFreeFormat) {
    SheetFormat f;
    // Letter at 215.9 x 279.4 matches no 210 x 297 page, so the paper field is 0 and the page is
    // free.
    const StockFit fit = applyLabelStock(f, universal(), PageSizeList({{"Letter", 1, 2159, 2794}}));
    expectSheet(f, {63.5, 38.1, 5.0, 3, 7, 2.54, 0.0, 210, 297, 15.15, 15.15, 7.2, 7.22, 0});
    EXPECT_TRUE(fit.freePage);
}

TEST(ApplyLabelStock, ATurnedLabelSeesTheSheetTurned) {
    // Orientations 1 and 3 swap every pair: label size, counts, gaps and page. The margins rotate,
    // so the old left 7.2 becomes top and the old top 15.15 becomes left. Orientation 2 keeps the
    // upright sheet.
    for (const int orientation : {1, 3}) {
        SCOPED_TRACE(orientation);
        SheetFormat f;
        f.Ausrichtung = orientation;
        applyLabelStock(f, universal(), a4AndA5());
        expectSheet(f, {38.1, 63.5, 5.0, 7, 3, 0.0, 2.54, 297, 210, 7.2, 7.22, 15.15, 15.15, 2});
        EXPECT_EQ(f.Ausrichtung, orientation);
    }
    SheetFormat upsideDown;
    upsideDown.Ausrichtung = 2;
    applyLabelStock(upsideDown, universal(), a4AndA5());
    expectSheet(upsideDown,
                {63.5, 38.1, 5.0, 3, 7, 2.54, 0.0, 210, 297, 15.15, 15.15, 7.2, 7.22, 2});
}

TEST(ApplyLabelStock, RoundOvalAndDiscLabelsBecomeTheRectangleAroundThem) {
    for (const StockShape shape : {StockShape::Round, StockShape::Ellipse, StockShape::Disc}) {
        SheetFormat f;
        // 40 x 40 labels stepped 47 and 45 give gaps 7 and 5. The right margin is 210 - (4 x 40 +
        // 3 x 7) - 15 = 14 and the bottom 297 - (6 x 40 + 5 x 5) - 20 = 12. Rounding is 0 for the
        // box around the shape.
        LabelStock product = a4Product(shape, 40.0, 40.0, {{4, 6, 15.0, 20.0, 47.0, 45.0}});
        const StockFit fit = applyLabelStock(f, product, a4AndA5());
        expectSheet(f, {40, 40, 0.0, 4, 6, 7.0, 5.0, 210, 297, 20, 12, 15, 14, 2});
        EXPECT_TRUE(fit.boundingRectangle);
    }
}

struct GridCase {
    const char* name;
    std::vector<StockLayout> layouts;
    StockLayout grid;
    bool wholeSheet;
    long labelsOnSheet;
};

TEST(StockGrid, JoinsBlocksThatFormOneGridElseTakesTheLargest) {
    // Two halves join because the second block starts at 10 + 2 x 50 = 110, where the next column
    // would be, and a duplicate block counts once. With the wider gap the next column would be at
    // 5 + 3 x 25 = 80, not 120, so the larger 3 x 5 block wins while labelsOnSheet counts 12 + 15
    // = 27. Blocks 15 apart overlap with 20-wide labels, so only the first is kept.
    const GridCase cases[] = {
        {"one block", {{3, 8, 0, 0.5, 70, 37}}, {3, 8, 0, 0.5, 70, 37}, true, 24},
        {"two halves of one grid",
         {{2, 3, 10, 10, 50, 40}, {2, 3, 110, 10, 50, 40}},
         {4, 3, 10, 10, 50, 40},
         true,
         12},
        {"the same block twice",
         {{1, 5, 20, 14, 0, 54}, {1, 5, 20, 14, 0, 54}},
         {1, 5, 20, 14, 0, 54},
         true,
         5},
        {"single labels in a row",
         {{1, 1, 10, 5, 0, 0}, {1, 1, 60, 5, 0, 0}, {1, 1, 110, 5, 0, 0}},
         {3, 1, 10, 5, 50, 0},
         true,
         3},
        {"two blocks with a wider gap",
         {{3, 4, 5, 12, 25, 53}, {3, 5, 120, 12, 25, 53}},
         {3, 5, 120, 12, 25, 53},
         false,
         27},
        {"blocks that would overlap",
         {{1, 1, 10, 5, 0, 0}, {1, 1, 25, 5, 0, 0}},
         {1, 1, 10, 5, 0, 0},
         false,
         2},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        const StockGrid grid = stockGrid(a4Product(StockShape::Rectangle, 20.0, 30.0, c.layouts));
        EXPECT_EQ(grid.layout.columns, c.grid.columns);
        EXPECT_EQ(grid.layout.rows, c.grid.rows);
        EXPECT_DOUBLE_EQ(grid.layout.left, c.grid.left);
        EXPECT_DOUBLE_EQ(grid.layout.top, c.grid.top);
        // A step only matters with more than one column or row, so it is compared only then.
        if (c.grid.columns > 1) {
            EXPECT_DOUBLE_EQ(grid.layout.stepAcross, c.grid.stepAcross);
        }
        if (c.grid.rows > 1) {
            EXPECT_DOUBLE_EQ(grid.layout.stepDown, c.grid.stepDown);
        }
        EXPECT_EQ(grid.wholeSheet, c.wholeSheet);
        EXPECT_EQ(grid.labelsOnSheet, c.labelsOnSheet);
    }
}

TEST(ApplyLabelStock, TellsWhenOnlyPartOfTheSheetIsUsed) {
    SheetFormat f;
    // The larger second block of the wider-gap layout is used, so its left edge 120 becomes the
    // left margin and 15 of the 27 labels are used.
    const StockFit fit =
        applyLabelStock(f,
                        a4Product(StockShape::Rectangle, 20.0, 48.0,
                                  {{3, 4, 5, 12, 25, 53}, {3, 5, 120, 12, 25, 53}}),
                        a4AndA5());
    EXPECT_TRUE(fit.partOfSheet);
    EXPECT_EQ(fit.labelsUsed, 15);
    EXPECT_EQ(fit.labelsOnSheet, 27);
    EXPECT_NEAR(+f.AbstandSeiteLinks, 120.0, 1e-9);
}

TEST(ApplyLabelStock, LabelsLargerThanThePageLeaveNoNegativeMargin) {
    SheetFormat f;
    LabelStock product = a4Product(StockShape::Rectangle, 80.0, 30.0, {{3, 1, 5, 5, 80, 30}});
    // Three 80-wide labels need 240 on a 210 page, so the margins clamp at zero; with an empty
    // paper list the bottom is still 297 - 30 - 5 = 262.
    applyLabelStock(f, product, PageSizeList());
    EXPECT_GE(+f.AbstandSeiteRechts, 0.0);
    EXPECT_GE(+f.AbstandSeiteLinks, 0.0);
    EXPECT_NEAR(+f.AbstandSeiteUnten, 297.0 - 30.0 - 5.0, 1e-9);
}

}  // namespace
}  // namespace labrix::format
