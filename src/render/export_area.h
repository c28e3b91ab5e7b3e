#pragma once

// The picture export: which objects go into it, the area they cover, and their drawing at the
// printer's resolution onto any canvas (an image, an SVG or PDF page, a metafile).

#include <cstdint>
#include <vector>

#include "document/label_document.h"
#include "canvas/geometry.h"
#include "render/object_renderer.h"

namespace labrix::render {

struct ExportArea {
    Rect area;  // document pixels at pixelsPerInch; empty when nothing is exported
    std::vector<document::ObjectRef> objects;  // in drawing order
    std::int32_t pixelsPerInch = 0;            // the window's resolution
};

// Every object of the drawing order except texts and barcodes marked `NichtDrucken`, and the
// rectangle that holds them all at the window's resolution pixelsPerInch. Format frames widen
// the area though they are never drawn.
ExportArea allObjectsArea(const document::LabelDocument& document, std::int32_t pixelsPerInch);

// The selected objects in selection order, whatever `NichtDrucken` says, within the frame
// that holds them all, or within the designer's selection frame (at pixelsPerInch) when it is
// given.
ExportArea selectionArea(const document::LabelDocument& document,
                         const std::vector<document::ObjectId>& selection,
                         std::int32_t pixelsPerInch);
ExportArea selectionArea(const document::LabelDocument& document,
                         const std::vector<document::ObjectId>& selection,
                         std::int32_t pixelsPerInch, const Rect& selectionFrame);

// The physical size of the exported picture in hundredths of a millimetre.
Size hundredthsOfMm(Size pixels, std::int32_t pixelsPerInch);

// Draws the exported objects as they would be printed at printerPixelsPerInch, with the
// area's top-left corner at the canvas origin, in the designer's orientation whatever the
// label turn is, so that the picture matches its area.
void renderToMetafile(document::LabelDocument& document, const ExportArea& exported,
                      std::int32_t printerPixelsPerInch, DrawTarget& target);

}  // namespace labrix::render
