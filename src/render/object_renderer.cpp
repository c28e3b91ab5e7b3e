#include "render/object_renderer.h"

#include <stdexcept>

#include "render/kind_drawing.h"

namespace labrix::render {

LogFont FrameNumberFont() {
    LogFont font;
    font.height = 10;
    font.width = 5;
    font.faceName = "Arial";
    return font;
}

void DrawObject(document::LabelDocument& document, document::ObjectRef ref, DrawMode mode,
                DrawTarget& target) {
    switch (ref.kind) {
    case 'T': DrawTextObject(document, ref.index, mode, target); return;
    case 'B': DrawBarcodeObject(document, ref.index, mode, target); return;
    case 'G': DrawGraphicObject(document, ref.index, target); return;
    case 'O':
    case 'F': DrawShapeObject(document, ref.kind, ref.index, target); return;
    default: throw std::out_of_range("no object of this kind");
    }
}

}  // namespace labrix::render
