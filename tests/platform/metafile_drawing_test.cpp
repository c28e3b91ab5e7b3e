/*
 * Builds small enhanced metafiles, and one placeable WMF, each using one family of records, and
 * plays them into a target on a 200 by 200 page at 100 pixels per inch. Each parameter is drawn
 * both onto an image and into a PDF that pdftoppm turns back into pixels. Both results must show
 * the expected colours at the sample points. The text and hatch families also get counts of their
 * ink.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <string>
#include <vector>

#include "platform/headless_gui.h"
#include "platform/qt_canvas.h"
#include "render/metafile_player.h"
#include "support/command_output.h"
#include "support/metafile_fixtures.h"
#include "support/temporary_directory.h"

namespace labrix::platform {
namespace {

namespace fs = std::filesystem;
using namespace labrix::testing;
using render::ColorRef;
using render::EmfRecords;
using render::rgb;

constexpr int kResolution = 100;
// With the default 200 by 100 target, the picture is scaled by two, so fixture point (x, y) lands
// on page pixel (2x, 2y); for example, rectangle 10..60 by 10..40 covers page pixels 20..120 by
// 20..80.
constexpr render::Size kPicture{100, 50};  // every fixture's frame, at kResolution
constexpr render::Size kPage{200, 200};
constexpr ColorRef kRed = rgb(255, 0, 0);
constexpr ColorRef kBlue = rgb(0, 0, 255);
constexpr ColorRef kWhite = rgb(255, 255, 255);

// A page pixel and the colour it must show, compared with near's tolerance.
struct Sample {
    int x;
    int y;
    ColorRef colour;
};

// family names the generated test and triggers the extra checks in expectSamples. turns is handed
// unchanged to the player. wmf selects the placeable WMF player instead of the enhanced one.
struct FixtureCase {
    std::string family;
    std::function<std::string()> metafile;
    std::vector<Sample> samples;  // on the page, the picture drawn into kTarget
    render::Rect target = {0, 0, 200, 100};
    std::int32_t turns = 0;
    bool wmf = false;
};

// The null pen is selected first, so figures get no outline and the sampled colours come from the
// brush alone.
std::string emf(const std::function<void(EmfRecords&)>& records) {
    EmfRecords out;
    out.add(EmrSelectObject, {kNullPen});
    records(out);
    return out.file(kPicture, kResolution);
}

// Covers the whole 100 by 50 frame, which is page pixels 0..200 by 0..100, unless a clip narrows
// it.
void full(EmfRecords& e) {
    e.add(EmrRectangle, {0, 0, 100, 50});
}

std::vector<FixtureCase> fixtureCases() {
    return {
        {"rectangle",
         [] {
             return emf([](EmfRecords& e) {
                 selectBrush(e, 0, kRed);
                 e.add(EmrRectangle, {10, 10, 60, 40});
             });
         },
         {{70, 50, kRed}, {150, 50, kWhite}, {10, 10, kWhite}}},
        {"polygon16",
         [] {
             return emf([](EmfRecords& e) {
                 selectBrush(e, 0, kBlue);
                 e.add(EmrPolygon16, shortPoints({0, 0, 50, 0, 25, 40}));
             });
         },
         {{50, 20, kBlue}, {10, 70, kWhite}, {150, 20, kWhite}}},
        {"polyline with a wide pen",
         [] {
             return emf([](EmfRecords& e) {
                 selectPen(e, 0, 4, rgb(0, 160, 0));
                 std::string points;
                 base::ByteWriter w(points);
                 // In the EMF polyline record, a 16-byte bounds rectangle comes first, left as
                 // zeros here. It is followed by the point count 2 and the points (0,25) and
                 // (100,25): a line across the middle, at page row 50.
                 w.putZeros(16);
                 for (const std::int32_t v : {2, 0, 25, 100, 25}) w.putI32(v);
                 e.add(EmrPolyline, points);
             });
         },
         {{100, 50, rgb(0, 160, 0)}, {100, 40, kWhite}}},
        {"ellipse",
         [] {
             return emf([](EmfRecords& e) {
                 selectBrush(e, 0, kBlue);
                 e.add(EmrEllipse, {10, 10, 90, 40});
             });
         },
         {{100, 50, kBlue}, {24, 24, kWhite}, {176, 76, kWhite}}},
        {"pie",
         [] {
             return emf([](EmfRecords& e) {
                 selectBrush(e, 0, kRed);
                 // The arc covers the top-right quarter of the ellipse, page pixels 100..200 by
                 // 0..50. That is why (150,30) is red, while (50,30) and (150,70) stay white.
                 e.add(EmrPie, {0, 0, 100, 50, 100, 25, 50, 0});  // from the right to the top
             });
         },
         {{150, 30, kRed}, {50, 30, kWhite}, {150, 70, kWhite}}},
        {"path with a curve",
         [] {
             return emf([](EmfRecords& e) {
                 selectBrush(e, 0, kBlue);
                 e.add(EmrBeginPath, {});
                 e.add(EmrMoveToEx, {0, 0});
                 e.add(EmrLineTo, {100, 0});
                 // All control points lie at x = 100, so the curve is a straight run down the
                 // right edge. Closing the figure back to (0,0) leaves the triangle above the line
                 // y = x/2. Fixture (90,10), page (180,20), is inside it; fixture (10,40), page
                 // (20,80), is not.
                 e.add(EmrPolyBezierTo16, shortPoints({100, 30, 100, 50, 100, 50}));
                 e.add(EmrCloseFigure, {});
                 e.add(EmrEndPath, {});
                 e.add(EmrFillPath, {0, 0, 0, 0});
             });
         },
         {{180, 20, kBlue}, {20, 80, kWhite}}},
        {"clip rectangle",
         [] {
             return emf([](EmfRecords& e) {
                 selectBrush(e, 0, kRed);
                 // Keeps the left half of the frame, page columns 0..100.
                 e.add(EmrIntersectClipRect, {0, 0, 50, 50});
                 full(e);
             });
         },
         {{50, 50, kRed}, {150, 50, kWhite}}},
        {"excluded rectangle",
         [] {
             return emf([](EmfRecords& e) {
                 selectBrush(e, 0, kRed);
                 e.add(EmrExcludeClipRect, {0, 0, 50, 50});
                 full(e);
             });
         },
         {{50, 50, kWhite}, {150, 50, kRed}}},
        {"clip path",
         [] {
             return emf([](EmfRecords& e) {
                 selectBrush(e, 0, kRed);
                 e.add(EmrBeginPath, {});
                 e.add(EmrEllipse, {0, 0, 50, 50});
                 e.add(EmrEndPath, {});
                 // Mode 5 is RGN_COPY in GDI: the circle's path becomes the whole clip. The corner
                 // at (4,4) lies outside the circle, and its centre (50,50) lies inside.
                 e.add(EmrSelectClipPath, {5});
                 full(e);
             });
         },
         {{50, 50, kRed}, {4, 4, kWhite}, {150, 50, kWhite}}},
        {"world transform",
         [] {
             return emf([](EmfRecords& e) {
                 selectBrush(e, 0, kRed);
                 std::string xform;
                 base::ByteWriter w(xform);
                 // The transform's members in order are eM11, eM12, eM21, eM22, eDx and eDy: a
                 // shift of 50 to the right. This moves the square to fixture 50..100, page
                 // 100..200.
                 for (const float v : {1.0f, 0.0f, 0.0f, 1.0f, 50.0f, 0.0f}) w.putValue(v);
                 e.add(EmrSetWorldTransform, xform);
                 e.add(EmrRectangle, {0, 0, 50, 50});
             });
         },
         {{150, 50, kRed}, {50, 50, kWhite}}},
        {"anisotropic window and viewport",
         [] {
             return emf([](EmfRecords& e) {
                 selectBrush(e, 0, kBlue);
                 // Map mode 8 is MM_ANISOTROPIC. The window of 1000 by 1000 maps onto a viewport
                 // of 100 by 50, so rectangle 500..1000 by 0..1000 becomes fixture 50..100 by
                 // 0..50, which is the page's right half.
                 e.add(EmrSetMapMode, {8});
                 e.add(EmrSetWindowExtEx, {1000, 1000});
                 e.add(EmrSetViewportExtEx, {100, 50});
                 e.add(EmrRectangle, {500, 0, 1000, 1000});
             });
         },
         {{150, 50, kBlue}, {50, 50, kWhite}}},
        {"saved and restored states",
         [] {
             return emf([](EmfRecords& e) {
                 selectBrush(e, 0, kRed);
                 e.add(EmrSaveDc, {});
                 selectBrush(e, 0, kBlue);
                 // -1 restores the most recent save, bringing back the red brush. A full fill in
                 // blue would mean the restore had no effect.
                 e.add(EmrRestoreDc, {-1});
                 full(e);
             });
         },
         {{100, 50, kRed}}},
        {"hatched brush",
         [] {
             return emf([](EmfRecords& e) {
                 // Background mode 1 is TRANSPARENT in GDI, so the gaps between hatch lines keep
                 // the page's white. With no samples given, expectSamples checks this family by
                 // counting its lines.
                 e.add(EmrSetBkMode, {1});
                 selectBrush(e, 2, kBlue, 1);  // vertical lines
                 full(e);
             });
         },
         {}},
        {"text",
         [] {
             return emf([](EmfRecords& e) {
                 // A negative height asks for a character height of 30 fixture units, which is 60
                 // page pixels after the doubling.
                 selectFont(e, -30, "Arial");
                 textOut(e, 5, 5, "HHHH");
             });
         },
         {{150, 90, kWhite}}},
        {"stretched bitmap",
         [] {
             return emf([](EmfRecords& e) {
                 // The two-pixel bitmap is stretched over the whole frame: red on page columns
                 // 0..100, blue on 100..200.
                 stretchBitmap(e, 0, 0, 100, 50, 2, 1, {kRed, kBlue});
             });
         },
         {{50, 50, kRed}, {150, 50, kBlue}}},
        {"quarter turn",
         [] {
             // One turn onto the tall 100 by 200 target puts the picture's left half, which holds
             // the red square, in the page's lower half. The samples therefore expect red at
             // (50,150) and white at (50,50).
             return emf([](EmfRecords& e) {
                 selectBrush(e, 0, kRed);
                 e.add(EmrRectangle, {0, 0, 50, 50});
             });
         },
         {{50, 150, kRed}, {50, 50, kWhite}},
         {0, 0, 100, 200},
         1},
        {"placeable WMF",
         [] {
             // WMF records keep their parameters in reverse order. The window extent is 1000 wide
             // by 500 high, and the ellipse runs from left 500, top 0 to right 1000, bottom 500.
             // On the 200 by 100 target that becomes page columns 100..200.
             WmfBuilder wmf;
             wmf.add(MetaSetWindowOrg, {0, 0});
             wmf.add(MetaSetWindowExt, {500, 1000});
             wmf.addWithColour(MetaCreateBrushIndirect, {0}, kBlue, {0});
             wmf.add(MetaSelectObject, {0});
             wmf.add(MetaEllipse, {500, 1000, 0, 500});  // the right half
             return wmf.file(1000, 500, 1000);
         },
         {{150, 50, kBlue}, {50, 50, kWhite}},
         {0, 0, 200, 100},
         0,
         true},
    };
}

// Each channel may differ by up to 59, which allows for antialiased edges and for the PDF's
// rasterisation. For example, a green of 160 accepts 101 through 219.
bool near(QRgb pixel, ColorRef expected) {
    return std::abs(qRed(pixel) - render::redOf(expected)) < 60 &&
           std::abs(qGreen(pixel) - render::greenOf(expected)) < 60 &&
           std::abs(qBlue(pixel) - render::blueOf(expected)) < 60;
}

class MetafileDrawingTest : public ::testing::TestWithParam<FixtureCase> {
protected:
    static void SetUpTestSuite() { ensureGuiApplication(); }

    // The bytes are built once, and the lambda captures them and the fixture by value. The
    // returned function can therefore be called without going through GetParam.
    std::function<void(render::Canvas&)> drawing() const {
        const FixtureCase& fixture = GetParam();
        const std::string bytes = fixture.metafile();
        return [bytes, fixture](render::Canvas& canvas) {
            if (fixture.wmf)
                render::playPlaceableWmf(canvas, bytes, fixture.target, fixture.turns);
            else
                render::playEnhancedMetafile(canvas, bytes, fixture.target, fixture.turns);
        };
    }

    void expectSamples(const QImage& image, const std::string& device) {
        ASSERT_FALSE(image.isNull()) << device;
        for (const Sample& sample : GetParam().samples)
            EXPECT_TRUE(near(image.pixel(sample.x, sample.y), sample.colour))
                << device << " at " << sample.x << "," << sample.y << ": " << std::hex
                << image.pixel(sample.x, sample.y);
        // Checks 130 by 70 pixels (9100 in all) above and left of the sample at (150,90), and
        // requires more than 800 of them to be dark.
        if (GetParam().family == "text") {
            // Letters 60 pixels high in the top-left part of the page.
            int inked = 0;
            for (int y = 10; y < 80; ++y)
                for (int x = 10; x < 140; ++x) inked += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
            EXPECT_GT(inked, 800) << device;
        }
        // Row 50 from x = 20 to 179 holds 160 pixels, so about 20 of them should be blue, give or
        // take 6.
        if (GetParam().family == "hatched brush") {
            // Vertical lines every eighth pixel, blue, with white between them.
            int blue = 0;
            for (int x = 20; x < 180; ++x) blue += near(image.pixel(x, 50), kBlue) ? 1 : 0;
            EXPECT_NEAR(blue, 160 / 8, 6) << device;
        }
    }

    testing::TemporaryDirectory directory;
};

TEST_P(MetafileDrawingTest, DrawsTheRecordFamilyOnAnImage) {
    expectSamples(drawnImage(kPage, kResolution, drawing()), "image");
}

// The built-in PDF canvas keeps the figures as vectors: the page has no image unless the
// metafile holds one, and Poppler shows the figures on the same pixels.
TEST_P(MetafileDrawingTest, DrawsTheRecordFamilyAsVectorsInAPdf) {
    // The test gives this file a .pdf name, and drawToImageFile writes it as a PDF.
    const fs::path pdf = directory.path() / "picture.pdf";
    ASSERT_TRUE(drawToImageFile(pdf, kPage, kResolution, drawing()));
    // pdfimages lists one row per embedded image. Only the bitmap fixture should produce such a
    // row, so figures drawn as pixels would fail here.
    const auto images = commandOutput("pdfimages -list " + shellQuote(pdf.string()));
    ASSERT_TRUE(images);
    const bool bitmapFixture = GetParam().family == "stretched bitmap";
    EXPECT_EQ(images->find(" image ") != std::string::npos, bitmapFixture) << *images;
    const fs::path stem = directory.path() / "picture";
    // Rasterising at the same 100 pixels per inch gives back a 200 by 200 image, so the samples
    // apply unchanged. -singlefile writes the page to the stem plus .png.
    ASSERT_TRUE(commandOutput("pdftoppm -r " + std::to_string(kResolution) + " -singlefile -png " +
                              shellQuote(pdf.string()) + " " + shellQuote(stem.string())));
    expectSamples(QImage(QString::fromStdString(stem.string() + ".png")), "PDF");
}

INSTANTIATE_TEST_SUITE_P(RecordFamilies, MetafileDrawingTest, ::testing::ValuesIn(fixtureCases()),
                         [](const auto& param) {
                             std::string name;
                             for (const char c : param.param.family)
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

}  // namespace
}  // namespace labrix::platform
