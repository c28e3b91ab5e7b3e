/*
 * Checks that takePicture stores a picture in a graphic with its pixel count and a drawn size in
 * millimetres. The size comes from the printer's dots per inch unless the file states a
 * resolution, or the old size is kept when asked.
 */
#include "editing/picture_insertion.h"

#include <gtest/gtest.h>

#include <optional>

namespace labrix::editing {
namespace {

using document::Picture;

Picture picture(Picture::Format format, std::int32_t width, std::int32_t height) {
    Picture p;
    p.format = format;
    p.bytes = "pixels";
    p.width = width;
    p.height = height;
    return p;
}

TEST(TakePicture, OwnSizeIsOnePrinterDotPerPixelOrTheResolutionTheFileStates) {
    // 300 dots per inch given as dots per metre, since an inch is 0.0254 m.
    const double dpi300 = 300 / 0.0254;
    const struct {
        const char* what;
        Picture taken;
        std::optional<document::PictureResolution> stated;
        double pixelWidth, pixelHeight, width, height;
        std::int32_t metafile;
    } cases[] = {
        {"bitmap at the printer", picture(Picture::Format::Bmp, 600, 300), std::nullopt, 600, 300,
         25.4, 12.7, 0},
        {"300 dpi stated", picture(Picture::Format::Bmp, 600, 300),
         document::PictureResolution{dpi300, dpi300}, 600, 300, 50.8, 25.4, 0},
        {"no pixels", picture(Picture::Format::Bmp, 0, 0), std::nullopt, 1, 1, 25.4 / 600,
         25.4 / 600, 0},
        {"enhanced metafile", picture(Picture::Format::Emf, 1200, 600), std::nullopt, 1200, 600,
         50.8, 25.4, 1},
        {"placeable metafile", picture(Picture::Format::Wmf, 60, 60), std::nullopt, 60, 60, 2.54,
         2.54, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        document::GraphicObject graphic;
        // Set to the opposite of the expected flag, so the check shows takePicture wrote it.
        graphic.layout.Metafile = 1 - c.metafile;
        // At 600 dots per inch, 600 pixels are 25.4 mm and at a stated 300 they are 50.8 mm; a
        // picture of no pixels is counted as one by one.
        takePicture(graphic, c.taken, 600, c.stated);
        EXPECT_EQ(graphic.layout.PixelBreite, c.pixelWidth);
        EXPECT_EQ(graphic.layout.PixelHoehe, c.pixelHeight);
        EXPECT_NEAR(graphic.layout.Breite, c.width, 1e-9);
        EXPECT_NEAR(graphic.layout.Hoehe, c.height, 1e-9);
        EXPECT_EQ(graphic.layout.Metafile, c.metafile);
        EXPECT_EQ(graphic.picture.bytes, "pixels");
    }
}

TEST(TakePicture, KeptSizeKeepsTheSizeOfAGraphicThatHadAPicture) {
    document::GraphicObject graphic;
    takePicture(graphic, picture(Picture::Format::Bmp, 600, 300), 600, std::nullopt,
                DrawnSize::Kept);
    // A fresh graphic has no size to keep, so it takes the picture's own 25.4 mm.
    EXPECT_DOUBLE_EQ(graphic.layout.Breite, 25.4);  // nothing to keep yet

    graphic.layout.Breite = 40.0;
    graphic.layout.Hoehe = 30.0;
    takePicture(graphic, picture(Picture::Format::Bmp, 100, 50), 600, std::nullopt,
                DrawnSize::Kept);
    EXPECT_EQ(graphic.layout.Breite, 40.0);
    EXPECT_EQ(graphic.layout.Hoehe, 30.0);
    // The pixel counts still follow the new picture while the drawn size stays.
    EXPECT_EQ(graphic.layout.PixelBreite, 100.0);
    EXPECT_EQ(graphic.layout.PixelHoehe, 50.0);
}

}  // namespace
}  // namespace labrix::editing
