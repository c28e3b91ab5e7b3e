#pragma once

#include <cstdint>

#include "document/label_document.h"
#include "render/object_renderer.h"

namespace labrix::render {

// Frame alignments (`RahmenArt`).
enum class FrameAlignment : std::int32_t {
    Centred = 0,       // "Zentriert"
    Left = 1,          // "Links-Bündig"
    Right = 2,         // "Rechts-Bündig"
    FullWidth = 3,     // "Maximale Breite"
    Filled = 4,        // "Ausgefüllt"
};

// The font size (mm) at which the text's lines with their spacing fill a height of mm; the
// size it has when the spacing leaves no room.
double fillSize(const document::TEXTZEILE& layout, double height);

// Places text `index` inside its format frame (`RahmenNr`) by its `RahmenArt`, keeping its
// offsets in the frame (`RahmenAbstandX`, `RahmenAbstandY`). A text that must change its
// width to fit gets its character width recomputed by a fit-width drawing on printer, which
// draws nothing. A frame number that names no frame leaves the text where it is.
void alignToFormatFrame(document::LabelDocument& document, std::int32_t index,
                        DrawTarget& printer);

}  // namespace labrix::render
