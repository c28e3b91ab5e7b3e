#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "pdf/font_metrics.h"
#include "pdf/pdf_file.h"
#include "pdf/truetype_subset.h"

namespace labrix::pdf {

// A TrueType face to embed. Faces with the same key must have the same tables: the key selects
// cached metrics and font programs, so a job of many small files subsets each glyph set once.
// Documents are finished on other threads than they are drawn on, so tables must be readable on
// any thread (detachedTables).
struct FontFace {
    std::string key;
    std::string postScriptName;
    FontTables tables;
};

// The glyphs a document shows, each with the character it stands for (0 when unknown).
using GlyphUse = std::map<std::uint16_t, char32_t>;

// The face's metrics, read once per key. Throws FontSubsetError on a damaged face.
const FontMetrics& faceMetrics(const FontFace& face);

// Writes a Type0 font with Identity-H encoding over a CIDFontType2 holding a subset of face
// with the used glyphs, their widths and a ToUnicode map, as object fontObject.
// Throws FontSubsetError when the face cannot be embedded.
void writeEmbeddedFont(PdfFile& file, int fontObject, const FontFace& face,
                       const GlyphUse& glyphs);

}  // namespace labrix::pdf
