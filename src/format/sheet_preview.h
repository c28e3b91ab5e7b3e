#pragma once

#include <vector>

#include "format/sheet_format.h"

namespace labrix::format {

// A rectangle of the preview box, in its pixels from its top-left corner.
struct PreviewRect {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
};

// What the format dialog's preview draws: nothing but its background when the sheet has no
// size yet; otherwise the page and every label, scaled so that the page and the space the
// labels need both fit the box. Labels stand as on an unturned sheet, whatever the orientation.
struct SheetPreview {
    bool drawn = false;
    PreviewRect page;
    std::vector<PreviewRect> labels;
    double cornerEllipse = 0.0;  // width and height of the ellipse rounding each label corner
};

// A sheet of more labels than this shows no single label at any box size: its labels are
// drawn as the one block they fill.
inline constexpr long kMostPreviewLabels = 5000;

SheetPreview sheetPreview(const SheetFormat& format, double boxWidth, double boxHeight);

}  // namespace labrix::format
