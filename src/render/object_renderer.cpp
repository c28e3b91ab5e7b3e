#include "render/object_renderer.h"

#include <stdexcept>

#include "render/kind_drawing.h"

namespace labrix::render {

Measurement DrawObject(document::LabelDocument& document, document::ObjectRef ref,
                       const DrawRequest& request, DrawTarget& target) {
    Measurement measured;
    measured.barcodeRect = request.barcodeBox;  // what a barcode that draws nothing takes
    switch (ref.kind) {
    case 'T': DrawTextObject(document, ref.index, request, target, measured); break;
    case 'B': DrawBarcodeObject(document, ref.index, request, target, measured); break;
    case 'G': DrawGraphicObject(document, ref.index, target); break;
    case 'O':
    case 'F': DrawShapeObject(document, ref.kind, ref.index, target); break;
    default: throw std::out_of_range("no object of this kind");
    }
    return measured;
}

}  // namespace labrix::render
