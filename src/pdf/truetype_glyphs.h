#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace labrix::pdf {

// How loca stores its offsets, as head's indexToLocFormat says.
enum class LocaFormat : std::int16_t { Short = 0, Long = 1 };

// A glyf table and the loca table that indexes it.
struct GlyphTables {
    std::string glyf;
    std::string loca;
    LocaFormat locaFormat = LocaFormat::Long;
};

// The glyf and loca of a subset: every one of the font's `glyphCount` glyphs keeps its number, but
// only glyph 0, `glyphs` and the components of the composites among them keep their outlines.
// Loca is written short when the new glyf is small enough. Throws FontSubsetError when loca or a
// kept outline is damaged.
GlyphTables subsetGlyphTables(std::string_view glyf, std::string_view loca, LocaFormat locaFormat,
                              std::uint16_t glyphCount, std::span<const std::uint16_t> glyphs);

}  // namespace labrix::pdf
