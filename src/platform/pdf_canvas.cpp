/*
 * Turns the canvas's GDI-style calls into PDF content: each operation maps its logical coordinates
 * to device pixels through mapping() and writes path, colour and stroke operators to out(), while
 * beginPage sets the transform from those pixels to points. Figures and paths are filled first,
 * hatched inside a clip, then outlined. Images and fonts go to the PageDocument, which names the
 * XObjects and embedded fonts. Text is laid out by QTextLayout and written as glyph runs with
 * per-glyph adjustments, or as filled outlines for fonts without TrueType outlines. beginPage must
 * precede drawing, and each setClip pairs its save with the next call's restore.
 */
#include "platform/pdf_canvas.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "pdf/content_stream.h"

namespace labrix::platform {

namespace {

// Control points on the tangents of a quarter ellipse, as a fraction of its radius.
constexpr double kQuarterArc = 0.5522847498;
// GDI's hatches repeat every eight device pixels.
constexpr double kHatchSpacing = 8.0;

void fillColor(pdf::ContentStream& out, render::ColorRef color) {
    out.fillColor(render::redOf(color), render::greenOf(color), render::blueOf(color));
}

void strokeColor(pdf::ContentStream& out, render::ColorRef color) {
    out.strokeColor(render::redOf(color), render::greenOf(color), render::blueOf(color));
}

// Four Bézier quarters start at the rightmost point; with y down, the first curve runs to the
// bottom point. A 10 by 10 box at 0,0 gives centre 5,5 and control offsets of about 2.76.
void ellipsePath(pdf::ContentStream& out, double left, double top, double width,
                 double height) {
    const double rx = width / 2;
    const double ry = height / 2;
    const double cx = left + rx;
    const double cy = top + ry;
    const double kx = rx * kQuarterArc;
    const double ky = ry * kQuarterArc;
    out.moveTo(cx + rx, cy);
    out.curveTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    out.curveTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    out.curveTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    out.curveTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
    out.closePath();
}

void roundRectPath(pdf::ContentStream& out, double left, double top, double width,
                   double height, QSizeF radius) {
    // Radii are capped at half of each side, so oversized corners meet instead of crossing. kx
    // measures from the corner itself, hence 1 - kQuarterArc.
    const double rx = std::min(radius.width(), width / 2);
    const double ry = std::min(radius.height(), height / 2);
    const double right = left + width;
    const double bottom = top + height;
    const double kx = rx * (1 - kQuarterArc);
    const double ky = ry * (1 - kQuarterArc);
    out.moveTo(left + rx, top);
    out.lineTo(right - rx, top);
    out.curveTo(right - kx, top, right, top + ky, right, top + ry);
    out.lineTo(right, bottom - ry);
    out.curveTo(right, bottom - ky, right - kx, bottom, right - rx, bottom);
    out.lineTo(left + rx, bottom);
    out.curveTo(left + kx, bottom, left, bottom - ky, left, bottom - ry);
    out.lineTo(left, top + ry);
    out.curveTo(left, top + ky, left + kx, top, left + rx, top);
    out.closePath();
}

// A glyph outline (pixels, y down, origin on the baseline) placed at x, y.
void glyphPath(pdf::ContentStream& out, const QPainterPath& path, double x, double y,
               double horizontalScale) {
    // QPainterPath stores a cubic as a CurveTo element and two data elements; the three are
    // written as one curveTo and the loop skips the data elements. Only x is scaled, for stretched
    // fonts.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const double ex = x + element.x * horizontalScale;
        const double ey = y + element.y;
        if (element.isMoveTo()) {
            out.moveTo(ex, ey);
        } else if (element.isLineTo()) {
            out.lineTo(ex, ey);
        } else if (element.isCurveTo() && i + 2 < path.elementCount()) {
            const QPainterPath::Element second = path.elementAt(i + 1);
            const QPainterPath::Element third = path.elementAt(i + 2);
            out.curveTo(ex, ey, x + second.x * horizontalScale, y + second.y,
                        x + third.x * horizontalScale, y + third.y);
            i += 2;
        }
    }
}

// Keeps printable ASCII outside the PDF delimiters, so family "Sans Serif" with style "Bold" gives
// "SansSerif-Bold"; an empty result becomes "Font".
std::string postScriptNameOf(const QRawFont& font) {
    std::string name;
    for (const QChar c : font.familyName() + QLatin1Char('-') + font.styleName())
        if (c.unicode() > 32 && c.unicode() < 127 && !QStringLiteral("()<>[]{}/%#").contains(c))
            name += static_cast<char>(c.unicode());
    return name.empty() ? std::string("Font") : name;
}

}  // namespace

