#include "platform/qt_canvas.h"

#include <QBuffer>
#include <QByteArray>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/cp1252.h"
#include "base/file_io.h"

namespace labrix::platform {

namespace {

QString fromCp1252(std::string_view text) {
    return QString::fromStdString(base::cp1252ToUtf8(text));
}

QColor qtColor(render::ColorRef color) {
    return QColor(render::redOf(color), render::greenOf(color), render::blueOf(color));
}

QPoint qtPoint(render::Point point) { return QPoint(point.x, point.y); }

// A length along x in device pixels, as the mapping scales it.
int widthToDevice(const render::Mapping& mapping, int logical) {
    return std::abs(mapping.toDevice(render::Point{logical, 0}).x -
                    mapping.toDevice(render::Point{0, 0}).x);
}

// A GDI font request as a QFont in device pixels: a positive height is the cell height (ascent
// plus descent), a negative one the em height, a width the average character width.
QFont qtFontOf(const render::LogFont& font, int deviceHeight, int deviceWidth) {
    QFont qtFont(fromCp1252(font.faceName));
    if (deviceHeight < 0) {
        qtFont.setPixelSize(-deviceHeight);
    } else if (deviceHeight > 0) {
        qtFont.setPixelSize(deviceHeight);
        const qreal cell = QFontMetricsF(qtFont).height();
        if (cell > 0)
            qtFont.setPixelSize(
                std::max(1, static_cast<int>(std::lround(deviceHeight * deviceHeight / cell))));
    }
    qtFont.setWeight(
        static_cast<QFont::Weight>(font.weight == 0 ? 400 : std::clamp(font.weight, 1, 1000)));
    qtFont.setItalic(font.italic);
    qtFont.setUnderline(font.underline);
    qtFont.setStrikeOut(font.strikeOut);
    if (deviceWidth > 0) {
        const qreal natural = QFontMetricsF(qtFont).averageCharWidth();
        if (natural > 0)
            qtFont.setStretch(
                std::clamp(static_cast<int>(std::lround(100 * deviceWidth / natural)), 1, 4000));
    }
    return qtFont;
}

}  // namespace

QtCanvas::QtCanvas(QPainter& painter, int pixelsPerInchX, int pixelsPerInchY)
    : painter_(painter), dpiX_(pixelsPerInchX), dpiY_(pixelsPerInchY) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    realizeFont();
}

void QtCanvas::setMapping(const render::Mapping& mapping) {
    mapping_ = mapping;
    realizeFont();
}

void QtCanvas::selectFont(const render::LogFont& font) {
    font_ = font;
    realizeFont();
}

void QtCanvas::realizeFont() {
    deviceFont_ = qtFontOf(font_, mapping_.heightToDevice(font_.height),
                           widthToDevice(mapping_, font_.width));
}

render::Size QtCanvas::textExtent(std::string_view text) {
    const QFontMetricsF metrics(deviceFont_, painter_.device());
    const render::Point device{
        static_cast<int>(std::lround(metrics.horizontalAdvance(fromCp1252(text)))),
        static_cast<int>(std::lround(metrics.height()))};
    const render::Point origin = mapping_.toLogical(render::Point{0, 0});
    const render::Point corner = mapping_.toLogical(device);
    return {std::abs(corner.x - origin.x), std::abs(corner.y - origin.y)};
}

void QtCanvas::textOut(render::Point origin, std::string_view text) {
    const QFontMetricsF metrics(deviceFont_, painter_.device());
    painter_.save();
    painter_.translate(qtPoint(mapping_.toDevice(origin)));
    painter_.rotate(-font_.escapement / 10.0);  // counter-clockwise on a y-down device
    painter_.setFont(deviceFont_);
    painter_.setPen(qtColor(textColor_));
    painter_.drawText(QPointF(0, metrics.ascent()), fromCp1252(text));
    painter_.restore();
}

