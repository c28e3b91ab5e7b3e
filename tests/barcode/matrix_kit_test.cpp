// Two-dimensional symbols through the kit's calls: whole-pixel square modules, the quiet zone,
// the four turns and the options of the reserved bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "barcode/kit.h"
#include "barcode/kit_types.h"
#include "canvas/recording_canvas.h"

namespace labrix::barcode {
namespace {

using render::RecordedFill;
using render::RecordingCanvas;
using render::Rect;

// Unlike the one-dimensional helper, this one always applies options, even the default ones.
UniqueBar makeBar(KitType type, std::string_view data, const SymbolOptions& options = {}) {
    UniqueBar bar(BarCreate(static_cast<int>(type), 256));
    BarSetData(bar.get(), data, static_cast<int>(data.size()), {}, 0);
    BarSetSymbolOptions(bar.get(), options);
    return bar;
}

// The dark modules of a drawing, one character per module ('#' dark), from the covered
// rectangle's top-left corner.
std::vector<std::string> moduleGrid(const std::vector<RecordedFill>& fills, const Rect& covered,
                                    int modulePixels) {
    // The grid is sized from the covered rectangle, so that rectangle must be a whole number of
    // modules each way; at() throws if a fill falls outside it.
    std::vector<std::string> grid(
        static_cast<std::size_t>(covered.height() / modulePixels),
        std::string(static_cast<std::size_t>(covered.width() / modulePixels), '.'));
    for (const RecordedFill& fill : fills) {
        EXPECT_EQ((fill.rect.left - covered.left) % modulePixels, 0);
        EXPECT_EQ((fill.rect.top - covered.top) % modulePixels, 0);
        EXPECT_EQ(fill.rect.width() % modulePixels, 0);
        EXPECT_EQ(fill.rect.height() % modulePixels, 0);
        // A fill wider or taller than one module marks each module it spans.
        for (int y = fill.rect.top; y < fill.rect.bottom; y += modulePixels)
            for (int x = fill.rect.left; x < fill.rect.right; x += modulePixels)
                grid.at(static_cast<std::size_t>((y - covered.top) / modulePixels))
                    .at(static_cast<std::size_t>((x - covered.left) / modulePixels)) = '#';
    }
    return grid;
}

// Row r becomes column r, and column c becomes row columns - 1 - c, so the grid's right edge ends
// up on top.
std::vector<std::string> turnedCounterClockwise(const std::vector<std::string>& grid) {
    const std::size_t rows = grid.size(), columns = grid.front().size();
    std::vector<std::string> turned(columns, std::string(rows, '.'));
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t c = 0; c < columns; ++c) turned[columns - 1 - c][r] = grid[r][c];
    return turned;
}

TEST(MatrixDraw, ModulesAreSquareWholePixelsWithTheQuietZone) {
    // QR Code "Hello" is 21 modules and 4 of quiet zone each side: 29. The rectangle allows 6
    // pixels along and 7 across; the square module takes the smaller.
    const UniqueBar bar = makeBar(KitType::QrCode, "Hello");
    RecordingCanvas canvas;
    // A width of 179 gives 179 / 29 = 6 and a height of 203 gives 203 / 29 = 7. The module takes
    // 6, so the covered square is 174 pixels.
    BarDraw(bar.get(), canvas, {10, 20, 10 + 29 * 6 + 5, 20 + 29 * 7}, 0, kReadableBelow);
    Rect covered;
    ASSERT_TRUE(BarGetRect(bar.get(), covered));
    EXPECT_EQ(covered, (Rect{10, 20, 10 + 29 * 6, 20 + 29 * 6}));
    const auto fills = canvas.callsOf<RecordedFill>();
    EXPECT_EQ(canvas.calls().size(), fills.size());  // no human-readable text
    const std::vector<std::string> grid = moduleGrid(fills, covered, 6);
    for (std::size_t row = 0; row < grid.size(); ++row) {
        // There are four quiet modules on every side: columns 0-3 and 25-28 are empty in every
        // row, and rows 0-3 and 25-28 are empty all the way across.
        const bool quietRow = row < 4 || row >= 25;
        EXPECT_EQ(grid[row].substr(0, 4), "....");
        EXPECT_EQ(grid[row].substr(25), "....");
        if (quietRow) {
            EXPECT_EQ(grid[row], std::string(29, '.'));
        }
    }
    EXPECT_EQ(grid[4].substr(4, 7), "#######");  // the finder pattern's top edge
    // At 6 pixels a module the breadth includes the quiet zones, 174 pixels.
    EXPECT_EQ(BarSymbolBreadth(bar.get(), 6), 29 * 6);
}

TEST(MatrixDraw, TurnsCounterClockwiseFromTheCornerOfItsStartSide) {
    struct Case {
        int angle;
        Rect covered;  // in a 300 x 240 rectangle at 8 pixels per module (29 * 8 = 232)
    };
    const Rect rect{100, 100, 400, 340};
    // The covered square sits in the top-left corner at 0 degrees, the bottom-left at 90, the
    // bottom-right at 180 and the top-right at 270. The 68 spare pixels across and the 8 down are
    // left on the side away from that corner.
    const Case cases[] = {{0, {100, 100, 332, 332}},
                          {90, {100, 108, 332, 340}},
                          {180, {168, 108, 400, 340}},
                          {270, {168, 100, 400, 332}}};
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        const UniqueBar bar = makeBar(KitType::QrCode, "Hello");
        RecordingCanvas canvas;
        BarDraw(bar.get(), canvas, rect, c.angle, kReadableNone);
        Rect covered;
        ASSERT_TRUE(BarGetRect(bar.get(), covered));
        EXPECT_EQ(covered, c.covered);
        const std::vector<std::string> grid =
            moduleGrid(canvas.callsOf<RecordedFill>(), covered, 8);
        // Each angle's grid must equal the previous angle's grid turned a quarter
        // counter-clockwise; the 0-degree grid only starts the chain.
        if (!expected.empty()) {
            EXPECT_EQ(grid, expected);
        }
        expected = turnedCounterClockwise(grid);
    }
}

