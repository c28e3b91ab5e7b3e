#pragma once

// Drawing and measuring one object of a label on any canvas: the label window, a printer page
// or an exported picture. Which of them it is follows from the document: while `printing` is
// set, positions are page positions at `pixelsPerInch` (the printer's resolution) shifted by
// `originX`/`originY` and turned for the printout; otherwise they are window positions.

#include <cstdint>

#include "base/message_port.h"
#include "document/label_document.h"
#include "canvas/canvas.h"
#include "canvas/log_font.h"

namespace labrix::render {

enum class DrawMode { Draw, Measure };

// The font of format-frame numbers when a window is created.
LogFont FrameNumberFont();

// What a label window adds to the document for drawing on it. Printing and exporting use a
// default one.
struct WindowView {
    std::int32_t rulerLeft = 0;  // width of the vertical ruler, 0 when the rulers are hidden
    std::int32_t rulerTop = 0;   // height of the horizontal ruler
    // Drawing a frame number at 100 % zoom or more clears its width for good.
    LogFont frameNumberFont = FrameNumberFont();
};

// Everything a drawing goes through besides the document.
struct DrawTarget {
    Canvas& canvas;
    WindowView& view;
    // Preparing UCC/EAN-128 data reports identifiers missing from the group table here.
    base::MessagePort& messages;
};

// Draws object ref of the document, or measures it: a text leaves its block size in
// `measuredSize` (pixels at `pixelsPerInch`), a barcode the rectangle the kit computed from
// `barcodeRect` in `barcodeRect`. A pending `fitWidthRequest` makes the next drawing of a text
// set its `Breite` instead of drawing. Empty contents, pictures or unknown types draw nothing.
// The canvas is left with its font, mapping, pen and brush as found and the text colour black.
// Throws std::out_of_range when ref names no object.
void DrawObject(document::LabelDocument& document, document::ObjectRef ref, DrawMode mode,
                DrawTarget& target);

}  // namespace labrix::render
