#include "print/printing_state.h"

#include "render/units.h"

namespace labrix::print {

void ReturnToRest(document::LabelDocument& document) {
    document.pixelsPerInch = render::RestingPixelsPerInch(document.zoomPercent);
    document.printTurn = 0;
    document.printing = false;
}

PrintingState::PrintingState(document::LabelDocument& document) : document_(document) {
    document.originX = 0.0;
    document.originY = 0.0;
    document.printing = true;
}

}  // namespace labrix::print
