/*
 * Writes measured sizes back into text and barcode layouts. A text gets its line count from its
 * content and a width and height of at least 1; a barcode takes the size its content measures
 * inside a given box. A standalone TextObject is measured by placing it in a scratch document.
 */
#include "evaluation/object_content.h"

#include "document/text_lines.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace labrix::variables {

using document::ObjectKind;

namespace {

// A measured 0 or a negative value is stored as 1.0.
double atLeastOne(double measured) { return measured > 0.0 ? measured : 1.0; }

}  // namespace

void refreshTextLayout(document::LabelDocument& document, std::int32_t index,
                       const EvaluationContext& context) {
    // Zeilen is at least 1 even when lineCount gives 0, and it is set before measuring.
    document.text(index).layout.Zeilen = std::max(1, document::lineCount(document.text(index).strings.Text));
    const MeasuredSize size = context.measurer.measureText(document, index, context.pixelsPerInch);
    document::TEXTZEILE& layout = document.text(index).layout;
    layout.TextBreite = atLeastOne(size.width);
    layout.TextHoehe = atLeastOne(size.height);
}

void refreshTextLayout(document::TextObject& text, const EvaluationContext& context) {
    // The text is copied into a fresh document, measured there, and copied back with its updated
    // layout.
    document::LabelDocument scratch;
    const std::int32_t index = scratch.appendLoadedObject(ObjectKind::Text, text);
    refreshTextLayout(scratch, index, context);
    text = scratch.text(index);
}

void measureBarcodeInto(document::LabelDocument& document, std::int32_t index, double boxWidth,
                        double boxHeight, ObjectMeasurer& measurer) {
    const MeasuredSize size = measurer.measureBarcode(document, index, boxWidth, boxHeight);
    document::BARZEILE& layout = document.barcode(index).layout;
    // The measured size replaces the box size with no minimum applied, unlike the width and height
    // of texts.
    layout.BarBreite = size.width;
    layout.BarHoehe = size.height;
}

}  // namespace labrix::variables