TEST(MatrixDraw, Pdf417RowsAreThreeModulesHigh) {
    const UniqueBar bar = makeBar(KitType::Pdf417, "Hello");
    RecordingCanvas canvas;
    BarDraw(bar.get(), canvas, {0, 0, 2000, 2000}, 0, kReadableNone);
    Rect covered;
    ASSERT_TRUE(BarGetRect(bar.get(), covered));
    const std::optional<int> columns = BarSymbolLength(bar.get(), 1);
    const std::optional<int> rows = BarSymbolBreadth(bar.get(), 1);
    ASSERT_TRUE(columns && rows);
    // The module size comes from the covered width divided by the column count reported at 1 pixel
    // a module.
    const int modulePixels = covered.width() / *columns;
    EXPECT_EQ(covered.width(), *columns * modulePixels);
    EXPECT_EQ(covered.height(), *rows * modulePixels);
    EXPECT_EQ((*rows - 4) % 3, 0);  // a quiet zone of 2 modules above and below
    // Every fill is exactly one row high, 3 modules, so no fill spans two rows.
    for (const RecordedFill& fill : canvas.callsOf<RecordedFill>())
        EXPECT_EQ(fill.rect.height(), 3 * modulePixels);
}

// Level 0 keeps 2 error correction codewords, where zint's own choice for short data keeps 8:
// the chosen level 0 makes the symbol smaller than no choice.
TEST(MatrixDraw, Pdf417TakesItsLowestErrorCorrectionLevel) {
    // Gives the symbol's area in modules at 1 pixel a module for one errorCorrection setting; 0 is
    // the case the comment above calls no choice.
    const auto area = [](int errorCorrection) {
        SymbolOptions options;
        options.errorCorrection = errorCorrection;
        const UniqueBar bar = makeBar(KitType::Pdf417, "Hello", options);
        return *BarSymbolLength(bar.get(), 1) * *BarSymbolBreadth(bar.get(), 1);
    };
    // The setting 1 is the one expected to give the smaller symbol.
    EXPECT_LT(area(1), area(0));
}

