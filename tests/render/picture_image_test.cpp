/*
 * Tests which streamed pictures drawsAsStored accepts. Only an uncompressed bitmap with bottom-up
 * rows and at least one pixel passes; top-down, compressed and empty bitmaps and metafiles do not.
 */
#include "render/picture_image.h"

#include <gtest/gtest.h>

#include <cstring>

#include "document/picture_stream.h"
#include "support/picture_streams.h"

namespace labrix::render {
namespace {

document::Picture streamed(const std::string& bytes) {
    return document::pictureAtStart(bytes).value();
}

std::string withCompression(std::string bmp, std::uint32_t compression) {
    // Overwrites the 32-bit compression field of the bitmap info header, which the BMP layout puts
    // at file offset 30: 14 bytes of file header, then 16 into the info header.
    std::memcpy(bmp.data() + 30, &compression, sizeof compression);
    return bmp;
}

TEST(DrawsAsStored, OnlyUncompressedBottomUpBitmapsWithPixels) {
    const struct {
        const char* what;
        document::Picture picture;
        bool kept;
    } cases[] = {
        {"24 bits bottom-up", streamed(testing::bitmapStream(3, 2)), true},
        {"top-down rows", streamed(testing::bitmapStream(3, -2)), false},
        {"run-length coded", streamed(withCompression(testing::bitmapStream(3, 2), 1)), false},
        {"colour masks", streamed(withCompression(testing::bitmapStream(3, 2), 3)), false},
        {"no pixels", streamed(testing::bitmapStream(0, 0)), false},
        {"metafile", streamed(testing::enhancedMetafileStream(100, 100, 96, 254)), false},
    };
    for (const auto& c : cases) EXPECT_EQ(drawsAsStored(c.picture), c.kept) << c.what;
}

}  // namespace
}  // namespace labrix::render
