/*
 * Writes a TrueType face into a PDF as a Type0 font with Identity-H encoding, embedding only the
 * glyphs in use. faceMetrics and programOf share one process-wide cache under a single mutex. It
 * holds metrics per face key for good, and deflated subset programs per face and glyph set,
 * dropped all at once when 64 accumulate. writeEmbeddedFont reserves four object numbers, then
 * writes the Type0 dictionary, its CIDFontType2 descendant, the descriptor, the font file and the
 * ToUnicode stream.
 */
#include "pdf/embedded_font.h"

#include <memory>
#include <mutex>
#include <vector>

#include "pdf/font_metrics.h"
#include "pdf/pdf_syntax.h"

namespace labrix::pdf {

namespace {

// Once this many subset programs are cached, the whole program cache is emptied before the next
// insert.
constexpr std::size_t kCachedPrograms = 64;
// The deflate level used for both the font file and the ToUnicode stream.
constexpr int kFontCompression = 6;

// length is the subset's size before deflating, written as Length1 of the font file stream.
struct FontProgram {
    std::string compressed;
    std::size_t length = 0;  // uncompressed
};

// One mutex guards both maps. Metrics are keyed by face key alone, programs by face key plus glyph
// bytes.
struct FaceCache {
    std::mutex guard;
    std::map<std::string, std::unique_ptr<const FontMetrics>> metrics;
    std::map<std::string, std::shared_ptr<const FontProgram>> programs;  // by face and glyph set
};

// A function-local static, created once on first use and shared by every caller in the process.
FaceCache& faceCache() {
    static FaceCache cache;
    return cache;
}

}  // namespace

// Cached metrics are never dropped (a program sees few faces), so references stay valid.
const FontMetrics& faceMetrics(const FontFace& face) {
    FaceCache& cache = faceCache();
    {
        // The lock is released before reading the tables, so parsing a new face does not block
        // other lookups.
        const std::lock_guard lock(cache.guard);
        if (const auto found = cache.metrics.find(face.key); found != cache.metrics.end())
            return *found->second;
    }
    auto metrics = std::make_unique<const FontMetrics>(readFontMetrics(face.tables));
    const std::lock_guard lock(cache.guard);
    // If another thread stored this face meanwhile, try_emplace keeps that entry and discards the
    // metrics just read, so all callers share one object.
    return *cache.metrics.try_emplace(face.key, std::move(metrics)).first->second;
}

namespace {

std::shared_ptr<const FontProgram> programOf(const FontFace& face,
                                             const std::vector<std::uint16_t>& glyphs) {
    std::string key = face.key;
    // Appends the raw two-byte glyph ids, so the same face with the same glyphs in the same order
    // finds the same entry. Another order makes another key.
    key.append(reinterpret_cast<const char*>(glyphs.data()), glyphs.size() * 2);
    FaceCache& cache = faceCache();
    {
        const std::lock_guard lock(cache.guard);
        if (const auto found = cache.programs.find(key); found != cache.programs.end())
            return found->second;
    }
    // Subsetting and compression run unlocked, as in faceMetrics.
    const std::string subset = subsetTrueType(face.tables, glyphs);
    auto program = std::make_shared<FontProgram>();
    program->compressed = deflate(subset, kFontCompression);
    program->length = subset.size();
    const std::lock_guard lock(cache.guard);
    // Clearing drops only the cache's references; programs held by callers stay alive through
    // their shared_ptr.
    if (cache.programs.size() >= kCachedPrograms) cache.programs.clear();
    // If another thread inserted an entry for the same key, emplace keeps that entry and returns
    // it.
    return cache.programs.emplace(std::move(key), std::move(program)).first->second;
}

// Six capitals that tell this subset from other subsets of the face, from its glyph set.
std::string subsetTag(const std::vector<std::uint16_t>& glyphs) {
    // Folds each glyph id into a 32-bit hash by xor and multiply, so equal glyph sequences give
    // equal tags.
    std::uint32_t hash = 2166136261u;
    for (const std::uint16_t glyph : glyphs) hash = (hash ^ glyph) * 16777619u;
    std::string tag;
    // Takes six base-26 digits of the hash, lowest first, each written as a letter from A to Z.
    for (int i = 0; i < 6; ++i, hash /= 26) tag += static_cast<char>('A' + hash % 26);
    return tag;
}

// A character in UTF-16BE, as ToUnicode maps write it.
std::string hexUnicode(char32_t code) {
    std::string text = "<";
    // Above U+FFFF a surrogate pair is written. U+1F600 has offset 0xF600, which gives <D83DDE00>.
    if (code >= 0x10000) {
        const char32_t offset = code - 0x10000;
        appendHex16(text, static_cast<std::uint16_t>(0xD800 + (offset >> 10)));
        appendHex16(text, static_cast<std::uint16_t>(0xDC00 + (offset & 0x3FF)));
    } else {
        appendHex16(text, static_cast<std::uint16_t>(code));
    }
    return text + '>';
}

// The code space of two-byte codes 0000 to FFFF matches the Identity-H codes, so each entry maps
// one glyph index to its Unicode text.
std::string toUnicodeMap(const GlyphUse& glyphs) {
    std::string entries;
    std::size_t count = 0;
    std::string map =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo <</Registry (Adobe) /Ordering (UCS) /Supplement 0>> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    auto flush = [&] {
        if (count == 0) return;
        map += std::to_string(count) + " beginbfchar\n" + entries + "endbfchar\n";
        entries.clear();
        count = 0;
    };
    for (const auto& [index, code] : glyphs) {
        // Glyphs with code 0 get no mapping.
        if (code == 0) continue;
        entries += '<';
        appendHex16(entries, index);
        entries += "> " + hexUnicode(code) + '\n';
        // 250 mapped glyphs make blocks of 100, 100 and 50.
        if (++count == 100) flush();  // at most 100 entries per block
    }
    // Writes the remainder. With no mapped glyphs, no bfchar block appears at all.
    flush();
    map += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return map;
}

std::string widthArray(const GlyphUse& glyphs, const FontMetrics& metrics) {
    std::string widths = "[";
    // Each glyph gets its own "gid [width]" entry, in GlyphUse order.
    for (const auto& entry : glyphs)
        widths += std::to_string(entry.first) + " [" + number(metrics.advance(entry.first)) + "] ";
    widths += ']';
    return widths;
}

}  // namespace

void writeEmbeddedFont(PdfFile& file, int fontObject, const FontFace& face,
                       const GlyphUse& glyphs) {
    std::vector<std::uint16_t> used;
    used.reserve(glyphs.size());
    // The glyph ids in GlyphUse order feed the cache key, the subset and the tag alike.
    for (const auto& entry : glyphs) used.push_back(entry.first);
    const FontMetrics& metrics = faceMetrics(face);
    const std::shared_ptr<const FontProgram> program = programOf(face, used);
    // The tag, "+" and the PostScript name form the subset name used by the Type0, CIDFont and
    // descriptor dictionaries.
    const std::string name = "/" + subsetTag(used) + "+" + face.postScriptName;

    // All four object numbers are reserved first, because the dictionaries below refer to objects
    // written after them.
    const int descendant = file.reserve();
    const int descriptor = file.reserve();
    const int fontFile = file.reserve();
    const int toUnicode = file.reserve();
    // Identity-H makes each two-byte code in the content stream a CID, and /CIDToGIDMap /Identity
    // makes that CID the glyph index. The codes given to showGlyphs are therefore glyph indices of
    // the face.
    file.writeObject(fontObject, "<</Type /Font /Subtype /Type0 /BaseFont " + name +
                                     " /Encoding /Identity-H /DescendantFonts [" +
                                     reference(descendant) + "] /ToUnicode " +
                                     reference(toUnicode) + ">>");
    file.writeObject(descendant,
                     "<</Type /Font /Subtype /CIDFontType2 /BaseFont " + name +
                         " /CIDSystemInfo <</Registry (Adobe) /Ordering (Identity) /Supplement 0>>"
                         " /FontDescriptor " + reference(descriptor) + " /CIDToGIDMap /Identity" +
                         " /W " + widthArray(glyphs, metrics) + ">>");
    // bbox holds four values, written in order as FontBBox.
    const double* box = metrics.bbox;
    // Flags 32: a font with the standard Latin characters.
    file.writeObject(descriptor, "<</Type /FontDescriptor /FontName " + name +
                                     " /Flags 32 /FontBBox [" + number(box[0]) + " " +
                                     number(box[1]) + " " + number(box[2]) + " " +
                                     number(box[3]) + "] /ItalicAngle " +
                                     number(metrics.italicAngle) + " /Ascent " +
                                     number(metrics.ascent) + " /Descent " +
                                     number(metrics.descent) + " /CapHeight " +
                                     number(metrics.capHeight) + " /StemV 80 /FontFile2 " +
                                     reference(fontFile) + ">>");
    // Length1 is the uncompressed program size, as FontFile2 requires. The stored bytes are the
    // cached deflated subset.
    file.writeStream(fontFile,
                     "/Filter /FlateDecode /Length1 " + std::to_string(program->length),
                     program->compressed);
    // The ToUnicode map is built and deflated on every call; only font programs are cached.
    file.writeStream(toUnicode, "/Filter /FlateDecode",
                     deflate(toUnicodeMap(glyphs), kFontCompression));
}

}  // namespace labrix::pdf
