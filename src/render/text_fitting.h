#pragma once

// Fitting the widest line of a text to its block width by the font's character width.

#include <cstdint>
#include <string_view>

#include "canvas/canvas.h"

namespace labrix::render {

// The character width (lfWidth) to draw line with so that it fills blockWidth: from the
// starting width, narrower until the line is below blockWidth (the start again when even width
// 1 is too wide), or wider for as long as it stays at or below blockWidth. The line widens
// with the width in proportion, so the search starts where the starting width's measurement
// predicts and checks the neighbours there; the result is the one stepping would find. The
// font's other fields are taken as they are.
std::int32_t fittedCharacterWidth(Canvas& canvas, LogFont font, std::string_view line,
                                  std::int32_t blockWidth);

}  // namespace labrix::render
