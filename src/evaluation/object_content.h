#pragma once

#include <cstdint>
#include <string>

#include "document/label_document.h"
#include "evaluation/evaluation_context.h"

namespace labrix::variables {

// The content of a text (`Text`) or barcode (`BarcodeDaten`). Throws std::out_of_range when
// ref names no text or barcode.
const std::string& objectContent(const document::LabelDocument& document, document::ObjectRef ref);

// Replaces the content of a text or barcode. A barcode's `DatenLaenge` follows the content, as
// the renderer draws only that many characters of it.
void setObjectContent(document::LabelDocument& document, document::ObjectRef ref,
                      std::string content);

// Brings a text's `Zeilen` (CR LF separated lines, at least 1) and its measured size
// (`TextBreite`, `TextHoehe`; a size of 0 or less becomes 1.0) up to date with its content,
// measured at the context's resolution.
void refreshTextLayout(document::LabelDocument& document, std::int32_t index,
                       const EvaluationContext& context);

// Measures a barcode into a box of boxWidth x boxHeight mm and stores the size it takes as
// `BarBreite` and `BarHoehe`.
void measureBarcodeInto(document::LabelDocument& document, std::int32_t index, double boxWidth,
                        double boxHeight, ObjectMeasurer& measurer);

}  // namespace labrix::variables
