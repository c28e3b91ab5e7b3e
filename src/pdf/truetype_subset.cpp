#include "pdf/truetype_subset.h"

#include <array>
#include <map>
#include <memory>

#include "pdf/truetype_bytes.h"
#include "pdf/truetype_font_file.h"
#include "pdf/truetype_glyphs.h"

namespace labrix::pdf {

namespace {

constexpr std::size_t kHeadSize = 54;
constexpr std::size_t kHeadIndexToLocFormat = 50;
constexpr std::size_t kMaxpNumGlyphs = 4;
constexpr std::size_t kPostHeaderSize = 32;
constexpr std::uint32_t kPostNoGlyphNames = 0x00030000;

// Copied as they are: hmtx and maxp stay right because the glyph numbers do not change.
constexpr std::array<std::string_view, 3> kRequiredTables = {"hhea", "hmtx", "maxp"};
// Hinted fonts need their programs; some viewers look at name and OS/2.
constexpr std::array<std::string_view, 5> kOptionalTables = {"cvt ", "fpgm", "prep", "name",
                                                             "OS/2"};
// Read and written anew.
constexpr std::array<std::string_view, 4> kRewrittenTables = {"head", "glyf", "loca", "post"};

// A format 4 cmap for (Windows, Unicode) holding only the closing 0xFFFF segment. PDF reaches the
// glyphs by number, but Ghostscript and some viewers refuse a font without cmap.
constexpr std::array<std::uint16_t, 18> kEmptyCmap = {
    0, 1, 3, 1, 0, 12,               // version, one subtable, platform, encoding, its offset
    4, 24, 0, 2, 2, 0, 0,            // format, length, language, segCountX2, search fields
    0xFFFF, 0, 0xFFFF, 1, 0};        // endCode, reservedPad, startCode, idDelta, idRangeOffset

std::string requiredTable(const FontTables& tables, std::string_view tag) {
    std::string bytes = tables(tag);
    if (bytes.empty()) throw FontSubsetError(std::string(tag) + " table missing");
    return bytes;
}

std::string emptyCmap() {
    std::string cmap;
    for (const std::uint16_t value : kEmptyCmap) appendBigEndian16(cmap, value);
    return cmap;
}

// Version 3.0 names no glyphs; italic angle, underline and pitch come from the font's own post.
std::string postWithoutGlyphNames(std::string_view post) {
    std::string out;
    appendBigEndian32(out, kPostNoGlyphNames);
    if (post.size() >= kPostHeaderSize) {
        out.append(post.substr(4, kPostHeaderSize - 4));
    } else {
        out.append(kPostHeaderSize - 4, '\0');
    }
    return out;
}

LocaFormat locaFormatOf(std::string_view head) {
    switch (bigEndianU16(head, kHeadIndexToLocFormat)) {
        case 0: return LocaFormat::Short;
        case 1: return LocaFormat::Long;
        default: throw FontSubsetError("head names an unknown loca format");
    }
}

}  // namespace

FontTables detachedTables(const FontTables& source) {
    using Tables = std::map<std::string, std::string, std::less<>>;
    auto tables = std::make_shared<Tables>();
    const auto copy = [&](std::string_view tag) {
        if (std::string bytes = source(tag); !bytes.empty()) tables->emplace(tag, std::move(bytes));
    };
    for (const std::string_view tag : kRequiredTables) copy(tag);
    for (const std::string_view tag : kOptionalTables) copy(tag);
    for (const std::string_view tag : kRewrittenTables) copy(tag);
    return [tables = std::shared_ptr<const Tables>(std::move(tables))](std::string_view tag) {
        const auto found = tables->find(tag);
        return found == tables->end() ? std::string() : found->second;
    };
}

bool hasTrueTypeOutlines(const FontTables& tables) {
    return !tables("glyf").empty() && !tables("loca").empty();
}

std::string subsetTrueType(const FontTables& tables, std::span<const std::uint16_t> glyphs) {
    std::map<std::string, std::string> subset;
    for (const std::string_view tag : kRequiredTables) {
        subset.emplace(tag, requiredTable(tables, tag));
    }
    for (const std::string_view tag : kOptionalTables) {
        if (std::string bytes = tables(tag); !bytes.empty()) subset.emplace(tag, std::move(bytes));
    }

    std::string head = requiredTable(tables, "head");
    if (head.size() < kHeadSize) throw FontSubsetError("head table too short");
    const std::uint16_t glyphCount = bigEndianU16(subset.at("maxp"), kMaxpNumGlyphs);
    GlyphTables glyphTables = subsetGlyphTables(requiredTable(tables, "glyf"),
                                                requiredTable(tables, "loca"), locaFormatOf(head),
                                                glyphCount, glyphs);
    overwriteBigEndian16(head, kHeadIndexToLocFormat,
                         static_cast<std::uint16_t>(glyphTables.locaFormat));

    subset.emplace("head", std::move(head));
    subset.emplace("glyf", std::move(glyphTables.glyf));
    subset.emplace("loca", std::move(glyphTables.loca));
    subset.emplace("cmap", emptyCmap());
    subset.emplace("post", postWithoutGlyphNames(tables("post")));
    return writeFontFile(subset);
}

}  // namespace labrix::pdf
