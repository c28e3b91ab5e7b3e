#pragma once

#include "document/label_document.h"
#include "document/records.h"

namespace labrix::variables {

// The link slots 0..11 of a text or barcode (slot 0 is never used). Throws std::out_of_range
// when ref names no text or barcode.
const document::VERKNUEPFUNG* LinkSlotsOf(const document::LabelDocument& document,
                                          document::ObjectRef ref);

// The object a slot names; kind 0 when the slot's `Art` is neither 'T' nor 'B' or no such
// object exists.
document::ObjectRef LinkedObject(const document::LabelDocument& document,
                                 const document::VERKNUEPFUNG& slot);

// Whether the slot names the changed object.
bool NamesObject(const document::VERKNUEPFUNG& slot, char kind, std::int32_t index);

}  // namespace labrix::variables
