#pragma once

#include <cstdint>
#include <string>

#include "document/label_document.h"
#include "document/object_content.h"
#include "evaluation/evaluation_context.h"

namespace labrix::variables {

// Brings a text's `Zeilen` (CR LF separated lines, at least 1) and its measured size
// (`TextBreite`, `TextHoehe`; a size of 0 or less becomes 1.0) up to date with its content,
// measured at the context's resolution.
void refreshTextLayout(document::LabelDocument& document, std::int32_t index,
                       const EvaluationContext& context);

// The same for a text that is not part of a label yet: a template its dialog filled.
void refreshTextLayout(document::TextObject& text, const EvaluationContext& context);

// Measures a barcode into a box of boxWidth x boxHeight mm and stores the size it takes as
// `BarBreite` and `BarHoehe`.
void measureBarcodeInto(document::LabelDocument& document, std::int32_t index, double boxWidth,
                        double boxHeight, ObjectMeasurer& measurer);

}  // namespace labrix::variables
