#pragma once

// Plays the metafile pictures of graphic objects onto a canvas: enhanced metafiles and
// placeable WMF. The bytes come from label and picture files and are not trusted: every
// length and count is checked, and records, objects and points are capped.

#include <cstdint>
#include <string_view>

#include "canvas/canvas.h"
#include "document/picture.h"

namespace labrix::render {

// Draws the picture's frame into rect (in the canvas's mapping), turned by quarterTurns
// counter-clockwise like a bitmap. False when the bytes hold no metafile to play.
bool drawMetafile(Canvas& canvas, const document::Picture& picture, const Rect& rect,
                  std::int32_t quarterTurns);

bool playEnhancedMetafile(Canvas& canvas, std::string_view bytes, const Rect& rect,
                          std::int32_t quarterTurns);
bool playPlaceableWmf(Canvas& canvas, std::string_view bytes, const Rect& rect,
                      std::int32_t quarterTurns);

}  // namespace labrix::render
