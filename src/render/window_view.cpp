/*
 * Builds the font for frame numbers in a new view, and moves a view's zoom and scroll position to
 * and from its document, which stores the zoom as a resolution.
 */
#include "render/window_view.h"

#include <algorithm>

#include "render/units.h"

namespace labrix::render {

LogFont defaultFrameNumberFont() {
    LogFont font;
    font.height = 10;
    font.width = 5;
    font.faceName = "Arial";
    return font;
}

bool WindowView::isSelected(const document::LabelDocument& document,
                            document::ObjectRef ref) const {
    const document::ObjectId id = document.idOf(ref);
    // An object whose id is 0 never counts as selected, whatever the selection holds.
    return id != 0 && std::find(selection.begin(), selection.end(), id) != selection.end();
}

WindowView savedView(const document::LabelDocument& document) {
    WindowView view;
    view.zoomPercent = zoomPercentFor(document.pixelsPerInch);
    view.scrollX = document.scrollX;
    view.scrollY = document.scrollY;
    return view;
}

void keepView(document::LabelDocument& document, const WindowView& view) {
    // The document keeps the resting resolution for the zoom, and savedView turns that resolution
    // back into a zoom.
    document.pixelsPerInch = restingPixelsPerInch(view.zoomPercent);
    document.scrollX = view.scrollX;
    document.scrollY = view.scrollY;
}

}  // namespace labrix::render
