/*
 * Answers questions about a position in the barcode type list by looking it up in the symbology
 * table. Each query falls back to a neutral answer (free rule, no add-on, empty caption, false)
 * when the position has no symbology.
 */
#include "objects/barcode_types.h"

#include "barcode/symbologies.h"

namespace labrix::objects {

namespace {

// Turns the list position into the stored BarTyp number that the symbology table is looked up by.
const barcode::Symbology* typeAt(int index) { return barcode::symbologyOfBarTyp(index + 1); }

}  // namespace

DataRule barcodeDataRule(int index) {
    const barcode::Symbology* type = typeAt(index);
    return type ? type->rule : DataRule{};
}

int addOnRule(int index) {
    const barcode::Symbology* type = typeAt(index);
    return type ? type->addOnLength : 0;
}

std::string_view barcodeTypeCaption(int index) {
    const barcode::Symbology* type = typeAt(index);
    return type ? type->caption : std::string_view{};
}

// Both group feeds count: the UCC/EAN-128 groups and the GS1 groups.
bool takesAiGroups(int index) {
    const barcode::Symbology* type = typeAt(index);
    return type && (type->feed == barcode::KitFeed::Ean128Groups ||
                    type->feed == barcode::KitFeed::Gs1Groups);
}

// Compares list positions directly, without the table.
bool isUpcEType(int index) {
    return index == kUpcE || index == kUpcEAddOn2 || index == kUpcEAddOn5;
}

}  // namespace labrix::objects
