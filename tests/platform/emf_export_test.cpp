/*
 * Checks the EMF export by drawing one scene twice at 300 dots per inch: once straight to an
 * image, once by exporting a metafile and playing it back through the metafile player. The two
 * images may differ in only a few pixels, counted by a comparison that tolerates one-pixel shifts.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <string>

#include "platform/headless_gui.h"
#include "platform/qt_canvas.h"
#include "render/metafile_player.h"

namespace labrix::platform {
namespace {

constexpr int kResolution = 300;
constexpr render::Size kPage{600, 400};

// What a label draws: filled and outlined figures, lines, text, a picture ANDed in.
void drawScene(render::Canvas& canvas) {
    canvas.fillRect({20, 20, 120, 60}, render::rgb(0, 0, 160));
    canvas.selectPen({render::PenStyle::Solid, 5, 0});
    canvas.selectBrush({render::BrushStyle::Clear, 0});
    canvas.rectangle({150, 20, 300, 120});
    canvas.selectBrush({render::BrushStyle::Solid, render::rgb(200, 0, 0)});
    canvas.ellipse({320, 20, 460, 120});
    canvas.selectPen({render::PenStyle::Solid, 3, 0});
    canvas.roundRect({480, 20, 580, 120}, {40, 30});
    canvas.selectPen({render::PenStyle::Solid, 4, 0});
    canvas.moveTo({20, 150});
    canvas.lineTo({580, 170});
    render::LogFont font;
    font.height = -60;
    canvas.selectFont(font);
    canvas.setTextColor(0);
    canvas.textOut({20, 200}, "Lager \xC4 42");
    render::RasterImage checker(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if ((x / 2 + y / 2) % 2 == 0) checker.at(x, y) = 0;
    canvas.stretchImageAnd({400, 200, 560, 360}, checker);
}

int differing(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            // A pixel of a counts as matched when some pixel in the 3 by 3 block around the same
            // place in b falls on the same side of gray 128.
            const bool darkA = qGray(a.pixel(x, y)) < 128;
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    found = nx >= 0 && ny >= 0 && nx < b.width() && ny < b.height() &&
                            (qGray(b.pixel(nx, ny)) < 128) == darkA;
                }
            count += found ? 0 : 1;
        }
    return count;
}

// The metafile the export writes, played back by our own player, looks as the drawing itself.
TEST(EmfExportTest, AnExportedMetafilePlaysBackAsTheDrawing) {
    ensureGuiApplication();
    const std::optional<QByteArray> emf =
        encodeImage(ImageFileFormat::Emf, kPage, kResolution, drawScene);
    ASSERT_TRUE(emf);
    const std::string bytes(emf->constData(), static_cast<std::size_t>(emf->size()));
    const QImage direct = drawnImage(kPage, kResolution, drawScene);
    const QImage played = drawnImage(kPage, kResolution, [&](render::Canvas& canvas) {
        EXPECT_TRUE(render::playEnhancedMetafile(canvas, bytes, {0, 0, kPage.cx, kPage.cy}, 0));
    });
    // Setting LABRIX_KEEP_PICTURES to a directory saves both images there for inspection.
    if (const char* keep = std::getenv("LABRIX_KEEP_PICTURES")) {
        direct.save(QString::fromUtf8(keep) + "/direct.png");
        played.save(QString::fromUtf8(keep) + "/played.png");
    }
    // differing only looks for a's pixels in b, so both directions are checked; the limit is 600 ×
    // 400 / 100 = 2400 pixels.
    EXPECT_LT(differing(direct, played), kPage.cx * kPage.cy / 100);
    EXPECT_LT(differing(played, direct), kPage.cx * kPage.cy / 100);
}

TEST(EmfExportTest, OnlyALowerCaseEmfEndingNamesTheMetafile) {
    EXPECT_EQ(imageFileFormatOf("logo.emf"), ImageFileFormat::Emf);
    EXPECT_EQ(imageFileFormatOf("LOGO.EMF"), std::nullopt);
}

}  // namespace
}  // namespace labrix::platform
