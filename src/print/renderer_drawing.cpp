/*
 * Draws one object onto a printer page through the object renderer, with a target marked as a page
 * carrying the print turn and printer resolution.
 */
#include "print/renderer_drawing.h"

namespace labrix::print {

void RendererDrawing::draw(document::LabelDocument& document, document::ObjectRef ref,
                           render::Canvas& canvas, std::int32_t printTurn,
                           std::int32_t pixelsPerInch) {
    render::DrawTarget target{
        canvas,
        view_,
        messages_,
        {.onPage = true, .printTurn = printTurn, .pixelsPerInch = pixelsPerInch}};
    render::drawObject(document, ref, {}, target);
}

}  // namespace labrix::print
