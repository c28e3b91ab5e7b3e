/*
 * Subsets the glyf and loca tables. It reads loca into offsets, then marks as kept glyph 0, the
 * requested glyphs and every component reachable from a kept composite. The new glyf holds only
 * kept outlines, each padded to four bytes, but every glyph number keeps a loca entry; dropped
 * glyphs get equal start and end, so glyph numbers in the document stay valid. The new loca is
 * short or long depending on the size of the new glyf.
 */
#include "pdf/truetype_glyphs.h"

#include <limits>
#include <vector>

#include "pdf/truetype_bytes.h"
#include "pdf/truetype_subset.h"

namespace labrix::pdf {

namespace {

constexpr std::size_t kGlyphHeaderSize = 10;
constexpr std::uint16_t kArgumentsAreWords = 0x0001;
constexpr std::uint16_t kHasScale = 0x0008;
constexpr std::uint16_t kMoreComponents = 0x0020;
constexpr std::uint16_t kHasXAndYScale = 0x0040;
constexpr std::uint16_t kHasTwoByTwo = 0x0080;
// Real fonts nest components two or three deep; anything near this is damage.
constexpr int kMaxComponentDepth = 32;
// Short loca stores half the offset in 16 bits.
constexpr std::size_t kShortLocaLimit = 2 * std::size_t{0xFFFF};

// Where each glyph's outline starts in glyf, plus where the last one ends.
std::vector<std::size_t> readLoca(std::string_view loca, LocaFormat format, std::size_t glyphCount,
                                  std::size_t glyfSize) {
    const std::size_t entrySize = format == LocaFormat::Short ? 2 : 4;
    // Dividing avoids overflow in the size check. glyphCount + 1 entries are needed because each
    // glyph ends where the next one starts.
    if (loca.size() / entrySize < glyphCount + 1) {
        throw FontSubsetError("loca table is shorter than the glyph count needs");
    }
    std::vector<std::size_t> offsets(glyphCount + 1);
    for (std::size_t glyph = 0; glyph <= glyphCount; ++glyph) {
        offsets[glyph] = format == LocaFormat::Short
                             ? 2 * std::size_t{bigEndianU16(loca, 2 * glyph)}
                             : std::size_t{bigEndianU32(loca, 4 * glyph)};
        // Offsets that went down would give a negative length in outline.
        if (glyph > 0 && offsets[glyph] < offsets[glyph - 1]) {
            throw FontSubsetError("loca offsets are not ascending");
        }
    }
    // Together with the ascending check, this keeps every outline's substr inside glyf.
    if (offsets.back() > glyfSize) throw FontSubsetError("loca points past the end of glyf");
    return offsets;
}

// The bytes after each component's flags and glyph number.
std::size_t componentArgumentsSize(std::uint16_t flags) {
    // Arguments are two bytes or two words. At most one transform follows, checked in this order:
    // one scale (2 bytes), separate x and y scales (4 bytes) or a 2x2 matrix (8 bytes).
    std::size_t size = (flags & kArgumentsAreWords) ? 4 : 2;
    if (flags & kHasScale) {
        size += 2;
    } else if (flags & kHasXAndYScale) {
        size += 4;
    } else if (flags & kHasTwoByTwo) {
        size += 8;
    }
    return size;
}

// Marks the glyphs whose outlines a subset keeps, following composites to their components.
class KeptGlyphs {
public:
    KeptGlyphs(std::string_view glyf, const std::vector<std::size_t>& offsets)
        : glyf_(glyf), offsets_(offsets), states_(offsets.size() - 1, State::Unvisited) {}

    void keep(std::size_t glyph, int depth = 0) {
        // Out-of-range component numbers are ignored rather than rejected. A glyph already kept
        // returns at once, so a shared component is walked only once.
        if (glyph >= states_.size() || states_[glyph] == State::Kept) return;
        // Visiting marks glyphs on the current path of composites, so reaching one again means a
        // cycle.
        if (states_[glyph] == State::Visiting) {
            throw FontSubsetError("composite glyph contains itself");
        }
        if (depth > kMaxComponentDepth) throw FontSubsetError("composite glyphs nest too deep");
        states_[glyph] = State::Visiting;
        keepComponents(outline(glyph), depth);
        states_[glyph] = State::Kept;
    }

