/*
 * Keeps a process-wide cache of decoded, turned bitmap pictures under one mutex. Entries are keyed
 * by a hash of the picture bytes and matched on format, turn and the full bytes. Decoding runs
 * outside the lock. The cache is bounded by a total pixel count and is emptied completely when a
 * new entry would pass it.
 */
#include "render/picture_cache.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "render/picture_image.h"

namespace labrix::render {

namespace {

// Past this many pixels kept, everything is dropped and decoded again when drawn.
constexpr std::size_t kCachedPixels = 16u << 20;

// The full bytes are kept so that two pictures with the same hash are told apart by comparison.
struct Entry {
    document::Picture::Format format;
    std::int32_t quarterTurns;
    std::string bytes;
    std::shared_ptr<const RasterImage> image;  // null: the picture has no pixels to draw
};

}  // namespace

std::shared_ptr<const RasterImage> cachedTurnedPictureImage(const document::Picture& picture,
                                                           std::int32_t quarterTurns) {
    static std::mutex guard;
    static std::unordered_multimap<std::size_t, Entry> cache;
    static std::size_t cachedPixels = 0;
    // Only the bytes are hashed; format and turn are compared within the matching bucket.
    const std::size_t hash = std::hash<std::string_view>{}(picture.bytes);
    {
        const std::lock_guard lock(guard);
        const auto [first, last] = cache.equal_range(hash);
        for (auto entry = first; entry != last; ++entry) {
            const Entry& kept = entry->second;
            if (kept.format == picture.format && kept.quarterTurns == quarterTurns &&
                kept.bytes == picture.bytes)
                return kept.image;
        }
    }
    // Decoded without holding the lock, so other threads can look up meanwhile. Two threads
    // missing the same picture both decode it, and the multimap keeps both entries.
    std::optional<RasterImage> turned = turnedPictureImage(picture, quarterTurns);
    std::shared_ptr<const RasterImage> image =
        turned ? std::make_shared<const RasterImage>(std::move(*turned)) : nullptr;
    const std::size_t pixels = image ? image->pixels.size() : 0;
    // An image larger than the whole budget (16 × 2^20 = 16,777,216 pixels) is returned without
    // being kept.
    if (pixels > kCachedPixels) return image;
    const std::lock_guard lock(guard);
    // Null results count zero pixels, so pictures that fail to decode are also cached without
    // using the budget.
    if (cachedPixels + pixels > kCachedPixels) {
        cache.clear();
        cachedPixels = 0;
    }
    cache.emplace(hash, Entry{picture.format, quarterTurns, picture.bytes, image});
    cachedPixels += pixels;
    return image;
}

}  // namespace labrix::render
