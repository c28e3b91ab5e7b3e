// Plays arbitrary bytes as an enhanced metafile and as a placeable WMF, in every turn. The
// player must neither crash nor read outside the bytes, and must finish in bounded time.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "canvas/recording_canvas.h"
#include "render/metafile_player.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace labrix::render;
    if (size == 0) return 0;
    const std::int32_t turns = data[0] % 4;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const Rect target{10, 20, 310, 170};
    RecordingCanvas emf;
    playEnhancedMetafile(emf, bytes, target, turns);
    RecordingCanvas wmf;
    playPlaceableWmf(wmf, bytes, target, turns);
    return 0;
}
