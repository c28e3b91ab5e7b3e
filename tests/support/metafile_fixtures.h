#pragma once

// Small metafiles made record by record, one per record family the player knows.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_io.h"
#include "render/emf_record_types.h"
#include "render/emf_records.h"
#include "render/metafile_text.h"
#include "render/wmf_record_types.h"

namespace labrix::testing {

using namespace labrix::render;

constexpr std::int32_t kNullBrush = static_cast<std::int32_t>(0x80000005);
constexpr std::int32_t kNullPen = static_cast<std::int32_t>(0x80000008);

// A solid or hatched brush in a new slot, selected.
inline void selectBrush(render::EmfRecords& emf, std::int32_t style, render::ColorRef color,
                        std::int32_t hatch = 0) {
    const auto slot = static_cast<std::int32_t>(emf.newSlot());
    emf.add(EmrCreateBrushIndirect, {slot, style, static_cast<std::int32_t>(color), hatch});
    emf.add(EmrSelectObject, {slot});
}

// A pen (CreatePen: style, width in logical units) in a new slot, selected.
inline void selectPen(render::EmfRecords& emf, std::int32_t style, std::int32_t width,
                      render::ColorRef color) {
    const auto slot = static_cast<std::int32_t>(emf.newSlot());
    emf.add(EmrCreatePen, {slot, style, width, 0, static_cast<std::int32_t>(color)});
    emf.add(EmrSelectObject, {slot});
}

// Points of 16 bits after the bounds and the count, as the *16 records hold them.
inline std::string shortPoints(std::initializer_list<std::int16_t> xy) {
    std::string out;
    base::ByteWriter w(out);
    w.putZeros(16);
    w.putValue(static_cast<std::uint32_t>(xy.size() / 2));
    for (const std::int16_t v : xy) w.putValue(v);
    return out;
}

// A font (LOGFONTW) of the given height in a new slot, selected.
inline void selectFont(render::EmfRecords& emf, std::int32_t height, std::string_view face) {
    std::string out;
    base::ByteWriter w(out);
    w.putValue(emf.newSlot());
    w.putI32(height);
    w.putZeros(4 + 4 + 4);  // width, escapement, orientation
    w.putI32(400);
    w.putZeros(8);
    std::string name = render::cp1252ToUtf16(face);
    name.resize(64, '\0');
    w.put(name);
    std::uint32_t slot = 0;
    std::memcpy(&slot, out.data(), 4);
    emf.add(EmrExtCreateFontIndirectW, out);
    emf.add(EmrSelectObject, {static_cast<std::int32_t>(slot)});
}

// ExtTextOutW of a code page 1252 text at (x, y).
inline void textOut(render::EmfRecords& emf, std::int32_t x, std::int32_t y,
                    std::string_view text) {
    const std::string units = render::cp1252ToUtf16(text);
    std::string out;
    base::ByteWriter w(out);
    w.putZeros(16);                // bounds
    w.putValue<std::uint32_t>(1);  // compatible graphics mode
    w.putValue(1.0f);
    w.putValue(1.0f);
    w.putI32(x);
    w.putI32(y);
    w.putValue(static_cast<std::uint32_t>(text.size()));
    constexpr std::uint32_t kStringOffset = 76;  // right after the EMRTEXT block
    w.putValue(kStringOffset);
    w.putValue<std::uint32_t>(0);  // options
    w.putZeros(16);                // rectangle
    w.putValue<std::uint32_t>(0);  // no spacing array
    w.put(units);
    emf.add(EmrExtTextOutW, out);
}

// A 24-bit bitmap of width x height from colours (0x00BBGGRR, rows from the top), drawn into
// the logical rectangle by StretchDIBits.
inline void stretchBitmap(render::EmfRecords& emf, std::int32_t x, std::int32_t y,
                          std::int32_t width, std::int32_t height, std::int32_t sourceWidth,
                          std::int32_t sourceHeight, const std::vector<render::ColorRef>& colours,
                          std::uint32_t rasterOperation = 0x00CC0020) {
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(sourceWidth) * 3 + 3) & ~3u;
    std::string info;
    base::ByteWriter i(info);
    i.putValue<std::uint32_t>(40);
    i.putI32(sourceWidth);
    i.putI32(sourceHeight);
    i.putValue<std::uint16_t>(1);
    i.putValue<std::uint16_t>(24);
    i.putZeros(24);
    std::string bits;
    for (std::int32_t row = sourceHeight - 1; row >= 0; --row) {
        for (std::int32_t column = 0; column < sourceWidth; ++column) {
            const render::ColorRef c =
                colours[static_cast<std::size_t>(row * sourceWidth + column)];
            bits += static_cast<char>(render::blueOf(c));
            bits += static_cast<char>(render::greenOf(c));
            bits += static_cast<char>(render::redOf(c));
        }
        bits.append(rowBytes - static_cast<std::uint32_t>(sourceWidth) * 3, '\0');
    }
    constexpr std::uint32_t kFixedBytes = 80;  // record header and fields up to the bitmap
    std::string out;
    base::ByteWriter w(out);
    w.putZeros(16);
    for (const std::int32_t v : {x, y, 0, 0, sourceWidth, sourceHeight}) w.putI32(v);
    w.putValue(kFixedBytes);
    w.putValue(static_cast<std::uint32_t>(info.size()));
    w.putValue(static_cast<std::uint32_t>(kFixedBytes + info.size()));
    w.putValue(static_cast<std::uint32_t>(bits.size()));
    w.putValue<std::uint32_t>(0);  // RGB colours
    w.putValue(rasterOperation);
    w.putI32(width);
    w.putI32(height);
    w.put(info);
    w.put(bits);
    emf.add(EmrStretchDiBits, out);
}