PdfCanvas::PdfCanvas(pdf::PageDocument& document, int pixelsPerInch, double pageHeightPoints)
    : QtDeviceContext(pixelsPerInch, pixelsPerInch, nullptr),
      document_(document),
      pageHeight_(pageHeightPoints) {}

void PdfCanvas::beginPage() {
    // Device pixels with y growing downwards, from the top-left corner of the page.
    const double scale = 72.0 / pixelsPerInchX();
    // At 300 pixels per inch the scale is 0.24; the matrix flips y and moves the origin to the
    // top, so pixel y lands at pageHeight minus 0.24y points.
    out().transform(scale, 0, 0, -scale, 0, pageHeight_);
}

void PdfCanvas::fillRect(const render::Rect& rect, render::ColorRef color) {
    const render::Rect device = mapping().toDevice(rect).normalized();
    // Normalised first, so a mapping that flips an axis still gives a positive size; empty
    // rectangles write nothing.
    if (device.width() <= 0 || device.height() <= 0) return;
    fillColor(out(), color);
    out().rectangle(device.left, device.top, device.width(), device.height());
    out().fill();
}

// Lines as a cosmetic or wide pen draws them: solid ones with square ends and mitred joins,
// dotted ones as dots of the pen's width twice as far apart.
void PdfCanvas::strokeWithPen() {
    // A zero pen width strokes one pixel wide. Line cap 2 projects square ends and join 0 mitres.
    // A dotted pen of width 3 gives butt-capped dashes 3 on and 6 off.
    const double width = std::max(1, devicePenWidth());
    strokeColor(out(), pen().color);
    out().lineWidth(width);
    out().lineJoin(0);
    if (pen().style == render::PenStyle::Dot) {
        out().lineCap(0);
        out().dash(width, 2 * width);
    } else {
        out().lineCap(2);
        out().solid();
    }
    out().stroke();
}

void PdfCanvas::lineTo(render::Point point) {
    const render::Point from = mapping().toDevice(position());
    const render::Point to = mapping().toDevice(point);
    out().moveTo(from.x, from.y);
    out().lineTo(to.x, to.y);
    strokeWithPen();
    // The current position moves to the end point, so the next lineTo continues from here.
    moveTo(point);
}

void PdfCanvas::polyline(std::span<const render::Point> points) {
    // One point makes no segment, so fewer than two points draw nothing.
    if (points.size() < 2) return;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const render::Point device = mapping().toDevice(points[i]);
        if (i == 0)
            out().moveTo(device.x, device.y);
        else
            out().lineTo(device.x, device.y);
    }
    strokeWithPen();
}

// Strokes hatch lines across the whole bounding box; both callers set a clip first, so only the
// figure shows them.
void PdfCanvas::fillWithHatch(const render::Brush& brush, double left, double top, double width,
                              double height) {
    const render::BrushStyle style = brush.style;
    const bool horizontal = style == render::BrushStyle::Horizontal ||
                            style == render::BrushStyle::Cross;
    const bool vertical = style == render::BrushStyle::Vertical ||
                          style == render::BrushStyle::Cross;
    const bool rising = style == render::BrushStyle::BackDiagonal ||
                        style == render::BrushStyle::DiagonalCross;
    const bool falling = style == render::BrushStyle::ForwardDiagonal ||
                         style == render::BrushStyle::DiagonalCross;
    const double right = left + width;
    const double bottom = top + height;
    // Lines on the device's own eight-pixel grid, so neighbouring figures' hatches meet.
    const auto first = [](double from) { return std::floor(from / kHatchSpacing) * kHatchSpacing; };
    // first rounds down to the grid, so a top of 13 starts at 8 and the first line lies at or
    // before the box edge.
    if (horizontal)
        for (double y = first(top); y <= bottom; y += kHatchSpacing) {
            // Half a pixel in, so a line of width 1 covers exactly one device pixel row.
            out().moveTo(left, y + 0.5);
            out().lineTo(right, y + 0.5);
        }
    if (vertical)
        for (double x = first(left); x <= right; x += kHatchSpacing) {
            out().moveTo(x + 0.5, top);
            out().lineTo(x + 0.5, bottom);
        }
    // Diagonals x + y = c (rising) and x - y = c (falling) across the bounding box.
    if (rising)
        for (double c = first(left + top); c <= right + bottom; c += kHatchSpacing) {
            // On x + y = c, x is c - y at each edge; the clip trims what lies outside the figure.
            out().moveTo(c - top, top);
            out().lineTo(c - bottom, bottom);
        }
    if (falling)
        for (double c = first(left - bottom); c <= right - top; c += kHatchSpacing) {
            // On x - y = c, x is c + y at each edge.
            out().moveTo(c + top, top);
            out().lineTo(c + bottom, bottom);
        }
    // All hatch lines form one path and are stroked once in the brush colour.
    strokeColor(out(), brush.color);
    out().lineWidth(1);
    out().lineCap(0);
    out().solid();
    out().stroke();
}

