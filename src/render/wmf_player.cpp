// Placeable Windows metafile records played through MetafilePlayback.

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "base/byte_io.h"
#include "render/metafile_bitmap.h"
#include "render/metafile_playback.h"
#include "render/metafile_player.h"
#include "render/raster_operations.h"
#include "render/wmf_record_types.h"

namespace labrix::render {

namespace {

using base::ByteReader;

// The first four bytes of a placeable metafile must equal this key, or playPlaceableWmf declines
// the bytes.
constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
// Size of the placeable prefix before the standard header. 22 plus 18 gives the 40-byte minimum,
// and records start at byte 40.
constexpr std::size_t kPlaceableBytes = 22;
// The standard header is 18 bytes, which is nine 16-bit words. A header that states any other word
// count is refused.
constexpr std::size_t kHeaderBytes = 18;

// Reads one signed 16-bit field and widens it to double, so 0xFFFF comes out as -1 rather than
// 65535.
double s16(ByteReader& in) {
    return in.read<std::int16_t>();
}

// Points as x, y pairs of 16 bits.
std::vector<PointF> readPoints(ByteReader& in, std::size_t count) {
    // Each point takes four bytes, so a count larger than the bytes left is refused before reserve
    // can allocate for it. A damaged count of 65535 in a 20-byte record throws instead of
    // reserving room for 65535 points.
    if (count > in.remaining() / 4) throw base::TruncatedInput();
    std::vector<PointF> points;
    points.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double x = s16(in);
        points.push_back({x, s16(in)});
    }
    return points;
}

// WMF stores rectangles bottom, right, top, left.
BoxF readReversedBox(ByteReader& in) {
    // The four fields are stored in reverse order, so the last one read is the left edge and goes
    // first into the box.
    const double bottom = s16(in);
    const double right = s16(in);
    const double top = s16(in);
    return {s16(in), top, right, bottom};
}

PointF readReversedPoint(ByteReader& in) {
    const double y = s16(in);
    return {s16(in), y};
}

// Maps a brush record's style to a brush. Style 1 is clear and style 2 is hatched by index: hatch
// 4 gives Cross, and hatch 9 falls back to Solid. Every other style, pattern styles included,
// draws solid in the given colour.
MetafileBrush brushOf(std::uint16_t style, ColorRef color, std::uint16_t hatch) {
    static constexpr BrushStyle kHatches[] = {
        BrushStyle::Horizontal,   BrushStyle::Vertical, BrushStyle::ForwardDiagonal,
        BrushStyle::BackDiagonal, BrushStyle::Cross,    BrushStyle::DiagonalCross};
    switch (style) {
        case 1: return {{BrushStyle::Clear, color}};
        case 2: return {{hatch < 6 ? kHatches[hatch] : BrushStyle::Solid, color}};
        default: return {{BrushStyle::Solid, color}};
    }
}

// Decodes the parameters of one record per play call and passes the result to the playback. It
// keeps nothing but that reference, so any state carried from record to record lives in the
// playback.
class WmfReader {
public:
    explicit WmfReader(MetafilePlayback& playback) : dc_(playback) {}

    // False at the end of the metafile.
    bool play(std::uint16_t function, std::string_view parameters);

private:
    void createPen(ByteReader& in);
    void createFont(ByteReader& in);
    void bitmap(std::uint16_t function, ByteReader& in, std::uint16_t parameterWords);
    void text(std::uint16_t function, ByteReader& in);

