#pragma once

#include <optional>
#include <string>

#include "document/label_document.h"

namespace labrix::variables {

struct ComposedContent {
    std::string text;
    bool dependsOnChanged = false;  // a slot names the changed object
};

// The content of a "Kopieren" object: the pieces its copy slots 1 to 10 take from other texts
// and barcodes, joined in slot order. A piece is `Anzahl` characters from character
// `Von` (1-based; below 1 counts as 1), cut at the end of the content; a start past the end, a
// slot of another `Art`, or one naming no existing object adds nothing.
// `changed` is the object that changed, if any. Throws std::out_of_range when object names no
// text or barcode.
ComposedContent composeContent(const document::LabelDocument& document, document::ObjectRef object,
                               std::optional<document::ObjectRef> changed);

// The same for copy slots that no object of the document holds yet: those of a settings dialog.
// slots are the link slots 0..11 of a text or barcode.
ComposedContent composeContent(const document::LabelDocument& document,
                               const document::VERKNUEPFUNG* slots,
                               std::optional<document::ObjectRef> changed);

}  // namespace labrix::variables