void PdfCanvas::drawFigure(const render::Rect& rect, Figure figure, QSizeF corner) {
    const render::Rect device = mapping().toDevice(rect).normalized();
    if (device.width() <= 0 || device.height() <= 0) return;
    // GDI's figures end one pixel inside their right and bottom edges: the outline runs through
    // the centres of the edge pixels.
    const double left = device.left + 0.5;
    const double top = device.top + 0.5;
    const double width = device.width() - 1.0;
    const double height = device.height() - 1.0;
    const auto path = [&] {
        switch (figure) {
        case Figure::Rectangle: out().rectangle(left, top, width, height); break;
        case Figure::Ellipse: ellipsePath(out(), left, top, width, height); break;
        case Figure::RoundRect: roundRectPath(out(), left, top, width, height, corner); break;
        }
    };
    const render::BrushStyle style = brush().style;
    // Clear means no fill at all; every other non-solid style is a hatch.
    const bool hatched = style != render::BrushStyle::Solid && style != render::BrushStyle::Clear;
    // A solid brush fills in its colour; a hatch on an opaque background first fills the figure
    // white and is then hatched over.
    if (style == render::BrushStyle::Solid ||
        (hatched && backgroundMode() == render::BackgroundMode::Opaque)) {
        fillColor(out(), style == render::BrushStyle::Solid ? brush().color : 0xFFFFFF);
        path();
        out().fill();
    }
    if (hatched) {
        // The hatch clip lives in its own saved state, so it ends with the restore.
        out().save();
        path();
        out().clip();
        fillWithHatch(brush(), left, top, width, height);
        out().restore();
    }
    if (pen().style == render::PenStyle::Dot &&
        backgroundMode() == render::BackgroundMode::Opaque) {
        // The gaps of a dotted outline show the background colour.
        strokeColor(out(), 0xFFFFFF);
        out().lineWidth(std::max(1, devicePenWidth()));
        out().solid();
        path();
        out().stroke();
    }
    // The path is written again each time because a PDF path is consumed by its fill, clip or
    // stroke.
    path();
    strokeWithPen();
}

void PdfCanvas::rectangle(const render::Rect& rect) { drawFigure(rect, Figure::Rectangle); }

void PdfCanvas::ellipse(const render::Rect& rect) { drawFigure(rect, Figure::Ellipse); }

// Corner sizes are full ellipse dimensions, so half of each is the radius; abs keeps the height
// positive when the mapping flips y.
void PdfCanvas::roundRect(const render::Rect& rect, render::Size corner) {
    const double cornerWidth = widthToDevice(corner.cx);
    const double cornerHeight = std::abs(mapping().heightToDevice(corner.cy));
    drawFigure(rect, Figure::RoundRect, QSizeF(cornerWidth / 2, cornerHeight / 2));
}

// A vector page has no pixels below to AND with: the picture's white is left out instead.
void PdfCanvas::stretchImageAnd(const render::Rect& rect, const render::RasterImage& image) {
    const render::Rect device = mapping().toDevice(rect).normalized();
    if (image.empty() || device.width() <= 0 || device.height() <= 0) return;
    // true asks the document to leave the image's white pixels transparent.
    const std::string name = imageName(image, true);
    // A 100 by 50 rectangle at 10,20 gives the matrix 100, 0, 0, -50, 10, 70, drawing the unit
    // image square upside up inside it.
    out().save();
    // The image's first row at the top of the rectangle.
    out().transform(device.width(), 0, 0, -device.height(), device.left, device.bottom);
    out().paintXObject(name);
    out().restore();
}

