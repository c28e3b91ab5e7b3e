/*
 * Checks that the brush from opaqueHatchTexture paints exactly the pixels that Qt's own hatch
 * brush paints over an opaque white background. For each hatch style and two colours, both brushes
 * fill rectangles, ellipses and rounded rectangles, and the two images are compared pixel for
 * pixel.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>

#include "platform/hatch_tiles.h"
#include "platform/headless_gui.h"

namespace labrix::platform {
namespace {

class HatchTiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureGuiApplication(); }
};

using Figure = std::function<void(QPainter&, const QRectF&)>;

// Both brushes are painted through this one function, so only the brush differs between the two
// images. The 0x123456 fill leaves unpainted pixels unlike white or either colour. Opaque mode
// with a white background paints the hatch's gaps white, as the texture does. The dotted cosmetic
// pen puts outline pixels into the comparison as well.
QImage filled(const QBrush& brush, const Figure& figure, const QRectF& rect) {
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(0x123456);
    QPainter painter(&image);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
    painter.setBrush(brush);
    figure(painter, rect);
    return image;
}

// The texture gives the pixels Qt's own hatch gives, wherever the figure lies.
TEST_F(HatchTiles, FillLikeTheHatchTheyStandFor) {
    const Figure figures[] = {
        [](QPainter& p, const QRectF& r) { p.drawRect(r); },
        [](QPainter& p, const QRectF& r) { p.drawEllipse(r); },
        [](QPainter& p, const QRectF& r) { p.drawRoundedRect(r, 6, 4); },
    };
    // Rectangles sit at half-pixel offsets, so the edges fall between pixels. Two of them stick
    // out past the image's left or top edge, and the last covers a single pixel.
    const QRectF rects[] = {{0.5, 0.5, 299, 199}, {-20.5, 13.5, 170, 91}, {101.5, -7.5, 260, 45},
                            {3.5, 5.5, 1, 1}};
    for (const Qt::BrushStyle style : {Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern,
                                       Qt::DiagCrossPattern, Qt::HorPattern, Qt::VerPattern}) {
        for (const QColor color : {QColor(255, 0, 0), QColor(12, 200, 99)}) {
            const QBrush texture = opaqueHatchTexture(style, color, Qt::white);
            for (const Figure& figure : figures)
                for (const QRectF& rect : rects)
                    EXPECT_EQ(filled(texture, figure, rect),
                              filled(QBrush(color, style), figure, rect))
                        << "style " << style << " at " << rect.x() << ", " << rect.y();
        }
    }
}

}  // namespace
}  // namespace labrix::platform
