/*
 * Checks that DeviceFont measures text exactly as QFontMetricsF does for the same logical font on
 * devices of several resolutions, and that deviceFontFor hands back one shared font per distinct
 * request.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>

#include "platform/device_font.h"
#include "platform/headless_gui.h"
#include "platform/qt_font_mapping.h"

namespace labrix::platform {
namespace {

class DeviceFontTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureGuiApplication(); }
};

render::LogFont arial() {
    render::LogFont font;
    font.faceName = "Arial";
    return font;
}

QImage deviceAt(int pixelsPerInch) {
    QImage image(1, 1, QImage::Format_RGB32);
    // Qt stores resolution per metre: 96 pixels per inch gives 3779.5, rounded to 3780.
    const int dotsPerMetre = static_cast<int>(pixelsPerInch / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

TEST_F(DeviceFontTest, MeasuresAsQtMeasuresOnEachDevice) {
    const std::shared_ptr<const DeviceFont> font = deviceFontFor(arial(), 40, 0);
    for (const int pixelsPerInch : {96, 120, 600}) {
        const QImage device = deviceAt(pixelsPerInch);
        const QFontMetricsF metrics(qtFontForLogFont(arial(), 40, 0), &device);
        // The text is Latin-1 bytes, read as such by fromLatin1; the empty string is measured too.
        for (const char* text : {"Etikett", "Etiketten \xE4\xF6\xFC", ""}) {
            // Twice: measured, then kept.
            for (int round = 0; round < 2; ++round) {
                const QSizeF extent = font->extent(text, &device);
                // Exact equality: the device font must give Qt's own numbers, not close ones.
                EXPECT_EQ(extent.width(),
                          metrics.horizontalAdvance(QString::fromLatin1(text)))
                    << text << " at " << pixelsPerInch;
                EXPECT_EQ(extent.height(), metrics.height());
            }
        }
        EXPECT_EQ(font->ascent(&device), metrics.ascent());
    }
}

TEST_F(DeviceFontTest, EveryRequestHasItsOwnFont) {
    render::LogFont bold = arial();
    bold.weight = 700;
    // Equal requests share one object; a different height, third argument or weight each gives a
    // separate one.
    EXPECT_EQ(deviceFontFor(arial(), 40, 0), deviceFontFor(arial(), 40, 0));
    EXPECT_NE(deviceFontFor(arial(), 40, 0), deviceFontFor(arial(), 41, 0));
    EXPECT_NE(deviceFontFor(arial(), 40, 0), deviceFontFor(arial(), 40, 20));
    EXPECT_NE(deviceFontFor(arial(), 40, 0), deviceFontFor(bold, 40, 0));
    EXPECT_EQ(deviceFontFor(bold, 40, 0)->font().weight(), QFont::Bold);
    const QImage device = deviceAt(120);
    EXPECT_GT(deviceFontFor(bold, 40, 0)->extent("Etikett", &device).width(),
              deviceFontFor(arial(), 40, 0)->extent("Etikett", &device).width());
}

}  // namespace
}  // namespace labrix::platform
