/*
 * Builds, reads and edits BMP files held in one string. create writes the file and info headers, a
 * grey colour table and zeroed rows; the constructor reads back the fields it needs, rejects files
 * whose rows would not fit, and caches the offsets used for pixel access. Row y counted from the
 * top is stored row height - 1 - y, and each row access goes through rowOffset, which throws
 * outside the bitmap. blankOfSize copies a bitmap's headers and table, patches the size fields in
 * place and checks the result through the constructor.
 */
#include "render/dib_bitmap.h"

#include <cstring>
#include <limits>
#include <utility>

#include "base/byte_io.h"

namespace labrix::render {
namespace {

// The file header is 14 bytes and the info header 40; larger info headers are accepted when
// reading.
constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::uint32_t kInfoHeaderBytes = 40;

// Fields rewritten in place, as offsets from the start of the file.
constexpr std::size_t kFileSizeAt = 2;
constexpr std::size_t kWidthAt = 18;
constexpr std::size_t kHeightAt = 22;
constexpr std::size_t kImageSizeAt = 34;

// Uncompressed and bit-field bitmaps are read; with bit fields the colour masks sit where the
// colour table would, and colourTable returns them as they are.
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;

bool supportedDepth(std::uint16_t bitCount) {
    switch (bitCount) {
    case 1: case 2: case 4: case 8: case 16: case 24: case 32: return true;
    default: return false;
    }
}

template <typename T>
void storeAt(std::string& bytes, std::size_t at, T value) {
    std::memcpy(bytes.data() + at, &value, sizeof(T));
}

// Size of a whole file; the file header holds it in 32 bits.
std::uint32_t fileSize(std::uint64_t pixelOffset, std::int32_t width, std::int32_t height,
                       std::uint16_t bitCount) {
    const std::uint64_t room = std::numeric_limits<std::uint32_t>::max() - pixelOffset;
    const std::uint64_t row = DibBitmap::rowBytes(width, bitCount);
    // Dividing keeps row * height from overflowing, and height 0 skips the division. Example: a
    // 100000-wide 24-bit bitmap has 300000-byte rows, so with a 54-byte offset a height of 14317
    // or more throws.
    if (height > 0 && row > room / static_cast<std::uint64_t>(height)) {
        throw InvalidBitmap("bitmap larger than a BMP file can hold");
    }
    return static_cast<std::uint32_t>(pixelOffset + row * static_cast<std::uint64_t>(height));
}

}  // namespace

std::uint64_t DibBitmap::rowBytes(std::int32_t width, std::uint16_t bitCount) {
    // Bits rounded up to whole 32-bit words: width 10 at 1 bit is one word, 4 bytes; width 10 at
    // 24 bits is 240 bits, 8 words, 32 bytes.
    return (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
}

DibBitmap DibBitmap::create(std::int32_t width, std::int32_t height, std::uint16_t bitCount) {
    if (width < 0 || height < 0) throw InvalidBitmap("negative bitmap size");
    if (!supportedDepth(bitCount)) throw InvalidBitmap("unsupported colour depth");
    // Only depths of 8 bits and less get a palette, with 2^bitCount entries: 2 for 1 bit, 256 for
    // 8 bits.
    const std::uint32_t colours = bitCount <= 8 ? 1u << bitCount : 0u;
    const std::uint32_t pixelOffset = kFileHeaderBytes + kInfoHeaderBytes + 4 * colours;
    const std::uint32_t total = fileSize(pixelOffset, width, height, bitCount);

    std::string bytes;
    bytes.reserve(total);
    base::ByteWriter out(bytes);
    out.put("BM");
    out.putValue<std::uint32_t>(total);
    out.putValue<std::uint32_t>(0);
    out.putValue<std::uint32_t>(pixelOffset);
    out.putValue<std::uint32_t>(kInfoHeaderBytes);
    out.putValue<std::int32_t>(width);
    out.putValue<std::int32_t>(height);
    out.putValue<std::uint16_t>(1);  // planes
    out.putValue<std::uint16_t>(bitCount);
    out.putValue<std::uint32_t>(kUncompressed);
    out.putValue<std::uint32_t>(total - pixelOffset);
    out.putZeros(8);  // resolution: unknown
    out.putValue<std::uint32_t>(colours);
    out.putValue<std::uint32_t>(0);  // all colours important
    for (std::uint32_t index = 0; index < colours; ++index) {
        // The loop runs only when colours is at least 2, so colours - 1 is never 0; 2 bits give
        // greys 0, 85, 170 and 255.
        const std::uint32_t grey = index * 255 / (colours - 1);
        out.putValue<std::uint32_t>(grey * 0x010101u);  // blue, green, red, reserved
    }
    out.putZeros(total - pixelOffset);
    return DibBitmap(std::move(bytes));
}

DibBitmap DibBitmap::fromBmpFile(std::string bytes) { return DibBitmap(std::move(bytes)); }

DibBitmap::DibBitmap(std::string bytes) : bytes_(std::move(bytes)) {
    std::uint32_t pixelOffset = 0;
    std::uint32_t infoBytes = 0;
    std::uint32_t compression = 0;
    try {
        base::ByteReader in(bytes_);
        if (in.take(2) != "BM") throw InvalidBitmap("not a BMP file");
        in.skip(8);  // file size and reserved words: not trusted
        pixelOffset = in.read<std::uint32_t>();
        infoBytes = in.read<std::uint32_t>();
        width_ = in.readI32();
        height_ = in.readI32();
        in.skip(2);  // planes
        bitCount_ = in.read<std::uint16_t>();
        compression = in.read<std::uint32_t>();
    } catch (const base::TruncatedInput&) {
        throw InvalidBitmap("BMP headers cut off");
    }
    if (infoBytes < kInfoHeaderBytes) throw InvalidBitmap("BMP info header too small");
    // The lower bound keeps the colour table's length from wrapping, and the upper bound keeps the
    // available byte count below from wrapping.
    if (pixelOffset < kFileHeaderBytes + infoBytes || pixelOffset > bytes_.size()) {
        throw InvalidBitmap("BMP pixel offset outside the file");
    }
    // A negative height marks top-down rows, which the row arithmetic here does not serve.
    if (width_ < 0 || height_ < 0) throw InvalidBitmap("top-down or negative BMP size");
    if (!supportedDepth(bitCount_)) throw InvalidBitmap("unsupported colour depth");
    if (compression != kUncompressed && compression != kBitFields) {
        throw InvalidBitmap("compressed BMP");
    }
    // The colour table follows the info header whatever its size, so a larger header is skipped
    // whole.
    colourTableOffset_ = kFileHeaderBytes + infoBytes;
    pixelOffset_ = pixelOffset;
    rowBytes_ = rowBytes(width_, bitCount_);
    const std::size_t available = bytes_.size() - pixelOffset_;
    // Dividing keeps this check free of overflow; a height of 0 needs no rows.
    if (height_ > 0 && rowBytes_ > available / static_cast<std::size_t>(height_)) {
        throw InvalidBitmap("BMP pixel rows cut off");
    }
}

std::string_view DibBitmap::colourTable() const {
    return std::string_view(bytes_).substr(colourTableOffset_, pixelOffset_ - colourTableOffset_);
}

std::size_t DibBitmap::rowOffset(std::int32_t y) const {
    if (y < 0 || y >= height_) throw std::out_of_range("row outside the bitmap");
    // Rows are stored bottom-up: in a 10-row bitmap, row 0 from the top is at pixelOffset_ + 9 *
    // rowBytes_.
    return pixelOffset_ + rowBytes_ * static_cast<std::size_t>(height_ - 1 - y);
}

void DibBitmap::checkColumn(std::int32_t x) const {
    if (x < 0 || x >= width_) throw std::out_of_range("column outside the bitmap");
}

const std::uint8_t* DibBitmap::rowData(std::int32_t y) const {
    return reinterpret_cast<const std::uint8_t*>(bytes_.data() + rowOffset(y));
}

std::uint8_t* DibBitmap::rowData(std::int32_t y) {
    return reinterpret_cast<std::uint8_t*>(bytes_.data() + rowOffset(y));
}

std::uint32_t DibBitmap::pixel(std::int32_t x, std::int32_t y) const {
    // Only the column is checked here; rowData checks the row through rowOffset.
    checkColumn(x);
    return readRowPixel(rowData(y), x, bitCount_);
}

void DibBitmap::setPixel(std::int32_t x, std::int32_t y, std::uint32_t value) {
    checkColumn(x);
    writeRowPixel(rowData(y), x, bitCount_, value);
}

DibBitmap DibBitmap::blankOfSize(std::int32_t width, std::int32_t height) const {
    if (width < 0 || height < 0) throw InvalidBitmap("negative bitmap size");
    const std::uint32_t total = fileSize(pixelOffset_, width, height, bitCount_);
    // The copy keeps everything before the pixels, then resize adds zeroed rows up to the new
    // total.
    std::string bytes = bytes_.substr(0, pixelOffset_);
    bytes.resize(total, '\0');
    storeAt<std::uint32_t>(bytes, kFileSizeAt, total);
    storeAt<std::int32_t>(bytes, kWidthAt, width);
    storeAt<std::int32_t>(bytes, kHeightAt, height);
    // An unchanged size keeps the stored image-size field as it was.
    if (width != width_ || height != height_) storeAt<std::uint32_t>(bytes, kImageSizeAt, 0);
    // The new bytes pass through the constructor, which checks them like a file that was read.
    return DibBitmap(std::move(bytes));
}

}  // namespace labrix::render
