#include "print/renderer_drawing.h"

namespace labrix::print {

void RendererDrawing::draw(document::LabelDocument& document, document::ObjectRef ref,
                           render::Canvas& canvas) {
    render::DrawTarget target{canvas, view_, messages_};
    render::DrawObject(document, ref, {}, target);
}

}  // namespace labrix::print
