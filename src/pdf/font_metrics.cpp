/*
 * Reads a TrueType face's tables through the FontTables accessor and turns its vertical metrics,
 * bounding box, cap height, italic angle and per-glyph advances into 1/1000 em units. Every field
 * goes through bigEndianU16 or bigEndianU32, so a table too short for a field it must have throws
 * FontSubsetError. The optional OS/2 and post fields are read only after their table's size has
 * been checked.
 */
#include "pdf/font_metrics.h"

#include <string>

#include "pdf/truetype_bytes.h"

namespace labrix::pdf {

namespace {

std::int16_t signed16(std::string_view table, std::size_t offset) {
    return static_cast<std::int16_t>(bigEndianU16(table, offset));
}

}  // namespace

FontMetrics readFontMetrics(const FontTables& tables) {
    const std::string head = tables("head");
    const std::string hhea = tables("hhea");
    const std::string maxp = tables("maxp");
    const std::string hmtx = tables("hmtx");
    const std::string os2 = tables("OS/2");
    const std::string post = tables("post");
    // unitsPerEm is read as an unsigned 16-bit value, so the check catches only zero. Example:
    // with 2048 units per em the scale is 1000/2048 ≈ 0.488, so an advance of 1229 units becomes
    // about 600.
    const double unitsPerEm = bigEndianU16(head, 18);
    if (unitsPerEm <= 0) throw FontSubsetError("font has no units per em");
    const double scale = 1000.0 / unitsPerEm;

    FontMetrics metrics;
    for (std::size_t i = 0; i < 4; ++i) metrics.bbox[i] = signed16(head, 36 + i * 2) * scale;
    metrics.ascent = signed16(hhea, 4) * scale;
    metrics.descent = signed16(hhea, 6) * scale;
    metrics.capHeight = metrics.ascent;
    if (os2.size() >= 90 && bigEndianU16(os2, 0) >= 2)
        metrics.capHeight = signed16(os2, 88) * scale;
    if (post.size() >= 8)
        metrics.italicAngle = static_cast<std::int32_t>(bigEndianU32(post, 4)) / 65536.0;

    const std::uint16_t glyphs = bigEndianU16(maxp, 4);
    const std::uint16_t longMetrics = bigEndianU16(hhea, 34);
    // With no long metric there would be no advance to repeat for the remaining glyphs.
    if (longMetrics == 0) throw FontSubsetError("font has no horizontal metrics");
    metrics.advances.resize(glyphs);
    double last = 0;
    for (std::size_t glyph = 0; glyph < glyphs; ++glyph) {
        // hmtx long entries are 4 bytes each, an advance followed by a side bearing. Glyphs past
        // longMetrics repeat the last long advance: with 3 long metrics and 5 glyphs, glyphs 3 and
        // 4 get glyph 2's advance.
        if (glyph < longMetrics) last = bigEndianU16(hmtx, glyph * 4) * scale;
        metrics.advances[glyph] = last;
    }
    return metrics;
}

}  // namespace labrix::pdf
