// Enhanced metafile records played through MetafilePlayback.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "base/byte_io.h"
#include "render/emf_record_types.h"
#include "render/metafile_bitmap.h"
#include "render/metafile_playback.h"
#include "render/metafile_player.h"
#include "render/metafile_text.h"
#include "render/raster_operations.h"

namespace labrix::render {

namespace {

using base::ByteReader;

constexpr std::uint32_t kEmfSignature = 0x464D4520;  // " EMF"
// The fixed part of the header must be present before any of it is read; larger headers are
// accepted and handled below.
constexpr std::size_t kHeaderBytes = 88;

PointF readPointL(ByteReader& in) {
    const std::int32_t x = in.readI32();
    const std::int32_t y = in.readI32();
    return {static_cast<double>(x), static_cast<double>(y)};
}

// The 16-bit point form used by the ...16 records, widened to double.
PointF readPointS(ByteReader& in) {
    const auto x = in.read<std::int16_t>();
    const auto y = in.read<std::int16_t>();
    return {static_cast<double>(x), static_cast<double>(y)};
}

BoxF readRectL(ByteReader& in) {
    const PointF topLeft = readPointL(in);
    const PointF bottomRight = readPointL(in);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

Transform readXForm(ByteReader& in) {
    Transform t;
    t.m11 = in.read<float>();
    t.m12 = in.read<float>();
    t.m21 = in.read<float>();
    t.m22 = in.read<float>();
    t.dx = in.read<float>();
    t.dy = in.read<float>();
    return t;
}

// count points, each of pointBytes, or none when the record cannot hold them.
std::vector<PointF> readPoints(ByteReader& in, std::uint32_t count, bool shortPoints) {
    // The count is checked against the bytes left before reserving, so a huge count from the file
    // throws TruncatedInput instead of allocating.
    const std::size_t pointBytes = shortPoints ? 4 : 8;
    if (count > in.remaining() / pointBytes) throw base::TruncatedInput();
    std::vector<PointF> points;
    points.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i)
        points.push_back(shortPoints ? readPointS(in) : readPointL(in));
    return points;
}

// Style 1 is clear, 2 hatched with an index 0..5 (a hatch out of that range becomes solid), and
// any other style solid.
MetafileBrush brushOf(std::uint32_t style, ColorRef color, std::uint32_t hatch) {
    static constexpr BrushStyle kHatches[] = {
        BrushStyle::Horizontal,   BrushStyle::Vertical, BrushStyle::ForwardDiagonal,
        BrushStyle::BackDiagonal, BrushStyle::Cross,    BrushStyle::DiagonalCross};
    switch (style) {
        case 1: return {{BrushStyle::Clear, color}};
        case 2: return {{hatch < 6 ? kHatches[hatch] : BrushStyle::Solid, color}};
        default: return {{BrushStyle::Solid, color}};
    }
}

MetafilePen penOf(std::uint32_t style, double width, ColorRef color, bool geometric) {
    MetafilePen pen;
    // The top byte of the colour is dropped.
    pen.stroke.color = color & 0xFFFFFF;
    // Cosmetic pens keep width 0 whatever width the record gives.
    pen.stroke.width = geometric ? width : 0.0;
    static constexpr DashStyle kDashes[] = {DashStyle::Solid, DashStyle::Dash, DashStyle::Dot,
                                            DashStyle::DashDot, DashStyle::DashDotDot};
    const std::uint32_t dash = style & 0xF;
    // Dash value 5 makes the pen invisible; values above 5 draw solid.
    pen.visible = dash != 5;
    pen.stroke.dash = dash < 5 ? kDashes[dash] : DashStyle::Solid;
    switch (style & 0xF00) {
        case 0x100: pen.stroke.cap = LineCap::Square; break;
        case 0x200: pen.stroke.cap = LineCap::Flat; break;
        default: pen.stroke.cap = LineCap::Round; break;
    }
    switch (style & 0xF000) {
        case 0x1000: pen.stroke.join = LineJoin::Bevel; break;
        case 0x2000: pen.stroke.join = LineJoin::Miter; break;
        default: pen.stroke.join = LineJoin::Round; break;
    }
    return pen;
}

// A part of the record given by an offset from its start and a length.
std::optional<std::string_view> partOf(std::string_view record, std::uint32_t offset,
                                       std::uint64_t length) {
    // The offset is checked first, so record.size() - offset cannot underflow; length is 64-bit,
    // so a character count times 2 cannot wrap before the test.
    if (offset > record.size() || length > record.size() - offset) return std::nullopt;
    return record.substr(offset, static_cast<std::size_t>(length));
}

std::optional<RasterImage> bitmapIn(std::string_view record, std::uint32_t offInfo,
                                    std::uint32_t infoBytes, std::uint32_t offBits,
                                    std::uint32_t bitsBytes) {
    // Both parts must lie inside the record, or there is no image.
    const auto info = partOf(record, offInfo, infoBytes);
    const auto bits = partOf(record, offBits, bitsBytes);
    if (!info || !bits) return std::nullopt;
    return metafileBitmap(*info, *bits);
}

class EmfReader {
public:
    // The header's handle count sizes the object table before any record creates an object.
    EmfReader(MetafilePlayback& playback, std::uint16_t handles) : dc_(playback) {
        dc_.setObjectCount(handles);
    }