// Packs each ColorRef as three bytes, red first; document_ supplies the XObject name under which
// the image is painted.
std::string PdfCanvas::imageName(const render::RasterImage& image, bool whiteTransparent) {
    pdf::RgbImage rgb;
    rgb.width = image.width;
    rgb.height = image.height;
    rgb.whiteTransparent = whiteTransparent;
    rgb.pixels.reserve(image.pixels.size() * 3);
    for (const render::ColorRef colour : image.pixels) {
        rgb.pixels += static_cast<char>(render::redOf(colour));
        rgb.pixels += static_cast<char>(render::greenOf(colour));
        rgb.pixels += static_cast<char>(render::blueOf(colour));
    }
    return document_.imageName(rgb);
}

// Each verb consumes its points in order: one for move and line, three for a cubic, none for
// close; at tracks the next unused point.
void PdfCanvas::writePath(const render::Path& path) {
    const std::vector<render::PointF>& points = path.points();
    std::size_t at = 0;
    for (const render::Path::Verb verb : path.verbs()) {
        switch (verb) {
            case render::Path::Verb::Move: out().moveTo(points[at].x, points[at].y); ++at; break;
            case render::Path::Verb::Line: out().lineTo(points[at].x, points[at].y); ++at; break;
            case render::Path::Verb::Cubic:
                out().curveTo(points[at].x, points[at].y, points[at + 1].x, points[at + 1].y,
                              points[at + 2].x, points[at + 2].y);
                at += 3;
                break;
            case render::Path::Verb::Close: out().closePath(); break;
        }
    }
}

void PdfCanvas::fillPath(const render::Path& path, const render::Brush& brush) {
    if (path.empty() || brush.style == render::BrushStyle::Clear) return;
    const bool evenOdd = path.fillRule == render::FillRule::EvenOdd;
    const bool hatched = brush.style != render::BrushStyle::Solid;
    // A hatched brush on an opaque background first fills the path white; a solid brush fills in
    // its colour and stops there.
    if (!hatched || backgroundMode() == render::BackgroundMode::Opaque) {
        fillColor(out(), hatched ? 0xFFFFFF : brush.color);
        writePath(path);
        if (evenOdd)
            out().evenOddFill();
        else
            out().fill();
    }
    if (!hatched) return;
    // The hatch box spans all points, control points included; any excess is cut off by the clip.
    double left = path.points().front().x, right = left;
    double top = path.points().front().y, bottom = top;
    for (const render::PointF p : path.points()) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    out().save();
    writePath(path);
    if (evenOdd)
        out().evenOddClip();
    else
        out().clip();
    fillWithHatch(brush, left, top, right - left, bottom - top);
    out().restore();
}

void PdfCanvas::strokePath(const render::Path& path, const render::Stroke& stroke) {
    if (path.empty()) return;
    strokeColor(out(), stroke.color);
    out().lineWidth(stroke.width);
    // PDF cap codes are 0 butt, 1 round and 2 projecting square; join codes are 0 miter, 1 round
    // and 2 bevel.
    out().lineCap(stroke.cap == render::LineCap::Flat ? 0 : stroke.cap == render::LineCap::Round ? 1 : 2);
    out().lineJoin(stroke.join == render::LineJoin::Miter ? 0 : stroke.join == render::LineJoin::Round ? 1 : 2);
    // Dashes scale with the stroke but never below one unit: a width of 2 with dash-dot gives 6,
    // 2, 2, 2.
    const double unit = std::max(1.0, stroke.width);
    switch (stroke.dash) {
        case render::DashStyle::Solid: out().solid(); break;
        case render::DashStyle::Dash: out().dash(3 * unit, unit); break;
        case render::DashStyle::Dot: out().dash(unit, unit); break;
        case render::DashStyle::DashDot: out().dashPattern({3 * unit, unit, unit, unit}); break;
        case render::DashStyle::DashDotDot:
            out().dashPattern({3 * unit, unit, unit, unit, unit, unit});
            break;
    }
    writePath(path);
    out().stroke();
}

