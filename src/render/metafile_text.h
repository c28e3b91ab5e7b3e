#pragma once

// Texts of metafile records: UTF-16 in enhanced metafiles, code page 1252 in our canvas.

#include <string>
#include <string_view>

namespace labrix::render {

// Little-endian UTF-16 code units to code page 1252; what it cannot hold becomes '?'. A NUL
// ends the text.
std::string utf16ToCp1252(std::string_view littleEndianUnits);

// Code page 1252 to little-endian UTF-16 code units.
std::string cp1252ToUtf16(std::string_view cp1252);

}  // namespace labrix::render
