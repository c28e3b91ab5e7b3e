/*
 * Checks the object preview that draws a single label object as an image at a given printer
 * resolution. A Code 39 barcode is built from the first barcode template and shown in turn with
 * short, longer and empty data; the picture must change each time, and it must stay blank when
 * there is no data. An unusable barcode type must leave a complaint. A very large shape must still
 * give a picture, drawn at a reduced size.
 */
#include "ui/object_preview.h"

#include <gtest/gtest.h>

#include "designer_fixture.h"
#include "document/templates.h"

namespace labrix::ui {
namespace {

// Counts the pixels whose grey value is below 128. Zero means nothing visible was drawn.
int darkPixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

// Places the barcode at 10/10 and sets its data. DatenLaenge is kept equal to the byte length of
// the data.
document::BarcodeObject code39(const std::string& data) {
    document::BarcodeObject barcode = document::firstBarcodeTemplate();
    barcode.layout.BarTyp = 6;  // Code 39
    barcode.layout.XPos = 10.0;
    barcode.layout.YPos = 10.0;
    barcode.strings.BarcodeDaten = data;
    barcode.layout.DatenLaenge = static_cast<std::int32_t>(data.size());
    return barcode;
}

TEST(ObjectPreview, DrawsTheObjectAtThePrintersResolutionAndRedrawsItsNewSettings) {
    testing::ensureApplication();
    const document::LabelDocument label;
    ObjectPreview preview(label, 300);

    // The preview is built for 300 dpi, so every picture in this test is measured at that
    // resolution.
    preview.showObject(document::ObjectKind::Barcode, code39("ABC"));
    const QImage shortSymbol = preview.picture();
    ASSERT_FALSE(shortSymbol.isNull());
    // 20 mm wide at 300 dpi, as the printer draws it.
    EXPECT_NEAR(shortSymbol.width(), 20.0 / 25.4 * 300, 3);
    EXPECT_GT(darkPixels(shortSymbol), 0);
    EXPECT_TRUE(preview.complaint().isEmpty());

    preview.showObject(document::ObjectKind::Barcode, code39("ABCDEFGH"));
    // Longer data gives a different symbol, which shows that a second showObject call redraws
    // instead of keeping the first picture.
    EXPECT_NE(preview.picture(), shortSymbol);

    preview.showObject(document::ObjectKind::Barcode, code39(""));
    EXPECT_EQ(darkPixels(preview.picture()), 0);
}

TEST(ObjectPreview, SaysWhyABarcodeCannotBeDrawn) {
    testing::ensureApplication();
    const document::LabelDocument label;
    ObjectPreview preview(label, 300);
    document::BarcodeObject ean13 = code39("ABC");
    // Type 1 with the data "ABC" is a case the preview cannot draw, so it must say why.
    ean13.layout.BarTyp = 1;
    preview.showObject(document::ObjectKind::Barcode, ean13);
    EXPECT_FALSE(preview.complaint().isEmpty());
}

TEST(ObjectPreview, AVeryLargeObjectIsDrawnAtALowerResolution) {
    testing::ensureApplication();
    const document::LabelDocument label;
    ObjectPreview preview(label, 600);
    document::OBJEKTZEICHEN frame = document::newShape(10.0, 10.0);
    // The side is 2000 / 25.4 * 600 ≈ 47244 pixels, so a full-size image would be about 2.2e9
    // pixels.
    frame.Breite = frame.Hoehe = 2000.0;  // 47244 pixels square at 600 dpi
    preview.showObject(document::ObjectKind::Shape, frame);
    ASSERT_FALSE(preview.picture().isNull());
    // The drawn area must stay within about 4.1 million pixels, far below full size.
    EXPECT_LE(static_cast<double>(preview.picture().width()) * preview.picture().height(), 4.1e6);
    // The reduced picture must still be more than 1000 pixels wide rather than collapsing to a
    // token image.
    EXPECT_GT(preview.picture().width(), 1000);
}

}  // namespace
}  // namespace labrix::ui
