#pragma once

#include "format/label_stock.h"
#include "format/page_size_list.h"
#include "format/sheet_format.h"

namespace labrix::format {

// The labels of a product as the one grid of our sheet format holds them.
struct StockGrid {
    StockLayout layout;
    // Whether the grid holds every label of the sheet. A sheet whose blocks form no single grid
    // (labels in two groups with a gap of another width between them, say) is given its largest
    // block, the first of them when two are equal.
    bool wholeSheet = true;
    long labelsOnSheet = 0;
};

StockGrid stockGrid(const LabelStock& product);

// What the user should know when a product was taken into the sheet format.
struct StockFit {
    bool boundingRectangle = false;  // round, oval or disc labels: the rectangle around them
    bool partOfSheet = false;        // only the largest block of labels (see StockGrid)
    bool freePage = false;  // the printer lists no paper of the page's size: "Freies Format"
    long labelsUsed = 0;
    long labelsOnSheet = 0;
};

// Fills the sheet format with the product: label size and corner rounding (the rounding
// ellipse is twice the corner radius wide), labels across and down, the gaps between them (step
// less label size), the page and the margins: left and top where the first label stands, right
// and bottom what the labels leave of the page. The page is the printer's paper of the same
// size (to the tenth of a millimetre) when the list has one, else "Freies Format" with the
// product's page size. A sheet turned by the format's orientation is filled turned. The name
// becomes maker and code, the remark the product's description; printer and the limits stay.
StockFit applyLabelStock(SheetFormat& format, const LabelStock& product,
                         const PageSizeList& papers);

}  // namespace labrix::format