    MetafilePlayback& dc_;
};

void WmfReader::createPen(ByteReader& in) {
    const auto style = in.read<std::uint16_t>();
    const double width = s16(in);
    // The width is stored as a point, and only its x half is used; this skips the y half.
    in.skip(2);
    // Only the low 24 bits are kept as the colour. Every colour read in this file drops the top
    // byte the same way.
    const ColorRef color = in.read<std::uint32_t>() & 0xFFFFFF;
    MetafilePen pen;
    pen.stroke.color = color;
    pen.stroke.width = std::abs(width);
    static constexpr DashStyle kDashes[] = {DashStyle::Solid, DashStyle::Dash, DashStyle::Dot,
                                            DashStyle::DashDot, DashStyle::DashDotDot};
    // The low nibble picks the dash: 0 to 4 index the table, 5 hides the pen, and anything higher
    // draws solid. For example, style 0x2201 gives a dashed pen with flat caps and mitred joins.
    const unsigned dash = style & 0xF;
    pen.visible = dash != 5;
    pen.stroke.dash = dash < 5 ? kDashes[dash] : DashStyle::Solid;
    // Bits 8 to 11 choose the cap and bits 12 to 15 the join. Any value other than the two tested
    // gives round.
    pen.stroke.cap = (style & 0xF00) == 0x100   ? LineCap::Square
                     : (style & 0xF00) == 0x200 ? LineCap::Flat
                                                : LineCap::Round;
    pen.stroke.join = (style & 0xF000) == 0x1000   ? LineJoin::Bevel
                      : (style & 0xF000) == 0x2000 ? LineJoin::Miter
                                                   : LineJoin::Round;
    // The new object goes into a free slot, where later select and delete records refer to it by
    // number.
    dc_.createObjectInFreeSlot(pen);
}

// The fixed fields fill 18 bytes, and a face name of up to 32 bytes follows them.
void WmfReader::createFont(ByteReader& in) {
    MetafileFont font;
    font.font.height = in.read<std::int16_t>();
    font.font.width = in.read<std::int16_t>();
    font.font.escapement = in.read<std::int16_t>();
    in.skip(2);  // orientation
    font.font.weight = in.read<std::int16_t>();
    font.font.italic = in.read<std::uint8_t>() != 0;
    font.font.underline = in.read<std::uint8_t>() != 0;
    font.font.strikeOut = in.read<std::uint8_t>() != 0;
    in.skip(5);  // charset, precisions, quality, pitch and family
    const std::string_view face = in.take(std::min<std::size_t>(32, in.remaining()));
    // The face is read only as far as the record reaches and is cut at the first NUL. An empty
    // face becomes Arial.
    font.font.faceName = std::string(face.substr(0, face.find('\0')));
    if (font.font.faceName.empty()) font.font.faceName = "Arial";
    dc_.createObjectInFreeSlot(font);
}

// Plays the three bitmap records. StretchDIB carries an extra colour-usage word. BitBlt has no
// source size and copies at the destination size. A record with no bitmap bytes left becomes a
// pattern fill of the destination box.
void WmfReader::bitmap(std::uint16_t function, ByteReader& in, std::uint16_t parameterWords) {
    const std::uint32_t rop = in.read<std::uint32_t>();
    if (function == MetaStretchDib) in.skip(2);  // colour usage
    double srcHeight = 0, srcWidth = 0;
    if (function != MetaDibBitBlt) {
        srcHeight = s16(in);
        srcWidth = s16(in);
    }
    const double ySrc = s16(in);
    const double xSrc = s16(in);
    const double destHeight = s16(in);
    const double destWidth = s16(in);
    const PointF dest = readReversedPoint(in);
    if (function == MetaDibBitBlt) {
        srcWidth = destWidth;
        srcHeight = destHeight;
    }
    const BoxF box{dest.x, dest.y, dest.x + destWidth, dest.y + destHeight};
    // A BitBlt without a bitmap has one parameter word fewer and fills with the brush.
    if (in.remaining() == 0 || (function == MetaDibBitBlt && parameterWords == 9)) {
        dc_.patternFill(box, rop);
        return;
    }
    // All the remaining bytes form the packed bitmap. If the bitmap cannot be decoded, the record
    // draws nothing.
    const auto image = packedMetafileBitmap(in.take(in.remaining()));
    if (!image) return;
    const auto x = static_cast<std::int32_t>(xSrc);
    const auto w = static_cast<std::int32_t>(srcWidth);
    const auto h = static_cast<std::int32_t>(srcHeight);
    // StretchDIB counts source rows from the bottom of the bitmap.
    const auto y =
        static_cast<std::int32_t>(function == MetaStretchDib ? image->height - ySrc - h : ySrc);
    // Crops the source rectangle out of the bitmap and draws it into the box. For StretchDIB the
    // row is flipped first: with a bitmap 100 rows high, ySrc 10 and a height of 30, the crop
    // starts at row 60. The raster operation matters only as to whether it equals kRopSourceAnd.
    dc_.image(croppedImage(*image, x, y, w, h), box, rop == kRopSourceAnd);
}

// The two text records differ in layout. TextOut stores the count and string before the position;
// ExtTextOut stores the position first, then the count, the options and an optional rectangle.
void WmfReader::text(std::uint16_t function, ByteReader& in) {
    if (function == MetaTextOut) {
        const auto count = in.read<std::uint16_t>();
        const std::string_view string = in.take(count);
        // The string is padded to whole words, so an odd count skips one byte before the position.
        in.skip(count % 2);
        const PointF reference = readReversedPoint(in);
        dc_.text(reference, std::string(string.substr(0, string.find('\0'))), std::nullopt,
                 std::nullopt);
        return;
    }
    const PointF reference = readReversedPoint(in);
    const auto count = in.read<std::uint16_t>();
    const auto options = in.read<std::uint16_t>();
    constexpr std::uint16_t kOpaque = 2;
    constexpr std::uint16_t kClipped = 4;
    std::optional<BoxF> box;
    // The rectangle is present only when the opaque or clipped bit is set. It is read as left,
    // top, right, bottom, not reversed.
    if (options & (kOpaque | kClipped)) {
        const double left = s16(in);
        const double top = s16(in);
        const double right = s16(in);
        box = BoxF{left, top, right, s16(in)};
    }
    // A count longer than the record is cut to the bytes left instead of throwing. Any bytes after
    // the string are not read.
    const std::string_view string = in.take(std::min<std::size_t>(count, in.remaining()));
    // The same box is passed as the opaque area, the clip area, both or neither, according to the
    // two option bits.
    dc_.text(reference, std::string(string.substr(0, string.find('\0'))),
             (options & kOpaque) ? box : std::nullopt, (options & kClipped) ? box : std::nullopt);
}

// Returns false only for the end record. Every other function returns true, whether it is known or
// not.
bool WmfReader::play(std::uint16_t function, std::string_view parameters) {
    ByteReader in(parameters);
    // The parameter size in 16-bit words, capped to fit 16 bits. The bitmap method uses it to
    // recognise a BitBlt that has no bitmap.
    const auto words =
        static_cast<std::uint16_t>(std::min<std::size_t>(parameters.size() / 2, 0xFFFF));
    switch (function) {
        case MetaEof: return false;
        case MetaSaveDc: dc_.saveState(); break;
        case MetaRestoreDc: dc_.restoreState(in.read<std::int16_t>()); break;
        case MetaSetBkMode: dc_.setBackgroundMode(in.read<std::uint16_t>() == 2); break;
        case MetaSetMapMode: dc_.setMapMode(in.read<std::int16_t>()); break;
        case MetaSetPolyFillMode:
            // Fill mode 2 gives nonzero winding; every other value gives even-odd.
            dc_.setFillRule(in.read<std::uint16_t>() == 2 ? FillRule::NonZero : FillRule::EvenOdd);
            break;
        case MetaSetTextAlign: dc_.setTextAlign(in.read<std::uint16_t>()); break;
        case MetaSetBkColor: dc_.setBackgroundColor(in.read<std::uint32_t>() & 0xFFFFFF); break;
        case MetaSetTextColor: dc_.setTextColor(in.read<std::uint32_t>() & 0xFFFFFF); break;
        case MetaSetWindowOrg: dc_.setWindowOrigin(readReversedPoint(in)); break;
        case MetaSetWindowExt: dc_.setWindowExtent(readReversedPoint(in)); break;
        case MetaSetViewportOrg: dc_.setViewportOrigin(readReversedPoint(in)); break;
        case MetaSetViewportExt: dc_.setViewportExtent(readReversedPoint(in)); break;
        case MetaOffsetWindowOrg: dc_.offsetWindowOrigin(readReversedPoint(in)); break;
        case MetaOffsetViewportOrg: dc_.offsetViewportOrigin(readReversedPoint(in)); break;
        case MetaScaleWindowExt:
        case MetaScaleViewportExt: {
            // The four values are stored in reverse: y denominator, y numerator, x denominator, x
            // numerator.
            const double yDenom = s16(in), yNum = s16(in), xDenom = s16(in), xNum = s16(in);
            if (function == MetaScaleWindowExt)
                dc_.scaleWindowExtent(xNum, xDenom, yNum, yDenom);
            else
                dc_.scaleViewportExtent(xNum, xDenom, yNum, yDenom);
            break;
        }
        case MetaMoveTo: dc_.moveTo(readReversedPoint(in)); break;
        case MetaLineTo: dc_.lineTo(readReversedPoint(in)); break;
        case MetaSelectObject: dc_.selectObject(in.read<std::uint16_t>()); break;
        case MetaDeleteObject: dc_.deleteObject(in.read<std::uint16_t>()); break;
        case MetaCreatePenIndirect: createPen(in); break;
        case MetaCreateFontIndirect: createFont(in); break;
        case MetaCreateBrushIndirect: {
            const auto style = in.read<std::uint16_t>();
            const ColorRef color = in.read<std::uint32_t>() & 0xFFFFFF;
            dc_.createObjectInFreeSlot(brushOf(style, color, in.read<std::uint16_t>()));
            break;
        }
        // A pattern brush made from a bitmap becomes a solid brush in the bitmap's average colour,
        // or colour 0 when the bitmap cannot be decoded.
        case MetaDibCreatePatternBrush: {
            in.skip(4);  // style, colour usage
            const auto image = packedMetafileBitmap(in.take(in.remaining()));
            dc_.createObjectInFreeSlot(
                MetafileBrush{{BrushStyle::Solid, image ? averageColour(*image) : 0}});
            break;
        }
        // Objects that are never drawn with still take a slot, so later select and delete records
        // keep their numbers.
        case MetaCreatePalette:
        case MetaCreatePatternBrush:
        case MetaCreateRegion: dc_.createObjectInFreeSlot(OtherObject{}); break;
        case MetaPolygon:
        case MetaPolyline: {
            // A point count comes first, then the points. A polygon is passed on as a poly-polygon
            // with a single figure.
            const std::vector<PointF> points = readPoints(in, in.read<std::uint16_t>());
            if (function == MetaPolyline) {
                dc_.polyline(points);
            } else {
                const auto count = static_cast<std::uint32_t>(points.size());
                dc_.polyPolygon(points, std::span<const std::uint32_t>(&count, 1));
            }
            break;
        }
        case MetaPolyPolygon: {
            const auto figures = in.read<std::uint16_t>();
            // Two bytes must remain for each figure count, so a damaged figure count throws before
            // the vector is sized.
            if (figures > in.remaining() / 2) throw base::TruncatedInput();
            std::vector<std::uint32_t> counts(figures);
            std::size_t total = 0;
            // Each figure's count is stored and added to the total. All the points are then read
            // in one run after the counts, so counts of 3 and 4 read seven points.
            for (std::uint32_t& n : counts) total += n = in.read<std::uint16_t>();
            dc_.polyPolygon(readPoints(in, total), counts);
            break;
        }
        case MetaRectangle: dc_.rectangle(readReversedBox(in)); break;
        case MetaEllipse: dc_.ellipse(readReversedBox(in)); break;
        case MetaRoundRect: {
            const double height = s16(in);
            const double width = s16(in);
            dc_.roundRect(readReversedBox(in), width, height);
            break;
        }
        case MetaArc:
        case MetaPie:
        case MetaChord: {
            // Arc, pie and chord share one layout: end point, start point, then the bounding box.
            // Only the way the shape is closed differs.
            const PointF end = readReversedPoint(in);
            const PointF start = readReversedPoint(in);
            dc_.arc(readReversedBox(in), start, end,
                    function == MetaArc     ? ArcClosing::Open
                    : function == MetaChord ? ArcClosing::Chord
                                            : ArcClosing::Pie);
            break;
        }
        case MetaExcludeClipRect: dc_.excludeClipBox(readReversedBox(in)); break;
        case MetaIntersectClipRect: dc_.intersectClipBox(readReversedBox(in)); break;
        case MetaPatBlt: {
            const std::uint32_t rop = in.read<std::uint32_t>();
            const double height = s16(in);
            const double width = s16(in);
            const PointF at = readReversedPoint(in);
            dc_.patternFill({at.x, at.y, at.x + width, at.y + height}, rop);
            break;
        }
        case MetaDibBitBlt:
        case MetaDibStretchBlt:
        case MetaStretchDib: bitmap(function, in, words); break;
        case MetaTextOut:
        case MetaExtTextOut: text(function, in); break;
        default: break;  // records that change nothing visible here
    }
    return true;
}

}  // namespace

