/*
 * Decodes a bitmap picture into a raster of colours, turning it first when asked. Pixel values are
 * mapped to colours through the palette for depths up to 8, five bits per channel for 16, and the
 * packed blue-green-red layout otherwise. drawsAsStored reads the compression field straight from
 * the bytes and then requires a full parse to succeed.
 */
#include "render/picture_image.h"

#include <cstring>
#include <string_view>

#include "render/bitmap_rotation.h"

namespace labrix::render {

namespace {

ColorRef fromBgr(std::uint32_t bgr) {
    // Red comes from bits 16–23 and blue from the low byte.
    return rgb(static_cast<std::uint8_t>((bgr >> 16) & 0xFF),
               static_cast<std::uint8_t>((bgr >> 8) & 0xFF), static_cast<std::uint8_t>(bgr & 0xFF));
}

// 16 bits per pixel without colour masks: five bits each of red, green and blue.
ColorRef from555(std::uint32_t value) {
    const auto channel = [&](unsigned shift) {
        // Scales 0..31 to 0..255: 31 gives 255 and 16 gives 131.
        return static_cast<std::uint8_t>(((value >> shift) & 0x1F) * 255 / 31);
    };
    return rgb(channel(10), channel(5), channel(0));
}

}  // namespace

RasterImage imageOfBitmap(const DibBitmap& bitmap) {
    RasterImage image(bitmap.width(), bitmap.height());
    if (image.empty()) return image;
    const unsigned depth = bitmap.bitCount();
    const std::string_view table = bitmap.colourTable();
    const auto paletteColour = [&](std::uint32_t index) -> ColorRef {
        const std::size_t at = static_cast<std::size_t>(index) * 4;
        // Each palette entry is four bytes in blue, green, red order, and the check needs the
        // first three. For example, index 2 needs a table of at least 11 bytes.
        if (at + 3 > table.size()) return 0;  // an index past a short table: black
        return rgb(static_cast<std::uint8_t>(table[at + 2]), static_cast<std::uint8_t>(table[at + 1]),
                   static_cast<std::uint8_t>(table[at]));
    };
    for (std::int32_t y = 0; y < bitmap.height(); ++y) {
        const std::uint8_t* row = bitmap.rowData(y);
        for (std::int32_t x = 0; x < bitmap.width(); ++x) {
            const std::uint32_t value = readRowPixel(row, x, depth);
            image.at(x, y) = depth <= 8    ? paletteColour(value)
                             : depth == 16 ? from555(value)
                                           : fromBgr(value);
        }
    }
    return image;
}

std::optional<RasterImage> turnedPictureImage(const document::Picture& picture,
                                              std::int32_t quarterTurns) {
    if (picture.format != document::Picture::Format::Bmp) return std::nullopt;
    try {
        DibBitmap bitmap = DibBitmap::fromBmpFile(picture.bytes);
        // A bitmap without pixels has nothing to draw, so it gives nothing rather than an empty
        // image.
        if (bitmap.width() == 0 || bitmap.height() == 0) return std::nullopt;
        // Turns outside 1..3 leave the bitmap unturned.
        switch (quarterTurns) {
        case 1: rotateBitmap90DegreesCounterClockwise(bitmap); break;
        case 2: rotateBitmap180Degrees(bitmap); break;
        case 3: rotateBitmap90DegreesClockwise(bitmap); break;
        default: break;
        }
        return imageOfBitmap(bitmap);
    } catch (const InvalidBitmap&) {
        return std::nullopt;
    }
}

bool drawsAsStored(const document::Picture& picture) {
    // 14 bytes of BMP file header plus 16 into the info header is the compression field.
    constexpr std::size_t kCompressionOffset = 30;
    constexpr std::uint32_t kUncompressed = 0;
    if (picture.format != document::Picture::Format::Bmp || picture.width == 0 ||
        picture.height == 0 || picture.bytes.size() < kCompressionOffset + 4) {
        return false;
    }
    std::uint32_t compression = 0;
    std::memcpy(&compression, picture.bytes.data() + kCompressionOffset, sizeof compression);
    // Any nonzero compression, including colour masks, means the bitmap is converted. Zero reads
    // the same in either byte order.
    if (compression != kUncompressed) return false;
    try {
        // The bitmap must also parse, and the parsed result itself is not used.
        DibBitmap::fromBmpFile(picture.bytes);
        return true;
    } catch (const InvalidBitmap&) {
        return false;
    }
}

}  // namespace labrix::render
