/*
 * Sets the document's resolution from its zoom, as PrintingState's destructor requires.
 */
#include "print/printing_state.h"

#include "render/units.h"

namespace labrix::print {

void ReturnToRest(document::LabelDocument& document) {
    document.pixelsPerInch = render::RestingPixelsPerInch(document.zoomPercent);
}

}  // namespace labrix::print
