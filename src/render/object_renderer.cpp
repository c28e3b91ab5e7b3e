/*
 * Dispatches one object reference to the drawing routine for its kind and collects what it
 * measured. Only text and barcode drawings receive the request and the measurement. Graphics,
 * shapes and frames leave textBlock zero and barcodeRect equal to the request's box.
 */
#include "render/object_renderer.h"

#include "render/kind_drawing.h"

namespace labrix::render {

using document::ObjectKind;

Measurement drawObject(document::LabelDocument& document, document::ObjectRef ref,
                       const DrawRequest& request, DrawTarget& target) {
    Measurement measured;
    measured.barcodeRect = request.barcodeBox;  // what a barcode that draws nothing takes
    switch (ref.kind) {
    case ObjectKind::Text: drawTextObject(document, ref.index, request, target, measured); break;
    case ObjectKind::Barcode:
        drawBarcodeObject(document, ref.index, request, target, measured);
        break;
    case ObjectKind::Graphic: drawGraphicObject(document, ref.index, target); break;
    case ObjectKind::Shape:
    // Shapes and frames share one routine, which tells them apart by kind.
    case ObjectKind::Frame: drawShapeObject(document, ref.kind, ref.index, target); break;
    }
    return measured;
}

}  // namespace labrix::render
