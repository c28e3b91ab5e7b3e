/*
 * Turns the BITMAPINFO and pixel bits found in metafile records into raster images. metafileBitmap
 * wraps them in an in-memory BMP file, turns top-down rows bottom-up, and decodes that file
 * through DibBitmap and imageOfBitmap. packedMetafileBitmap first splits a packed block into info
 * and bits by working out the header and colour table size. croppedImage and averageColour work on
 * the decoded images.
 */
#include "render/metafile_bitmap.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/byte_io.h"
#include "render/dib_bitmap.h"
#include "render/picture_image.h"

namespace labrix::render {

namespace {

// These are the size of a BITMAPINFOHEADER and the offset of its height field.
constexpr std::size_t kInfoHeaderBytes = 40;
constexpr std::size_t kHeightOffset = 8;
// Beyond this a picture inside a picture is taken for damage rather than drawn.
constexpr std::int64_t kMostPixels = 64LL * 1024 * 1024;

}  // namespace

std::optional<RasterImage> metafileBitmap(std::string_view info, std::string_view bits) {
    if (info.size() < kInfoHeaderBytes) return std::nullopt;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t bitCount = 0;
    std::memcpy(&width, info.data() + 4, 4);
    std::memcpy(&height, info.data() + kHeightOffset, 4);
    std::memcpy(&bitCount, info.data() + 14, 2);
    // INT32_MIN is refused because its row count would not fit back into the 32-bit height written
    // below.
    if (width <= 0 || height == 0 || height == INT32_MIN) return std::nullopt;
    const std::int64_t rows = height < 0 ? -static_cast<std::int64_t>(height) : height;
    if (static_cast<std::int64_t>(width) * rows > kMostPixels) return std::nullopt;

    std::string file = "BM";
    base::ByteWriter out(file);
    // The 14-byte file header is "BM", the file size, a zero reserved word, and the offset of the
    // bits, which follow the info directly.
    out.putValue(static_cast<std::uint32_t>(14 + info.size() + bits.size()));
    out.putValue(std::uint32_t{0});
    out.putValue(static_cast<std::uint32_t>(14 + info.size()));
    const std::size_t infoAt = file.size();
    out.put(info);
    const std::size_t bitsAt = file.size();
    out.put(bits);
    if (height < 0) {
        // Stored bottom-up, as the bitmap class reads it.
        const std::int32_t positive = static_cast<std::int32_t>(rows);
        std::memcpy(file.data() + infoAt + kHeightOffset, &positive, 4);
        const std::uint64_t rowBytes = DibBitmap::rowBytes(width, bitCount);
        // The row swap below reads rows × rowBytes bytes, so bits that are too short are refused
        // first.
        if (rowBytes == 0 || rowBytes * static_cast<std::uint64_t>(rows) > bits.size())
            return std::nullopt;
        // Rows are swapped in pairs from both ends, and the middle row of an odd count stays in
        // place.
        for (std::int64_t top = 0, bottom = rows - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(
                file.begin() + static_cast<std::ptrdiff_t>(bitsAt + top * rowBytes),
                file.begin() + static_cast<std::ptrdiff_t>(bitsAt + (top + 1) * rowBytes),
                file.begin() + static_cast<std::ptrdiff_t>(bitsAt + bottom * rowBytes));
    }
    try {
        return imageOfBitmap(DibBitmap::fromBmpFile(std::move(file)));
    } catch (const InvalidBitmap&) {
        return std::nullopt;
    }
}

std::optional<RasterImage> packedMetafileBitmap(std::string_view dib) {
    if (dib.size() < kInfoHeaderBytes) return std::nullopt;
    std::uint32_t headerBytes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
    std::memcpy(&headerBytes, dib.data(), 4);
    std::memcpy(&bitCount, dib.data() + 14, 2);
    std::memcpy(&compression, dib.data() + 16, 4);
    std::memcpy(&coloursUsed, dib.data() + 32, 4);
    constexpr std::uint32_t kBitFields = 3;
    std::uint64_t tableBytes = 0;
    // Palette bitmaps have 4 bytes per entry, using biClrUsed or else 2^bitCount. For an 8-bit
    // bitmap with biClrUsed 0 this gives 1024, so the info is 1064 bytes.
    if (bitCount <= 8)
        tableBytes = 4ull * (coloursUsed != 0 ? coloursUsed : (1u << bitCount));
    else if (compression == kBitFields && headerBytes == kInfoHeaderBytes)
        tableBytes = 12;
    const std::uint64_t infoBytes = std::uint64_t{headerBytes} + tableBytes;
    if (headerBytes < kInfoHeaderBytes || infoBytes > dib.size()) return std::nullopt;
    return metafileBitmap(dib.substr(0, infoBytes), dib.substr(infoBytes));
}

RasterImage croppedImage(const RasterImage& image, std::int32_t x, std::int32_t y,
                         std::int32_t width, std::int32_t height) {
    const std::int32_t left = std::clamp(x, 0, image.width);
    const std::int32_t top = std::clamp(y, 0, image.height);
    // The sum is taken in 64 bits so x + width cannot overflow. A negative width leaves right at
    // left, giving an empty part. For an image 100 wide, x = 90 with width 20 keeps columns 90 to
    // 99.
    const std::int32_t right = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{x} + width, left, image.width));
    const std::int32_t bottom = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{y} + height, top, image.height));
    if (left == 0 && top == 0 && right == image.width && bottom == image.height) return image;
    RasterImage part(right - left, bottom - top);
    for (std::int32_t row = top; row < bottom; ++row)
        for (std::int32_t column = left; column < right; ++column)
            part.at(column - left, row - top) = image.at(column, row);
    return part;
}

ColorRef averageColour(const RasterImage& image) {
    // An empty image returns 0 before the division by the pixel count.
    if (image.empty()) return 0;
    std::uint64_t red = 0, green = 0, blue = 0;
    for (const ColorRef colour : image.pixels) {
        red += redOf(colour);
        green += greenOf(colour);
        blue += blueOf(colour);
    }
    // The channel sums are 64-bit and the division truncates. For example, red values of 255 and 0
    // average to 127.
    const std::uint64_t n = image.pixels.size();
    return rgb(static_cast<std::uint8_t>(red / n), static_cast<std::uint8_t>(green / n),
               static_cast<std::uint8_t>(blue / n));
}

}  // namespace labrix::render
