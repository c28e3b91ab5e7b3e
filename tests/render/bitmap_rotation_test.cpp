/*
 * Tests the three rotation functions on DibBitmap. Helpers build a bitmap from top-down rows of
 * pixel values and read it back the same way. Another helper locates the padding bits of each
 * stored row straight from the BMP file bytes, so a test can dirty the padding before a turn and
 * check it is zero afterwards. A fixture repeats every turn at each depth on a 3 x 5 pattern,
 * checking where every pixel lands and that depth, colour table, padding and the file-size header
 * come out right.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "render/bitmap_rotation.h"

using namespace labrix::render;

namespace {

// Top-down rows of pixel values.
using Pixels = std::vector<std::vector<std::uint32_t>>;

// Reads through pixel(), so rows come out top-down whatever order the file stores them in.
Pixels pixelsOf(const DibBitmap& bitmap) {
    Pixels rows(static_cast<std::size_t>(bitmap.height()));
    for (std::int32_t y = 0; y < bitmap.height(); ++y) {
        for (std::int32_t x = 0; x < bitmap.width(); ++x) {
            rows[static_cast<std::size_t>(y)].push_back(bitmap.pixel(x, y));
        }
    }
    return rows;
}

// Needs at least one row; the width is taken from the first row.
DibBitmap bitmapOf(const Pixels& rows, std::uint16_t bitCount) {
    DibBitmap bitmap = DibBitmap::create(static_cast<std::int32_t>(rows[0].size()),
                                         static_cast<std::int32_t>(rows.size()), bitCount);
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            bitmap.setPixel(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), rows[y][x]);
        }
    }
    return bitmap;
}

// A pattern without symmetry, filling every bit of the depth.
Pixels pattern(std::int32_t width, std::int32_t height, std::uint16_t bitCount) {
    // 1u << 32 is undefined in C++, so depth 32 takes the full mask directly; 8 bits gives 0xFF.
    const std::uint32_t mask = bitCount == 32 ? 0xFFFFFFFFu : (1u << bitCount) - 1;
    Pixels rows(static_cast<std::size_t>(height));
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            const auto seed = static_cast<std::uint32_t>(y * width + x + 1);
            rows[static_cast<std::size_t>(y)].push_back((seed * 2654435761u ^ seed) & mask);
        }
    }
    return rows;
}

// Copies four file bytes starting at offset at into a 32-bit value; the tests use it for the
// header fields at offsets 2, 10 and 34.
std::uint32_t u32At(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

// Calls visit(position in the file, bit mask) for every bit of a row past its last pixel,
// found from the file bytes alone.
template <typename Visit>
void forEachPaddingBit(const DibBitmap& bitmap, Visit visit) {
    // Offset 10 of the BMP file header holds where the pixel rows begin.
    const std::uint64_t pixelOffset = u32At(bitmap.bmpFile(), 10);
    const std::uint64_t rowBytes = DibBitmap::rowBytes(bitmap.width(), bitmap.bitCount());
    const std::uint64_t usedBits = static_cast<std::uint64_t>(bitmap.width()) * bitmap.bitCount();
    for (std::uint64_t row = 0; row < static_cast<std::uint64_t>(bitmap.height()); ++row) {
        // Bits from width x depth up to the padded row length are padding; with width 10 at 1 bit
        // and 4-byte rows, that is bits 10 to 31 of each row.
        for (std::uint64_t bit = usedBits; bit < rowBytes * 8; ++bit) {
            // Bit 0 is the high bit of a byte, because the leftmost pixel sits in the high bits,
            // so bit 10 is mask 0x20 in byte 1.
            visit(pixelOffset + row * rowBytes + bit / 8, static_cast<char>(0x80u >> (bit % 8)));
        }
    }
}

bool paddingIsZero(const DibBitmap& bitmap) {
    bool zero = true;
    forEachPaddingBit(bitmap, [&](std::uint64_t at, char mask) {
        zero = zero && (bitmap.bmpFile()[at] & mask) == 0;
    });
    return zero;
}

// Padding full of ones in the source must not leak into a turned bitmap.
DibBitmap withDirtyPadding(const DibBitmap& clean) {
    // Sets every padding bit to one on a copy of the file and reads it back, so the source holds
    // ones that a rotation must not carry over.
    std::string file = clean.bmpFile();
    forEachPaddingBit(clean, [&](std::uint64_t at, char mask) { file[at] |= mask; });
    return DibBitmap::fromBmpFile(file);
}

}  // namespace

TEST(BitmapRotation, TurnsTheSmallExampleEachWay) {
    // In this 3 x 2 source, a counter-clockwise turn moves the right column c, f to the top row,
    // and a clockwise turn moves the bottom row d, e, f into the left column, read top-down.
    const Pixels abc = {{'a', 'b', 'c'}, {'d', 'e', 'f'}};
    DibBitmap left = bitmapOf(abc, 8);
    rotateBitmap90DegreesCounterClockwise(left);
    EXPECT_EQ(pixelsOf(left), (Pixels{{'c', 'f'}, {'b', 'e'}, {'a', 'd'}}));

    DibBitmap right = bitmapOf(abc, 8);
    rotateBitmap90DegreesClockwise(right);
    EXPECT_EQ(pixelsOf(right), (Pixels{{'d', 'a'}, {'e', 'b'}, {'f', 'c'}}));

    DibBitmap half = bitmapOf(abc, 8);
    rotateBitmap180Degrees(half);
    EXPECT_EQ(pixelsOf(half), (Pixels{{'f', 'e', 'd'}, {'c', 'b', 'a'}}));
}

class BitmapRotationAtDepth : public ::testing::TestWithParam<std::uint16_t> {
protected:
    static constexpr std::int32_t kWidth = 3;
    static constexpr std::int32_t kHeight = 5;

    // Both members come from GetParam, so each depth compares against a pattern it can hold;
    // source keeps the clean values, and bitmap carries the dirty padding.
    BitmapRotationAtDepth()
        : source(pattern(kWidth, kHeight, GetParam())),
          bitmap(withDirtyPadding(bitmapOf(source, GetParam()))) {}

    // The turned bitmap keeps depth and colour table, has clean padding and a true file size.
    void expectSoundResult(const DibBitmap& turned) const {
        EXPECT_EQ(turned.bitCount(), bitmap.bitCount());
        EXPECT_EQ(turned.colourTable(), bitmap.colourTable());
        EXPECT_TRUE(paddingIsZero(turned));
        // Offset 2 holds the file size, which must match the turned file's length even when the
        // row length changed.
        EXPECT_EQ(u32At(turned.bmpFile(), 2), turned.bmpFile().size());
    }

    std::uint32_t at(std::int32_t x, std::int32_t y) const {
        return source[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    }

    Pixels source;
    DibBitmap bitmap;
};

TEST_P(BitmapRotationAtDepth, CounterClockwiseSwapsTheSizeAndMovesEveryPixel) {
    DibBitmap turned = bitmap;
    rotateBitmap90DegreesCounterClockwise(turned);
    ASSERT_EQ(turned.width(), kHeight);
    ASSERT_EQ(turned.height(), kWidth);
    for (std::int32_t y = 0; y < kHeight; ++y) {
        for (std::int32_t x = 0; x < kWidth; ++x) {
            // Counter-clockwise, (x, y) lands at (y, W-1-x): pixel (0, 0) of the 3-wide source
            // goes to (0, 2), the bottom-left.
            EXPECT_EQ(turned.pixel(y, kWidth - 1 - x), at(x, y)) << x << "," << y;
        }
    }
    expectSoundResult(turned);
}

TEST_P(BitmapRotationAtDepth, ClockwiseSwapsTheSizeAndMovesEveryPixel) {
    DibBitmap turned = bitmap;
    rotateBitmap90DegreesClockwise(turned);
    ASSERT_EQ(turned.width(), kHeight);
    ASSERT_EQ(turned.height(), kWidth);
    for (std::int32_t y = 0; y < kHeight; ++y) {
        for (std::int32_t x = 0; x < kWidth; ++x) {
            // Clockwise, (x, y) lands at (H-1-y, x): pixel (0, 0) of the 5-high source goes to (4,
            // 0), the top-right.
            EXPECT_EQ(turned.pixel(kHeight - 1 - y, x), at(x, y)) << x << "," << y;
        }
    }
    expectSoundResult(turned);
}

TEST_P(BitmapRotationAtDepth, HalfTurnKeepsTheSizeAndMirrorsBothAxes) {
    DibBitmap turned = bitmap;
    rotateBitmap180Degrees(turned);
    ASSERT_EQ(turned.width(), kWidth);
    ASSERT_EQ(turned.height(), kHeight);
    for (std::int32_t y = 0; y < kHeight; ++y) {
        for (std::int32_t x = 0; x < kWidth; ++x) {
            EXPECT_EQ(turned.pixel(kWidth - 1 - x, kHeight - 1 - y), at(x, y)) << x << "," << y;
        }
    }
    expectSoundResult(turned);
}

TEST_P(BitmapRotationAtDepth, FourQuarterTurnsGiveTheStartingImage) {
    DibBitmap turned = bitmap;
    // Four turns in one direction must give source back exactly, so any lost or swapped bit shows
    // up.
    for (int i = 0; i < 4; ++i) rotateBitmap90DegreesCounterClockwise(turned);
    EXPECT_EQ(turned.width(), kWidth);
    EXPECT_EQ(turned.height(), kHeight);
    EXPECT_EQ(pixelsOf(turned), source);
    expectSoundResult(turned);
}

// Runs every test of the fixture at each depth from 1 to 32 bits, with names such as 8bit.
INSTANTIATE_TEST_SUITE_P(EveryDepth, BitmapRotationAtDepth,
                         ::testing::Values<std::uint16_t>(1, 2, 4, 8, 16, 24, 32),
                         [](const auto& depth) { return std::to_string(depth.param) + "bit"; });

TEST(BitmapRotation, WideMonochromeRowTakesThePaddingOfItsNewWidth) {
    // Width 10 needs 2 bytes of a 4-byte row; turned, each row holds 3 pixels in 4 bytes.
    DibBitmap bitmap = bitmapOf(pattern(10, 3, 1), 1);
    rotateBitmap90DegreesCounterClockwise(bitmap);
    EXPECT_EQ(bitmap.width(), 3);
    EXPECT_EQ(bitmap.height(), 10);
    // Turned rows use 3 of their 32 bits, so 29 padding bits per row must stay zero.
    EXPECT_TRUE(paddingIsZero(bitmap));

    // The turned file's headers describe it: a new reader takes the same pixels.
    const DibBitmap reread = DibBitmap::fromBmpFile(bitmap.bmpFile());
    EXPECT_EQ(pixelsOf(reread), pixelsOf(bitmap));
    EXPECT_EQ(u32At(bitmap.bmpFile(), 34), 0u);  // image size: left for the reader to compute
}
