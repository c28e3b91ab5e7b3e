#include "print/renderer_drawing.h"

namespace labrix::print {

void RendererDrawing::draw(document::LabelDocument& document, document::ObjectRef ref,
                           render::Canvas& canvas, std::int32_t printTurn) {
    render::DrawTarget target{canvas, view_, messages_, {.onPage = true, .printTurn = printTurn}};
    render::drawObject(document, ref, {}, target);
}

}  // namespace labrix::print
