/*
 * Tests DibBitmap's storage layout and file handling: where setPixel puts bits and bytes at each
 * depth, how rows are padded, and which colour tables small depths get. It also checks that a
 * written file reads back, and which files or sizes fromBmpFile and create refuse by throwing
 * InvalidBitmap.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "render/dib_bitmap.h"

using labrix::render::DibBitmap;
using labrix::render::InvalidBitmap;

namespace {

std::uint32_t u32At(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

// Overwrites four file bytes at offset at, so one header field can be corrupted at a time.
void putU32At(std::string& bytes, std::size_t at, std::uint32_t value) {
    std::memcpy(bytes.data() + at, &value, 4);
}

}  // namespace

TEST(DibBitmap, StoresRowsBottomUpWithTheLeftmostPixelInTheHighBits) {
    // bytes holds what the top row's stored bytes must be, from byteInRow on, after pixel x is set
    // to value.
    struct Case {
        std::uint16_t bitCount;
        std::int32_t x;
        std::uint32_t value;
        std::size_t byteInRow;
        std::string bytes;  // from byteInRow on
    };
    // At 2 bits pixel 1 takes bits 5 and 4 of byte 0, so 3 becomes 0x30, and at 4 bits pixel 2 is
    // the high half of byte 1. Depths of 16 bits and more store the low byte first, so pixel 2 at
    // 32 bits starts at byte 8.
    const Case cases[] = {
        {1, 0, 1, 0, "\x80"},
        {1, 9, 1, 1, "\x40"},
        {2, 1, 3, 0, "\x30"},
        {4, 1, 0xA, 0, "\x0A"},
        {4, 2, 0xA, 1, "\xA0"},
        {8, 3, 0x7F, 3, "\x7F"},
        {16, 1, 0x1234, 2, "\x34\x12"},
        {24, 1, 0x123456, 3, "\x56\x34\x12"},
        {32, 2, 0x89ABCDEF, 8, "\xEF\xCD\xAB\x89"},
    };
    for (const Case& c : cases) {
        // Ten pixels wide so that depths below 8 cross a byte boundary, as x 9 at 1 bit shows.
        DibBitmap bitmap = DibBitmap::create(10, 2, c.bitCount);
        bitmap.setPixel(c.x, 0, c.value);  // top row: stored last
        const std::string& file = bitmap.bmpFile();
        const std::size_t rowBytes = DibBitmap::rowBytes(10, c.bitCount);
        // Rows are stored bottom-up, so the top row of a 2-row bitmap starts one row past the
        // pixel offset read from header offset 10.
        const std::size_t topRow = u32At(file, 10) + rowBytes;
        EXPECT_EQ(file.substr(topRow + c.byteInRow, c.bytes.size()), c.bytes) << c.bitCount;
        EXPECT_EQ(file.size(), u32At(file, 2)) << c.bitCount;
        EXPECT_EQ(bitmap.pixel(c.x, 0), c.value) << c.bitCount;
        EXPECT_EQ(bitmap.pixel(c.x, 1), 0u) << c.bitCount;
    }
}

TEST(DibBitmap, RowsArePaddedToWholeWords) {
    // Rows round up to a multiple of 4 bytes: 33 pixels at 1 bit need 5 bytes, stored as 8, and 5
    // pixels at 24 bits need 15, stored as 16.
    EXPECT_EQ(DibBitmap::rowBytes(10, 1), 4u);
    EXPECT_EQ(DibBitmap::rowBytes(33, 1), 8u);
    EXPECT_EQ(DibBitmap::rowBytes(3, 8), 4u);
    EXPECT_EQ(DibBitmap::rowBytes(3, 24), 12u);
    EXPECT_EQ(DibBitmap::rowBytes(5, 24), 16u);
    EXPECT_EQ(DibBitmap::rowBytes(0, 32), 0u);
}

TEST(DibBitmap, SmallDepthsGetAGreyColourTable) {
    const DibBitmap mono = DibBitmap::create(1, 1, 1);
    // At 1 bit the table has two 4-byte entries, first all zero, then FF FF FF 0; 8 bits gets 256
    // entries, 1024 bytes, and 24 bits none.
    EXPECT_EQ(mono.colourTable(), std::string("\0\0\0\0\xFF\xFF\xFF\0", 8));
    EXPECT_EQ(DibBitmap::create(1, 1, 8).colourTable().size(), 1024u);
    EXPECT_TRUE(DibBitmap::create(1, 1, 24).colourTable().empty());
}

TEST(DibBitmap, ReadsBackItsOwnFile) {
    DibBitmap bitmap = DibBitmap::create(3, 5, 4);
    bitmap.setPixel(2, 4, 9);
    const DibBitmap copy = DibBitmap::fromBmpFile(bitmap.bmpFile());
    EXPECT_EQ(copy.width(), 3);
    EXPECT_EQ(copy.height(), 5);
    EXPECT_EQ(copy.bitCount(), 4);
    EXPECT_EQ(copy.pixel(2, 4), 9u);
    // An x equal to the width is already outside, so pixel throws instead of reading past the row.
    EXPECT_THROW(copy.pixel(3, 0), std::out_of_range);
    EXPECT_THROW(copy.pixel(0, -1), std::out_of_range);
}

TEST(DibBitmap, RefusesFilesItCannotServe) {
    const std::string good = DibBitmap::create(3, 5, 8).bmpFile();
    struct Case {
        const char* what;
        std::size_t at;  // 0: cut the file to `value` bytes instead
        std::uint32_t value;
    };
    // Each case takes a good 3 x 5 8-bit file and either cuts it or overwrites one 32-bit header
    // field. Writing at 28 sets depth 3 and also zeroes the low half of the compression field at
    // 30, while writing at 30 sets compression to 1.
    const Case cases[] = {
        {"headers cut off", 0, 40},
        {"last row cut off", 0, static_cast<std::uint32_t>(good.size() - 1)},
        {"pixel offset past the end", 10, static_cast<std::uint32_t>(good.size() + 1)},
        {"pixel offset inside the info header", 10, 30},
        {"core header", 14, 12},
        {"top-down rows", 22, static_cast<std::uint32_t>(-5)},
        {"negative width", 18, static_cast<std::uint32_t>(-3)},
        {"three bits per pixel", 28, 3},  // with the compression's low half 0
        {"run-length compressed", 30, 1},
        {"huge height", 22, 0x7FFFFFFF},
    };
    for (const Case& c : cases) {
        std::string bad = good;
        if (c.at == 0) {
            bad.resize(c.value);
        } else {
            putU32At(bad, c.at, c.value);
        }
        EXPECT_THROW(DibBitmap::fromBmpFile(bad), InvalidBitmap) << c.what;
    }
    // Replacing the first two bytes changes the file type mark, which must be refused too; create
    // refuses a negative width and a depth of 12.
    EXPECT_THROW(DibBitmap::fromBmpFile("PK" + good.substr(2)), InvalidBitmap);
    EXPECT_THROW(DibBitmap::create(-1, 1, 8), InvalidBitmap);
    EXPECT_THROW(DibBitmap::create(1, 1, 12), InvalidBitmap);
}
