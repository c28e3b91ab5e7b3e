/*
 * Builds a Qt font, sized in device pixels, from a GDI-style font request. A positive height is
 * treated as the cell height: the font is set to that pixel size, its actual line height is
 * measured, and the size is rescaled so the line height comes close to the request. A positive
 * width is reached by stretching the face relative to its measured average character width.
 */
#include "platform/qt_font_mapping.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

#include "base/cp1252.h"

namespace labrix::platform {

namespace {

constexpr int kDefaultPixelHeight = 16;

}  // namespace

QFont qtFontForLogFont(const render::LogFont& font, int deviceHeight, int deviceWidth) {
    QFont qtFont(QString::fromStdString(base::cp1252ToUtf8(font.faceName)));
    qtFont.setHintingPreference(QFont::PreferNoHinting);
    if (deviceHeight < 0) {
        qtFont.setPixelSize(-deviceHeight);
    } else {
        const int cellHeight = deviceHeight == 0 ? kDefaultPixelHeight : deviceHeight;
        qtFont.setPixelSize(cellHeight);
        // Rescaling by cellHeight / cell brings the line height close to cellHeight; e.g. with a
        // request of 20 and a measured height of 23, the new size is lround(400 / 23) = 17.
        const qreal cell = QFontMetricsF(qtFont).height();
        if (cell > 0)
            qtFont.setPixelSize(
                std::max(1, static_cast<int>(std::lround(cellHeight * cellHeight / cell))));
    }
    qtFont.setWeight(
        static_cast<QFont::Weight>(font.weight == 0 ? 400 : std::clamp(font.weight, 1, 1000)));
    qtFont.setItalic(font.italic);
    qtFont.setUnderline(font.underline);
    qtFont.setStrikeOut(font.strikeOut);
    // Measured after weight and style are set, so the natural width includes them; e.g. a
    // requested width of 6 against a natural width of 8 gives a stretch of 75.
    if (deviceWidth > 0) {
        const qreal natural = QFontMetricsF(qtFont).averageCharWidth();
        if (natural > 0)
            qtFont.setStretch(
                std::clamp(static_cast<int>(std::lround(100 * deviceWidth / natural)), 1, 4000));
    }
    return qtFont;
}

}  // namespace labrix::platform
