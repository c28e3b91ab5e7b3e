/*
 * Tests drawing of graphic objects. A 3 x 2 bitmap is decoded, turned in quarter steps and
 * stretched into the object's rectangle, which is shifted by the print origin when drawn on a
 * page. Nothing is drawn when the picture is missing or broken.
 */
#include <gtest/gtest.h>

#include "render/dib_bitmap.h"
#include "render_fixture.h"

namespace labrix::render {
namespace {

using document::ObjectKind;

class GraphicDrawing : public RendererTest {
protected:
    // A 3 x 2 picture, top row a b c, bottom row d e f, as 24-bit colours 1..6.
    std::int32_t addPicture(std::int32_t turn) {
        DibBitmap bitmap = DibBitmap::create(3, 2, 24);
        std::uint32_t value = 1;
        for (std::int32_t y = 0; y < 2; ++y)
            for (std::int32_t x = 0; x < 3; ++x) bitmap.setPixel(x, y, value++);
        document::GraphicObject graphic;
        graphic.picture.format = document::Picture::Format::Bmp;
        graphic.picture.bytes = bitmap.bmpFile();
        graphic.layout.XPos = 10.0;
        graphic.layout.YPos = 20.0;
        graphic.layout.Breite = 30.0;
        graphic.layout.Hoehe = 20.0;
        graphic.layout.Drehrichtung = turn;
        return append(ObjectKind::Graphic, graphic);
    }
};

// A 24-bit pixel value holds blue in its lowest byte.
ColorRef blue(std::uint8_t value) { return rgb(0, 0, value); }

TEST_F(GraphicDrawing, StretchesThePictureTurnedIntoItsRectangle) {
    struct Case {
        std::int32_t turn;
        Rect rect;
        std::int32_t width;
        std::vector<std::uint8_t> pixels;  // rows from the top
    };
    // (10, 20) mm = (47, 94); 30 x 20 mm = 142 x 94 pixels.
    const Case cases[] = {
        {0, {47, 94, 189, 188}, 3, {1, 2, 3, 4, 5, 6}},
        {1, {47, -48, 141, 94}, 2, {3, 6, 2, 5, 1, 4}},
        {2, {-95, 0, 47, 94}, 3, {6, 5, 4, 3, 2, 1}},
        {3, {-47, 94, 47, 236}, 2, {4, 1, 5, 2, 6, 3}},
    };
    // The rectangle grows from the anchor (47, 94) by whole-pixel sizes: turn 1 is 94 wide and
    // rises 142 to -48, turn 2 reaches left to 47 - 142 = -95 and up to 0, and turn 3 reaches left
    // to -47 and down to 94 + 142 = 236.
    for (const Case& c : cases) {
        reset();
        draw(ObjectKind::Graphic, addPicture(c.turn));
        const auto images = canvas.callsOf<RecordedImage>();
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0].rect, c.rect) << c.turn;
        // Turns 1 and 3 swap the image's sides, giving 2 columns and 3 rows. In turn 1 the right
        // column 3 6 becomes the top row; in turn 3 the left column, read bottom first as 4 1,
        // does.
        ASSERT_EQ(images[0].image.width, c.width);
        std::vector<ColorRef> expected;
        for (const std::uint8_t value : c.pixels) expected.push_back(blue(value));
        EXPECT_EQ(images[0].image.pixels, expected) << c.turn;
    }
}

TEST_F(GraphicDrawing, PrintingAddsTheOriginAndAPictureMissingDrawsNothing) {
    const std::int32_t index = addPicture(0);
    // The origin is converted on its own, -10 mm to -48 and -20 mm to -95 pixels, and moves the
    // rectangle by those amounts.
    target.placement = {.onPage = true, .originX = -10.0, .originY = -20.0, .pixelsPerInch = 120};
    draw(ObjectKind::Graphic, index);
    EXPECT_EQ(canvas.callsOf<RecordedImage>().at(0).rect, (Rect{47 - 48, 94 - 95, 189 - 48, 188 - 95}));

    canvas = RecordingCanvas(120);
    document.graphic(index).picture = {};
    draw(ObjectKind::Graphic, index);
    document.graphic(index).picture.format = document::Picture::Format::Bmp;
    document.graphic(index).picture.bytes = "BM broken";
    draw(ObjectKind::Graphic, index);
    // Neither an empty picture nor bytes that are not a whole bitmap draw anything.
    EXPECT_TRUE(canvas.calls().empty());
}

}  // namespace
}  // namespace labrix::render