// Plays a placeable metafile into rect on the canvas, turned by quarterTurns. Returns false when
// the header is unusable and nothing is played; otherwise returns true, however many records were
// played before playback stopped.
bool playPlaceableWmf(Canvas& canvas, std::string_view bytes, const Rect& rect,
                      std::int32_t quarterTurns) {
    if (bytes.size() < kPlaceableBytes + kHeaderBytes) return false;
    ByteReader header(bytes);
    if (header.read<std::uint32_t>() != kPlaceableKey) return false;
    header.skip(2);  // handle
    const double left = s16(header);
    const double top = s16(header);
    const double right = s16(header);
    const double bottom = s16(header);
    const auto unitsPerInch = header.read<std::uint16_t>();
    header.skip(4 + 2);  // reserved, checksum
    header.skip(2);      // type
    const auto headerWords = header.read<std::uint16_t>();
    header.skip(2 + 4);  // version, size
    const auto objects = header.read<std::uint16_t>();
    if (headerWords != kHeaderBytes / 2) return false;
    // Corners given in either order are sorted, so only a box with zero width or height is
    // refused.
    const BoxF picture{std::min(left, right), std::min(top, bottom), std::max(left, right),
                       std::max(top, bottom)};
    if (picture.right <= picture.left || picture.bottom <= picture.top) return false;
    // Metafile units per millimetre. A unit count of 0 falls back to 1440 per inch, which is about
    // 56.7 per millimetre.
    const double perMm = unitsPerInch > 0 ? unitsPerInch / 25.4 : 1440 / 25.4;

    MetafilePlayback playback(canvas, picture, rect, quarterTurns, {perMm, perMm});
    // The object count from the header is passed to the playback before any record creates an
    // object.
    playback.setObjectCount(objects);
    playback.setWindowIsFrame(true);
    WmfReader reader(playback);
    std::size_t at = kPlaceableBytes + kHeaderBytes;
    // Playback stops after MetafileLimits::kRecords records, or as soon as the playback reports it
    // is past its limits.
    for (std::size_t records = 0; records < MetafileLimits::kRecords && playback.withinLimits();
         ++records) {
        // Each record starts with a 32-bit size in words and a 16-bit function. If fewer than 6
        // bytes are left, playback ends.
        if (bytes.size() - at < 6) break;
        std::uint32_t words = 0;
        std::uint16_t function = 0;
        std::memcpy(&words, bytes.data() + at, 4);
        std::memcpy(&function, bytes.data() + at + 4, 2);
        // A size under three words cannot hold the record's own header, and a size beyond the
        // bytes left would overrun; either one ends playback. Because every accepted record fits,
        // at never passes the end of bytes.
        if (words < 3 || words > (bytes.size() - at) / 2) break;
        // For example, a record of 5 words is 10 bytes, which leaves 4 parameter bytes after the
        // 6-byte header.
        const std::size_t size = std::size_t{words} * 2;
        try {
            if (!reader.play(function, bytes.substr(at + 6, size - 6))) break;
        } catch (const base::TruncatedInput&) {
            // A record too short for what it says: left out, like any damaged record.
        }
        // A record that threw is still stepped over by its stated size, so playback goes on with
        // the next record.
        at += size;
    }
    return true;
}

}  // namespace labrix::render
