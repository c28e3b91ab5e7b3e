#include "render/object_renderer.h"

#include "render/kind_drawing.h"

namespace labrix::render {

using document::ObjectKind;

Measurement DrawObject(document::LabelDocument& document, document::ObjectRef ref,
                       const DrawRequest& request, DrawTarget& target) {
    Measurement measured;
    measured.barcodeRect = request.barcodeBox;  // what a barcode that draws nothing takes
    switch (ref.kind) {
    case ObjectKind::Text: DrawTextObject(document, ref.index, request, target, measured); break;
    case ObjectKind::Barcode:
        DrawBarcodeObject(document, ref.index, request, target, measured);
        break;
    case ObjectKind::Graphic: DrawGraphicObject(document, ref.index, target); break;
    case ObjectKind::Shape:
    case ObjectKind::Frame: DrawShapeObject(document, ref.kind, ref.index, target); break;
    }
    return measured;
}

}  // namespace labrix::render
