#pragma once

#include <cstdint>
#include <vector>

#include "pdf/truetype_subset.h"

namespace labrix::pdf {

// What a font descriptor and a width array need of a TrueType face, in glyph-space units of
// 1/1000 em as PDF counts them.
struct FontMetrics {
    double ascent = 0;
    double descent = 0;
    double capHeight = 0;
    double italicAngle = 0;
    double bbox[4] = {0, 0, 0, 0};
    std::vector<double> advances;  // by glyph number

    double advance(std::uint16_t glyph) const {
        return glyph < advances.size() ? advances[glyph] : 0.0;
    }
};

// Reads head, hhea, hmtx, post and OS/2. Throws FontSubsetError on a damaged table.
FontMetrics readFontMetrics(const FontTables& tables);

}  // namespace labrix::pdf
