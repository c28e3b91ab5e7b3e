/*
 * Collects metafile records in one byte buffer as they are added, and builds the file only at the
 * end. file() writes the 108-byte header, then the buffered records, then a 20-byte end record.
 * The header needs the total size, the record count and the object slot count, so every add and
 * newSlot call must come before file().
 */
#include "render/emf_records.h"

#include <cmath>

#include "base/byte_io.h"
#include "render/emf_record_types.h"

namespace labrix::render {

namespace {

constexpr std::uint32_t kSignature = 0x464D4520;
constexpr std::uint32_t kVersion = 0x10000;
// This is the sum of the header fields that file() writes: 8 for type and size, 16 bounds, 16
// frame, 16 for signature, version, size and count, 2 slots, 14 zeros, 16 device sizes, 12 zeros
// and 8 micrometre sizes.
constexpr std::int32_t kHeaderBytes = 108;
constexpr std::int32_t kEofBytes = 20;

}  // namespace

void EmfRecords::add(std::uint32_t type, std::string_view parameters) {
    // For example, 5 parameter bytes get 3 zero bytes, and the size word reads 8 + 5 + 3 = 16,
    // which includes the type and size words themselves.
    const std::size_t padding = (4 - parameters.size() % 4) % 4;
    base::ByteWriter out(records_);
    out.putValue(type);
    out.putValue(static_cast<std::uint32_t>(8 + parameters.size() + padding));
    out.put(parameters);
    out.putZeros(padding);
    ++count_;
}

void EmfRecords::add(std::uint32_t type, std::initializer_list<std::int32_t> values) {
    std::string parameters;
    base::ByteWriter out(parameters);
    for (const std::int32_t value : values) out.putI32(value);
    add(type, parameters);
}

std::string EmfRecords::file(Size pixels, int pixelsPerInch) const {
    const auto hundredthsOfMm = [&](std::int32_t length) {
        // At 96 ppi a 96-pixel length gives 2540, one inch, and lround rounds to the nearest
        // hundredth.
        return static_cast<std::int32_t>(std::lround(length * 2540.0 / pixelsPerInch));
    };
    // A reference device of exactly pixelsPerInch: ten inches of it.
    const std::int32_t devicePixels = pixelsPerInch * 10;
    constexpr std::int32_t kDeviceMillimetres = 254;
    std::string file;
    base::ByteWriter out(file);
    out.putValue(static_cast<std::uint32_t>(EmrHeader));
    out.putI32(kHeaderBytes);
    for (const std::int32_t v : {0, 0, pixels.cx - 1, pixels.cy - 1}) out.putI32(v);
    for (const std::int32_t v :
         {0, 0, hundredthsOfMm(pixels.cx) - 1, hundredthsOfMm(pixels.cy) - 1})
        out.putI32(v);
    out.putValue(kSignature);
    out.putValue(kVersion);
    out.putValue(static_cast<std::uint32_t>(kHeaderBytes + records_.size() + kEofBytes));
    // The count includes the header and end records as well as the added ones.
    out.putValue(count_ + 2);
    out.putValue(static_cast<std::uint16_t>(slots_));
    out.putZeros(2 + 12);  // reserved, description, palette
    for (const std::int32_t v :
         {devicePixels, devicePixels, kDeviceMillimetres, kDeviceMillimetres})
        out.putI32(v);
    out.putZeros(12);                       // pixel format, OpenGL
    out.putI32(kDeviceMillimetres * 1000);  // the size in micrometres
    out.putI32(kDeviceMillimetres * 1000);
    out.put(records_);
    // The end record is five 32-bit words, and its size is repeated as the last word.
    for (const std::int32_t v : {static_cast<std::int32_t>(EmrEof), kEofBytes, 0, 16, kEofBytes})
        out.putI32(v);
    return file;
}

}  // namespace labrix::render
