#pragma once

// Page pixels of the designer to page pixels of the printer: the sheet lies in the printer
// turned against the designer's view by the label turn `Ausrichtung`, less the turn the print
// dialog asked for.

#include <cstdint>

#include "document/label_document.h"
#include "canvas/geometry.h"

namespace labrix::render {

// Quarter turns clockwise from the designer's page to the printed page, 0..3.
std::int32_t printoutQuarterTurns(const document::LabelDocument& document,
                                  std::int32_t printTurn);

// Maps an anchor, optionally a rectangle (the image of the old one), and an object turn, using
// the page size at pixelsPerInch, the resolution of the anchor and rectangle.
void turnToPrintout(const document::LabelDocument& document, std::int32_t printTurn,
                    std::int32_t pixelsPerInch, Point& anchor, Rect* rect, std::int32_t& turn);

}  // namespace labrix::render
