#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace labrix::pdf {

// A font's tables by their four-letter tag ("glyf", "head", ...); an empty string when the font
// has no such table.
using FontTables = std::function<std::string(std::string_view tag)>;

// The tables that subsetTrueType and readFontMetrics read, copied once out of source: the copy
// never changes and may be read on any thread, while source may belong to one (a font of a
// GUI library).
FontTables detachedTables(const FontTables& source);

struct FontSubsetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Whether the font has TrueType outlines (a "glyf" and a "loca" table), i.e. can be subset here.
// CFF fonts cannot.
bool hasTrueTypeOutlines(const FontTables& tables);

// A TrueType font program for a PDF FontFile2 stream holding only the outlines of `glyphs` (plus
// glyph 0 and every component of a composite glyph they use, recursively), with the original
// glyph numbers: loca keeps one entry per original glyph, unused glyphs have no outline. Glyph
// numbers the font does not have are ignored. Throws FontSubsetError on a damaged font (tables
// too short, offsets past the end, loca not ascending, a component loop or too deep a nesting).
std::string subsetTrueType(const FontTables& tables, std::span<const std::uint16_t> glyphs);

}  // namespace labrix::pdf
