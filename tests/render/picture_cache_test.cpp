/*
 * Checks the shared cache of decoded, turned pictures against direct decoding. For each of four
 * turns the cached image must equal what turnedPictureImage gives, and a repeat call must hand
 * back the same pointer. New bytes in the same picture must bring a new decode, and pictures with
 * no pixels to decode must give null.
 */
#include <gtest/gtest.h>

#include "render/dib_bitmap.h"
#include "render/picture_cache.h"
#include "render/picture_image.h"

namespace labrix::render {
namespace {

// A 3 x 2 bitmap whose pixels are 1..6, rows from the top.
document::Picture picture() {
    DibBitmap bitmap = DibBitmap::create(3, 2, 24);
    // Each pixel gets a distinct value, so any wrong turn or row order changes the decoded image.
    std::uint32_t value = 1;
    for (std::int32_t y = 0; y < 2; ++y)
        for (std::int32_t x = 0; x < 3; ++x) bitmap.setPixel(x, y, value++);
    document::Picture picture;
    picture.format = document::Picture::Format::Bmp;
    picture.bytes = bitmap.bmpFile();
    return picture;
}

TEST(PictureCache, GivesWhatDecodingGivesForEveryTurn) {
    const document::Picture bitmap = picture();
    for (std::int32_t turn = 0; turn < 4; ++turn) {
        const std::shared_ptr<const RasterImage> kept = cachedTurnedPictureImage(bitmap, turn);
        ASSERT_NE(kept, nullptr) << turn;
        EXPECT_EQ(*kept, turnedPictureImage(bitmap, turn)) << turn;
        // Comparing pointers rather than images proves that the second call reused the stored
        // decode.
        EXPECT_EQ(cachedTurnedPictureImage(bitmap, turn), kept) << "kept, not decoded again";
    }
}

TEST(PictureCache, AChangedPictureIsDecodedAnew) {
    document::Picture bitmap = picture();
    const std::shared_ptr<const RasterImage> before = cachedTurnedPictureImage(bitmap, 0);
    // The same Picture object now holds different bytes, and the cache must not hand back the
    // image decoded from the old ones.
    DibBitmap changed = DibBitmap::fromBmpFile(bitmap.bytes);
    changed.setPixel(1, 0, 0x00FF00);
    bitmap.bytes = changed.bmpFile();
    const std::shared_ptr<const RasterImage> after = cachedTurnedPictureImage(bitmap, 0);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(*after, *before);
    EXPECT_EQ(*after, turnedPictureImage(bitmap, 0));
}

TEST(PictureCache, NothingForPicturesWithoutPixels) {
    document::Picture metafile = picture();
    metafile.format = document::Picture::Format::Emf;
    EXPECT_EQ(cachedTurnedPictureImage(metafile, 0), nullptr);
    document::Picture damaged = picture();
    // Ten bytes cannot hold a whole bitmap, so decoding fails and the cache gives null.
    damaged.bytes.resize(10);
    EXPECT_EQ(cachedTurnedPictureImage(damaged, 0), nullptr);
}

}  // namespace
}  // namespace labrix::render
