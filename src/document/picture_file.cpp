/*
 * Reads the few facts a graphic needs from a picture file's bytes. statedResolution picks a walker
 * by the leading bytes; the PNG, JPEG and TIFF walkers step through chunks, segments or directory
 * entries and read every number through field, which yields nothing instead of reading past the
 * end. Any field a walker cannot read, or any unit it cannot turn into metres, ends the search
 * with nothing rather than an error. metafilePicture and isHeaderlessMetafile decide whether a
 * file can be kept as metafile bytes, and pictureFileMessage words the faults.
 */
#include "document/picture_file.h"

#include <cstdint>

#include "document/picture_stream.h"

namespace labrix::document {

namespace {

// Per-inch values are divided by this, so 300 per inch gives about 11811 per metre.
constexpr double kMetresPerInch = 0.0254;
constexpr double kCentimetresPerMetre = 100.0;

// Big-endian and little-endian unsigned fields; nothing when they run past the end.
std::optional<std::uint32_t> field(std::string_view bytes, std::size_t offset, std::size_t size,
                                   bool bigEndian) {
    // Checking offset first keeps size() - offset from wrapping, and comparing against that
    // difference avoids computing offset + size, which could overflow.
    if (offset > bytes.size() || size > bytes.size() - offset) return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // Bytes 01 02 give 0x0102 big-endian and 0x0201 little-endian; callers ask for at most 4
        // bytes, which fit the 32-bit result.
        const auto byte = static_cast<std::uint8_t>(bytes[offset + (bigEndian ? i : size - 1 - i)]);
        value = value << 8 | byte;
    }
    return value;
}

std::optional<PictureResolution> resolutionOf(double x, double y) {
    // The negated comparison also turns NaN into nothing.
    if (!(x > 0.0) || !(y > 0.0)) return std::nullopt;
    return PictureResolution{x, y};
}

// The pHYs chunk, which must come before the image data.
std::optional<PictureResolution> pngResolution(std::string_view bytes) {
    // Starts past the 8-byte signature matched by statedResolution; the loop ends with nothing
    // once a length field no longer fits in the bytes.
    for (std::size_t at = 8;;) {
        const auto length = field(bytes, at, 4, true);
        if (!length) return std::nullopt;
        const std::string_view type = bytes.substr(at + 4, 4);
        if (type == "IDAT" || type == "IEND") return std::nullopt;
        // A pHYs chunk shorter than 9 bytes is stepped over like any other chunk.
        if (type == "pHYs" && *length >= 9) {
            const auto x = field(bytes, at + 8, 4, true);
            const auto y = field(bytes, at + 12, 4, true);
            const auto unit = field(bytes, at + 16, 1, true);
            if (!x || !y || unit != 1u) return std::nullopt;  // 0: an aspect ratio only
            return resolutionOf(*x, *y);
        }
        // Example: a chunk with 13 data bytes at offset 8 moves at to 33.
        at += 12 + std::size_t{*length};  // length, type, data, CRC
    }
}

// The density of the JFIF segment, before the first scan.
std::optional<PictureResolution> jpegResolution(std::string_view bytes) {
    constexpr std::uint32_t kStartOfScan = 0xDA;
    constexpr std::uint32_t kEndOfImage = 0xD9;
    constexpr std::uint32_t kJfifSegment = 0xE0;
    for (std::size_t at = 2;;) {
        if (field(bytes, at, 1, true) != 0xFFu) return std::nullopt;
        while (field(bytes, at + 1, 1, true) == 0xFFu) ++at;  // fill bytes
        const auto marker = field(bytes, at + 1, 1, true);
        if (!marker || *marker == kStartOfScan || *marker == kEndOfImage) return std::nullopt;
        // These markers have no length field, so only their 2 marker bytes are passed.
        const bool standalone = *marker == 0x01 || (*marker >= 0xD0 && *marker <= 0xD7);
        if (standalone) {
            at += 2;
            continue;
        }
        // The length counts its own 2 bytes but not the marker, hence the minimum of 2 and the
        // step of 2 + length below.
        const auto length = field(bytes, at + 2, 2, true);
        if (!length || *length < 2) return std::nullopt;
        const std::size_t data = at + 4;
        if (*marker == kJfifSegment && bytes.substr(data, 5) == std::string_view("JFIF\0", 5)) {
            // After the 5-byte identifier come 2 version bytes, then the unit and the two 16-bit
            // densities.
            const auto unit = field(bytes, data + 7, 1, true);
            const auto x = field(bytes, data + 8, 2, true);
            const auto y = field(bytes, data + 10, 2, true);
            if (!unit || !x || !y) return std::nullopt;
            if (*unit == 1) return resolutionOf(*x / kMetresPerInch, *y / kMetresPerInch);
            if (*unit == 2)
                return resolutionOf(*x * kCentimetresPerMetre, *y * kCentimetresPerMetre);
            return std::nullopt;  // 0: an aspect ratio only
        }
        at += 2 + std::size_t{*length};
    }
}

// XResolution and YResolution (rationals) of the first image directory, by ResolutionUnit.
std::optional<PictureResolution> tiffResolution(std::string_view bytes) {
    constexpr std::uint32_t kXResolution = 282;
    constexpr std::uint32_t kYResolution = 283;
    constexpr std::uint32_t kResolutionUnit = 296;
    constexpr std::uint32_t kRational = 5;
    // statedResolution admits only II and MM, so anything but MM is read little-endian.
    const bool bigEndian = bytes.substr(0, 2) == "MM";
    const auto at = [&](std::size_t offset, std::size_t size) {
        return field(bytes, offset, size, bigEndian);
    };
    const auto directory = at(4, 4);
    const auto entries = directory ? at(*directory, 2) : std::nullopt;
    if (!entries) return std::nullopt;
    std::optional<double> x;
    std::optional<double> y;
    std::uint32_t unit = 2;  // inches unless said otherwise
    for (std::uint32_t i = 0; i < *entries; ++i) {
        const std::size_t entry = *directory + 2 + std::size_t{i} * 12;
        const auto tag = at(entry, 2);
        const auto type = at(entry + 2, 2);
        if (!tag || !type) return std::nullopt;
        if (*tag == kResolutionUnit) {
            // A short value sits in the first 2 bytes of the value field; an unreadable one
            // becomes 0, which gives nothing at the end.
            unit = at(entry + 8, 2).value_or(0);
        } else if ((*tag == kXResolution || *tag == kYResolution) && *type == kRational) {
            // A rational does not fit the value field, which therefore holds the offset of its
            // 4-byte numerator and denominator.
            const auto offset = at(entry + 8, 4);
            const auto numerator = offset ? at(*offset, 4) : std::nullopt;
            const auto denominator = offset ? at(*offset + 4, 4) : std::nullopt;
            if (!numerator || !denominator || *denominator == 0) return std::nullopt;
            (*tag == kXResolution ? x : y) = static_cast<double>(*numerator) / *denominator;
        }
    }
    if (!x || !y) return std::nullopt;
    // Example: 72/1 per inch gives about 2835 per metre.
    if (unit == 2) return resolutionOf(*x / kMetresPerInch, *y / kMetresPerInch);
    if (unit == 3) return resolutionOf(*x * kCentimetresPerMetre, *y * kCentimetresPerMetre);
    return std::nullopt;  // 1: no absolute unit
}

}  // namespace