// The clip lives in a saved graphics state of its own, so that lifting it is a restore.
void PdfCanvas::setClip(std::span<const render::Path> paths) {
    // The previous clip is lifted first, since a PDF clip can only narrow; an empty list leaves
    // drawing unclipped.
    if (clipped_) out().restore();
    clipped_ = !paths.empty();
    if (!clipped_) return;
    out().save();
    // With several paths, each clip narrows the one before, so the clip is their intersection.
    for (const render::Path& path : paths) {
        writePath(path);
        if (path.fillRule == render::FillRule::EvenOdd)
            out().evenOddClip();
        else
            out().clip();
    }
}

void PdfCanvas::drawImage(const render::RasterImage& image, const render::Transform& placement) {
    if (image.empty()) return;
    const std::string name = imageName(image, false);
    const double w = image.width;
    const double h = image.height;
    // With this matrix, image unit point u, v goes to placement applied to u times w and (1 - v)
    // times h, so the image's first row lands on placement row 0.
    out().save();
    // The unit square of the image (first row at the top) onto the placed pixel area.
    out().transform(placement.m11 * w, placement.m12 * w, -placement.m21 * h, -placement.m22 * h,
                    placement.m21 * h + placement.dx, placement.m22 * h + placement.dy);
    out().paintXObject(name);
    out().restore();
}

// The key ends with the raw head table, so fonts with equal names but different files stay apart.
// std::map nodes never move, so the returned reference lasts as long as this thread's cache.
const PdfCanvas::Face& PdfCanvas::faceOf(const QRawFont& font) {
    const QByteArray head = font.fontTable("head");
    std::string key = (font.familyName() + QLatin1Char('|') + font.styleName()).toStdString();
    key.append(head.constData(), static_cast<std::size_t>(head.size()));
    // By family, style and head table; one cache a thread, so that drawing takes no lock (each
    // label of the designer prints on a thread of its own).
    thread_local std::map<std::string, Face> faces;
    const auto found = faces.find(key);
    if (found != faces.end()) return found->second;
    Face face;
    face.embedded.key = key;
    face.embedded.postScriptName = postScriptNameOf(font);
    // Copied out of the font once: a document finishes its fonts on the printer's writer
    // thread, which must not read through this thread's font.
    face.embedded.tables = pdf::detachedTables([&font](std::string_view tag) {
        const QByteArray table = font.fontTable(std::string(tag).c_str());
        return std::string(table.constData(), static_cast<std::size_t>(table.size()));
    });
    // Fonts without glyf and loca are marked to be drawn as outlines instead of embedded.
    face.trueTypeOutlines = pdf::hasTrueTypeOutlines(face.embedded.tables);
    return faces.emplace(std::move(key), std::move(face)).first->second;
}

// A linear search over the fonts this canvas has used, compared with QRawFont's ==, before the
// thread's cache; the stored pointer refers into that cache.
const PdfCanvas::Face& PdfCanvas::usedFaceOf(const QRawFont& font) {
    for (const auto& [used, face] : usedFaces_)
        if (used == font) return *face;
    const Face& face = faceOf(font);
    usedFaces_.emplace_back(font, &face);
    return face;
}

