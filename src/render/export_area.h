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
    Rect area;  // document pixels at the window's resolution; empty when nothing is exported
    std::vector<document::ObjectRef> objects;  // in drawing order
};

// Every object of the drawing order except texts and barcodes marked `NichtDrucken`, and the
// rectangle that holds them all. Format frames widen the area though they are never drawn.
ExportArea allObjectsArea(const document::LabelDocument& document);

// The selected objects in selection order, whatever `NichtDrucken` says, within the frame
// that holds them all, or within the designer's selection frame when it is given.
ExportArea selectionArea(const document::LabelDocument& document,
                         const std::vector<document::ObjectId>& selection);
ExportArea selectionArea(const document::LabelDocument& document,
                         const std::vector<document::ObjectId>& selection,
                         const Rect& selectionFrame);

// The physical size of the exported picture in hundredths of a millimetre.
Size hundredthsOfMm(Size pixels, std::int32_t pixelsPerInch);

// Draws the exported objects as they would be printed at printerPixelsPerInch, with the
// area's top-left corner at the canvas origin, in the designer's orientation whatever the
// label turn is, so that the picture matches its area. The document's resolution is its own
// again afterwards.
void renderToMetafile(document::LabelDocument& document, const ExportArea& exported,
                      std::int32_t printerPixelsPerInch, DrawTarget& target);

}  // namespace labrix::render