void QtCanvas::fillRect(const render::Rect& rect, render::ColorRef color) {
    const render::Rect device = mapping_.toDevice(rect).normalized();
    painter_.fillRect(QRect(device.left, device.top, device.width(), device.height()),
                      qtColor(color));
}

void QtCanvas::lineTo(render::Point point) {
    const int width = widthToDevice(mapping_, pen_.width);
    QPen qtPen(qtColor(pen_.color), width <= 1 ? 0 : width);  // 0: one device pixel
    qtPen.setStyle(pen_.style == render::PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    painter_.save();
    painter_.setPen(qtPen);
    painter_.drawLine(qtPoint(mapping_.toDevice(position_)), qtPoint(mapping_.toDevice(point)));
    painter_.restore();
    position_ = point;
}

std::optional<ImageFileFormat> imageFileFormatOf(const std::filesystem::path& path) {
    const QString extension = QString::fromStdString(path.extension().string()).toLower();
    if (extension == ".png") return ImageFileFormat::Png;
    if (extension == ".svg") return ImageFileFormat::Svg;
    if (extension == ".pdf") return ImageFileFormat::Pdf;
    return std::nullopt;
}

namespace {

bool paintOn(QPaintDevice& device, render::Size pixels, int pixelsPerInch,
             const std::function<void(render::Canvas&)>& draw) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    painter.fillRect(QRect(0, 0, pixels.cx, pixels.cy), Qt::white);
    QtCanvas canvas(painter, pixelsPerInch, pixelsPerInch);
    draw(canvas);
    return painter.end();
}

std::optional<QByteArray> encodePng(render::Size pixels, int pixelsPerInch,
                                    const std::function<void(render::Canvas&)>& draw) {
    QImage image(pixels.cx, pixels.cy, QImage::Format_RGB32);
    if (image.isNull()) return std::nullopt;
    const int dotsPerMeter = static_cast<int>(std::lround(pixelsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    if (!paintOn(image, pixels, pixelsPerInch, draw)) return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return std::nullopt;
    return bytes;
}

std::optional<QByteArray> encodeSvg(render::Size pixels, int pixelsPerInch,
                                    const std::function<void(render::Canvas&)>& draw) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(pixels.cx, pixels.cy));
    generator.setViewBox(QRect(0, 0, pixels.cx, pixels.cy));
    generator.setResolution(pixelsPerInch);
    if (!paintOn(generator, pixels, pixelsPerInch, draw)) return std::nullopt;
    return bytes;
}

std::optional<QByteArray> encodePdf(render::Size pixels, int pixelsPerInch,
                                    const std::function<void(render::Canvas&)>& draw) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(pixelsPerInch);
    const QSizeF millimetres(pixels.cx * 25.4 / pixelsPerInch, pixels.cy * 25.4 / pixelsPerInch);
    writer.setPageSize(QPageSize(millimetres, QPageSize::Millimeter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (!paintOn(writer, pixels, pixelsPerInch, draw)) return std::nullopt;
    return bytes;
}

}  // namespace

bool drawToImageFile(const std::filesystem::path& path, render::Size pixels, int pixelsPerInch,
                     const std::function<void(render::Canvas&)>& draw) {
    const std::optional<ImageFileFormat> format = imageFileFormatOf(path);
    if (!format || pixels.cx <= 0 || pixels.cy <= 0 || pixelsPerInch <= 0) return false;
    std::optional<QByteArray> bytes;
    switch (*format) {
        case ImageFileFormat::Png:
            bytes = encodePng(pixels, pixelsPerInch, draw);
            break;
        case ImageFileFormat::Svg:
            bytes = encodeSvg(pixels, pixelsPerInch, draw);
            break;
        case ImageFileFormat::Pdf:
            bytes = encodePdf(pixels, pixelsPerInch, draw);
            break;
    }
    return bytes &&
           base::writeFileAtomically(
               path, std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
}

}  // namespace labrix::platform