// Glyphs of one font, at the positions Qt's layout gave them, so that the text takes exactly
// the room it was measured to take. Fonts without TrueType outlines are drawn as outlines.
void PdfCanvas::drawGlyphRun(const QGlyphRun& run, const QString& text, double baselineShift,
                             double horizontalScale) {
    const QRawFont font = run.rawFont();
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    if (indexes.isEmpty()) return;
    const Face& face = usedFaceOf(font);
    // Outlines are filled with the nonzero rule in the fill colour that textOut set before the
    // runs.
    if (!face.trueTypeOutlines) {
        for (qsizetype i = 0; i < indexes.size(); ++i)
            glyphPath(out(), font.pathForGlyph(indexes[i]), positions[i].x(),
                      positions[i].y() + baselineShift, horizontalScale);
        out().fill();
        return;
    }

    // The characters the glyphs stand for, for searching and copying.
    pdf::GlyphUse used;
    const QList<quint32> characterGlyphs = font.glyphIndexesForString(text);
    const QList<uint> characters = text.toUcs4();
    // Every drawn glyph is recorded, with character 0 until a character is found for it.
    for (const quint32 glyph : indexes) used.try_emplace(static_cast<std::uint16_t>(glyph), 0);
    // The text's own glyphs are matched to its code points by index; where several characters give
    // the same glyph, the last one wins.
    for (qsizetype i = 0; i < characterGlyphs.size() && i < characters.size(); ++i) {
        const auto found = used.find(static_cast<std::uint16_t>(characterGlyphs[i]));
        if (found != used.end()) found->second = characters[i];
    }
    // The document is told which glyphs, and which characters they stand for, are used under the
    // font's name.
    const std::string name = document_.fontName(face.embedded);
    document_.useGlyphs(name, used);

    const pdf::FontMetrics& metrics = pdf::faceMetrics(face.embedded);
    const double size = font.pixelSize();
    std::vector<std::uint16_t> glyphs;
    std::vector<double> adjustments;
    // Adjustments are in thousandths of the font size, subtracted from the font's advance: a glyph
    // of advance 600 at 20 pixels placed 11 pixels before the next gives 600 - 550 = 50, pulling
    // the next glyph 1 pixel in. The last glyph gets 0.
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        const auto glyph = static_cast<std::uint16_t>(indexes[i]);
        glyphs.push_back(glyph);
        const double next = i + 1 < indexes.size() ? positions[i + 1].x() : positions[i].x();
        const double advance = (next - positions[i].x()) * 1000.0 / (size * horizontalScale);
        adjustments.push_back(i + 1 < indexes.size() ? metrics.advance(glyph) - advance : 0.0);
    }
    // The text matrix places the run at its first glyph; the rest follow by their advances minus
    // the adjustments.
    out().beginText();
    out().font(name, size);
    // Horizontal scaling stretches glyphs and advances alike, which is why the advances above are
    // divided by it.
    if (horizontalScale != 1.0) out().horizontalScaling(horizontalScale * 100.0);
    // Text space has y upwards; the page's pixels have it downwards.
    out().textMatrix(1, 0, 0, -1, positions[0].x(), positions[0].y() + baselineShift);
    out().showGlyphs(glyphs, adjustments);
    out().endText();
}

void PdfCanvas::textOut(render::Point origin, std::string_view text) {
    const QString qtString = qtText(text);
    if (qtString.isEmpty()) return;
    // One unwrapped line of effectively unbounded width, so glyph positions match what Qt would
    // paint.
    QTextLayout layout(qtString, deviceFont());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e9);
    layout.endLayout();

    const QFontMetricsF metrics(deviceFont());
    // The baseline where a painter puts it: the font's ascent below the cell's top.
    const double baselineShift = metrics.ascent() - line.ascent();
    // A stretch of 0 leaves the text unscaled; 150 gives a scale of 1.5.
    const int stretch = deviceFont().stretch();
    const double horizontalScale = stretch > 0 ? stretch / 100.0 : 1.0;
    const render::Point device = mapping().toDevice(origin);
    // escapement is in tenths of a degree: 900 is a quarter turn.
    const double angle = font().escapement / 10.0 * std::numbers::pi / 180.0;

    out().save();
    // Turned counter-clockwise about the cell's top-left corner, on a page whose y grows down.
    out().transform(std::cos(angle), -std::sin(angle), std::sin(angle), std::cos(angle), device.x,
                    device.y);
    // Set once for all runs; glyphs and the underline and strike-out rectangles all fill with it.
    fillColor(out(), textColor());
    for (const QGlyphRun& run : layout.glyphRuns())
        drawGlyphRun(run, qtString, baselineShift, horizontalScale);
    if (deviceFont().underline() || deviceFont().strikeOut()) {
        // Measuring shapes the text again: only for the lines that need its width.
        const double width = metrics.horizontalAdvance(qtString);
        const double thickness = std::max(1.0, metrics.lineWidth());
        if (deviceFont().underline()) {
            // The origin is the cell's top-left corner, so the underline sits underlinePos below
            // the baseline at ascent, and the strike-out strikeOutPos above it.
            out().rectangle(0, metrics.ascent() + metrics.underlinePos(), width, thickness);
            out().fill();
        }
        if (deviceFont().strikeOut()) {
            out().rectangle(0, metrics.ascent() - metrics.strikeOutPos(), width, thickness);
            out().fill();
        }
    }
    // The restore lifts the rotation and the text colour together.
    out().restore();
}

}  // namespace labrix::platform
