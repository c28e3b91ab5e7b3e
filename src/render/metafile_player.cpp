/*
 * Plays a graphic object's picture by its stored format, handing the bytes to the
 * enhanced-metafile or placeable-WMF player.
 */
#include "render/metafile_player.h"

namespace labrix::render {

bool drawMetafile(Canvas& canvas, const document::Picture& picture, const Rect& rect,
                  std::int32_t quarterTurns) {
    switch (picture.format) {
        case document::Picture::Format::Emf:
            return playEnhancedMetafile(canvas, picture.bytes, rect, quarterTurns);
        case document::Picture::Format::Wmf:
            return playPlaceableWmf(canvas, picture.bytes, rect, quarterTurns);
        // Bitmaps and any other format are not played here and report false.
        default: return false;
    }
}

}  // namespace labrix::render
