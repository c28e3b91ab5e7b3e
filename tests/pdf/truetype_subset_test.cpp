/*
 * Checks the TrueType subsetter on the installed Liberation Sans and DejaVu Sans, reading both the
 * source and the subset back with FreeType. The FreeTypeTest fixture owns the FreeType library and
 * every face it loads, and compares glyphs by their unscaled outlines and advances. Small helpers
 * read and patch the loca and head tables directly, so the tests can check the table directory,
 * the loca format and the checksums. The same helpers damage a font on purpose, so the tests can
 * see the subsetter refuse it.
 */
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "font_file_tables.h"
#include "pdf/font_metrics.h"
#include "pdf/truetype_bytes.h"
#include "pdf/truetype_subset.h"

using namespace labrix::pdf;
using namespace labrix::testing;

namespace {

// Byte offset of indexToLocFormat in the head table: 0 means short loca entries, 1 long ones.
constexpr std::size_t kHeadIndexToLocFormat = 50;

// Sum of big-endian 32-bit words, wrapping modulo 2^32 as TrueType checksums do; a tail of 1 to 3
// bytes is padded with zeros, so 5 bytes are summed as 8.
std::uint32_t wordSum(std::string_view bytes) {
    std::string padded(bytes);
    padded.append((4 - padded.size() % 4) % 4, '\0');
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < padded.size(); i += 4) sum += bigEndianU32(padded, i);
    return sum;
}

bool hasLongLoca(const TableMap& tables) {
    return bigEndianU16(tables.at("head"), kHeadIndexToLocFormat) == 1;
}

std::size_t locaEntry(const TableMap& tables, std::size_t glyph) {
    const std::string& loca = tables.at("loca");
    // Short entries store half the offset, so a stored 10 for glyph 3, at bytes 6 and 7, means
    // byte 20 of glyf.
    return hasLongLoca(tables) ? bigEndianU32(loca, 4 * glyph) : 2u * bigEndianU16(loca, 2 * glyph);
}

void setLocaEntry(TableMap& tables, std::size_t glyph, std::size_t offset) {
    std::string& loca = tables.at("loca");
    if (hasLongLoca(tables)) {
        overwriteBigEndian32(loca, 4 * glyph, static_cast<std::uint32_t>(offset));
    } else {
        // Halving drops an odd offset's last bit, so short entries hold only even offsets.
        overwriteBigEndian16(loca, 2 * glyph, static_cast<std::uint16_t>(offset / 2));
    }
}

// What FreeType reads of a glyph in font units.
struct GlyphShape {
    std::vector<std::pair<FT_Pos, FT_Pos>> points;
    std::vector<char> tags;
    std::vector<short> contourEnds;
    FT_Pos advance = 0;
    // Two glyphs match only if every point, tag, contour end and advance is equal.
    bool operator==(const GlyphShape&) const = default;
};

class FreeTypeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(FT_Init_FreeType(&library), 0); }
    // Faces are freed before the library that made them.
    void TearDown() override {
        for (FT_Face face : faces) FT_Done_Face(face);
        FT_Done_FreeType(library);
    }

    // The bytes must outlive the face.
    FT_Face load(const std::string& bytes) {
        FT_Face face = nullptr;
        const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
        const auto error =
            FT_New_Memory_Face(library, data, static_cast<FT_Long>(bytes.size()), 0, &face);
        if (error != 0) throw std::runtime_error("FreeType cannot open the font");
        // Recorded so TearDown frees it.
        faces.push_back(face);
        return face;
    }

    static GlyphShape shapeOf(FT_Face face, FT_UInt glyph) {
        // Unscaled and unhinted, so points come out in font units and a copied glyph compares
        // exactly; a composite loads as its combined outline.
        if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0) {
            throw std::runtime_error("FreeType cannot load glyph " + std::to_string(glyph));
        }
        const FT_Outline& outline = face->glyph->outline;
        GlyphShape shape;
        for (int i = 0; i < outline.n_points; ++i) {
            shape.points.emplace_back(outline.points[i].x, outline.points[i].y);
            shape.tags.push_back(outline.tags[i]);
        }
        shape.contourEnds.assign(outline.contours, outline.contours + outline.n_contours);
        shape.advance = face->glyph->metrics.horiAdvance;
        return shape;
    }

    // The components of a composite glyph and theirs, as FreeType reads them.
    static void addComponents(FT_Face face, FT_UInt glyph, std::set<FT_UInt>& components) {
        // NO_RECURSE leaves a composite unexpanded so its subglyphs can be listed; an ASSERT
        // failure here returns only from this call.
        ASSERT_EQ(FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_RECURSE), 0);
        if (face->glyph->format != FT_GLYPH_FORMAT_COMPOSITE) return;
        std::vector<FT_UInt> direct;
        for (FT_UInt i = 0; i < face->glyph->num_subglyphs; ++i) {
            FT_Int index = 0;
            FT_UInt flags = 0;
            FT_Int arg1 = 0;
            FT_Int arg2 = 0;
            FT_Matrix transform{};
            ASSERT_EQ(
                FT_Get_SubGlyph_Info(face->glyph, i, &index, &flags, &arg1, &arg2, &transform), 0);
            direct.push_back(static_cast<FT_UInt>(index));
        }
        // Each component is added and then searched for its own components; the set keeps a
        // component reached by two paths once.
        for (const FT_UInt component : direct) {
            components.insert(component);
            addComponents(face, component, components);
        }
    }

    FT_Library library = nullptr;
    std::vector<FT_Face> faces;
};

class TrueTypeSubsetOfFont : public FreeTypeTest,
                             public ::testing::WithParamInterface<const char*> {};

TEST_P(TrueTypeSubsetOfFont, KeepsChosenGlyphsAndTheirComponentsWithTheirNumbers) {
    const std::string file = readFont(GetParam());
    const FT_Face original = load(file);
    // Ä must be a composite in both fonts, b a simple glyph, and z a glyph left out of the subset.
    const FT_UInt composite = FT_Get_Char_Index(original, U'Ä');
    const FT_UInt simple = FT_Get_Char_Index(original, U'b');
    const FT_UInt notKept = FT_Get_Char_Index(original, U'z');
    std::set<FT_UInt> components;
    addComponents(original, composite, components);
    ASSERT_FALSE(components.empty()) << "Ä should be a composite glyph in this font";

    const TableMap tables = splitIntoTables(file);
    // 0xFFFF is past every glyph of these fonts and must be ignored.
    const std::vector<std::uint16_t> chosen = {static_cast<std::uint16_t>(composite),
                                               static_cast<std::uint16_t>(simple), 0xFFFF};
    const std::string subset = subsetTrueType(tablesOf(tables), chosen);
    const FT_Face reduced = load(subset);

    // The subset keeps the glyph count, so every glyph keeps its number and dropped glyphs stay as
    // empty slots.
    EXPECT_EQ(reduced->num_glyphs, original->num_glyphs);
    std::set<FT_UInt> kept = components;
    // Glyph 0 is expected to be kept too, though it is not chosen.
    kept.insert({0, composite, simple});
    for (const FT_UInt glyph : kept) {
        EXPECT_EQ(shapeOf(reduced, glyph), shapeOf(original, glyph)) << "glyph " << glyph;
    }
    EXPECT_FALSE(shapeOf(original, notKept).points.empty());
    const GlyphShape dropped = shapeOf(reduced, notKept);
    EXPECT_TRUE(dropped.points.empty());
    EXPECT_TRUE(dropped.contourEnds.empty());
    // With most glyphs emptied, the subset must be under half the file, and its small glyf fits
    // short loca offsets.
    EXPECT_LT(subset.size(), file.size() / 2);
    EXPECT_FALSE(hasLongLoca(splitIntoTables(subset)));
}

