#pragma once

// The label window's picture of the sheet: the hatched page, the outline of every label, the
// objects in drawing order and the copies of duplicated objects on the other labels.

#include <cstdint>
#include <string>
#include <vector>

#include "document/label_document.h"
#include "render/object_renderer.h"

namespace labrix::render {

// The caption of the window's turn button for the label turn: "0°", "90°", "180°", "270°".
std::string turnButtonCaption(std::int32_t ausrichtung);

struct SheetPaintOptions {
    Size clientSize;  // the window's width less the vertical scroll bar, height likewise
    // While a drag hides the selection frame, the selected objects are not painted either.
    bool hideSelectedObjects = false;
    // The resolution to paint at; 0 is the resting resolution of the view's zoom.
    std::int32_t pixelsPerInch = 0;
    // When there are any, only these parts of the window (window pixels) are painted again:
    // the caller limits the canvas to them, and objects whose painted rectangle reaches into
    // none of them are skipped. Duplicated objects are always drawn.
    std::vector<Rect> onlyAreas;
};

// Where an object's drawing lands on the window (window pixels at pixelsPerInch): its
// rectangle with a margin for what a pen or a slanted glyph adds at its edges.
Rect paintedRect(const document::LabelDocument& document, document::ObjectRef ref,
                 const WindowView& view, std::int32_t pixelsPerInch);

// Paints the sheet on the window's canvas at the resolution of the zoom (or the one asked
// for), whatever the target's placement says. The selection frame is the designer's to draw.
void paintSheet(document::LabelDocument& document, DrawTarget& window,
                const SheetPaintOptions& options);

}  // namespace labrix::render
