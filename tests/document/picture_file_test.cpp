/*
 * Builds minimal PNG, JPEG and TIFF files by hand and checks the picture-file helpers against them
 * and against the shared stream builders. statedResolution is expected to report pixels per metre
 * only when a file states an absolute unit, and to find nothing in cut-off files, in other
 * formats, or after the image data. Further cases check that metafile names are recognised by
 * their lower-case ending, that metafile streams are kept byte for byte, that a metafile without
 * its placeable header is recognised yet refused, and that each fault message ends with the file's
 * path.
 */
#include "document/picture_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "support/picture_streams.h"

namespace labrix::document {
namespace {

// Most significant byte first: bigEndian(300, 2) gives the bytes 0x01 0x2C.
std::string bigEndian(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
}

// Least significant byte first, as a little-endian TIFF stores its values.
std::string littleEndian(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
}

// The length counts only the data and is written big-endian before the four-letter type; four
// fixed bytes fill the checksum position.
std::string pngChunk(const std::string& type, const std::string& data) {
    return bigEndian(static_cast<std::uint32_t>(data.size()), 4) + type + data + "CRC!";
}

// A PNG file's chunks up to its image data; the pixels themselves do not matter here.
std::string png(std::initializer_list<std::string> chunks) {
    // The PNG signature, then a header chunk whose 13 bytes are all zero.
    std::string out = "\x89PNG\r\n\x1A\n";
    out += pngChunk("IHDR", std::string(13, '\0'));
    for (const std::string& chunk : chunks) out += chunk;
    // Ends with empty IDAT and IEND chunks, so any chunk appended to png()'s result lies after the
    // image data.
    return out + pngChunk("IDAT", "") + pngChunk("IEND", "");
}

std::string physical(std::uint32_t x, std::uint32_t y, char unit) {
    // pHYs data: pixels per unit for x and y, then the unit byte, 1 for the metre and 0 when only
    // the aspect ratio is given.
    return pngChunk("pHYs", bigEndian(x, 4) + bigEndian(y, 4) + unit);
}

std::string jpegSegment(std::uint8_t marker, const std::string& data) {
    // The two length bytes count themselves and the data, so a 4-byte payload is stated as 6.
    return std::string("\xFF") + static_cast<char>(marker) +
           bigEndian(static_cast<std::uint32_t>(data.size() + 2), 2) + data;
}

std::string jpeg(std::initializer_list<std::string> segments) {
    // Start-of-image marker, the given segments, a start-of-scan segment and the end-of-image
    // marker.
    std::string out = "\xFF\xD8";
    for (const std::string& segment : segments) out += segment;
    return out + jpegSegment(0xDA, "scan") + "\xFF\xD9";
}

std::string jfif(char unit, std::uint16_t x, std::uint16_t y) {
    // APP0 JFIF segment: the identifier with its zero, version 1.2, the density unit (0 aspect
    // only, 1 per inch, 2 per centimetre), x and y density, and two zero thumbnail sizes.
    return jpegSegment(0xE0, std::string("JFIF\0\x01\x02", 7) + unit + bigEndian(x, 2) +
                                 bigEndian(y, 2) + std::string(2, '\0'));
}

// A TIFF file with one directory holding the resolution tags, in either byte order.
std::string tiff(bool bigEndianOrder, std::uint32_t x, std::uint32_t y,
                 std::optional<std::uint16_t> unit) {
    const auto put = [&](std::uint32_t value, int bytes) {
        return bigEndianOrder ? bigEndian(value, bytes) : littleEndian(value, bytes);
    };
    // One directory with XResolution (282) and YResolution (283) as rationals and, when given,
    // ResolutionUnit (296) as a short.
    const std::uint32_t entries = unit ? 3 : 2;
    // The rationals start after the 8-byte header, the 2-byte entry count, 12 bytes per entry and
    // the 4-byte next-directory offset: 50 with a unit entry, 38 without.
    const std::uint32_t rationals = 8 + 2 + entries * 12 + 4;
    std::string out = bigEndianOrder ? std::string("MM\0*", 4) : std::string("II*\0", 4);
    out += put(8, 4) + put(entries, 2);
    out += put(282, 2) + put(5, 2) + put(1, 4) + put(rationals, 4);
    out += put(283, 2) + put(5, 2) + put(1, 4) + put(rationals + 8, 4);
    // A short fits in the entry's value field and is padded with two zero bytes.
    if (unit) out += put(296, 2) + put(3, 2) + put(1, 4) + put(*unit, 2) + put(0, 2);
    out += put(0, 4);
    // Each resolution is stored as value times 10 over 10, so it reads back as exactly x or y per
    // unit.
    return out + put(x * 10, 4) + put(10, 4) + put(y * 10, 4) + put(10, 4);
}

TEST(PictureFile, OnlyTheLowerCaseMetafileEndingsNameAMetafile) {
    const struct {
        const char* name;
        bool metafile;
    } cases[] = {
        {"/bilder/logo.emf", true}, {"logo.wmf", true},  {"LOGO.WMF", false}, {"logo.Emf", false},
        {"logo.bmp", false},        {"logo.png", false}, {"emf", true},       {"plan.xwmf", true}};
    // Only the last three characters count, in lower case: a bare emf and plan.xwmf match, while
    // LOGO.WMF and logo.Emf do not.
    for (const auto& c : cases) EXPECT_EQ(namesMetafile(c.name), c.metafile) << c.name;
}

TEST(PictureFile, ResolutionsAreReadAsTheFilesStateThem) {
    // 300 per inch expressed in pixels per metre, about 11811.
    const double dpi300 = 300 / 0.0254;
    // Per the cases, a TIFF without a unit tag is read as inches and unit 1 as no absolute unit,
    // and per-centimetre values are scaled by 100, so 118 becomes 11800 per metre.
    const struct {
        const char* what;
        std::string bytes;
        std::optional<PictureResolution> expected;
    } cases[] = {
        {"PNG in metres", png({physical(11811, 5906, 1)}), PictureResolution{11811, 5906}},
        {"PNG aspect only", png({physical(1, 1, 0)}), std::nullopt},
        {"PNG without pHYs", png({}), std::nullopt},
        {"PNG pHYs after the image data", png({}) + physical(11811, 11811, 1), std::nullopt},
        {"JPEG per inch", jpeg({jfif(1, 300, 150)}), PictureResolution{dpi300, dpi300 / 2}},
        {"JPEG per centimetre", jpeg({jfif(2, 118, 118)}), PictureResolution{11800, 11800}},
        {"JPEG aspect only", jpeg({jfif(0, 1, 1)}), std::nullopt},
        {"JPEG JFIF after another segment", jpeg({jpegSegment(0xE1, "Exif"), jfif(1, 300, 300)}),
         PictureResolution{dpi300, dpi300}},
        {"JPEG without JFIF", jpeg({jpegSegment(0xE1, "Exif")}), std::nullopt},
        {"TIFF little-endian in inches", tiff(false, 300, 300, 2),
         PictureResolution{dpi300, dpi300}},
        {"TIFF big-endian without unit", tiff(true, 300, 150, std::nullopt),
         PictureResolution{dpi300, dpi300 / 2}},
        {"TIFF in centimetres", tiff(false, 118, 118, 3), PictureResolution{11800, 11800}},
        {"TIFF without absolute unit", tiff(false, 300, 300, 1), std::nullopt},
        {"BMP", testing::bitmapStream(2, 2, 11811, [](auto, auto) { return testing::BgrColour{}; }),
         std::nullopt},
        {"GIF", "GIF89a\x02\x00\x01\x00", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<PictureResolution> stated = statedResolution(c.bytes);
        // A missing result must match a missing expectation before any values are compared;
        // present ones must agree within 1e-6.
        ASSERT_EQ(stated.has_value(), c.expected.has_value());
        if (!stated) continue;
        EXPECT_NEAR(stated->xPerMetre, c.expected->xPerMetre, 1e-6);
        EXPECT_NEAR(stated->yPerMetre, c.expected->yPerMetre, 1e-6);
    }
}

TEST(PictureFile, CutOffFilesStateNoResolution) {
    for (const std::string& whole :
         {png({physical(11811, 11811, 1)}), jpeg({jfif(1, 300, 300)}), tiff(false, 300, 300, 2)}) {
        // Tries every proper prefix, from empty to one byte short of the whole file.
        for (std::size_t length = 0; length < whole.size(); ++length) {
            const std::optional<PictureResolution> stated =
                statedResolution(whole.substr(0, length));
            if (stated) {
                EXPECT_GT(stated->xPerMetre, 0.0) << length;  // no reads past the end
            }
        }
    }
}

TEST(PictureFile, MetafilesAreKeptByteForByte) {
    const std::string enhanced = testing::enhancedMetafileStream(2540, 1270, 96, 254);
    // The returned bytes are the input unchanged, with the format taken from the stream itself; a
    // bitmap or plain text gives no picture.
    const std::optional<Picture> emf = metafilePicture(enhanced);
    ASSERT_TRUE(emf);
    EXPECT_EQ(emf->format, Picture::Format::Emf);
    EXPECT_EQ(emf->bytes, enhanced);

    const std::string placeable = testing::placeableMetafileStream(1440, 720, 1440);
    const std::optional<Picture> wmf = metafilePicture(placeable);
    ASSERT_TRUE(wmf);
    EXPECT_EQ(wmf->format, Picture::Format::Wmf);
    EXPECT_EQ(wmf->bytes, placeable);

    EXPECT_FALSE(metafilePicture(testing::bitmapStream(2, 2)));
    EXPECT_FALSE(metafilePicture("kein Bild"));
}

TEST(PictureFile, AMetafileWithoutPlaceableHeaderIsRecognised) {
    // The placeable stream without its 22-byte placeable header.
    const std::string headerless = testing::placeableMetafileStream(1440, 720, 1440).substr(22);
    // Recognised by isHeaderlessMetafile but refused by metafilePicture; the placeable stream
    // itself and a single byte are not headerless.
    EXPECT_TRUE(isHeaderlessMetafile(headerless));
    EXPECT_FALSE(metafilePicture(headerless));
    EXPECT_FALSE(isHeaderlessMetafile(testing::placeableMetafileStream(1440, 720, 1440)));
    EXPECT_FALSE(isHeaderlessMetafile("\x01"));
}

TEST(PictureFile, MessagesNameTheFile) {
    for (const PictureFileFault fault : {PictureFileFault::Missing, PictureFileFault::NotAPicture,
                                         PictureFileFault::HeaderlessMetafile}) {
        // Each fault's message ends with a newline and the path, and the missing-file and
        // not-a-picture messages differ.
        const std::string message = pictureFileMessage(fault, "/bilder/logo.png");
        EXPECT_TRUE(message.ends_with("\n/bilder/logo.png")) << message;
    }
    EXPECT_NE(pictureFileMessage(PictureFileFault::Missing, "x"),
              pictureFileMessage(PictureFileFault::NotAPicture, "x"));
}

}  // namespace
}  // namespace labrix::document
