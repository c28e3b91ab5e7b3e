#pragma once

// Writes enhanced metafiles record by record. The header comes last, when the size, the
// record count and the object slots used are known.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "canvas/geometry.h"

namespace labrix::render {

class EmfRecords {
public:
    // A record of the type holding the parameter bytes, padded to whole 32-bit words.
    void add(std::uint32_t type, std::string_view parameters);
    // A record of 32-bit values.
    void add(std::uint32_t type, std::initializer_list<std::int32_t> values);

    // A fresh object slot (1 and up; slot 0 stands for the metafile itself).
    std::uint32_t newSlot() { return slots_++; }

    // The whole file for a picture of the given size in pixels at pixelsPerInch: the header
    // (bounds in pixels, frame in 0.01 mm), the records, the end record.
    std::string file(Size pixels, int pixelsPerInch) const;

private:
    std::string records_;
    std::uint32_t count_ = 0;
    std::uint32_t slots_ = 1;
};

}  // namespace labrix::render
