#pragma once

#include <cstdint>
#include <string>

namespace labrix::document {

// The picture of a graphic object, kept as the exact stream it was read as, so that a picture
// written back is the same bytes.
struct Picture {
    enum class Format { None, Bmp, Emf, Wmf };
    Format format = Format::None;
    std::string bytes;
    std::int32_t width = 0;   // pixels
    std::int32_t height = 0;

    bool empty() const { return format == Format::None; }
};

}  // namespace labrix::document