TEST(MatrixDraw, AtLeastOnePixelPerModuleInATooSmallRectangle) {
    const UniqueBar bar = makeBar(KitType::DataMatrix, "Hello");
    RecordingCanvas canvas;
    // A 5-pixel square cannot hold 14 modules, so the module stays at one pixel and the symbol
    // runs past the rectangle.
    BarDraw(bar.get(), canvas, {0, 0, 5, 5}, 0, kReadableNone);
    Rect covered;
    ASSERT_TRUE(BarGetRect(bar.get(), covered));
    EXPECT_EQ(covered, (Rect{0, 0, 14, 14}));  // 12 modules and one of quiet zone each side
}

// The options change the symbol as their symbology's standard says.
TEST(MatrixOptions, ErrorCorrectionSizeAndShape) {
    struct Case {
        const char* what;
        KitType type;
        SymbolOptions options;
        int length;  // in modules with the quiet zones
        int breadth;
    };
    // Lengths and breadths include the quiet zones: 4 modules on each side for QR Code (plus 8), 1
    // on each side for Data Matrix (plus 2), and none added for Aztec.
    const std::string data = "Labrix 2D";
    const Case cases[] = {
        {"QrDefault", KitType::QrCode, {}, 21 + 8, 21 + 8},
        {"QrLevelH", KitType::QrCode, {4, 0, false}, 25 + 8, 25 + 8},
        {"QrVersion5", KitType::QrCode, {0, 5, false}, 37 + 8, 37 + 8},
        {"DataMatrixSquare", KitType::DataMatrix, {}, 14 + 2, 14 + 2},
        {"DataMatrixRectangular", KitType::DataMatrix, {0, 0, true}, 32 + 2, 8 + 2},
        {"DataMatrix24x24", KitType::DataMatrix, {0, 8, false}, 24 + 2, 24 + 2},
        {"DataMatrixFixedRectangle", KitType::DataMatrix, {0, 27, false}, 26 + 2, 12 + 2},
        {"AztecCompact2Layers", KitType::Aztec, {0, 2, false}, 19, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const UniqueBar bar = makeBar(c.type, data, c.options);
        EXPECT_EQ(BarSymbolLength(bar.get(), 1), c.length);
        EXPECT_EQ(BarSymbolBreadth(bar.get(), 1), c.breadth);
        // An empty fault text means that the data could be encoded with those options.
        EXPECT_TRUE(BarDataFault(bar.get()).empty());
    }
}

TEST(DataBarDraw, IsALinearSymbolWithItsGs1Text) {
    const UniqueBar bar = makeBar(KitType::DataBarExpanded, "(01)01234567890128\xE6(10)AB12");
    // No breadth is reported for DataBar, which the kit draws as a linear symbol.
    EXPECT_FALSE(BarSymbolBreadth(bar.get(), 1).has_value());
    RecordingCanvas canvas;
    BarDraw(bar.get(), canvas, {0, 0, 1000, 200}, 0, kReadableBelow);
    const auto texts = canvas.callsOf<render::RecordedText>();
    ASSERT_EQ(texts.size(), 1u);
    // The separator byte is left out of the readable text, while the parentheses stay.
    EXPECT_EQ(texts[0].text, "(01)01234567890128(10)AB12");
    for (const RecordedFill& fill : canvas.callsOf<RecordedFill>())
        EXPECT_LT(fill.rect.bottom, 200);  // the text line stays below the bars
}

}  // namespace
}  // namespace labrix::barcode
