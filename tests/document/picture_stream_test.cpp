/*
 * Checks pictureAtStart and readPictureStream on bitmap, enhanced metafile and placeable metafile
 * streams from the shared builders, some patched with withField. A picture is taken from the start
 * of a buffer and ends where its own header says, so trailing bytes stay outside it, and a stated
 * size that is too small, too large or of an unknown header yields no picture.
 * pictureStreamForWriting is checked to turn an empty Picture into a readable 0 by 0 stream and to
 * pass existing bytes through unchanged.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "document/picture_stream.h"
#include "support/picture_streams.h"

namespace labrix::document {
namespace {

using testing::bitmapStream;
using testing::enhancedMetafileStream;
using testing::placeableMetafileStream;

// Overwrites the 4 bytes at offset with value in the machine's byte order; offset plus 4 must lie
// within the stream.
std::string withField(std::string stream, std::size_t offset, std::uint32_t value) {
    stream.replace(offset, sizeof value, reinterpret_cast<const char*>(&value), sizeof value);
    return stream;
}

TEST(PictureStream, EndsWhereItsHeaderSaysAndReportsItsSize) {
    std::string coreBitmap = bitmapStream(1, 1).substr(0, 26);  // a 12-byte header with 16-bit sizes
    // File size at offset 2 becomes 26, so the stream is only the 14-byte file header and the
    // 12-byte core header, and the header size at offset 14 becomes 12.
    coreBitmap = withField(withField(coreBitmap, 2, 26), 14, 12);
    // Width 7 and height 5 as two 16-bit little-endian values at offset 18.
    coreBitmap.replace(18, 4, std::string("\x07\x00\x05\x00", 4));

    // A top-down bitmap's negative height is reported as positive; 1440 by 720 placeable units at
    // 1440 per inch give 96 by 48, that is 96 pixels per inch.
    const struct {
        const char* name;
        std::string stream;
        Picture::Format format;
        std::int32_t width, height;
    } cases[] = {
        {"bitmap", bitmapStream(3, 2), Picture::Format::Bmp, 3, 2},
        {"bitmap stored top-down", bitmapStream(3, -2), Picture::Format::Bmp, 3, 2},
        {"bitmap with the old header", coreBitmap, Picture::Format::Bmp, 7, 5},
        // 50 x 25 mm on a device of 10 pixels per millimetre.
        {"enhanced metafile", enhancedMetafileStream(5000, 2500, 1000, 100), Picture::Format::Emf, 500, 250},
        {"enhanced metafile without device size", enhancedMetafileStream(5000, 2500, 0, 0), Picture::Format::Emf, 100, 50},
        // One inch by half an inch at 1440 units per inch.
        {"placeable metafile", placeableMetafileStream(1440, 720, 1440), Picture::Format::Wmf, 96, 48},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Appending other bytes checks that the picture stops at its stated size: its bytes must
        // equal the stream alone.
        const std::optional<Picture> picture = pictureAtStart(c.stream + "next record");
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(picture->bytes, c.stream);
        EXPECT_EQ(picture->format, c.format);
        EXPECT_EQ(picture->width, c.width);
        EXPECT_EQ(picture->height, c.height);
    }
}

TEST(PictureStream, RefusesStreamsWhoseStatedSizeCannotBe) {
    const std::string bitmap = bitmapStream(3, 2);
    const std::string metafile = enhancedMetafileStream(5000, 2500, 1000, 100);
    const std::string placeable = placeableMetafileStream(1440, 720, 1440);
    // Fields patched below: bitmap file size at offset 2, header size at 14 and width at 18;
    // metafile signature at 40 and size at 48; the placeable metafile's size in words at 28.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"nothing", ""},
        {"another picture format", "GIF89a" + std::string(100, '\0')},
        {"bitmap cut short", bitmap.substr(0, bitmap.size() - 1)},
        {"bitmap smaller than its headers", withField(bitmap, 2, 53)},
        {"bitmap with a header of no known size", withField(bitmap, 14, 30)},
        {"bitmap of negative width", withField(bitmap, 18, 0xFFFFFFFF)},
        {"metafile cut short", metafile.substr(0, metafile.size() - 1)},
        {"metafile smaller than its header", withField(metafile, 48, 80)},
        {"metafile without its signature", withField(metafile, 40, 0x20202020)},
        {"metafile stating more than there is", withField(metafile, 48, 0xFFFFFFFF)},
        {"placeable metafile cut short", placeable.substr(0, placeable.size() - 1)},
        {"placeable metafile of no words", withField(placeable, 28, 0)},
        {"placeable metafile stating more than there is", withField(placeable, 28, 0xFFFFFFFF)},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(pictureAtStart(c.bytes).has_value()) << c.name;
    }
}

TEST(PictureStream, ReaderMovesPastThePictureOnlyWhenOneIsThere) {
    const std::string bitmap = bitmapStream(2, 2);
    const std::string bytes = bitmap + "rest";
    base::ByteReader in(bytes);
    ASSERT_TRUE(readPictureStream(in).has_value());
    EXPECT_EQ(in.remaining(), 4u);
    // A failed read leaves the position where it was.
    EXPECT_FALSE(readPictureStream(in).has_value());
    EXPECT_EQ(in.remaining(), 4u);
}

TEST(PictureStream, GraphicWithoutPictureIsWrittenAsAReadableEmptyOne) {
    for (const bool metafile : {false, true}) {
        // An empty Picture becomes a stream of the requested kind that reads back as 0 by 0.
        const std::optional<Picture> read = pictureAtStart(pictureStreamForWriting(Picture{}, metafile));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->format, metafile ? Picture::Format::Emf : Picture::Format::Bmp);
        EXPECT_EQ(read->width, 0);
        EXPECT_EQ(read->height, 0);
    }
    const Picture picture = *pictureAtStart(bitmapStream(1, 1));
    // A picture that has bytes is written as those bytes, even when the metafile flag does not
    // match its bitmap format.
    EXPECT_EQ(pictureStreamForWriting(picture, true), picture.bytes);
}

}  // namespace
}  // namespace labrix::document
