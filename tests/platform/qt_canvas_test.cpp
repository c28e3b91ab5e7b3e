/*
 * Draws through QtCanvas onto a QPainter on a white 200 by 200 image and checks exact pixels. The
 * checks cover the logical mapping, font heights, GDI's rectangle edges, hatches and hollow
 * figures, AND-ed images, the placement and turning of text, and lines. ImageFiles checks that
 * drawToImageFile writes PNG, SVG and PDF files, and that it refuses unknown formats, missing
 * folders and empty pages.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <unistd.h>

#include "base/file_io.h"
#include "platform/headless_gui.h"
#include "platform/qt_canvas.h"

namespace labrix::platform {
namespace {

namespace fs = std::filesystem;

class QtCanvasTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureGuiApplication(); }

    // Every test starts with a white image and an active painter. Tests end the painter themselves
    // before reading pixels, so TearDown ends it only if it is still running.
    void SetUp() override {
        image.fill(Qt::white);
        painter.begin(&image);
    }
    void TearDown() override {
        if (painter.isActive()) painter.end();
    }

    bool isWhite(int x, int y) { return image.pixel(x, y) == qRgb(255, 255, 255); }

    // Bounding box of the pixels that are not white.
    QRect inked() {
        // Ending the painter makes the drawing visible in the image before it is read, and leaves
        // the painter inactive. Code that draws afterwards must begin it again.
        painter.end();
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!isWhite(x, y)) box |= QRect(x, y, 1, 1);
        return box;
    }

    QImage image{200, 200, QImage::Format_RGB32};
    QPainter painter;
};

TEST_F(QtCanvasTest, FillsExactlyThePixelsOfARectangleUnderALogicalMapping) {
    QtCanvas canvas(painter, 300, 300);
    // 2880 logical units on 300 pixels is 9.6 units a pixel. x 96 maps to pixel 10 and x 192 to
    // pixel 20, and the right and bottom edges are left out.
    canvas.setMapping(render::Mapping::scaled({2880, 2880}, {300, 300}));
    canvas.fillRect({96, 0, 192, 96}, render::rgb(255, 0, 0));  // pixels 10..19 by 0..9
    painter.end();
    EXPECT_TRUE(isWhite(9, 5));
    EXPECT_EQ(image.pixel(10, 5), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(19, 9), qRgb(255, 0, 0));
    EXPECT_TRUE(isWhite(20, 5));
    EXPECT_TRUE(isWhite(15, 10));
}

TEST_F(QtCanvasTest, PositiveFontHeightIsTheCellHeightInLogicalUnits) {
    QtCanvas canvas(painter, 300, 300);
    render::LogFont font;
    font.height = 40;
    canvas.selectFont(font);
    // With no mapping, a positive height of 40 gives a cell 40 units high.
    EXPECT_NEAR(canvas.textExtent("Hg").cy, 40, 1);
    const int width = canvas.textExtent("Hg").cx;

    // At two units a pixel, a height of 80 draws the same 40-pixel glyphs, so both extents
    // measured in logical units double.
    canvas.setMapping(render::Mapping::scaled({2, 2}, {1, 1}));  // two logical units a pixel
    font.height = 80;
    canvas.selectFont(font);
    EXPECT_NEAR(canvas.textExtent("Hg").cy, 80, 2);
    EXPECT_NEAR(canvas.textExtent("Hg").cx, 2 * width, 2);
}

// GDI's figures: the outline runs along the pixels just inside the right and bottom edges.
TEST_F(QtCanvasTest, RectangleOutlinesExactlyItsPixelsAndFillsWithTheBrush) {
    QtCanvas canvas(painter, 120, 120);
    canvas.selectPen({render::PenStyle::Solid, 1, render::rgb(0, 0, 255)});
    canvas.selectBrush({render::BrushStyle::Solid, render::rgb(0, 255, 0)});
    canvas.rectangle({10, 20, 30, 40});
    // Corners (10,20) and (30,40) ink pixels 10..29 by 20..39, so the far edges are not drawn.
    EXPECT_EQ(inked(), QRect(10, 20, 20, 20));
    EXPECT_EQ(image.pixel(10, 20), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(29, 39), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(20, 30), qRgb(0, 255, 0));
}

TEST_F(QtCanvasTest, HatchesRoundedCornersAndHollowFigures) {
    QtCanvas canvas(painter, 120, 120);
    canvas.selectPen({render::PenStyle::Solid, 1, render::rgb(0, 0, 0)});
    canvas.selectBrush({render::BrushStyle::Clear, 0});
    canvas.ellipse({0, 0, 40, 40});
    canvas.selectBrush({render::BrushStyle::Cross, render::rgb(255, 0, 0)});
    canvas.setBackgroundMode(render::BackgroundMode::Transparent);
    // Each rounded corner is a 40 by 40 quarter ellipse, so pixel (101,101) falls outside it. Row
    // 140 from x = 120 to 159 crosses the cross hatch's lines and its gaps.
    canvas.roundRect({100, 100, 180, 180}, {40, 40});
    painter.end();
    EXPECT_TRUE(isWhite(20, 20)) << "a hollow ellipse";
    EXPECT_FALSE(isWhite(0, 20));
    EXPECT_TRUE(isWhite(101, 101)) << "the rounded corner";
    int red = 0;
    int white = 0;
    for (int x = 120; x < 160; ++x) (image.pixel(x, 140) == qRgb(255, 0, 0) ? red : white) += 1;
    EXPECT_GT(red, 0);
    EXPECT_GT(white, 0) << "a transparent hatch leaves the gaps";
}

TEST_F(QtCanvasTest, ImagesAreAndedWithThePage) {
    QtCanvas canvas(painter, 120, 120);
    canvas.fillRect({0, 0, 200, 200}, render::rgb(255, 0, 0));
    render::RasterImage picture(2, 1);
    picture.at(1, 0) = render::rgb(0, 0, 255);
    // The 2 by 1 picture stretches to 40 by 20. Columns 10..29 get the pixel left as it was
    // created, which the test expects to be white; columns 30..49 get blue. Red ANDed with white
    // stays red, and red ANDed with blue is black.
    canvas.stretchImageAnd({10, 10, 50, 30}, picture);  // white left half, blue right half
    painter.end();
    EXPECT_EQ(image.pixel(20, 20), qRgb(255, 0, 0)) << "white keeps what is below";
    EXPECT_EQ(image.pixel(40, 20), qRgb(0, 0, 0)) << "red AND blue";
    EXPECT_EQ(image.pixel(60, 20), qRgb(255, 0, 0));
}

// The origin is the top-left corner of the text cell, and the escapement turns the text
// counter-clockwise about it.
TEST_F(QtCanvasTest, TextStandsInItsCellAndTurnsCounterClockwise) {
    struct Case {
        int escapement;
        QRect cell;  // where the ink must stay
    };
    // The text starts at (100,100) with a 40-pixel cell. Each quarter turn counter-clockwise moves
    // the allowed box about that point: right and down, then up, then left, then down and left.
    for (const Case c : {Case{0, QRect(100, 100, 60, 40)}, Case{900, QRect(100, 40, 40, 60)},
                         Case{1800, QRect(40, 60, 60, 40)}, Case{2700, QRect(60, 100, 40, 60)}}) {
        SCOPED_TRACE(c.escapement);
        image.fill(Qt::white);
        // The previous iteration's inked() ended the painter, so it has to begin again here.
        if (!painter.isActive()) painter.begin(&image);
        QtCanvas canvas(painter, 96, 96);
        render::LogFont font;
        font.height = 40;
        font.escapement = c.escapement;
        canvas.selectFont(font);
        canvas.textOut({100, 100}, "HH");
        const QRect ink = inked();
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_TRUE(c.cell.contains(ink))
            << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
    }
}

TEST_F(QtCanvasTest, LinesWithTheSelectedPen) {
    QtCanvas canvas(painter, 96, 96);
    canvas.selectPen({render::PenStyle::Solid, 1, render::rgb(0, 0, 255)});
    canvas.moveTo({10, 50});
    canvas.lineTo({100, 50});
    // The ink runs from x 10 through 100, 91 pixels, so the end point is drawn as well.
    EXPECT_EQ(inked(), QRect(10, 50, 91, 1));
    EXPECT_EQ(image.pixel(50, 50), qRgb(0, 0, 255));
}

class ImageFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureGuiApplication(); }
    void SetUp() override {
        // The process id keeps runs of the suite in separate processes from sharing a folder, and
        // TearDown removes the folder with everything in it.
        dir = fs::temp_directory_path() / ("labrix-qt-canvas-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    static void drawSquare(render::Canvas& canvas) {
        // Covers pixels 10..29, which is why (30,30) stays white in the PNG test.
        canvas.fillRect({10, 10, 30, 30}, render::rgb(0, 0, 0));
    }

    fs::path dir;
};

TEST_F(ImageFiles, WritesPngWithItsResolution) {
    const fs::path file = dir / "square.png";
    ASSERT_TRUE(drawToImageFile(file, {40, 50}, 203, drawSquare));
    QImage png(QString::fromStdString(file.string()));
    ASSERT_EQ(png.size(), QSize(40, 50));
    // 203 dots per inch divided by 0.0254 metres per inch is 7992.1, stored as 7992 dots per
    // metre.
    EXPECT_EQ(png.dotsPerMeterX(), 7992);  // 203 dpi
    EXPECT_EQ(png.pixel(10, 10), qRgb(0, 0, 0));
    EXPECT_EQ(png.pixel(30, 30), qRgb(255, 255, 255));
}

TEST_F(ImageFiles, WritesSvgAndPdf) {
    ASSERT_TRUE(drawToImageFile(dir / "square.svg", {40, 50}, 300, drawSquare));
    const std::string svg = base::readWholeFile(dir / "square.svg").value_or("");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    // The view box is the page size in pixels.
    EXPECT_NE(svg.find("viewBox=\"0 0 40 50\""), std::string::npos);

    // An upper-case extension still selects PDF.
    ASSERT_TRUE(drawToImageFile(dir / "SQUARE.PDF", {40, 50}, 300, drawSquare));
    EXPECT_EQ(base::readWholeFile(dir / "SQUARE.PDF").value_or("").substr(0, 5), "%PDF-");
}

TEST_F(ImageFiles, RefusesUnknownFormatsMissingFoldersAndEmptyPages) {
    // An unknown extension must fail without leaving a file behind. So must a folder that does not
    // exist, and a page of zero width.
    EXPECT_FALSE(drawToImageFile(dir / "square.gif", {40, 50}, 300, drawSquare));
    EXPECT_FALSE(fs::exists(dir / "square.gif"));
    EXPECT_FALSE(drawToImageFile(dir / "missing" / "square.png", {40, 50}, 300, drawSquare));
    EXPECT_FALSE(drawToImageFile(dir / "empty.png", {0, 50}, 300, drawSquare));
}

}  // namespace
}  // namespace labrix::platform