TEST_P(TrueTypeSubsetOfFont, WritesASortedAlignedDirectoryWithRightChecksums) {
    const std::string file = readFont(GetParam());
    const std::vector<std::uint16_t> chosen = {36, 37};
    const std::string subset = subsetTrueType(tablesOf(splitIntoTables(file)), chosen);

    // A TrueType file's words sum to this fixed value once head's checksum adjustment is set.
    EXPECT_EQ(wordSum(subset), 0xB1B0AFBAu);
    const std::uint16_t count = bigEndianU16(subset, 4);
    // Directory search fields: with 9 tables, powerOfTwo is 8, searchRange 128, entrySelector 3
    // and rangeShift 16.
    std::uint16_t powerOfTwo = 1;
    while (powerOfTwo * 2 <= count) powerOfTwo = static_cast<std::uint16_t>(powerOfTwo * 2);
    EXPECT_EQ(bigEndianU16(subset, 6), powerOfTwo * 16);
    EXPECT_EQ(1u << bigEndianU16(subset, 8), powerOfTwo);
    EXPECT_EQ(bigEndianU16(subset, 10), count * 16 - powerOfTwo * 16);

    std::string previousTag;
    for (std::size_t record = 12; record < 12 + 16 * std::size_t{count}; record += 16) {
        const std::string tag = subset.substr(record, 4);
        // Strictly ascending, so the tags are sorted and none appears twice.
        EXPECT_LT(previousTag, tag);
        previousTag = tag;
        const std::uint32_t offset = bigEndianU32(subset, record + 8);
        EXPECT_EQ(offset % 4, 0u) << tag;
        std::string bytes = subset.substr(offset, bigEndianU32(subset, record + 12));
        // Each checksum is the table's word sum, with head's checksum adjustment at byte 8 counted
        // as zero.
        if (tag == "head") overwriteBigEndian32(bytes, 8, 0);
        EXPECT_EQ(bigEndianU32(subset, record + 4), wordSum(bytes)) << tag;
    }
    const TableMap written = splitIntoTables(subset);
    for (const char* tag : {"cmap", "glyf", "head", "hhea", "hmtx", "loca", "maxp", "post"}) {
        EXPECT_TRUE(written.contains(tag)) << tag;
    }
    // post version 3.0, which carries no glyph names.
    EXPECT_EQ(bigEndianU32(written.at("post"), 0), 0x00030000u);
}

// A document drawn on one thread embeds its fonts on another, after the drawing font is gone.
TEST_P(TrueTypeSubsetOfFont, DetachedTablesOutliveTheirSourceAndGiveTheSameSubsetAndMetrics) {
    const std::vector<std::uint16_t> chosen = {3, 36, 68};
    std::string fromSource;
    FontMetrics sourceMetrics;
    FontTables detached;
    {
        // The font bytes and this map both end with the block, so detached must hold its own
        // copies.
        const TableMap tables = splitIntoTables(readFont(GetParam()));
        fromSource = subsetTrueType(tablesOf(tables), chosen);
        sourceMetrics = readFontMetrics(tablesOf(tables));
        detached = detachedTables(tablesOf(tables));
    }
    EXPECT_EQ(subsetTrueType(detached, chosen), fromSource);
    const FontMetrics metrics = readFontMetrics(detached);
    EXPECT_EQ(metrics.advances, sourceMetrics.advances);
    EXPECT_EQ(metrics.ascent, sourceMetrics.ascent);
    EXPECT_EQ(metrics.capHeight, sourceMetrics.capHeight);
    EXPECT_TRUE(detached("GSUB").empty()) << "only what embedding reads is copied";
}

INSTANTIATE_TEST_SUITE_P(InstalledFonts, TrueTypeSubsetOfFont,
                         ::testing::Values(kLiberationSans, kDejaVuSans));

