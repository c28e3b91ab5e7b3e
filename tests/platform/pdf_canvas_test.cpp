/*
 * Draws one scene of filled and outlined figures, lines, plain, turned and underlined text, and a
 * stretched bitmap, both onto a PNG and into a PDF. The PDF must draw no complaint from
 * Ghostscript and, once pdftoppm rasterises it at the same resolution, must darken the same pixels
 * as the PNG to within one pixel. A second test checks that hatch brushes in the PDF stay inside
 * their figures, with one line every eight pixels.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <functional>

#include "platform/headless_gui.h"
#include "platform/qt_canvas.h"
#include "support/command_output.h"
#include "support/pdf_check.h"
#include "support/temporary_directory.h"

namespace labrix::platform {
namespace {

namespace fs = std::filesystem;
using testing::commandOutput;
using testing::shellQuote;

// pdftoppm also rasterises at this resolution, so the PDF page comes back at the same 720 by 480
// pixels as the PNG.
constexpr int kResolution = 300;
constexpr render::Size kPage{720, 480};

// A bit of everything a label draws, in device pixels.
void drawScene(render::Canvas& canvas) {
    canvas.fillRect({20, 20, 120, 60}, 0);
    render::Pen wide{render::PenStyle::Solid, 5, 0};
    canvas.selectPen(wide);
    canvas.selectBrush({render::BrushStyle::Clear, 0});
    canvas.rectangle({150, 20, 300, 120});
    canvas.selectBrush({render::BrushStyle::Solid, render::rgb(0, 0, 128)});
    canvas.ellipse({320, 20, 460, 120});
    canvas.selectPen({render::PenStyle::Solid, 3, 0});
    canvas.selectBrush({render::BrushStyle::Clear, 0});
    canvas.roundRect({480, 20, 680, 120}, {60, 40});
    canvas.selectPen({render::PenStyle::Solid, 4, 0});
    canvas.moveTo({20, 150});
    canvas.lineTo({680, 170});
    const render::Point zigzag[] = {{20, 200}, {120, 230}, {220, 200}, {320, 230}};
    canvas.selectPen({render::PenStyle::Solid, 1, 0});
    canvas.polyline(zigzag);

    render::LogFont font;
    font.height = -60;
    canvas.selectFont(font);
    canvas.setTextColor(0);
    canvas.textOut({20, 260}, "Lager \xC4 42");
    // Escapement is in tenths of a degree, so 900 turns the text by a quarter turn.
    font.escapement = 900;
    canvas.selectFont(font);
    canvas.textOut({620, 460}, "Turn");
    render::LogFont marked;
    marked.height = -40;
    marked.weight = 700;
    marked.underline = true;
    marked.strikeOut = true;
    canvas.selectFont(marked);
    canvas.textOut({20, 380}, "Preis");

    // Pixels whose 2 by 2 block has an even (x/2 + y/2) are set to 0. For example, (0,0) and (3,3)
    // are set, but (2,0) is not. Stretched over 160 pixels, each block covers 40 pixels.
    render::RasterImage checker(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if ((x / 2 + y / 2) % 2 == 0) checker.at(x, y) = 0;
    canvas.stretchImageAnd({380, 260, 540, 420}, checker);
}

bool dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// Dark pixels of one picture with no dark pixel of the other within one pixel.
int unmatched(const QImage& from, const QImage& in) {
    int count = 0;
    for (int y = 0; y < from.height(); ++y)
        for (int x = 0; x < from.width(); ++x) {
            if (!dark(from, x, y)) continue;
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    found = nx >= 0 && ny >= 0 && nx < in.width() && ny < in.height() &&
                            dark(in, nx, ny);
                }
            count += found ? 0 : 1;
        }
    return count;
}

// QRect's right() and bottom() are the last pixels inside, so the loops cover exactly width ×
// height pixels.
int darkCount(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) count += dark(image, x, y) ? 1 : 0;
    return count;
}

class PdfCanvasTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureGuiApplication(); }

    // The drawing as a PDF file, rasterised again at the drawing's resolution.
    QImage throughPdf(const std::function<void(render::Canvas&)>& draw) {
        // Uses EXPECT rather than ASSERT, because gtest's ASSERT can only return from void
        // functions. A failed step shows up later as a null or wrong image.
        const fs::path pdf = directory.path() / "scene.pdf";
        EXPECT_TRUE(drawToImageFile(pdf, kPage, kResolution, draw));
        EXPECT_EQ(testing::ghostscriptComplaints(pdf), "");
        const fs::path stem = directory.path() / "scene";
        EXPECT_TRUE(commandOutput("pdftoppm -r " + std::to_string(kResolution) +
                                  " -singlefile -png " + shellQuote(pdf.string()) + " " +
                                  shellQuote(stem.string())));
        return QImage(QString::fromStdString(stem.string() + ".png"));
    }

    testing::TemporaryDirectory directory;
};

TEST_F(PdfCanvasTest, PutsEverythingOnTheSamePixelsAsAPainterOnAnImage) {
    const fs::path png = directory.path() / "scene-painted.png";
    ASSERT_TRUE(drawToImageFile(png, kPage, kResolution, drawScene));
    const QImage painted(QString::fromStdString(png.string()));
    const QImage printed = throughPdf(drawScene);
    // Both images come from a 720 by 480 page at 300 pixels per inch, so their sizes must match
    // before pixels are compared pixel by pixel.
    ASSERT_EQ(printed.size(), painted.size());

    const int inked = darkCount(painted, painted.rect());
    // At least 20000 dark pixels make the limit of inked / 200 more than 100 pixels, a bound that
    // still means something.
    ASSERT_GT(inked, 20000);
    // Edges of antialiased text may differ by a pixel; nothing may be off by more.
    EXPECT_LT(unmatched(painted, printed), inked / 200);
    // The reverse direction catches ink that the PDF adds where the painter drew none.
    EXPECT_LT(unmatched(printed, painted), inked / 200);
}

TEST_F(PdfCanvasTest, HatchesFillOnlyTheirFigureEveryEighthPixel) {
    const QImage printed = throughPdf([](render::Canvas& canvas) {
        canvas.selectPen({render::PenStyle::Solid, 1, 0});
        canvas.setBackgroundMode(render::BackgroundMode::Transparent);
        canvas.selectBrush({render::BrushStyle::Horizontal, 0});
        canvas.rectangle({100, 100, 300, 300});
        canvas.selectBrush({render::BrushStyle::DiagonalCross, 0});
        canvas.ellipse({400, 100, 600, 300});
    });
    // Stays 10 pixels inside the square's outline. With one-pixel horizontal lines every eighth
    // row, about an eighth of the area, 0.125, should be dark.
    const QRect inside(110, 110, 180, 180);
    const double share = static_cast<double>(darkCount(printed, inside)) / (180 * 180);
    EXPECT_NEAR(share, 1.0 / 8, 0.03);
    // The rows above both figures, and the columns between the square and the ellipse, must stay
    // clear: a hatch filling its bounds or the page would show up here.
    EXPECT_EQ(darkCount(printed, QRect(0, 0, 720, 95)), 0);  // nothing outside the figures
    EXPECT_EQ(darkCount(printed, QRect(305, 100, 90, 200)), 0);
    // A diagonal cross has lines in two directions, so the ellipse's centre should be darker than
    // a single hatch's eighth.
    EXPECT_GT(darkCount(printed, QRect(470, 170, 60, 60)), 60 * 60 / 8);
}

}  // namespace
}  // namespace labrix::platform
