#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "base/byte_io.h"

namespace labrix::testing {

// Small, valid picture streams as graphics carry them in label files and clipboard blocks.

struct BgrColour {
    std::uint8_t blue, green, red;
};

// A 24-bit BMP file image whose pixel (x, y), y counted from the top, is colourAt(x, y); the
// rows are stored bottom-up as usual, or top-down for a negative height.
inline std::string bitmapStream(std::int32_t width, std::int32_t height, std::int32_t pixelsPerMetre,
                                const std::function<BgrColour(std::int32_t, std::int32_t)>& colourAt) {
    const std::int32_t rows = std::abs(height);
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(rows);
    std::string out;
    base::ByteWriter w(out);
    w.put("BM");
    w.putValue<std::uint32_t>(54 + pixelBytes);
    w.putZeros(4);
    w.putValue<std::uint32_t>(54);
    w.putValue<std::uint32_t>(40);
    w.putI32(width);
    w.putI32(height);
    w.putValue<std::uint16_t>(1);
    w.putValue<std::uint16_t>(24);
    w.putValue<std::uint32_t>(0);
    w.putValue<std::uint32_t>(pixelBytes);
    w.putI32(pixelsPerMetre);
    w.putI32(pixelsPerMetre);
    w.putZeros(8);
    for (std::int32_t stored = 0; stored < rows; ++stored) {
        const std::int32_t y = height < 0 ? stored : rows - 1 - stored;
        for (std::int32_t x = 0; x < width; ++x) {
            const BgrColour colour = colourAt(x, y);
            w.putValue(colour.blue);
            w.putValue(colour.green);
            w.putValue(colour.red);
        }
        w.putZeros(rowBytes - static_cast<std::uint32_t>(width) * 3);
    }
    return out;
}

// A 24-bit BMP file image of one grey, its row padding included (the stored sample files were
// made with it); a negative height stores the rows top-down.
inline std::string bitmapStream(std::int32_t width, std::int32_t height) {
    std::string out = bitmapStream(width, height, 2835, [](std::int32_t, std::int32_t) {
        return BgrColour{0x5A, 0x5A, 0x5A};
    });
    std::fill(out.begin() + 54, out.end(), '\x5A');
    return out;
}

// An enhanced metafile with a header and an end record: the frame in 0.01 mm and the
// reference device in pixels and millimetres.
inline std::string enhancedMetafileStream(std::int32_t frameRight, std::int32_t frameBottom, std::int32_t devicePixels,
                                          std::int32_t deviceMillimetres) {
    std::string out;
    base::ByteWriter w(out);
    w.putValue<std::uint32_t>(1);
    w.putValue<std::uint32_t>(88);
    for (const std::int32_t v : {0, 0, 99, 49}) w.putI32(v);                      // bounds
    for (const std::int32_t v : {0, 0, frameRight, frameBottom}) w.putI32(v);     // frame
    w.putValue<std::uint32_t>(0x464D4520);
    w.putValue<std::uint32_t>(0x10000);
    w.putValue<std::uint32_t>(108);
    w.putValue<std::uint32_t>(2);
    w.putValue<std::uint16_t>(1);
    w.putZeros(2 + 4 + 4 + 4);
    w.putI32(devicePixels);
    w.putI32(devicePixels);
    w.putI32(deviceMillimetres);
    w.putI32(deviceMillimetres);
    for (const std::uint32_t v : {14u, 20u, 0u, 16u, 20u}) w.putValue(v);  // EMR_EOF
    return out;
}

// A placeable WMF with its bounding box in logical units and units per inch, then the metafile
// header and the end record.
inline std::string placeableMetafileStream(std::int16_t right, std::int16_t bottom, std::uint16_t unitsPerInch) {
    std::string out;
    base::ByteWriter w(out);
    w.putValue<std::uint32_t>(0x9AC6CDD7);
    w.putValue<std::uint16_t>(0);
    for (const std::int16_t v : {std::int16_t{0}, std::int16_t{0}, right, bottom}) w.putValue(v);
    w.putValue(unitsPerInch);
    w.putZeros(4 + 2);
    w.putValue<std::uint16_t>(1);   // in memory
    w.putValue<std::uint16_t>(9);   // header words
    w.putValue<std::uint16_t>(0x300);
    w.putValue<std::uint32_t>(12);  // 9 header words + 3 end-record words
    w.putValue<std::uint16_t>(0);
    w.putValue<std::uint32_t>(3);
    w.putValue<std::uint16_t>(0);
    w.putValue<std::uint32_t>(3);   // end record
    w.putValue<std::uint16_t>(0);
    return out;
}

}  // namespace labrix::testing
