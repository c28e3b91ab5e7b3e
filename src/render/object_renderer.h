#pragma once

// Drawing and measuring one object of a label on any canvas: the label window, a printer page
// or an exported picture. Which of them it is, the drawing's placement says: on a page,
// positions are page positions at the placement's resolution (the printer's) shifted by the
// page origin and turned for the printout; otherwise they are window positions.

#include <cstdint>

#include "base/message_port.h"
#include "document/label_document.h"
#include "canvas/canvas.h"
#include "canvas/log_font.h"
#include "render/window_view.h"

namespace labrix::render {

enum class DrawMode { Draw, Measure };

// Where one drawing puts the label: in the label window, or on a page (a printer's, an exported
// picture's).
struct Placement {
    bool onPage = false;
    // Millimetres from the page origin to the label's origin: an export shifts the exported
    // area to the picture's corner.
    double originX = 0.0;
    double originY = 0.0;
    // Quarter turns the print dialog asked for, against the label's own turn `Ausrichtung`.
    std::int32_t printTurn = 0;
    // The resolution of this drawing: the window's zoom, the printer's or the export's. The
    // document's own `pixelsPerInch` is only what its file keeps.
    std::int32_t pixelsPerInch = 0;
};

// Everything a drawing goes through besides the document.
struct DrawTarget {
    Canvas& canvas;
    WindowView& view;
    // Preparing UCC/EAN-128 data reports identifiers missing from the group table here.
    base::MessagePort& messages;
    Placement placement{};
};

// What one drawing of an object is to do.
struct DrawRequest {
    DrawMode mode = DrawMode::Draw;
    // Measuring a barcode: the rectangle (device pixels) the kit fits the symbol into.
    Rect barcodeBox;
    // Drawing a text sets its `Breite` so that its widest line fills `TextBreite`, and draws
    // nothing.
    bool fitWidth = false;
};

// What measuring an object found.
struct Measurement {
    Size textBlock;    // a text's block, pixels at the placement's resolution
    Rect barcodeRect;  // the rectangle the kit computed for a barcode; the box when it drew none
};

// Draws object ref of the document, or measures it; the caller stores what it needs of the
// measurement. Empty contents, pictures or unknown types draw nothing and measure zero. The
// canvas is left with its font, mapping, pen and brush as found and the text colour black.
// Throws std::out_of_range when ref names no object.
Measurement drawObject(document::LabelDocument& document, document::ObjectRef ref,
                       const DrawRequest& request, DrawTarget& target);

}  // namespace labrix::render
