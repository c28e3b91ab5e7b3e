#pragma once

#include <cstdint>

namespace labrix::render {

// The raster operations of metafile bitmap and fill records that the players honour and the
// EMF writer uses; the players draw any other as a copy.
inline constexpr std::uint32_t kRopPatCopy = 0x00F00021;
inline constexpr std::uint32_t kRopSourceCopy = 0x00CC0020;
inline constexpr std::uint32_t kRopSourceAnd = 0x008800C6;
inline constexpr std::uint32_t kRopBlackness = 0x00000042;
inline constexpr std::uint32_t kRopWhiteness = 0x00FF0062;

}  // namespace labrix::render
