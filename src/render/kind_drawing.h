#pragma once

// One drawing routine per object kind behind DrawObject.

#include <cstdint>

#include "document/label_document.h"
#include "render/object_renderer.h"

namespace labrix::render {

void DrawTextObject(document::LabelDocument& document, std::int32_t index,
                    const DrawRequest& request, DrawTarget& target, Measurement& measured);
void DrawBarcodeObject(document::LabelDocument& document, std::int32_t index,
                       const DrawRequest& request, DrawTarget& target, Measurement& measured);
void DrawGraphicObject(const document::LabelDocument& document, std::int32_t index,
                       DrawTarget& target);
// Shapes and format frames.
void DrawShapeObject(const document::LabelDocument& document, document::ObjectKind kind,
                     std::int32_t index, DrawTarget& target);

}  // namespace labrix::render
