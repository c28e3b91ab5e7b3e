#pragma once

// The sizers: what size a text or a barcode takes when it is resized into a rectangle. Each
// writes the sizes it found into the object's records and returns the size in window pixels.

#include <cstdint>
#include <optional>

#include "base/message_port.h"
#include "canvas/canvas.h"
#include "canvas/geometry.h"
#include "document/label_document.h"

namespace labrix::editing {

// What the sizers measure against.
struct SizerContext {
    std::int32_t windowPixelsPerInch = 120;
    // The printer's canvas: barcodes are fitted at its horizontal resolution, and texts are
    // measured with its fonts.
    render::Canvas& printer;
    base::MessagePort& messages;
};

// Texts are sized always, barcodes when they are drawn as printer bars (`Darstellung` 0);
// everything else is resized freely.
bool hasSizer(const document::LabelDocument& document, document::ObjectRef ref);

// The size (each side at least 1) the object takes fitted into rect (window pixels), its
// records updated to it; nothing for an empty or inverted rectangle or an object without a
// sizer, which changes nothing.
std::optional<render::Size> runSizer(document::LabelDocument& document, document::ObjectRef ref,
                                     render::Rect rect, const SizerContext& context);

// Recomputes a text's character width so that its widest line fills its block width again.
void refitTextWidth(document::LabelDocument& document, std::int32_t index,
                    const SizerContext& context);

}  // namespace labrix::editing
