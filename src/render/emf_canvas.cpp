/*
 * Records each drawing call as enhanced-metafile records in device pixels, converting logical
 * coordinates through mapping_. Pens, brushes and fonts each live in one object slot reserved at
 * construction. Before a slot is rebuilt, a stock object is selected and the old slot deleted, so
 * a slot is never deleted while it is selected. Texts are measured on the reference canvas under
 * this canvas's mapping and font, after which the reference gets its own mapping and font back.
 * Each figure call writes the pen, brush and background state again before its shape, so every
 * shape carries its own style.
 */
#include "render/emf_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/byte_io.h"
#include "render/emf_record_types.h"
#include "render/metafile_text.h"
#include "render/raster_operations.h"

namespace labrix::render {

namespace {

constexpr std::int32_t kStockNullPen = static_cast<std::int32_t>(0x80000008);
constexpr std::int32_t kStockNullBrush = static_cast<std::int32_t>(0x80000005);
constexpr std::int32_t kStockFont = static_cast<std::int32_t>(0x8000000E);

// Styles without a hatch give 0; useBrush writes this value for solid brushes too.
std::int32_t hatchOf(BrushStyle style) {
    switch (style) {
        case BrushStyle::Horizontal: return 0;
        case BrushStyle::Vertical: return 1;
        case BrushStyle::ForwardDiagonal: return 2;
        case BrushStyle::BackDiagonal: return 3;
        case BrushStyle::Cross: return 4;
        case BrushStyle::DiagonalCross: return 5;
        default: return 0;
    }
}

// Path points are doubles; clamping to ±1e9 keeps lround within int32 range, so a far-off point
// becomes a distant coordinate instead of an overflowing conversion.
std::int32_t rounded(double value) {
    return static_cast<std::int32_t>(std::lround(std::clamp(value, -1e9, 1e9)));
}

}  // namespace

// The slots are taken from records_ in member order, which works only because records_ is declared
// before the three slot fields.
EmfCanvas::EmfCanvas(Canvas& reference, Size pixels, int pixelsPerInch)
    : reference_(reference),
      pixels_(pixels),
      dpi_(pixelsPerInch),
      penSlot_(records_.newSlot()),
      brushSlot_(records_.newSlot()),
      fontSlot_(records_.newSlot()) {
    records_.add(EmrSetTextAlign, {0});  // texts hang from the top-left corner of their cell
}

// mapping_ and font_ are put on the reference only for the measurement; the saved mapping and font
// are restored right after it.
Size EmfCanvas::textExtent(std::string_view text) {
    const Mapping mapping = reference_.mapping();
    const LogFont font = reference_.font();
    reference_.setMapping(mapping_);
    reference_.selectFont(font_);
    const Size extent = reference_.textExtent(text);
    reference_.setMapping(mapping);
    reference_.selectFont(font);
    return extent;
}

void EmfCanvas::textOut(Point origin, std::string_view text) {
    std::string font;
    base::ByteWriter w(font);
    w.putValue(fontSlot_);
    // The height goes through heightToDevice. A zero width stays 0; any other width becomes the
    // device length of a logical vector that long, e.g. width 10 under a 2:1 scale gives 20.
    w.putI32(mapping_.heightToDevice(font_.height));
    w.putI32(font_.width == 0 ? 0
                              : std::abs(mapping_.toDevice(Point{font_.width, 0}).x -
                                         mapping_.toDevice(Point{0, 0}).x));
    // The escapement is written into both the escapement and the orientation fields.
    w.putI32(font_.escapement);
    w.putI32(font_.escapement);
    w.putI32(font_.weight);
    w.putValue<std::uint8_t>(font_.italic ? 1 : 0);
    w.putValue<std::uint8_t>(font_.underline ? 1 : 0);
    w.putValue<std::uint8_t>(font_.strikeOut ? 1 : 0);
    w.putZeros(5);  // ANSI charset, default precisions, quality, pitch and family
    // The face name becomes UTF-16 and is padded or cut to 64 bytes, the fixed field that the
    // player's font() reads back with take(64).
    std::string face = cp1252ToUtf16(font_.faceName);
    face.resize(64, '\0');
    w.put(face);
    // The stock font is selected first, so the font slot is not selected while it is deleted and
    // recreated.
    records_.add(EmrSelectObject, {kStockFont});
    records_.add(EmrDeleteObject, {static_cast<std::int32_t>(fontSlot_)});
    records_.add(EmrExtCreateFontIndirectW, font);
    records_.add(EmrSelectObject, {static_cast<std::int32_t>(fontSlot_)});
    records_.add(EmrSetTextColor, {static_cast<std::int32_t>(textColor_)});
    // Mode 1 is transparent (the player reads only 2 as opaque), so text does not paint its cell.
    records_.add(EmrSetBkMode, {1});

    // at is in device pixels, while extent comes from the reference canvas's textExtent; the two
    // are added to form the bounds rectangle.
    const Point at = device(origin);
    const std::string units = cp1252ToUtf16(text);
    const Size extent = textExtent(text);
    std::string record;
    base::ByteWriter r(record);
    for (const std::int32_t v : {at.x, at.y, at.x + extent.cx, at.y + extent.cy}) r.putI32(v);
    r.putValue<std::uint32_t>(1);  // compatible graphics mode
    r.putValue(1.0f);
    r.putValue(1.0f);
    r.putI32(at.x);
    r.putI32(at.y);
    // The count is in UTF-16 units, half the byte length of units.
    r.putValue(static_cast<std::uint32_t>(units.size() / 2));
    // 76 is the 68 bytes written before units plus the 8-byte type-and-size header that the player
    // reads at the start of every record, since the player takes this offset from the record's
    // start.
    constexpr std::uint32_t kStringOffset = 76;
    r.putValue(kStringOffset);
    // With options 0, the text is neither opaque nor clipped, so the player draws no box from the
    // zeroed rectangle that follows.
    r.putValue<std::uint32_t>(0);
    r.putZeros(16);
    r.putValue<std::uint32_t>(0);  // no spacing array
    r.put(units);
    records_.add(EmrExtTextOutW, record);
}

// Only the stock null pen is selected; penSlot_ keeps its last pen until the next usePen deletes
// it.
void EmfCanvas::useNullPen() {
    records_.add(EmrSelectObject, {kStockNullPen});
}

// Every call rebuilds penSlot_, even when nothing changed: select the stock pen, delete, create,
// select.
void EmfCanvas::usePen(std::int32_t style, std::int32_t width, ColorRef color) {
    records_.add(EmrSelectObject, {kStockNullPen});
    records_.add(EmrDeleteObject, {static_cast<std::int32_t>(penSlot_)});
    // The zero after width fills the field the player skips when it reads a pen.
    records_.add(EmrCreatePen, {static_cast<std::int32_t>(penSlot_), style, width, 0,
                                static_cast<std::int32_t>(color)});
    records_.add(EmrSelectObject, {static_cast<std::int32_t>(penSlot_)});
}

void EmfCanvas::useBrush(const Brush& brush) {
    records_.add(EmrSelectObject, {kStockNullBrush});
    // A clear brush leaves the stock null brush selected and does not touch brushSlot_.
    if (brush.style == BrushStyle::Clear) return;
    const bool solid = brush.style == BrushStyle::Solid;
    records_.add(EmrDeleteObject, {static_cast<std::int32_t>(brushSlot_)});
    // Style 0 is solid and 2 hatched, as brushOf in the player reads them: 1 is clear, 2 hatched,
    // anything else solid.
    records_.add(EmrCreateBrushIndirect,
                 {static_cast<std::int32_t>(brushSlot_), solid ? 0 : 2,
                  static_cast<std::int32_t>(brush.color), hatchOf(brush.style)});
    records_.add(EmrSelectObject, {static_cast<std::int32_t>(brushSlot_)});
}

// GDI pens as the canvas's: solid with square ends and mitred joins, or dotted.
void EmfCanvas::useFigureStyle() {
    constexpr std::int32_t kSquareMitre = 0x100 | 0x2000;
    // Widths of 0 or 1 logical unit become 0, a one-pixel pen; wider pens are scaled to device
    // pixels, e.g. width 3 at a 2:1 mapping gives 6.
    const std::int32_t width =
        pen_.width <= 1 ? 0 : std::abs(device(Point{pen_.width, 0}).x - device(Point{0, 0}).x);
    // Dotted pens take style 2 whatever their width; square ends and mitred joins are used only
    // when the device width exceeds 1, so one-pixel pens are written with style 0.
    usePen(pen_.style == PenStyle::Dot ? 2 : (width > 1 ? kSquareMitre : 0), width, pen_.color);
    useBrush(brush_);
    // The background colour is always written as white, so an opaque background shows white behind
    // dotted pens and hatches.
    records_.add(EmrSetBkMode, {background_ == BackgroundMode::Opaque ? 2 : 1});
    records_.add(EmrSetBkColor, {0xFFFFFF});
}

void EmfCanvas::fillRect(const Rect& rect, ColorRef color) {
    const Rect d = mapping_.toDevice(rect).normalized();
    // The null pen keeps an outline from widening the filled area beyond rect.
    useNullPen();
    useBrush({BrushStyle::Solid, color});
    records_.add(EmrRectangle, {d.left, d.top, d.right, d.bottom});
}

void EmfCanvas::lineTo(Point point) {
    useFigureStyle();
    // position_ stays logical; both ends are mapped to device pixels only when written, and the
    // new point becomes the current position.
    const Point from = device(position_);
    const Point to = device(point);
    records_.add(EmrMoveToEx, {from.x, from.y});
    records_.add(EmrLineTo, {to.x, to.y});
    position_ = point;
}

void EmfCanvas::polyline(std::span<const Point> points) {
    // Fewer than two points draw nothing and write no style records.
    if (points.size() < 2) return;
    useFigureStyle();
    std::string record;
    base::ByteWriter w(record);
    // The 16 zero bytes stand for the bounds rectangle, which the player skips.
    w.putZeros(16);
    w.putValue(static_cast<std::uint32_t>(points.size()));
    for (const Point p : points) {
        const Point d = device(p);
        w.putI32(d.x);
        w.putI32(d.y);
    }
    records_.add(EmrPolyline, record);
}

void EmfCanvas::rectangle(const Rect& rect) {
    const Rect d = mapping_.toDevice(rect).normalized();
    useFigureStyle();
    records_.add(EmrRectangle, {d.left, d.top, d.right, d.bottom});
}

void EmfCanvas::ellipse(const Rect& rect) {
    const Rect d = mapping_.toDevice(rect).normalized();
    useFigureStyle();
    records_.add(EmrEllipse, {d.left, d.top, d.right, d.bottom});
}

void EmfCanvas::roundRect(const Rect& rect, Size corner) {
    const Rect d = mapping_.toDevice(rect).normalized();
    // The corner size is mapped as a rectangle from the origin, so only its scaled width and
    // height are written.
    const Rect c = mapping_.toDevice(Rect{0, 0, corner.cx, corner.cy}).normalized();
    useFigureStyle();
    records_.add(EmrRoundRect, {d.left, d.top, d.right, d.bottom, c.width(), c.height()});
}

void EmfCanvas::writeBitmap(std::uint32_t type, const RasterImage& image, const Rect& destination,
                            std::uint32_t rasterOperation) {
    // Rows of 24-bit pixels are padded to a multiple of 4 bytes, e.g. width 5 gives 15 bytes
    // rounded up to 16.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(image.width) * 3 + 3) & ~3u;
    std::string info;
    base::ByteWriter i(info);
    // A 40-byte info header holds width, height, one plane and 24 bits, then 24 zero bytes for its
    // remaining fields.
    i.putValue<std::uint32_t>(40);
    i.putI32(image.width);
    // A positive height means bottom-up rows, which is why the loop below starts at the last image
    // row.
    i.putI32(image.height);
    i.putValue<std::uint16_t>(1);
    i.putValue<std::uint16_t>(24);
    i.putZeros(24);
    std::string bits;
    bits.reserve(rowBytes * static_cast<std::size_t>(image.height));
    for (std::int32_t row = image.height - 1; row >= 0; --row) {
        for (std::int32_t column = 0; column < image.width; ++column) {
            const ColorRef c = image.at(column, row);
            // Each pixel is stored as blue, green, red.
            bits += static_cast<char>(blueOf(c));
            bits += static_cast<char>(greenOf(c));
            bits += static_cast<char>(redOf(c));
        }
        bits.append(rowBytes - static_cast<std::uint32_t>(image.width) * 3, '\0');
    }
    // 80 bytes precede the info header: the 72 bytes of fields written here plus the 8-byte record
    // header.
    constexpr std::uint32_t kFixedBytes = 80;
    std::string record;
    base::ByteWriter w(record);
    // The bounds are inclusive, hence right and bottom minus one.
    for (const std::int32_t v :
         {destination.left, destination.top, destination.right - 1, destination.bottom - 1})
        w.putI32(v);
    // The destination origin comes first, then a source origin of 0,0 and the whole image as the
    // source size.
    for (const std::int32_t v :
         {destination.left, destination.top, 0, 0, image.width, image.height})
        w.putI32(v);
    w.putValue(kFixedBytes);
    w.putValue(static_cast<std::uint32_t>(info.size()));
    w.putValue(static_cast<std::uint32_t>(kFixedBytes + info.size()));
    w.putValue(static_cast<std::uint32_t>(bits.size()));
    w.putValue<std::uint32_t>(0);  // RGB colours
    w.putValue(rasterOperation);
    w.putI32(destination.width());
    w.putI32(destination.height());
    w.put(info);
    w.put(bits);
    records_.add(type, record);
}

// Empty images and rectangles with no device area write nothing.
void EmfCanvas::stretchImageAnd(const Rect& rect, const RasterImage& image) {
    const Rect d = mapping_.toDevice(rect).normalized();
    if (image.empty() || d.width() <= 0 || d.height() <= 0) return;
    // The player recognises kRopSourceAnd and draws the image ANDed onto what is already there.
    writeBitmap(EmrStretchDiBits, image, d, kRopSourceAnd);
}

// Path points are rounded and written without passing through mapping_, unlike the figure calls.
void EmfCanvas::writePath(const Path& path) {
    records_.add(EmrBeginPath, {});
    const std::vector<PointF>& points = path.points();
    std::size_t at = 0;
    // Each verb consumes its own points in order: one for Move and Line, three for Cubic, none for
    // Close; at tracks the next unread point.
    for (const Path::Verb verb : path.verbs()) {
        switch (verb) {
            case Path::Verb::Move:
                records_.add(EmrMoveToEx, {rounded(points[at].x), rounded(points[at].y)});
                ++at;
                break;
            case Path::Verb::Line:
                records_.add(EmrLineTo, {rounded(points[at].x), rounded(points[at].y)});
                ++at;
                break;
            case Path::Verb::Cubic: {
                std::string record;
                base::ByteWriter w(record);
                w.putZeros(16);
                w.putValue<std::uint32_t>(3);
                for (std::size_t i = 0; i < 3; ++i) {
                    w.putI32(rounded(points[at + i].x));
                    w.putI32(rounded(points[at + i].y));
                }
                records_.add(EmrPolyBezierTo, record);
                at += 3;
                break;
            }
            case Path::Verb::Close: records_.add(EmrCloseFigure, {}); break;
        }
    }
    records_.add(EmrEndPath, {});
    // The fill rule is recorded after the path; the player reads 2 as non-zero and anything else
    // as even-odd.
    records_.add(EmrSetPolyFillMode, {path.fillRule == FillRule::EvenOdd ? 1 : 2});
}

void EmfCanvas::fillPath(const Path& path, const Brush& brush) {
    // Nothing is written for an empty path or a clear brush.
    if (path.empty() || brush.style == BrushStyle::Clear) return;
    useNullPen();
    useBrush(brush);
    // Hatched brushes paint their gaps with the background colour only in opaque mode.
    records_.add(EmrSetBkMode, {background_ == BackgroundMode::Opaque ? 2 : 1});
    writePath(path);
    records_.add(EmrFillPath, {0, 0, 0, 0});
}

void EmfCanvas::strokePath(const Path& path, const Stroke& stroke) {
    if (path.empty()) return;
    // Widths of at least 1 make a geometric pen that carries its width; thinner strokes are
    // cosmetic.
    std::int32_t style = stroke.width >= 1 ? 0x00010000 : 0;  // geometric or cosmetic
    switch (stroke.dash) {
        case DashStyle::Solid: break;
        case DashStyle::Dash: style |= 1; break;
        case DashStyle::Dot: style |= 2; break;
        case DashStyle::DashDot: style |= 3; break;
        case DashStyle::DashDotDot: style |= 4; break;
    }
    // Round caps and joins are the zero values, matching penOf's defaults in the player.
    style |= stroke.cap == LineCap::Square ? 0x100 : stroke.cap == LineCap::Flat ? 0x200 : 0;
    style |= stroke.join == LineJoin::Bevel ? 0x1000 : stroke.join == LineJoin::Miter ? 0x2000 : 0;
    records_.add(EmrSelectObject, {kStockNullPen});
    records_.add(EmrDeleteObject, {static_cast<std::int32_t>(penSlot_)});
    // After the slot come four zeros where the player skips the pattern-bitmap fields, then style,
    // a width of at least 1, brush style 0, the colour and two trailing zeros.
    records_.add(EmrExtCreatePen, {static_cast<std::int32_t>(penSlot_), 0, 0, 0, 0, style,
                                   std::max(rounded(stroke.width), 1), 0,
                                   static_cast<std::int32_t>(stroke.color), 0, 0});
    records_.add(EmrSelectObject, {static_cast<std::int32_t>(penSlot_)});
    writePath(path);
    records_.add(EmrStrokePath, {0, 0, 0, 0});
}

void EmfCanvas::setClip(std::span<const Path> paths) {
    // The first record, with no region data, clears any clip. Each path then narrows the clip by
    // intersection, so several paths clip to their common area.
    constexpr std::int32_t kCopy = 5;
    constexpr std::int32_t kAnd = 1;
    records_.add(EmrExtSelectClipRgn, {0, kCopy});  // no region: no clip
    for (const Path& path : paths) {
        writePath(path);
        records_.add(EmrSelectClipPath, {kAnd});
    }
}

void EmfCanvas::drawImage(const RasterImage& image, const Transform& placement) {
    if (image.empty()) return;
    // The world transform is set only between a save and a restore, so later records are drawn
    // without it.
    records_.add(EmrSaveDc, {});
    std::string xform;
    base::ByteWriter w(xform);
    // The entries are written as floats in the order that readXForm reads them back.
    for (const double v :
         {placement.m11, placement.m12, placement.m21, placement.m22, placement.dx, placement.dy})
        w.putValue(static_cast<float>(v));
    records_.add(EmrSetWorldTransform, xform);
    // The bitmap is drawn at its own pixel size at the origin; only placement scales and moves it.
    writeBitmap(EmrStretchDiBits, image, {0, 0, image.width, image.height}, kRopSourceCopy);
    records_.add(EmrRestoreDc, {-1});
}

}  // namespace labrix::render
