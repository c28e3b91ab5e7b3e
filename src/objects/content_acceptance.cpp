/*
 * Decides whether a text or barcode settings dialog stores its content: typed content always wins,
 * and otherwise the source kind decides.
 */
#include "objects/content_acceptance.h"

#include "variables/source_kind.h"

namespace labrix::objects {

bool acceptsContent(std::int32_t daten, bool contentTyped, bool labelHasSource, bool fieldChosen) {
    if (contentTyped) return true;
    switch (daten) {
        case variables::kSourceCopy:
        case variables::kSourceDate:
        case variables::kSourceLink:
        case variables::kSourceGlobal: return true;
        // A database source needs both a data source on the label and a chosen field. If either is
        // missing, the content is refused.
        case variables::kSourceDatabase: return labelHasSource && fieldChosen;
        default: return false;
    }
}

}  // namespace labrix::objects
