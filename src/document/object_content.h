#pragma once

#include <string>

#include "document/label_document.h"

namespace labrix::document {

// The content of a text (`Text`) or barcode (`BarcodeDaten`). Throws std::out_of_range when
// ref names no text or barcode.
const std::string& objectContent(const LabelDocument& document, ObjectRef ref);

// Replaces the content of a text or barcode. A barcode's `DatenLaenge` follows the content, as
// the renderer draws only that many characters of it.
void setObjectContent(LabelDocument& document, ObjectRef ref, std::string content);

}  // namespace labrix::document
