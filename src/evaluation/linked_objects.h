#pragma once

#include <optional>

#include "document/label_document.h"
#include "document/records.h"

namespace labrix::variables {

// The link slots 0..11 of a text or barcode (slot 0 is never used). Throws std::out_of_range
// when ref names no text or barcode.
const document::VERKNUEPFUNG* linkSlotsOf(const document::LabelDocument& document,
                                          document::ObjectRef ref);

// The object a slot names; nothing when the slot's `Art` is neither 'T' nor 'B' or no such
// object exists.
std::optional<document::ObjectRef> linkedObject(const document::LabelDocument& document,
                                                const document::VERKNUEPFUNG& slot);

// Whether the slot names the changed text or barcode.
bool namesObject(const document::VERKNUEPFUNG& slot, document::ObjectRef changed);

}  // namespace labrix::variables