// Case-sensitive and without a dot: "logo.emf" and even "xwmf" match, while "logo.EMF" does not.
bool namesMetafile(std::string_view fileName) {
    return fileName.ends_with("emf") || fileName.ends_with("wmf");
}

std::optional<PictureResolution> statedResolution(std::string_view fileBytes) {
    if (fileBytes.starts_with("\x89PNG\r\n\x1A\n")) return pngResolution(fileBytes);
    if (fileBytes.starts_with("\xFF\xD8")) return jpegResolution(fileBytes);
    if (fileBytes.starts_with(std::string_view("II*\0", 4)) ||
        fileBytes.starts_with(std::string_view("MM\0*", 4))) {
        return tiffResolution(fileBytes);
    }
    return std::nullopt;
}

std::optional<Picture> metafilePicture(std::string_view fileBytes) {
    // pictureAtStart also accepts a BMP, which is refused here.
    std::optional<Picture> picture = pictureAtStart(fileBytes);
    if (!picture || picture->format == Picture::Format::Bmp) return std::nullopt;
    return picture;
}

bool isHeaderlessMetafile(std::string_view fileBytes) {
    // The metafile header: type 1 (in memory) or 2 (on disk), 9 words long, version 1.0 or 3.0.
    const auto word = [&](std::size_t offset) { return field(fileBytes, offset, 2, false); };
    // Bytes too short for a word give an empty optional, which equals no number, so the result is
    // false.
    const auto type = word(0);
    const auto version = word(4);
    return (type == 1u || type == 2u) && word(2) == 9u && (version == 0x100u || version == 0x300u);
}

std::string pictureFileMessage(PictureFileFault fault, std::string_view fileName) {
    const std::string name(fileName);
    // NotAPicture, and any value outside the enumeration, reach the shared message after the
    // switch.
    switch (fault) {
        case PictureFileFault::Missing: return "Die Grafikdatei wurde nicht gefunden:\n" + name;
        case PictureFileFault::HeaderlessMetafile:
            // The literals are split after the escapes because a hex escape would swallow the hex
            // digit e or b that follows it.
            return "Die Metadatei nennt ihre Gr\xF6\xDF"
                   "e nicht (WMF ohne Platzierungskopf)\nund kann nicht \xFC"
                   "bernommen werden:\n" +
                   name;
        case PictureFileFault::NotAPicture: break;
    }
    return "Die Datei ist keine lesbare Grafik:\n" + name;
}

}  // namespace labrix::document
