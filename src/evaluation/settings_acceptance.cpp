/*
 * Decides whether a settings dialog's OK stores its object, from the object's source and content;
 * a barcode also needs its add-on when its type's add-on rule is nonzero.
 */
#include "evaluation/settings_acceptance.h"

#include "objects/barcode_types.h"
#include "variables/source_kind.h"

namespace labrix::variables {

bool acceptsContent(std::int32_t source, std::string_view content, bool databaseFieldChosen) {
    switch (source) {
        case kSourceCopy:
        case kSourceDate:
        case kSourceLink:
        case kSourceGlobal: return true;
        // A chosen field is enough even when the typed content is empty.
        case kSourceDatabase: return databaseFieldChosen || !content.empty();
        default: return !content.empty();
    }
}

bool acceptsBarcode(int typeIndex, const objects::BarcodeDataFields& data, std::int32_t source,
                    bool databaseFieldChosen) {
    if (!acceptsContent(source, data.main, databaseFieldChosen)) return false;
    return objects::addOnRule(typeIndex) == 0 || !data.addOn.empty();
}

}  // namespace labrix::variables
