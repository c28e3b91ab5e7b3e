#pragma once

// A device-independent bitmap held in the form of a BMP file: file header, info header, colour
// table, then the pixel rows from the bottom row up, each padded to a multiple of 4 bytes. The
// form is what picture streams, the clipboard and image readers exchange, so the bytes can be
// handed on as they are.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace labrix::render {

class InvalidBitmap : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Pixel x of a stored row: a colour index for 8 bits and less (the leftmost pixel of a byte in
// its highest bits), otherwise the pixel's little-endian bytes. Inline so that whole-image
// passes with a constant depth compile to plain moves.
inline std::uint32_t readRowPixel(const std::uint8_t* row, std::int32_t x, unsigned bitCount) {
    const auto index = static_cast<std::size_t>(x);
    if (bitCount < 8) {
        const unsigned shift = 8 - bitCount - index * bitCount % 8;
        return (row[index * bitCount / 8] >> shift) & ((1u << bitCount) - 1);
    }
    std::uint32_t value = 0;
    std::memcpy(&value, row + index * (bitCount / 8), bitCount / 8);
    return value;
}

// Writes pixel x of a stored row; value bits beyond the depth and the row's other pixels stay
// untouched.
inline void writeRowPixel(std::uint8_t* row, std::int32_t x, unsigned bitCount,
                          std::uint32_t value) {
    const auto index = static_cast<std::size_t>(x);
    if (bitCount < 8) {
        const unsigned shift = 8 - bitCount - index * bitCount % 8;
        const unsigned mask = ((1u << bitCount) - 1) << shift;
        std::uint8_t& byte = row[index * bitCount / 8];
        byte = static_cast<std::uint8_t>((byte & ~mask) | ((value << shift) & mask));
        return;
    }
    std::memcpy(row + index * (bitCount / 8), &value, bitCount / 8);
}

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

    // Pixel (x, y) counted from the top-left corner, as readRowPixel gives it. Out of range
    // coordinates throw std::out_of_range.
    std::uint32_t pixel(std::int32_t x, std::int32_t y) const;
    void setPixel(std::int32_t x, std::int32_t y, std::uint32_t value);

    // The stored bytes of row y counted from the top, for whole-image passes. Throws
    // std::out_of_range outside 0..height - 1.
    const std::uint8_t* rowData(std::int32_t y) const;
    std::uint8_t* rowData(std::int32_t y);

    // A zeroed bitmap of another size with this one's headers and colour table. When the size
    // changes, the stored image size becomes 0 so that readers compute it from the new size.
    DibBitmap blankOfSize(std::int32_t width, std::int32_t height) const;

private:
    explicit DibBitmap(std::string bytes);

    std::size_t rowOffset(std::int32_t y) const;
    void checkColumn(std::int32_t x) const;

    std::string bytes_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::uint16_t bitCount_ = 0;
    std::size_t colourTableOffset_ = 0;
    std::size_t pixelOffset_ = 0;
    std::size_t rowBytes_ = 0;
};

}  // namespace labrix::render
