/*
 * Checks how qtFontForLogFont turns a render::LogFont, together with a separate height and width,
 * into a QFont. It covers the family that replaces the requested face, what the sign of the height
 * means, how the face is stretched by its average character width, and the weight and style flags.
 * SetUpTestSuite calls ensureGuiApplication once, before any font metrics are measured.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>

#include "platform/headless_gui.h"
#include "platform/qt_font_mapping.h"

namespace labrix::platform {
namespace {

class QtFontMapping : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureGuiApplication(); }
};

// Only the face name is set and every other field keeps its default; the last test relies on this
// for weight 0.
render::LogFont arial() {
    render::LogFont font;
    font.faceName = "Arial";
    return font;
}

TEST_F(QtFontMapping, ArialIsTheMetricCompatibleLiberationSans) {
    EXPECT_EQ(QFontInfo(qtFontForLogFont(arial(), 40, 0)).family(), "Liberation Sans");
}

TEST_F(QtFontMapping, PositiveHeightIsTheCellNegativeTheEm) {
    for (const int height : {8, 10, 14, 24, 47, 118, 300}) {
        const QFontMetricsF cell(qtFontForLogFont(arial(), height, 0));
        // A positive height is the whole cell, ascent plus descent, to within a pixel, so 47 must
        // measure between 46 and 48.
        EXPECT_NEAR(cell.ascent() + cell.descent(), height, 1.0) << height;
        const QFont em = qtFontForLogFont(arial(), -height, 0);
        // A negative height is the em size and becomes the pixel size directly, so -47 gives
        // pixelSize 47.
        EXPECT_EQ(em.pixelSize(), height);
    }
    EXPECT_NEAR(QFontMetricsF(qtFontForLogFont(arial(), 0, 0)).height(), 16.0, 1.0);
}

// The average character width stretches the face; 0 keeps its own width.
TEST_F(QtFontMapping, WidthIsTheAverageCharacterWidth) {
    const QString sample = "Etiketten 0123456789";
    const QFontMetricsF natural(qtFontForLogFont(arial(), 47, 0));
    const double naturalAverage = natural.averageCharWidth();
    for (const double factor : {0.5, 1.0, 2.0}) {
        const int width = static_cast<int>(naturalAverage * factor);
        const QFontMetricsF stretched(qtFontForLogFont(arial(), 47, width));
        // The expected ratio uses the truncated width, not the factor: with an average of 21.4,
        // factor 0.5 gives width 10 and an expected ratio of 10 / 21.4 = 0.467.
        EXPECT_NEAR(stretched.horizontalAdvance(sample) / natural.horizontalAdvance(sample),
                    width / naturalAverage, 0.04)
            << factor;
        EXPECT_NEAR(stretched.height(), natural.height(), 1.0) << "the height stays";
    }
}

TEST_F(QtFontMapping, WeightAndStyles) {
    render::LogFont font = arial();
    font.weight = 700;
    font.italic = font.underline = font.strikeOut = true;
    const QFont bold = qtFontForLogFont(font, 20, 0);
    EXPECT_EQ(bold.weight(), QFont::Bold);
    EXPECT_TRUE(bold.italic() && bold.underline() && bold.strikeOut());
    EXPECT_EQ(qtFontForLogFont(arial(), 20, 0).weight(), QFont::Normal);  // weight 0
}

}  // namespace
}  // namespace labrix::platform
