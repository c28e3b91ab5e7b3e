#pragma once

#include <string>
#include <vector>

namespace labrix::format {

// Label stock as its makers sell it: sheets (or rolls) of labels, known by maker and product
// code. Texts are code page 1252, lengths millimetres.

enum class StockShape { Rectangle, Round, Ellipse, Disc };

// One block of equal labels on the sheet: columns x rows, the first one's top-left corner at
// (left, top) from the page's top-left corner, each next one a step further.
struct StockLayout {
    int columns = 1;
    int rows = 1;
    double left = 0.0;
    double top = 0.0;
    double stepAcross = 0.0;
    double stepDown = 0.0;
};

struct LabelStock {
    std::string maker;
    std::string code;          // the product code printed on the box
    std::string equivalentTo;  // the code this product is sold as equal to; empty for the original
    std::string description;
    std::string paperName;  // "A4", "US Letter", ...; empty for a page of the labels' own size
    double pageWidth = 0.0;
    double pageHeight = 0.0;
    StockShape shape = StockShape::Rectangle;
    // The label's size; for round labels, ellipses and discs the rectangle around them.
    double labelWidth = 0.0;
    double labelHeight = 0.0;
    double cornerRadius = 0.0;         // rectangles only
    std::vector<StockLayout> layouts;  // at least one
};

}  // namespace labrix::format
