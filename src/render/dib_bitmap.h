#pragma once

// A device-independent bitmap held in the form of a BMP file: file header, info header, colour
// table, then the pixel rows from the bottom row up, each padded to a multiple of 4 bytes. The
// form is what picture streams, the clipboard and image readers exchange, so the bytes can be
// handed on as they are.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace labrix::render {

class InvalidBitmap : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DibBitmap {
public:
    // An all-zero bitmap. Depths of 8 bits and less get a grey colour table running from black
    // at index 0 to white at the last index. Throws InvalidBitmap for an unsupported depth or a
    // negative size.
    static DibBitmap create(std::int32_t width, std::int32_t height, std::uint16_t bitCount);

    // Takes the bytes of a BMP file. Throws InvalidBitmap unless they hold an uncompressed
    // bottom-up bitmap of 1, 2, 4, 8, 16, 24 or 32 bits per pixel with all of its rows.
    static DibBitmap fromBmpFile(std::string bytes);

    // Bytes of one stored row: whole 32-bit words.
    static std::uint64_t rowBytes(std::int32_t width, std::uint16_t bitCount);

    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }
    std::uint16_t bitCount() const { return bitCount_; }
    const std::string& bmpFile() const { return bytes_; }
    // The bytes between the info header and the pixels: colour table or colour masks.
    std::string_view colourTable() const;

    // Pixel (x, y) counted from the top-left corner: a colour index for 8 bits and less,
    // otherwise the pixel's little-endian bytes. Out of range coordinates throw std::out_of_range;
    // setPixel ignores value bits beyond the depth.
    std::uint32_t pixel(std::int32_t x, std::int32_t y) const;
    void setPixel(std::int32_t x, std::int32_t y, std::uint32_t value);

    // A zeroed bitmap of another size with this one's headers and colour table. When the size
    // changes, the stored image size becomes 0 so that readers compute it from the new size.
    DibBitmap blankOfSize(std::int32_t width, std::int32_t height) const;

private:
    explicit DibBitmap(std::string bytes);

    std::size_t byteOffset(std::int32_t x, std::int32_t y) const;

    std::string bytes_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::uint16_t bitCount_ = 0;
    std::size_t colourTableOffset_ = 0;
    std::size_t pixelOffset_ = 0;
    std::size_t rowBytes_ = 0;
};

}  // namespace labrix::render
