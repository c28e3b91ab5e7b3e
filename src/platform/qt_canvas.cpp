/*
 * Implements the device context on a QPainter. Logical coordinates are mapped to device pixels,
 * and GDI's figure edges, opaque hatches and AND-combined images are imitated. Calls that set a
 * pen, brush or transform save and restore the painter around the drawing; setClip changes the
 * clip on purpose. The free functions turn a drawing callback into image file bytes. Raster
 * formats draw on a white QImage, which may then shrink to grey or to one bit a pixel. SVG goes
 * through QSvgGenerator, PDF through PdfCanvas, and EMF through EmfCanvas measured against a
 * QtCanvas. drawToImageFile writes the result atomically.
 */
#include "platform/qt_canvas.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygon>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/cp1252.h"
#include "base/file_io.h"
#include "platform/hatch_tiles.h"
#include "platform/pdf_canvas.h"
#include "render/emf_canvas.h"

namespace labrix::platform {

namespace {

// Alpha is left opaque; only the red, green and blue parts of the ColorRef are used.
QColor qtColor(render::ColorRef color) {
    return QColor(render::redOf(color), render::greenOf(color), render::blueOf(color));
}

QPoint qtPoint(render::Point point) {
    return QPoint(point.x, point.y);
}

// Walks the verbs in order, using one point for each Move or Line, three for each Cubic and none
// for Close. Points are indexed unchecked, so the point list must hold at least as many points as
// the verbs use.
QPainterPath qtPath(const render::Path& path) {
    QPainterPath result;
    result.setFillRule(path.fillRule == render::FillRule::EvenOdd ? Qt::OddEvenFill
                                                                   : Qt::WindingFill);
    const std::vector<render::PointF>& points = path.points();
    std::size_t at = 0;
    for (const render::Path::Verb verb : path.verbs()) {
        switch (verb) {
            case render::Path::Verb::Move: result.moveTo(points[at].x, points[at].y); ++at; break;
            case render::Path::Verb::Line: result.lineTo(points[at].x, points[at].y); ++at; break;
            case render::Path::Verb::Cubic:
                result.cubicTo(points[at].x, points[at].y, points[at + 1].x, points[at + 1].y,
                               points[at + 2].x, points[at + 2].y);
                at += 3;
                break;
            case render::Path::Verb::Close: result.closeSubpath(); break;
        }
    }
    return result;
}

// 0x00BBGGRR to 0xAARRGGBB, row by row without branches so the compiler vectorises it; white
// pixels become transparent unless opaque.
QImage qtImage(const render::RasterImage& image, bool opaque) {
    // Raster callers ask for an opaque image so that white stays white for the AND combination;
    // other callers get ARGB32 so that white can vanish.
    QImage pixels(image.width, image.height, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    constexpr render::ColorRef kWhite = 0xFFFFFF;
    const render::ColorRef* source = image.pixels.data();
    for (int y = 0; y < image.height; ++y, source += image.width) {
        auto* row = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < image.width; ++x) {
            const render::ColorRef colour = source[x];
            // Only exact white 0xFFFFFF turns transparent; near-white stays opaque.
            const QRgb alpha = opaque || colour != kWhite ? 0xFF000000u : 0u;
            // For example 0x00336699 (red 0x99, green 0x66, blue 0x33) becomes 0xFF996633.
            row[x] =
                alpha | ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
        }
    }
    return pixels;
}

}  // namespace

QtCanvas::QtCanvas(QPainter& painter, int pixelsPerInchX, int pixelsPerInchY)
    : QtDeviceContext(pixelsPerInchX, pixelsPerInchY, painter.device()), painter_(painter) {
    // The clip the painter arrives with is kept, so setClip can narrow within it instead of
    // discarding it.
    if (painter_.hasClipping()) outerClip_ = painter_.clipPath();
    // Figures and lines are drawn aliased so they land on whole pixels. Text smoothing stays on
    // unless paintOn turns it off after construction.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

void QtCanvas::textOut(render::Point origin, std::string_view text) {
    const DeviceFont& realized = realizedFont();
    painter_.save();
    // The painter moves to the text's device origin and rotates there. Escapement is in tenths of
    // a degree, so 900 rotates by -90 and the text runs upward.
    painter_.translate(qtPoint(mapping().toDevice(origin)));
    painter_.rotate(-font().escapement / 10.0);  // counter-clockwise on a y-down device
    if (painter_.testRenderHint(QPainter::TextAntialiasing)) {
        painter_.setFont(realized.font());
    } else {
        // The font engine smooths its glyphs unless the font itself says not to.
        QFont sharp = realized.font();
        sharp.setStyleStrategy(QFont::NoAntialias);
        painter_.setFont(sharp);
    }
    painter_.setPen(qtColor(textColor()));
    // Drawing at y = ascent in the moved space puts the top of the text, not its baseline, at the
    // given origin.
    painter_.drawText(QPointF(0, realized.ascent(painter_.device())), qtText(text));
    painter_.restore();
}

void QtCanvas::fillRect(const render::Rect& rect, render::ColorRef color) {
    // Normalizing keeps width and height positive even when the mapping flips an axis.
    const render::Rect device = mapping().toDevice(rect).normalized();
    painter_.fillRect(QRect(device.left, device.top, device.width(), device.height()),
                      qtColor(color));
}

QPen QtCanvas::devicePen() const {
    QPen qtPen(qtColor(pen().color), devicePenWidth());  // 0: one device pixel
    // Every pen style other than Dot is drawn solid.
    qtPen.setStyle(pen().style == render::PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    qtPen.setJoinStyle(Qt::MiterJoin);
    qtPen.setCapStyle(Qt::SquareCap);
    return qtPen;
}

void QtCanvas::lineTo(render::Point point) {
    painter_.save();
    painter_.setPen(devicePen());
    // The line starts at the current position, and moveTo then makes its end the new position, so
    // calls to lineTo chain.
    painter_.drawLine(qtPoint(mapping().toDevice(position())), qtPoint(mapping().toDevice(point)));
    painter_.restore();
    moveTo(point);
}

void QtCanvas::polyline(std::span<const render::Point> points) {
    QPolygon polygon;
    // Unlike lineTo, a polyline leaves the current position where it was.
    for (const render::Point point : points) polygon << qtPoint(mapping().toDevice(point));
    painter_.save();
    painter_.setPen(devicePen());
    painter_.drawPolyline(polygon);
    painter_.restore();
}

namespace {

// Values outside the enum fall back to a solid fill.
Qt::BrushStyle qtBrushStyle(render::BrushStyle style) {
    switch (style) {
        case render::BrushStyle::Solid: return Qt::SolidPattern;
        case render::BrushStyle::Clear: return Qt::NoBrush;
        case render::BrushStyle::BackDiagonal: return Qt::BDiagPattern;
        case render::BrushStyle::ForwardDiagonal: return Qt::FDiagPattern;
        case render::BrushStyle::Cross: return Qt::CrossPattern;
        case render::BrushStyle::DiagonalCross: return Qt::DiagCrossPattern;
        case render::BrushStyle::Horizontal: return Qt::HorPattern;
        case render::BrushStyle::Vertical: return Qt::VerPattern;
    }
    return Qt::SolidPattern;
}

}  // namespace

QBrush QtCanvas::figureBrush() const {
    const QColor color = qtColor(brush().color);
    const Qt::BrushStyle style = qtBrushStyle(brush().style);
    // On an untransformed raster device an opaque hatch fills as a texture of its pixels.
    const bool hatch = style != Qt::SolidPattern && style != Qt::NoBrush;
    // A texture of pixels lines up with the device's own pixels only on a raster engine with no
    // device transform and the brush origin at zero.
    const bool plainRaster =
        painter_.paintEngine() && painter_.paintEngine()->type() == QPaintEngine::Raster &&
        painter_.deviceTransform().isIdentity() && painter_.brushOrigin() == QPoint(0, 0);
    // With an opaque background the gaps between the hatch lines are painted white in the texture
    // itself.
    if (hatch && plainRaster && backgroundMode() == render::BackgroundMode::Opaque)
        return opaqueHatchTexture(style, color, Qt::white);
    return QBrush(color, style);
}

void QtCanvas::drawFigure(const render::Rect& rect,
                          const std::function<void(const QRectF&)>& draw) {
    const render::Rect device = mapping().toDevice(rect).normalized();
    // An empty or collapsed rectangle draws nothing, so a figure never ends up with a negative
    // size.
    if (device.width() <= 0 || device.height() <= 0) return;
    painter_.save();
    painter_.setBackgroundMode(
        backgroundMode() == render::BackgroundMode::Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_.setBackground(Qt::white);
    painter_.setBrush(figureBrush());
    painter_.setPen(devicePen());
    // GDI's figures end one pixel inside their right and bottom edges.
    draw(QRectF(device.left + 0.5, device.top + 0.5, device.width() - 1, device.height() - 1));
    painter_.restore();
}

void QtCanvas::rectangle(const render::Rect& rect) {
    drawFigure(rect, [&](const QRectF& figure) { painter_.drawRect(figure); });
}

void QtCanvas::ellipse(const render::Rect& rect) {
    drawFigure(rect, [&](const QRectF& figure) { painter_.drawEllipse(figure); });
}

void QtCanvas::roundRect(const render::Rect& rect, render::Size corner) {
    // The corner size gives the full width and height of the corner ellipse, while Qt's rounded
    // rect takes radii, hence the halving below.
    const int cornerWidth = widthToDevice(corner.cx);
    // abs keeps the corner height positive when the mapping turns y upward and gives negative
    // heights.
    const int cornerHeight = std::abs(mapping().heightToDevice(corner.cy));
    drawFigure(rect, [&](const QRectF& figure) {
        painter_.drawRoundedRect(figure, cornerWidth / 2.0, cornerHeight / 2.0);
    });
}

void QtCanvas::stretchImageAnd(const render::Rect& rect, const render::RasterImage& image) {
    const render::Rect device = mapping().toDevice(rect).normalized();
    // An empty image, or a target collapsed on either axis, draws nothing.
    if (image.empty() || device.width() <= 0 || device.height() <= 0) return;
    const bool raster =
        painter_.paintEngine() && painter_.paintEngine()->type() == QPaintEngine::Raster;
    // On raster devices the image stays opaque: white AND any destination leaves the destination,
    // so white drops out through the composition.
    const QImage pixels = qtImage(image, raster);
    painter_.save();
    // Vector devices have no pixels below to AND with; their white is left out instead.
    if (raster) painter_.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter_.drawImage(QRect(device.left, device.top, device.width(), device.height()), pixels);
    painter_.restore();
}

void QtCanvas::fillPath(const render::Path& path, const render::Brush& brush) {
    if (path.empty() || brush.style == render::BrushStyle::Clear) return;
    painter_.save();
    // Paths are smoothed, unlike figures and lines, which stay aliased.
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setBackgroundMode(
        backgroundMode() == render::BackgroundMode::Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_.setBackground(Qt::white);
    painter_.setPen(Qt::NoPen);
    // Hatched paths use Qt's own patterns even on raster devices, not the opaque texture that
    // figureBrush makes.
    painter_.setBrush(QBrush(qtColor(brush.color), qtBrushStyle(brush.style)));
    painter_.drawPath(qtPath(path));
    painter_.restore();
}

namespace {

// The three mappings below fall back to a default for values outside their enums.
Qt::PenStyle qtDash(render::DashStyle dash) {
    switch (dash) {
        case render::DashStyle::Solid: return Qt::SolidLine;
        case render::DashStyle::Dash: return Qt::DashLine;
        case render::DashStyle::Dot: return Qt::DotLine;
        case render::DashStyle::DashDot: return Qt::DashDotLine;
        case render::DashStyle::DashDotDot: return Qt::DashDotDotLine;
    }
    return Qt::SolidLine;
}

Qt::PenCapStyle qtCap(render::LineCap cap) {
    switch (cap) {
        case render::LineCap::Round: return Qt::RoundCap;
        case render::LineCap::Square: return Qt::SquareCap;
        case render::LineCap::Flat: return Qt::FlatCap;
    }
    return Qt::RoundCap;
}

Qt::PenJoinStyle qtJoin(render::LineJoin join) {
    switch (join) {
        case render::LineJoin::Round: return Qt::RoundJoin;
        case render::LineJoin::Bevel: return Qt::BevelJoin;
        case render::LineJoin::Miter: return Qt::MiterJoin;
    }
    return Qt::RoundJoin;
}

}  // namespace

void QtCanvas::strokePath(const render::Path& path, const render::Stroke& stroke) {
    if (path.empty()) return;
    QPen qtPen(qtColor(stroke.color), stroke.width, qtDash(stroke.dash), qtCap(stroke.cap),
               qtJoin(stroke.join));
    painter_.save();
    // Strokes thinner than 1.5 device units stay aliased so hairlines remain single pixels; wider
    // ones are smoothed.
    painter_.setRenderHint(QPainter::Antialiasing, stroke.width >= 1.5);
    painter_.setPen(qtPen);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(qtPath(path));
    painter_.restore();
}

// Within the clip the painter came with (a window's paint region).
void QtCanvas::setClip(std::span<const render::Path> paths) {
    // Each call starts again from the outer clip, so clips never add up across calls. An empty
    // span restores the outer clip, or removes clipping altogether.
    if (outerClip_)
        painter_.setClipPath(*outerClip_, Qt::ReplaceClip);
    else
        painter_.setClipping(false);
    for (std::size_t i = 0; i < paths.size(); ++i)
        painter_.setClipPath(qtPath(paths[i]),
                             i == 0 && !outerClip_ ? Qt::ReplaceClip : Qt::IntersectClip);
}

void QtCanvas::drawImage(const render::RasterImage& image, const render::Transform& placement) {
    if (image.empty()) return;
    painter_.save();
    // Passing true combines the placement with the painter's current transform, so the image is
    // drawn at its own origin in the placed space.
    painter_.setTransform(QTransform(placement.m11, placement.m12, placement.m21, placement.m22,
                                     placement.dx, placement.dy),
                          true);
    // Images placed this way are always opaque, white included.
    painter_.drawImage(QPointF(0, 0), qtImage(image, true));
    painter_.restore();
}

std::optional<ImageFileFormat> imageFileFormatOf(const std::filesystem::path& path) {
    if (path.extension() == ".emf") return ImageFileFormat::Emf;
    // After lowercasing, the remaining extensions match in any case, e.g. .PNG or .Jpeg.
    const QString extension = QString::fromStdString(path.extension().string()).toLower();
    if (extension == ".png") return ImageFileFormat::Png;
    if (extension == ".bmp") return ImageFileFormat::Bmp;
    if (extension == ".jpg" || extension == ".jpeg") return ImageFileFormat::Jpeg;
    if (extension == ".tif" || extension == ".tiff") return ImageFileFormat::Tiff;
    if (extension == ".svg") return ImageFileFormat::Svg;
    if (extension == ".pdf") return ImageFileFormat::Pdf;
    return std::nullopt;
}

// These three formats are encoded without going through encodeRaster.
bool isVectorFormat(ImageFileFormat format) {
    return format == ImageFileFormat::Svg || format == ImageFileFormat::Pdf ||
           format == ImageFileFormat::Emf;
}

namespace {

using Drawing = std::function<void(render::Canvas&)>;

// drawingPixelsPerInch above 0 draws at that resolution, scaled onto the device.
bool paintOn(QPaintDevice& device, render::Size pixels, int pixelsPerInch, const Drawing& draw,
             int drawingPixelsPerInch = 0, bool smoothTexts = true) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // A new QImage starts uninitialised, so the area is filled white before anything is drawn.
    painter.fillRect(QRect(0, 0, pixels.cx, pixels.cy), Qt::white);
    int canvasResolution = pixelsPerInch;
    if (drawingPixelsPerInch > 0) {
        // For example a 600 pixels per inch target drawn at 300 scales by 2: the canvas works in
        // 300 dpi units and the painter doubles them.
        const qreal factor = static_cast<qreal>(pixelsPerInch) / drawingPixelsPerInch;
        painter.scale(factor, factor);
        canvasResolution = drawingPixelsPerInch;
    }
    QtCanvas canvas(painter, canvasResolution, canvasResolution);
    // This is set after the QtCanvas constructor, which turns text smoothing on, so the caller's
    // choice wins.
    painter.setRenderHint(QPainter::TextAntialiasing, smoothTexts);
    draw(canvas);
    // A failed end means the drawing did not complete and the caller gets nothing.
    return painter.end();
}

// The drawing on a white picture of the format.
QImage drawnOn(QImage::Format format, render::Size pixels, int pixelsPerInch, const Drawing& draw,
               int drawingPixelsPerInch, bool smoothTexts) {
    QImage image(pixels.cx, pixels.cy, format);
    // A null image means the size could not be allocated.
    if (image.isNull() || pixelsPerInch <= 0) return {};
    // For example 600 pixels per inch / 0.0254 is 23622.05, rounded to 23622 dots per metre.
    const int dotsPerMeter = static_cast<int>(std::lround(pixelsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    if (!paintOn(image, pixels, pixelsPerInch, draw, drawingPixelsPerInch, smoothTexts)) return {};
    return image;
}

}  // namespace

QImage drawnImage(render::Size pixels, int pixelsPerInch, const Drawing& draw,
                  int drawingPixelsPerInch, bool smoothTexts) {
    return drawnOn(QImage::Format_RGB32, pixels, pixelsPerInch, draw, drawingPixelsPerInch,
                   smoothTexts);
}

namespace {

// Formats not listed, PNG included, are saved as PNG.
const char* rasterFormatName(ImageFileFormat format) {
    switch (format) {
        case ImageFileFormat::Bmp: return "BMP";
        case ImageFileFormat::Jpeg: return "JPEG";
        case ImageFileFormat::Tiff: return "TIFF";
        default: return "PNG";
    }
}

// Eight grey pixels as the bits of one byte, the first the highest: white (set) or black.
uchar packedGreys(const uchar* greys, int count) {
    unsigned byte = 0;
    // Shifting right by 7 keeps only the top bit, so 255 gives 1 and 0 gives 0. For example greys
    // 255, 0, 255 give 0xA0; in a short group the low bits stay 0.
    for (int bit = 0; bit < count; ++bit) byte |= (greys[bit] >> 7u) << (7 - bit);
    return static_cast<uchar>(byte);
}

// The grey picture in one bit a pixel when every pixel is black or white, else as it is.
QImage inFewestBitsFromGreys(const QImage& grey) {
    const int width = grey.width();
    const auto pixelsInRow = static_cast<std::size_t>(width);
    QImage mono(grey.size(), QImage::Format_Mono);
    // Index 0 is black and index 1 is white, matching the bits packedGreys sets.
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* greys = grey.constScanLine(y);
        uchar* bits = mono.scanLine(y);
        // Most rows of a symbol repeat the one above.
        if (y > 0 && std::memcmp(greys, grey.constScanLine(y - 1), pixelsInRow) == 0) {
            // The row's byte count is (pixels + 7) / 8, e.g. 13 pixels take 2 bytes.
            std::memcpy(bits, mono.constScanLine(y - 1), (pixelsInRow + 7) / 8);
            continue;
        }
        std::uint32_t notBlackOrWhite = 0;
        // (g + 1) & 0xFE is zero only for g = 0 and g = 255 (256 & 0xFE). Any other grey sets a
        // bit, e.g. 128 gives 0x81 & 0xFE = 0x80.
        for (int x = 0; x < width; ++x) notBlackOrWhite |= (greys[x] + 1u) & 0xFEu;
        // A single grey pixel returns the grey image unchanged, and the rows already packed are
        // dropped.
        if (notBlackOrWhite != 0) return grey;
        int x = 0;
        for (; x + 8 <= width; x += 8) bits[x >> 3] = packedGreys(greys + x, 8);
        // The last byte of a row whose width is not a multiple of 8 packs the remaining pixels.
        if (x < width) bits[x >> 3] = packedGreys(greys + x, width - x);
    }
    // The resolution is copied so the saved file still states its dots per inch.
    mono.setDotsPerMeterX(grey.dotsPerMeterX());
    mono.setDotsPerMeterY(grey.dotsPerMeterY());
    return mono;
}

// The RGB32 picture in the fewest bits a pixel that keep every pixel it has. Made pixel by pixel
// in one pass without branches: Qt's own conversion to grey goes through colour management and
// costs more than the drawing.
QImage inFewestBits(const QImage& image) {
    const int width = image.width();
    const auto pixelsInRow = static_cast<std::size_t>(width);
    QImage grey(image.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* greys = grey.scanLine(y);
        if (y > 0 &&
            std::memcmp(source, image.constScanLine(y - 1), pixelsInRow * sizeof(QRgb)) == 0) {
            std::memcpy(greys, grey.constScanLine(y - 1), pixelsInRow);
            continue;
        }
        std::uint32_t notGrey = 0;
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = source[x];
            // XOR with the pixel shifted by 8 compares blue with green in the low byte and green
            // with red in the next byte. For example 0xFF808080 gives 0, while 0xFF808081 gives
            // 0x0001.
            notGrey |= (pixel ^ (pixel >> 8)) & 0xFFFFu;  // red, green and blue differ
            // Blue is taken as the grey; it equals red and green whenever the row passes the test.
            greys[x] = static_cast<uchar>(pixel & 0xFFu);
        }
        // One colour pixel anywhere keeps the RGB32 image as drawn, without the grey copy.
        if (notGrey != 0) return image;
    }
    grey.setDotsPerMeterX(image.dotsPerMeterX());
    grey.setDotsPerMeterY(image.dotsPerMeterY());
    return inFewestBitsFromGreys(grey);
}

std::optional<QByteArray> encodeRaster(ImageFileFormat format, render::Size pixels,
                                       int pixelsPerInch, const Drawing& draw,
                                       int drawingPixelsPerInch, RasterDepth depth) {
    // A black and white drawing is drawn on greys: a quarter of the bytes to fill and convert.
    const bool blackAndWhite = depth == RasterDepth::BlackAndWhite;
    // Black and white drawing turns text smoothing off, so glyph edges do not become greys that
    // would stop the one-bit conversion.
    QImage image = drawnOn(blackAndWhite ? QImage::Format_Grayscale8 : QImage::Format_RGB32,
                           pixels, pixelsPerInch, draw, drawingPixelsPerInch, !blackAndWhite);
    if (image.isNull()) return std::nullopt;
    if (blackAndWhite)
        image = inFewestBitsFromGreys(image);
    else if (depth == RasterDepth::Fewest)
        image = inFewestBits(image);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // One bit a pixel compresses well at zlib's fastest level (Qt's PNG quality 85), at a
    // fraction of the default level's time.
    const int quality = image.depth() == 1 && format == ImageFileFormat::Png ? 85 : -1;
    // If the encoder fails, no bytes are returned rather than a partial file.
    if (!image.save(&buffer, rasterFormatName(format), quality)) return std::nullopt;
    return bytes;
}

// Size and view box are both the pixel size, so one SVG user unit is one pixel; no drawing
// resolution is applied here.
std::optional<QByteArray> encodeSvg(render::Size pixels, int pixelsPerInch, const Drawing& draw) {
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

std::optional<QByteArray> encodePdf(render::Size pixels, int pixelsPerInch, const Drawing& draw) {
    QByteArray bytes;
    // Pixels become PDF points. At 300 pixels per inch a pixel is 0.24 pt, so a drawing 1200
    // pixels wide gives a page 288 points wide.
    const double pointsPerPixel = 72.0 / pixelsPerInch;
    pdf::PageDocument document(
        [&bytes](std::string_view chunk) {
            bytes.append(chunk.data(), static_cast<qsizetype>(chunk.size()));
        },
        pixels.cx * pointsPerPixel, pixels.cy * pointsPerPixel, "", "Labrix");
    // The page height lets the canvas turn its top-left pixel origin into PDF's bottom-up space.
    PdfCanvas canvas(document, pixelsPerInch, pixels.cy * pointsPerPixel);
    canvas.beginPage();
    // The page is painted white before drawing, as on the raster paths.
    canvas.fillRect(render::Rect{0, 0, pixels.cx, pixels.cy}, 0xFFFFFF);
    draw(canvas);
    try {
        // A FontSubsetError from finish yields no bytes; any other exception passes on to the
        // caller.
        document.finish();
    } catch (const pdf::FontSubsetError&) {
        return std::nullopt;
    }
    return bytes;
}

// Texts are measured on an image of the metafile's resolution, as they are on a printer page.
std::optional<QByteArray> encodeEmf(render::Size pixels, int pixelsPerInch, const Drawing& draw) {
    QImage measuring(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = static_cast<int>(std::lround(pixelsPerInch / 0.0254));
    measuring.setDotsPerMeterX(dotsPerMeter);
    measuring.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&measuring);
    // The reference canvas is used to measure; the image and painter are declared first so they
    // outlive both canvases.
    QtCanvas reference(painter, pixelsPerInch, pixelsPerInch);
    render::EmfCanvas canvas(reference, pixels, pixelsPerInch);
    canvas.fillRect(render::Rect{0, 0, pixels.cx, pixels.cy}, 0xFFFFFF);
    draw(canvas);
    // The whole metafile is taken from the canvas once the drawing is done.
    const std::string bytes = canvas.file();
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

std::optional<QByteArray> encodeImage(ImageFileFormat format, render::Size pixels,
                                      int pixelsPerInch, const Drawing& draw,
                                      int drawingPixelsPerInch, RasterDepth depth) {
    // A non-positive size or resolution returns nothing before any format is tried.
    if (pixels.cx <= 0 || pixels.cy <= 0 || pixelsPerInch <= 0) return std::nullopt;
    switch (format) {
        case ImageFileFormat::Svg: return encodeSvg(pixels, pixelsPerInch, draw);
        case ImageFileFormat::Pdf: return encodePdf(pixels, pixelsPerInch, draw);
        case ImageFileFormat::Emf: return encodeEmf(pixels, pixelsPerInch, draw);
        default:
            // Every other format, PNG, BMP, JPEG and TIFF among them, is drawn as a raster.
            return encodeRaster(format, pixels, pixelsPerInch, draw, drawingPixelsPerInch, depth);
    }
}

std::optional<QByteArray> imageFileBytes(const std::filesystem::path& path, render::Size pixels,
                                         int pixelsPerInch, const Drawing& draw,
                                         int drawingPixelsPerInch, std::string* why,
                                         RasterDepth depth) {
    // A reason is stored only when the caller passed somewhere to put it.
    const auto failed = [why](std::string reason) -> std::optional<QByteArray> {
        if (why != nullptr) *why = std::move(reason);
        return std::nullopt;
    };
    const std::optional<ImageFileFormat> format = imageFileFormatOf(path);
    if (!format) return failed("no picture format is known by this name");
    // The size is checked here as well as in encodeImage, so this case gets its own reason.
    if (pixels.cx <= 0 || pixels.cy <= 0 || pixelsPerInch <= 0)
        return failed("the picture would be empty");
    std::optional<QByteArray> bytes =
        encodeImage(*format, pixels, pixelsPerInch, draw, drawingPixelsPerInch, depth);
    // Any encoder failure is reported with the requested size.
    if (!bytes)
        return failed("a picture of " + std::to_string(pixels.cx) + " x " +
                      std::to_string(pixels.cy) + " pixels cannot be made");
    return bytes;
}

bool drawToImageFile(const std::filesystem::path& path, render::Size pixels, int pixelsPerInch,
                     const Drawing& draw, int drawingPixelsPerInch, std::string* why,
                     RasterDepth depth) {
    const std::optional<QByteArray> bytes =
        imageFileBytes(path, pixels, pixelsPerInch, draw, drawingPixelsPerInch, why, depth);
    if (!bytes) return false;
    std::error_code error;
    // All bytes are made before anything is written, so a failed encoding never touches the file.
    if (!base::writeFileAtomically(
            path, std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())),
            &error)) {
        if (why != nullptr) *why = error.message();
        return false;
    }
    return true;
}

}  // namespace labrix::platform
