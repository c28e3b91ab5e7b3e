/*
 * Declares the per-kind drawing routines. Texts and barcodes take a request and a measurement and
 * a non-const document. Graphics take the document read-only.
 */
#pragma once

// One drawing routine per object kind behind drawObject.

#include <cstdint>

#include "document/label_document.h"
#include "render/object_renderer.h"

namespace labrix::render {

void drawTextObject(document::LabelDocument& document, std::int32_t index,
                    const DrawRequest& request, DrawTarget& target, Measurement& measured);
void drawBarcodeObject(document::LabelDocument& document, std::int32_t index,
                       const DrawRequest& request, DrawTarget& target, Measurement& measured);
void drawGraphicObject(const document::LabelDocument& document, std::int32_t index,
                       DrawTarget& target);
// Shapes and format frames.
void drawShapeObject(const document::LabelDocument& document, document::ObjectKind kind,
                     std::int32_t index, DrawTarget& target);

}  // namespace labrix::render
