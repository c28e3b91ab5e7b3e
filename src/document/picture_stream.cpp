/*
 * Finds where a picture stream that starts at some bytes ends, and how many pixels it covers,
 * using only the stream's own headers; it also builds placeholder streams for graphics without a
 * picture. pictureAtStart tries the BMP, EMF and placeable WMF recognisers in turn. Each one first
 * checks that enough bytes exist for every fieldAt read it will make, then that the length the
 * stream states covers its headers and fits in the bytes. readPictureStream runs this on a reader,
 * and the placeholders from pictureStreamForWriting pass the same checks, so a written file reads
 * back.
 */
#include "document/picture_stream.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace labrix::document {

namespace {

constexpr std::size_t kBmpFileHeaderSize = 14;
constexpr std::uint32_t kBmpCoreHeaderSize = 12;  // the old OS/2 header with 16-bit sizes
constexpr std::uint32_t kBmpInfoHeaderSize = 40;

constexpr std::uint32_t kEmfHeaderType = 1;
constexpr std::uint32_t kEmfSignature = 0x464D4520;  // " EMF"
constexpr std::uint32_t kEmfHeaderMinSize = 88;

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr std::size_t kPlaceableHeaderSize = 22;
constexpr std::uint64_t kWmfHeaderSize = 18;
constexpr double kScreenPixelsPerInch = 96.0;  // a placeable WMF states its size in inches

// Callers check that the bytes reach past offset + sizeof(T).
template <typename T>
T fieldAt(std::string_view bytes, std::size_t offset) {
    // memcpy reads a field at any offset, aligned or not.
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

std::int32_t pixelCount(double value) {
    // NaN, zero and negative sizes give 0, sizes at or above the int32 maximum are clamped to it,
    // and others are truncated, so 793.7 gives 793.
    if (!(value > 0.0)) return 0;
    if (value >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

Picture pictureOf(Picture::Format format, std::string_view bytes, std::uint64_t length) {
    Picture picture;
    picture.format = format;
    // Callers have checked length against bytes.size(), so the cast and the copy stay in range.
    picture.bytes.assign(bytes.substr(0, static_cast<std::size_t>(length)));
    return picture;
}

std::optional<Picture> bitmapAtStart(std::string_view bytes) {
    // 26 bytes reach offset 25, the last byte any read below touches.
    if (bytes.size() < kBmpFileHeaderSize + kBmpCoreHeaderSize || bytes.substr(0, 2) != "BM") return std::nullopt;
    const std::uint64_t length = fieldAt<std::uint32_t>(bytes, 2);
    const std::uint32_t headerSize = fieldAt<std::uint32_t>(bytes, kBmpFileHeaderSize);
    const bool coreHeader = headerSize == kBmpCoreHeaderSize;
    if (!coreHeader && headerSize < kBmpInfoHeaderSize) return std::nullopt;
    // Example: a 2 by 2 bitmap at 24 bits, with rows padded to 8 bytes, states 54 + 16 = 70, which
    // bytes must hold.
    if (length < kBmpFileHeaderSize + headerSize || length > bytes.size()) return std::nullopt;

    Picture picture = pictureOf(Picture::Format::Bmp, bytes, length);
    if (coreHeader) {
        picture.width = fieldAt<std::uint16_t>(bytes, 18);
        picture.height = fieldAt<std::uint16_t>(bytes, 20);
        return picture;
    }
    const std::int32_t width = fieldAt<std::int32_t>(bytes, 18);
    const std::int32_t height = fieldAt<std::int32_t>(bytes, 22);  // negative: rows top-down
    // std::abs of the smallest int32 would overflow, so that height is refused.
    if (width < 0 || height == std::numeric_limits<std::int32_t>::min()) return std::nullopt;
    picture.width = width;
    picture.height = std::abs(height);
    return picture;
}

// One side of an enhanced metafile in pixels of its reference device: the frame (0.01 mm)
// scaled by the device's pixels per millimetre, or the inclusive bounds when the header names
// no device size.
double enhancedMetafileExtent(std::string_view bytes, std::size_t frameFrom, std::size_t boundsFrom,
                              std::size_t devicePixels, std::size_t deviceMillimetres) {
    const std::int32_t pixels = fieldAt<std::int32_t>(bytes, devicePixels);
    const std::int32_t millimetres = fieldAt<std::int32_t>(bytes, deviceMillimetres);
    const auto span = [&](std::size_t from) {
        // Right (or bottom) lies 8 bytes after left (or top); subtracting in double cannot
        // overflow.
        return static_cast<double>(fieldAt<std::int32_t>(bytes, from + 8)) - fieldAt<std::int32_t>(bytes, from);
    };
    // Example: a 21000 frame (210 mm) on a device of 1920 pixels over 508 mm gives 21000 * 1920 /
    // 50800, about 793.7.
    if (pixels > 0 && millimetres > 0) return span(frameFrom) * pixels / (millimetres * 100.0);
    // Bounds are inclusive, so 0 to 99 gives 100 and the placeholder's 0 to -1 gives 0.
    return span(boundsFrom) + 1.0;
}

std::optional<Picture> enhancedMetafileAtStart(std::string_view bytes) {
    // 88 bytes reach the millimetre size at 84, the last field read.
    if (bytes.size() < kEmfHeaderMinSize || fieldAt<std::uint32_t>(bytes, 0) != kEmfHeaderType ||
        fieldAt<std::uint32_t>(bytes, 40) != kEmfSignature) {
        return std::nullopt;
    }
    const std::uint32_t headerSize = fieldAt<std::uint32_t>(bytes, 4);
    const std::uint64_t length = fieldAt<std::uint32_t>(bytes, 48);
    if (headerSize < kEmfHeaderMinSize || length < headerSize || length > bytes.size()) return std::nullopt;

    // Bounds at 8, frame at 24 (left, top, right, bottom); device size at 72, in mm at 80.
    Picture picture = pictureOf(Picture::Format::Emf, bytes, length);
    picture.width = pixelCount(enhancedMetafileExtent(bytes, 24, 8, 72, 80));
    picture.height = pixelCount(enhancedMetafileExtent(bytes, 28, 12, 76, 84));
    return picture;
}

std::optional<Picture> placeableMetafileAtStart(std::string_view bytes) {
    if (bytes.size() < kPlaceableHeaderSize + kWmfHeaderSize || fieldAt<std::uint32_t>(bytes, 0) != kPlaceableKey) {
        return std::nullopt;
    }
    // The metafile header after the placeable one states the metafile's size in 16-bit words.
    const std::uint64_t metafileLength = 2 * std::uint64_t{fieldAt<std::uint32_t>(bytes, kPlaceableHeaderSize + 6)};
    const std::uint64_t length = kPlaceableHeaderSize + metafileLength;
    // Example: 100 words give 200 bytes, so the stream takes 222.
    if (metafileLength < kWmfHeaderSize || length > bytes.size()) return std::nullopt;

    // Bounding box (left, top, right, bottom) at 6 in logical units, units per inch at 14.
    Picture picture = pictureOf(Picture::Format::Wmf, bytes, length);
    const std::uint16_t unitsPerInch = fieldAt<std::uint16_t>(bytes, 14);
    // A zero unit count would divide by zero, so the box is then taken as pixels.
    const double scale = unitsPerInch > 0 ? kScreenPixelsPerInch / unitsPerInch : 1.0;
    const auto side = [&](std::size_t from) {
        // abs keeps a reversed box positive. Example: 0 to 2880 at 1440 units per inch is 2
        // inches, or 192 pixels.
        return std::abs(static_cast<double>(fieldAt<std::int16_t>(bytes, from + 4)) - fieldAt<std::int16_t>(bytes, from)) * scale;
    };
    picture.width = pixelCount(side(6));
    picture.height = pixelCount(side(8));
    return picture;
}

std::string emptyBitmapStream() {
    std::string out;
    base::ByteWriter writer(out);
    writer.put("BM");
    // 14 + 40 = 54 bytes with no pixel data, so the stated length equals the headers and
    // bitmapAtStart accepts it.
    writer.putValue<std::uint32_t>(kBmpFileHeaderSize + kBmpInfoHeaderSize);  // whole stream
    writer.putZeros(4);
    writer.putValue<std::uint32_t>(kBmpFileHeaderSize + kBmpInfoHeaderSize);  // pixels start
    writer.putValue<std::uint32_t>(kBmpInfoHeaderSize);
    writer.putI32(0);  // width
    writer.putI32(0);  // height
    writer.putValue<std::uint16_t>(1);   // planes
    writer.putValue<std::uint16_t>(24);  // bits per pixel
    // The six 4-byte fields after the bit count are all zero.
    writer.putZeros(24);
    return out;
}

// An 88-byte header and a 20-byte end record make 108 bytes, as stated; with zero device sizes,
// reading it back takes the bounds path and gets 0 by 0 pixels.
std::string emptyEnhancedMetafileStream() {
    constexpr std::uint32_t kEndOfFileRecordSize = 20;
    std::string out;
    base::ByteWriter writer(out);
    writer.putValue<std::uint32_t>(kEmfHeaderType);
    writer.putValue<std::uint32_t>(kEmfHeaderMinSize);
    for (int rectangle = 0; rectangle < 2; ++rectangle) {  // bounds and frame: empty
        writer.putI32(0);
        writer.putI32(0);
        writer.putI32(-1);
        writer.putI32(-1);
    }
    writer.putValue<std::uint32_t>(kEmfSignature);
    writer.putValue<std::uint32_t>(0x10000);  // version
    writer.putValue<std::uint32_t>(kEmfHeaderMinSize + kEndOfFileRecordSize);
    writer.putValue<std::uint32_t>(2);  // records
    writer.putValue<std::uint16_t>(1);  // handles (the reserved handle 0)
    writer.putZeros(2 + 4 + 4 + 4 + 8 + 8);  // description, palette, device sizes
    writer.putValue<std::uint32_t>(14);      // EMR_EOF
    writer.putValue<std::uint32_t>(kEndOfFileRecordSize);
    writer.putValue<std::uint32_t>(0);   // palette entries
    writer.putValue<std::uint32_t>(16);  // palette offset
    writer.putValue<std::uint32_t>(kEndOfFileRecordSize);
    return out;
}

}  // namespace

std::optional<Picture> pictureAtStart(std::string_view bytes) {
    if (auto bitmap = bitmapAtStart(bytes)) return bitmap;
    if (auto enhanced = enhancedMetafileAtStart(bytes)) return enhanced;
    return placeableMetafileAtStart(bytes);
}

std::optional<Picture> readPictureStream(base::ByteReader& in) {
    // A copy does the reading ahead, so in moves only by the skip, and only once a stream is
    // found.
    base::ByteReader ahead = in;
    // All remaining bytes are offered because the length is known only from the stream's header.
    std::optional<Picture> picture = pictureAtStart(ahead.take(ahead.remaining()));
    if (picture) in.skip(picture->bytes.size());
    return picture;
}

std::string_view pictureStreamForWriting(const Picture& picture, bool metafile) {
    // The view points into picture and must not outlive it.
    if (!picture.empty()) return picture.bytes;
    // These are built once on the first call and kept for the program's life, so views into them
    // stay valid.
    static const std::string emptyBitmap = emptyBitmapStream();
    static const std::string emptyMetafile = emptyEnhancedMetafileStream();
    return metafile ? emptyMetafile : emptyBitmap;
}

}  // namespace labrix::document
