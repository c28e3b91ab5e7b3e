#pragma once

// The state of one view of a label: what whoever shows it (the designer's window, an export of
// the command line) shows and how. It is never part of the document or of an edit; the label
// file keeps only the zoom (as a resolution) and the scroll position a label was saved with.

#include <cstdint>
#include <vector>

#include "canvas/log_font.h"
#include "document/label_document.h"

namespace labrix::render {

// The font of format-frame numbers when a window is created.
LogFont defaultFrameNumberFont();

struct WindowView {
    std::int32_t zoomPercent = 100;
    std::int32_t scrollX = 0;  // scroll bar positions, in units of 10 pixels
    std::int32_t scrollY = 0;
    std::vector<document::ObjectId> selection;  // in the order chosen
    bool showFormatFrames = false;
    std::int32_t rulerLeft = 0;  // width of the vertical ruler, 0 when the rulers are hidden
    std::int32_t rulerTop = 0;   // height of the horizontal ruler
    // Drawing a frame number at 100 % zoom or more clears its width for good.
    LogFont frameNumberFont = defaultFrameNumberFont();

    bool isSelected(const document::LabelDocument& document, document::ObjectRef ref) const;
};

// The view a label opens with: the zoom and the scroll position it was saved with.
WindowView savedView(const document::LabelDocument& document);
// Keeps the view's zoom and scroll position in the document, for its file.
void keepView(document::LabelDocument& document, const WindowView& view);

}  // namespace labrix::render