    // False at the end of the metafile.
    bool play(std::uint32_t type, std::string_view record);

private:
    void polygons(ByteReader& in, std::uint32_t type);
    void region(ByteReader& in, std::uint32_t bytes, std::vector<BoxF>& boxes);
    void bitmapRecord(std::uint32_t type, std::string_view record, ByteReader& in);
    void text(std::uint32_t type, std::string_view record, ByteReader& in);
    void font(ByteReader& in);

    MetafilePlayback& dc_;
};

void EmfReader::polygons(ByteReader& in, std::uint32_t type) {
    in.skip(16);  // bounds
    // This relies on every 16-bit type numbering from EmrPolyBezier16 upward and every 32-bit type
    // below it.
    const bool shortPoints = type >= EmrPolyBezier16;
    switch (type) {
        case EmrPolyPolyline:
        case EmrPolyPolygon:
        case EmrPolyPolyline16:
        case EmrPolyPolygon16: {
            // Poly-poly records give the figure count and the total point count first, then one
            // count per figure.
            const std::uint32_t figures = in.read<std::uint32_t>();
            const std::uint32_t total = in.read<std::uint32_t>();
            // Each figure count takes 4 bytes, so counts that cannot fit in the rest of the record
            // throw before the vector is sized.
            if (figures > in.remaining() / 4) throw base::TruncatedInput();
            std::vector<std::uint32_t> counts(figures);
            for (std::uint32_t& n : counts) n = in.read<std::uint32_t>();
            const std::vector<PointF> points = readPoints(in, total, shortPoints);
            if (type == EmrPolyPolygon || type == EmrPolyPolygon16)
                dc_.polyPolygon(points, counts);
            else
                dc_.polyPolyline(points, counts);
            return;
        }
        default: break;
    }
    // Every other polygon record holds a single count followed by its points.
    const std::vector<PointF> points = readPoints(in, in.read<std::uint32_t>(), shortPoints);
    switch (type) {
        case EmrPolyBezier:
        case EmrPolyBezier16: dc_.polyBezier(points); break;
        case EmrPolygon:
        case EmrPolygon16: {
            // A single polygon is played as a poly-polygon of one figure that holds all the
            // points.
            const std::uint32_t count = static_cast<std::uint32_t>(points.size());
            dc_.polyPolygon(points, std::span<const std::uint32_t>(&count, 1));
            break;
        }
        case EmrPolyline:
        case EmrPolyline16: dc_.polyline(points); break;
        case EmrPolyBezierTo:
        case EmrPolyBezierTo16: dc_.polyBezierTo(points); break;
        case EmrPolylineTo:
        case EmrPolylineTo16: dc_.polylineTo(points); break;
        default: break;
    }
}

// RGNDATA: a header of 32 bytes, then its rectangles.
void EmfReader::region(ByteReader& in, std::uint32_t bytes, std::vector<BoxF>& boxes) {
    // A size under the 32-byte header or beyond the record leaves boxes empty. So does a rectangle
    // count larger than the bytes after the header can hold, e.g. 80 bytes hold at most 3
    // rectangles.
    if (bytes < 32 || bytes > in.remaining()) return;
    in.skip(8);  // header size, type
    const std::uint32_t count = in.read<std::uint32_t>();
    in.skip(4 + 16);  // size, bounds
    if (count > (bytes - 32) / 16) return;
    for (std::uint32_t i = 0; i < count; ++i) boxes.push_back(readRectL(in));
}

void EmfReader::bitmapRecord(std::uint32_t type, std::string_view record, ByteReader& in) {
    in.skip(16);  // bounds
    // DIB records hold the destination point and source rectangle before the bitmap offsets;
    // BitBlt and StretchBlt hold the destination size and raster operation first.
    if (type == EmrStretchDiBits || type == EmrSetDiBitsToDevice) {
        const PointF dest = readPointL(in);
        const std::int32_t xSrc = in.readI32();
        const std::int32_t ySrc = in.readI32();
        const std::int32_t cxSrc = in.readI32();
        const std::int32_t cySrc = in.readI32();
        const auto offInfo = in.read<std::uint32_t>();
        const auto infoBytes = in.read<std::uint32_t>();
        const auto offBits = in.read<std::uint32_t>();
        const auto bitsBytes = in.read<std::uint32_t>();
        in.skip(4);  // usage
        // SetDiBitsToDevice has no destination size or raster operation, so it draws at the source
        // size as a copy.
        double cxDest = cxSrc;
        double cyDest = cySrc;
        std::uint32_t rop = kRopSourceCopy;
        if (type == EmrStretchDiBits) {
            rop = in.read<std::uint32_t>();
            cxDest = in.readI32();
            cyDest = in.readI32();
        }
        const auto image = bitmapIn(record, offInfo, infoBytes, offBits, bitsBytes);
        if (!image) return;
        // The source rectangle counts its rows from the bottom of a bottom-up bitmap; wide
        // arithmetic because both come from the file.
        const auto top = std::clamp<std::int64_t>(std::int64_t{image->height} - ySrc - cySrc,
                                                  INT32_MIN, INT32_MAX);
        // E.g. a bitmap of height 100 with ySrc 10 and cySrc 20 gives top 70, counted in top-down
        // rows.
        const RasterImage part =
            croppedImage(*image, xSrc, static_cast<std::int32_t>(top), cxSrc, cySrc);
        // Only the source-AND operation is told apart; every other raster operation draws as a
        // copy.
        dc_.image(part, {dest.x, dest.y, dest.x + cxDest, dest.y + cyDest}, rop == kRopSourceAnd);
        return;
    }
    // EmrBitBlt and EmrStretchBlt.
    const PointF dest = readPointL(in);
    const double cxDest = in.readI32();
    const double cyDest = in.readI32();
    const std::uint32_t rop = in.read<std::uint32_t>();
    const std::int32_t xSrc = in.readI32();
    const std::int32_t ySrc = in.readI32();
    in.skip(24 + 4 + 4);  // source transform, background colour, usage
    const auto offInfo = in.read<std::uint32_t>();
    const auto infoBytes = in.read<std::uint32_t>();
    const auto offBits = in.read<std::uint32_t>();
    const auto bitsBytes = in.read<std::uint32_t>();
    // BitBlt takes a source as large as its destination; StretchBlt reads its own source size
    // after the offsets.
    std::int32_t cxSrc = static_cast<std::int32_t>(cxDest);
    std::int32_t cySrc = static_cast<std::int32_t>(cyDest);
    if (type == EmrStretchBlt) {
        cxSrc = in.readI32();
        cySrc = in.readI32();
    }
    const BoxF box{dest.x, dest.y, dest.x + cxDest, dest.y + cyDest};
    if (infoBytes == 0) {
        dc_.patternFill(box, rop);  // no source: a pattern fill
        return;
    }
    const auto image = bitmapIn(record, offInfo, infoBytes, offBits, bitsBytes);
    // A bitmap that cannot be read is skipped without drawing.
    if (image) dc_.image(croppedImage(*image, xSrc, ySrc, cxSrc, cySrc), box, rop == kRopSourceAnd);
}

void EmfReader::text(std::uint32_t type, std::string_view record, ByteReader& in) {
    in.skip(16 + 4 + 8);  // bounds, graphics mode, scales
    const PointF reference = readPointL(in);
    const std::uint32_t chars = in.read<std::uint32_t>();
    const std::uint32_t offString = in.read<std::uint32_t>();
    const std::uint32_t options = in.read<std::uint32_t>();
    const BoxF box = readRectL(in);
    constexpr std::uint32_t kOpaque = 2;
    constexpr std::uint32_t kClipped = 4;
    constexpr std::uint32_t kGlyphIndexes = 0x10;
    const bool wide = type == EmrExtTextOutW;
    // Wide strings take two bytes a character. If the string does not fit the record, cp1252 stays
    // empty and only the opaque box can be drawn.
    const auto string = partOf(record, offString, std::uint64_t{chars} * (wide ? 2 : 1));
    std::string cp1252;
    // Glyph indexes name no characters: only the opaque box is drawn then.
    if (string && !(options & kGlyphIndexes))
        cp1252 = wide ? utf16ToCp1252(*string) : std::string(*string);
    // The text ends at its first NUL, so padding in the record is not drawn.
    if (const std::size_t nul = cp1252.find('\0'); nul != std::string::npos) cp1252.resize(nul);
    // The opaque and clipped options use the same record rectangle; without them no box is passed.
    dc_.text(reference, cp1252, (options & kOpaque) ? std::optional<BoxF>(box) : std::nullopt,
             (options & kClipped) ? std::optional<BoxF>(box) : std::nullopt);
}

void EmfReader::font(ByteReader& in) {
    // The fields follow the order in which EmfCanvas::textOut writes them, starting with the
    // object slot.
    const std::uint32_t slot = in.read<std::uint32_t>();
    MetafileFont font;
    font.font.height = in.readI32();
    font.font.width = in.readI32();
    font.font.escapement = in.readI32();
    in.skip(4);  // orientation
    font.font.weight = in.readI32();
    font.font.italic = in.read<std::uint8_t>() != 0;
    font.font.underline = in.read<std::uint8_t>() != 0;
    font.font.strikeOut = in.read<std::uint8_t>() != 0;
    in.skip(5);  // charset, precisions, quality, pitch and family
    // All 64 bytes go to utf16ToCp1252; an empty face then falls back to Arial.
    font.font.faceName = utf16ToCp1252(in.take(64));
    if (font.font.faceName.empty()) font.font.faceName = "Arial";
    dc_.createObject(slot, font);
}

bool EmfReader::play(std::uint32_t type, std::string_view record) {
    ByteReader in(record);
    // Every record starts with its 8-byte type and size, which the caller has already read.
    in.skip(8);
    switch (type) {
        // Returning false makes the caller stop reading records.
        case EmrEof: return false;
        case EmrPolyBezier:
        case EmrPolygon:
        case EmrPolyline:
        case EmrPolyBezierTo:
        case EmrPolylineTo:
        case EmrPolyPolyline:
        case EmrPolyPolygon:
        case EmrPolyBezier16:
        case EmrPolygon16:
        case EmrPolyline16:
        case EmrPolyBezierTo16:
        case EmrPolylineTo16:
        case EmrPolyPolyline16:
        case EmrPolyPolygon16: polygons(in, type); break;
        case EmrSetWindowExtEx: dc_.setWindowExtent(readPointL(in)); break;
        case EmrSetWindowOrgEx: dc_.setWindowOrigin(readPointL(in)); break;
        case EmrSetViewportExtEx: dc_.setViewportExtent(readPointL(in)); break;
        case EmrSetViewportOrgEx: dc_.setViewportOrigin(readPointL(in)); break;
        case EmrScaleViewportExtEx:
        case EmrScaleWindowExtEx: {
            // Numerators and denominators are passed on as read, zero denominators included.
            const double xNum = in.readI32(), xDenom = in.readI32();
            const double yNum = in.readI32(), yDenom = in.readI32();
            if (type == EmrScaleWindowExtEx)
                dc_.scaleWindowExtent(xNum, xDenom, yNum, yDenom);
            else
                dc_.scaleViewportExtent(xNum, xDenom, yNum, yDenom);
            break;
        }
        case EmrSetMapMode: dc_.setMapMode(in.readI32()); break;
        // Only mode 2 is opaque; any other value is transparent.
        case EmrSetBkMode: dc_.setBackgroundMode(in.read<std::uint32_t>() == 2); break;
        case EmrSetPolyFillMode:
            // 2 is non-zero; any other value, 1 included, is even-odd.
            dc_.setFillRule(in.read<std::uint32_t>() == 2 ? FillRule::NonZero : FillRule::EvenOdd);
            break;
        case EmrSetTextAlign: dc_.setTextAlign(in.read<std::uint32_t>()); break;
        case EmrSetTextColor: dc_.setTextColor(in.read<std::uint32_t>() & 0xFFFFFF); break;
        case EmrSetBkColor: dc_.setBackgroundColor(in.read<std::uint32_t>() & 0xFFFFFF); break;
        case EmrMoveToEx: dc_.moveTo(readPointL(in)); break;
        case EmrExcludeClipRect: dc_.excludeClipBox(readRectL(in)); break;
        case EmrIntersectClipRect: dc_.intersectClipBox(readRectL(in)); break;
        case EmrSaveDc: dc_.saveState(); break;
        case EmrRestoreDc: dc_.restoreState(in.readI32()); break;
        case EmrSetWorldTransform: dc_.setWorldTransform(readXForm(in)); break;
        case EmrModifyWorldTransform: {
            const Transform change = readXForm(in);
            dc_.modifyWorldTransform(change, in.read<std::uint32_t>());
            break;
        }
        case EmrSelectObject: dc_.selectObject(in.read<std::uint32_t>()); break;
        case EmrDeleteObject: dc_.deleteObject(in.read<std::uint32_t>()); break;
        case EmrCreatePen: {
            const std::uint32_t slot = in.read<std::uint32_t>();
            const std::uint32_t style = in.read<std::uint32_t>();
            // CreatePen holds a signed width followed by a skipped field; any positive width makes
            // the pen geometric.
            const double width = in.readI32();
            in.skip(4);
            const std::uint32_t color = in.read<std::uint32_t>();
            dc_.createObject(slot, penOf(style, width, color, width > 0));
            break;
        }
        case EmrExtCreatePen: {
            const std::uint32_t slot = in.read<std::uint32_t>();
            in.skip(16);  // pattern bitmap
            const std::uint32_t style = in.read<std::uint32_t>();
            // ExtCreatePen's width is unsigned, and its geometric flag is a bit of the style.
            const double width = in.read<std::uint32_t>();
            in.skip(4);  // brush style
            const std::uint32_t color = in.read<std::uint32_t>();
            constexpr std::uint32_t kGeometric = 0x10000;
            dc_.createObject(slot, penOf(style, width, color, (style & kGeometric) != 0));
            break;
        }
        case EmrCreateBrushIndirect: {
            const std::uint32_t slot = in.read<std::uint32_t>();
            const std::uint32_t style = in.read<std::uint32_t>();
            const std::uint32_t color = in.read<std::uint32_t>() & 0xFFFFFF;
            dc_.createObject(slot, brushOf(style, color, in.read<std::uint32_t>()));
            break;
        }
        case EmrCreateMonoBrush:
        // Pattern brushes become one solid brush of the bitmap's average colour, or colour 0 when
        // the bitmap cannot be read.
        case EmrCreateDibPatternBrushPt: {
            const std::uint32_t slot = in.read<std::uint32_t>();
            in.skip(4);  // usage
            const auto offInfo = in.read<std::uint32_t>();
            const auto infoBytes = in.read<std::uint32_t>();
            const auto offBits = in.read<std::uint32_t>();
            const auto bitsBytes = in.read<std::uint32_t>();
            const auto image = bitmapIn(record, offInfo, infoBytes, offBits, bitsBytes);
            dc_.createObject(slot,
                             MetafileBrush{{BrushStyle::Solid, image ? averageColour(*image) : 0}});
            break;
        }
        // A palette only occupies its slot as an OtherObject and draws nothing.
        case EmrCreatePalette: dc_.createObject(in.read<std::uint32_t>(), OtherObject{}); break;
        case EmrExtCreateFontIndirectW: font(in); break;
        case EmrAngleArc: {
            const PointF centre = readPointL(in);
            // start is read into its own variable so that it is read before the sweep, because the
            // arguments of one call have no fixed order of evaluation.
            const double radius = in.read<std::uint32_t>();
            const double start = in.read<float>();
            dc_.angleArc(centre, radius, start, in.read<float>());
            break;
        }
        case EmrEllipse: dc_.ellipse(readRectL(in)); break;
        case EmrRectangle: dc_.rectangle(readRectL(in)); break;
        case EmrRoundRect: {
            const BoxF box = readRectL(in);
            // The corner is read as a point whose x and y are the corner's width and height.
            const PointF corner = readPointL(in);
            dc_.roundRect(box, corner.x, corner.y);
            break;
        }
        case EmrArc:
        case EmrChord:
        case EmrPie:
        case EmrArcTo: {
            const BoxF box = readRectL(in);
            const PointF start = readPointL(in);
            const PointF end = readPointL(in);
            if (type == EmrArcTo)
                dc_.arcTo(box, start, end);
            else
                dc_.arc(box, start, end,
                        type == EmrArc     ? ArcClosing::Open
                        : type == EmrChord ? ArcClosing::Chord
                                           : ArcClosing::Pie);
            break;
        }
        case EmrLineTo: dc_.lineTo(readPointL(in)); break;
        // Direction 2 is clockwise; every other value counts as counter-clockwise.
        case EmrSetArcDirection: dc_.setArcCounterClockwise(in.read<std::uint32_t>() != 2); break;
        case EmrBeginPath: dc_.beginPath(); break;
        case EmrEndPath: dc_.endPath(); break;
        case EmrCloseFigure: dc_.closeFigure(); break;
        case EmrFillPath: dc_.fillPath(); break;
        case EmrStrokeAndFillPath: dc_.strokeAndFillPath(); break;
        case EmrStrokePath: dc_.strokePath(); break;
        case EmrAbortPath: dc_.abortPath(); break;
        case EmrSelectClipPath: dc_.selectClipPath(in.read<std::uint32_t>()); break;
        case EmrFillRgn:
        case EmrPaintRgn: {
            // The bounds are skipped. FillRgn carries a brush slot after the region size, while
            // PaintRgn passes no brush.
            in.skip(16);
            const std::uint32_t bytes = in.read<std::uint32_t>();
            const std::optional<std::uint32_t> brush =
                type == EmrFillRgn ? std::optional(in.read<std::uint32_t>()) : std::nullopt;
            std::vector<BoxF> boxes;
            region(in, bytes, boxes);
            dc_.fillBoxes(boxes, brush);
            break;
        }
        case EmrExtSelectClipRgn: {
            // A damaged or empty region still passes its mode with no boxes, e.g. the
            // clip-clearing record of size 0 that EmfCanvas::setClip writes.
            const std::uint32_t bytes = in.read<std::uint32_t>();
            const std::uint32_t mode = in.read<std::uint32_t>();
            std::vector<BoxF> boxes;
            region(in, bytes, boxes);
            dc_.selectClipRegion(boxes, mode);
            break;
        }
        case EmrBitBlt:
        case EmrStretchBlt:
        case EmrSetDiBitsToDevice:
        case EmrStretchDiBits: bitmapRecord(type, record, in); break;
        case EmrExtTextOutA:
        case EmrExtTextOutW: text(type, record, in); break;
        default: break;  // records that change nothing visible here
    }
    return true;
}

// The frame of the picture in its reference device's pixels: rclFrame (0.01 mm) where it is
// sound, else the inclusive bounds.
BoxF pictureFrame(const BoxF& bounds, const BoxF& frame, PointF pixelsPerMm) {
    // Both frames count their right and bottom edges in.
    if (frame.right > frame.left && frame.bottom > frame.top)
        return {frame.left * pixelsPerMm.x / 100, frame.top * pixelsPerMm.y / 100,
                (frame.right + 1) * pixelsPerMm.x / 100, (frame.bottom + 1) * pixelsPerMm.y / 100};
    // The bounds are used when the frame is empty or inverted, adding one so that inclusive bounds
    // 0..99 give a width of 100. The frame branch likewise turns 0..999 hundredths of a millimetre
    // at 4 pixels per mm into 0..40.
    return {bounds.left, bounds.top, bounds.right + 1, bounds.bottom + 1};
}

}  // namespace

bool playEnhancedMetafile(Canvas& canvas, std::string_view bytes, const Rect& rect,
                          std::int32_t quarterTurns) {
    // Anything shorter than the fixed header is not played.
    if (bytes.size() < kHeaderBytes) return false;
    ByteReader header(bytes);
    // The first record must be the header record, and its signature is checked before anything is
    // played.
    if (header.read<std::uint32_t>() != EmrHeader) return false;
    const std::uint32_t headerSize = header.read<std::uint32_t>();
    const BoxF bounds = readRectL(header);
    const BoxF frame = readRectL(header);
    if (header.read<std::uint32_t>() != kEmfSignature) return false;
    header.skip(12);  // version, bytes, records
    // The handle count later sizes the playback's object table.
    const auto handles = header.read<std::uint16_t>();
    header.skip(2 + 12);  // reserved, description, palette
    const PointF device = readPointL(header);
    const PointF millimetres = readPointL(header);
    // headerSize is checked only here because the length test above already covers the fixed
    // fields; it must also fit in the file, since the records start right after it.
    if (headerSize < kHeaderBytes || headerSize > bytes.size()) return false;
    // Newer headers give the reference device's size in micrometres too, which whole
    // millimetres round badly for small devices.
    PointF deviceMm = millimetres;
    // The micrometre size is read only when the header reaches 108 bytes; skip moves from the
    // current read position to byte 100.
    constexpr std::size_t kMicrometresAt = 100;
    if (headerSize >= kMicrometresAt + 8) {
        header.skip(kMicrometresAt - header.position());
        const PointF micrometres = readPointL(header);
        if (micrometres.x > 0 && micrometres.y > 0)
            deviceMm = {micrometres.x / 1000, micrometres.y / 1000};
    }
    // Without a usable device size, the picture is taken at 96 pixels per inch, about 3.78 pixels
    // per mm.
    constexpr double kScreenPixelsPerMm = 96 / 25.4;
    const PointF pixelsPerMm{
        device.x > 0 && deviceMm.x > 0 ? device.x / deviceMm.x : kScreenPixelsPerMm,
        device.y > 0 && deviceMm.y > 0 ? device.y / deviceMm.y : kScreenPixelsPerMm};
    const BoxF picture = pictureFrame(bounds, frame, pixelsPerMm);
    // A picture with no width or height makes the call fail.
    if (!(picture.right > picture.left) || !(picture.bottom > picture.top)) return false;

    MetafilePlayback playback(canvas, picture, rect, quarterTurns, pixelsPerMm);
    EmfReader reader(playback, handles);
    // Records start right after the header, wherever headerSize puts its end.
    std::size_t at = headerSize;
    // Playback stops after kRecords records, or once the playback reports it is past its limits,
    // even without an EOF record.
    for (std::size_t records = 0; records < MetafileLimits::kRecords && playback.withinLimits();
         ++records) {
        // Fewer than 8 bytes left cannot hold a record header.
        if (bytes.size() - at < 8) break;
        std::uint32_t type = 0;
        std::uint32_t size = 0;
        std::memcpy(&type, bytes.data() + at, 4);
        std::memcpy(&size, bytes.data() + at + 4, 4);
        // A size under 8 or one running past the file ends playback, so at never passes
        // bytes.size().
        if (size < 8 || size > bytes.size() - at) break;
        try {
            if (!reader.play(type, bytes.substr(at, size))) break;
        } catch (const base::TruncatedInput&) {
            // A record too short for what it says: left out, like any damaged record.
        }
        // A record that throws is passed over by its own size, so the records after it still play.
        at += size;
    }
    // True once the header was sound, whether or not the records ended with an EOF record.
    return true;
}

}  // namespace labrix::render