// A placeable WMF built record by record: 16-bit parameters as the records store them.
class WmfBuilder {
public:
    void add(std::uint16_t function, std::initializer_list<std::int16_t> parameters) {
        base::ByteWriter w(records_);
        w.putValue(static_cast<std::uint32_t>(3 + parameters.size()));
        w.putValue(function);
        for (const std::int16_t p : parameters) w.putValue(p);
        largest_ =
            std::max<std::uint32_t>(largest_, static_cast<std::uint32_t>(3 + parameters.size()));
    }
    // Records with a colour (two words) after the leading parameters.
    void addWithColour(std::uint16_t function, std::initializer_list<std::int16_t> before,
                       render::ColorRef colour, std::initializer_list<std::int16_t> after) {
        std::string params;
        base::ByteWriter p(params);
        for (const std::int16_t v : before) p.putValue(v);
        p.putValue(colour);
        for (const std::int16_t v : after) p.putValue(v);
        base::ByteWriter w(records_);
        w.putValue(static_cast<std::uint32_t>(3 + params.size() / 2));
        w.putValue(function);
        w.put(params);
        ++objects_;
    }

    std::string file(std::int16_t right, std::int16_t bottom, std::uint16_t unitsPerInch) const {
        std::string out;
        base::ByteWriter w(out);
        w.putValue<std::uint32_t>(0x9AC6CDD7);
        w.putValue<std::uint16_t>(0);
        for (const std::int16_t v : {std::int16_t{0}, std::int16_t{0}, right, bottom})
            w.putValue(v);
        w.putValue(unitsPerInch);
        w.putZeros(4 + 2);
        w.putValue<std::uint16_t>(1);
        w.putValue<std::uint16_t>(9);
        w.putValue<std::uint16_t>(0x300);
        w.putValue(static_cast<std::uint32_t>(9 + records_.size() / 2 + 3));
        w.putValue(static_cast<std::uint16_t>(objects_ + 1));
        w.putValue(largest_);
        w.putValue<std::uint16_t>(0);
        w.put(records_);
        w.putValue<std::uint32_t>(3);
        w.putValue<std::uint16_t>(0);
        return out;
    }

private:
    std::string records_;
    std::uint32_t largest_ = 3;
    std::uint16_t objects_ = 0;
};

}  // namespace labrix::testing
