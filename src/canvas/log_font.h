#pragma once

#include <cstdint>
#include <string>

namespace labrix::render {

// A font request in the manner of LOGFONTA. Heights and widths are logical units of the canvas:
// a positive height is the cell height (ascent plus descent), a negative one the character
// height, zero the device's default. Width 0 keeps the face's natural width, otherwise it is the
// average character width. Escapement is the text direction in tenths of a degree,
// counter-clockwise. Weight 0 is normal (400); 700 is bold.
struct LogFont {
    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t escapement = 0;
    std::int32_t weight = 0;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::string faceName = "Arial";  // code page 1252

    friend bool operator==(const LogFont&, const LogFont&) = default;
};

}  // namespace labrix::render