    // glyph must be below the glyph count, because isKept does no bounds check.
    bool isKept(std::size_t glyph) const { return states_[glyph] == State::Kept; }

    std::string_view outline(std::size_t glyph) const {
        return glyf_.substr(offsets_[glyph], offsets_[glyph + 1] - offsets_[glyph]);
    }

private:
    enum class State : std::uint8_t { Unvisited, Visiting, Kept };

    void keepComponents(std::string_view outline, int depth) {
        if (outline.empty()) return;  // a glyph without contours, like the space
        if (outline.size() < kGlyphHeaderSize) {
            throw FontSubsetError("glyph ends inside its header");
        }
        const auto contourCount = static_cast<std::int16_t>(bigEndianU16(outline, 0));
        // A non-negative contour count means a simple glyph, which has no components to follow.
        if (contourCount >= 0) return;
        std::size_t position = kGlyphHeaderSize;
        std::uint16_t flags = 0;
        do {
            flags = bigEndianU16(outline, position);
            const std::uint16_t component = bigEndianU16(outline, position + 2);
            // Each component is its flags and glyph number (4 bytes) followed by its arguments.
            // For example, word arguments with a 2x2 matrix take 4 + 4 + 8 = 16 bytes.
            position += 4 + componentArgumentsSize(flags);
            if (position > outline.size()) {
                throw FontSubsetError("composite glyph ends inside a component");
            }
            keep(component, depth + 1);
        } while (flags & kMoreComponents);
    }

    std::string_view glyf_;
    const std::vector<std::size_t>& offsets_;
    std::vector<State> states_;
};

std::string writeLoca(const std::vector<std::size_t>& offsets, LocaFormat format) {
    std::string loca;
    loca.reserve(offsets.size() * (format == LocaFormat::Short ? 2 : 4));
    for (const std::size_t offset : offsets) {
        if (format == LocaFormat::Short) {
            // Every new offset is even because outlines are padded to four bytes, so halving loses
            // nothing.
            appendBigEndian16(loca, static_cast<std::uint16_t>(offset / 2));
        } else {
            appendBigEndian32(loca, static_cast<std::uint32_t>(offset));
        }
    }
    return loca;
}

}  // namespace

GlyphTables subsetGlyphTables(std::string_view glyf, std::string_view loca, LocaFormat locaFormat,
                              std::uint16_t glyphCount, std::span<const std::uint16_t> glyphs) {
    if (glyphCount == 0) throw FontSubsetError("font has no glyphs");
    const std::vector<std::size_t> offsets = readLoca(loca, locaFormat, glyphCount, glyf.size());
    KeptGlyphs kept(glyf, offsets);
    // Glyph 0 is kept whatever glyphs were requested.
    kept.keep(0);
    for (const std::uint16_t glyph : glyphs) kept.keep(glyph);

    GlyphTables subset;
    std::vector<std::size_t> newOffsets;
    newOffsets.reserve(offsets.size());
    for (std::size_t glyph = 0; glyph < glyphCount; ++glyph) {
        newOffsets.push_back(subset.glyf.size());
        if (!kept.isKept(glyph)) continue;
        subset.glyf.append(kept.outline(glyph));
        // Four-byte alignment keeps every outline's fields aligned for readers that want it.
        subset.glyf.append((4 - subset.glyf.size() % 4) % 4, '\0');
    }
    newOffsets.push_back(subset.glyf.size());
    if (subset.glyf.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw FontSubsetError("glyf table too large for loca");
    }
    // The short form reaches at most 2 × 0xFFFF = 131070 bytes, and the long form is used beyond
    // that.
    subset.locaFormat =
        subset.glyf.size() <= kShortLocaLimit ? LocaFormat::Short : LocaFormat::Long;
    subset.loca = writeLoca(newOffsets, subset.locaFormat);
    return subset;
}

}  // namespace labrix::pdf