TEST_F(FreeTypeTest, SubsetOfEveryGlyphOfALargeFontUsesLongLocaAndKeepsAllOutlines) {
    const std::string file = readFont(kDejaVuSans);
    const FT_Face original = load(file);
    std::vector<std::uint16_t> all(static_cast<std::size_t>(original->num_glyphs));
    for (std::size_t glyph = 0; glyph < all.size(); ++glyph) {
        all[glyph] = static_cast<std::uint16_t>(glyph);
    }
    const std::string subset = subsetTrueType(tablesOf(splitIntoTables(file)), all);
    const FT_Face reduced = load(subset);

    // Short entries reach at most 2 × 65535 = 131070 bytes of glyf, which all of DejaVu Sans's
    // outlines exceed.
    EXPECT_TRUE(hasLongLoca(splitIntoTables(subset)));
    for (FT_UInt glyph = 0; glyph < all.size(); ++glyph) {
        ASSERT_EQ(shapeOf(reduced, glyph), shapeOf(original, glyph)) << "glyph " << glyph;
    }
}

TEST(TrueTypeOutlines, NeedBothGlyfAndLoca) {
    const TableMap font = splitIntoTables(readFont(kLiberationSans));
    EXPECT_TRUE(hasTrueTypeOutlines(tablesOf(font)));
    for (const char* missing : {"glyf", "loca"}) {
        TableMap withoutOutlines = font;
        withoutOutlines.erase(missing);
        EXPECT_FALSE(hasTrueTypeOutlines(tablesOf(withoutOutlines))) << missing;
    }
}

TEST_F(FreeTypeTest, DamagedFontsAreRefused) {
    const std::string file = readFont(kLiberationSans);
    const FT_UInt composite = FT_Get_Char_Index(load(file), U'Ä');
    const TableMap font = splitIntoTables(file);
    // numGlyphs sits at byte 4 of maxp; loca has one entry more than glyphs, and the last marks
    // the end of glyf data.
    const std::size_t glyphCount = bigEndianU16(font.at("maxp"), 4);

    struct Damage {
        const char* what;
        std::function<void(TableMap&)> apply;
    };
    // Each damage acts on a fresh copy: the last loca entry moved past glyf, entry 1 raised to the
    // end so later entries fall, loca cut to 8 bytes, head cut before byte 50, or the composite's
    // first component made to name itself or cut off.
    const std::vector<Damage> damages = {
        {"glyf cut short", [](TableMap& t) { t.at("glyf").resize(t.at("glyf").size() / 2); }},
        {"loca pointing past glyf",
         [&](TableMap& t) { setLocaEntry(t, glyphCount, t.at("glyf").size() + 4); }},
        {"loca not ascending",
         [&](TableMap& t) { setLocaEntry(t, 1, locaEntry(t, glyphCount)); }},
        {"loca shorter than the glyph count", [](TableMap& t) { t.at("loca").resize(8); }},
        {"head missing", [](TableMap& t) { t.erase("head"); }},
        {"head cut short", [](TableMap& t) { t.at("head").resize(40); }},
        {"maxp missing", [](TableMap& t) { t.erase("maxp"); }},
        {"composite refers to itself",
         [&](TableMap& t) {
             // A glyph header takes 10 bytes and the first component's flags 2 more, so byte 12
             // holds that component's glyph index.
             overwriteBigEndian16(t.at("glyf"), locaEntry(t, composite) + 12,
                                  static_cast<std::uint16_t>(composite));
         }},
        {"composite cut inside its first component",
         [&](TableMap& t) { setLocaEntry(t, composite + 1, locaEntry(t, composite) + 12); }},
    };
    // Choosing only Ä makes the subsetter follow its components, which the last two damages break.
    const std::vector<std::uint16_t> chosen = {static_cast<std::uint16_t>(composite)};
    for (const Damage& damage : damages) {
        TableMap damaged = font;
        damage.apply(damaged);
        EXPECT_THROW(subsetTrueType(tablesOf(damaged), chosen), FontSubsetError) << damage.what;
    }
}

}  // namespace
