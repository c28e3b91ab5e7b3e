/*
 * Builds the rows of the variable entry form from the user-sourced barcodes and texts of a
 * document, barcodes first, each with its caption and current value. isCompositeRow tells which of
 * these rows must be opened into sub-rows before editing.
 */
#include "evaluation/entry_rows.h"

#include "objects/barcode_types.h"
#include "objects/ean128_markers.h"
#include "variables/source_kind.h"

namespace labrix::variables {

using document::ObjectKind;

std::vector<EntryRow> buildEntryRows(const document::LabelDocument& document) {
    std::vector<EntryRow> rows;
    // Object indices are 1-based and run up to objectCount inclusive.
    for (std::int32_t index = 1; index <= document.objectCount(ObjectKind::Barcode); ++index) {
        const document::BarcodeObject& barcode = document.barcode(index);
        if (barcode.layout.Daten != kSourceUser) continue;
        // BarTyp is stored 1-based; the row keeps the 0-based list index that takesAiGroups and
        // addOnRule expect.
        const int type = barcode.layout.BarTyp - 1;
        rows.push_back({.kind = ObjectKind::Barcode,
                        .index = index,
                        .typesCheckDigit = barcode.layout.Pruefziffer != 0,
                        .barcodeType = type,
                        .caption = barcode.strings.Bezeichnung,
                        .value = objects::takesAiGroups(type)
                                     ? objects::stripEan128Markers(barcode.strings.BarcodeDaten,
                                                                   document.separatorChar)
                                     : barcode.strings.BarcodeDaten});
    }
    for (std::int32_t index = 1; index <= document.objectCount(ObjectKind::Text); ++index) {
        const document::TextObject& text = document.text(index);
        if (text.layout.Daten != kSourceUser) continue;
        rows.push_back({.kind = ObjectKind::Text,
                        .index = index,
                        .caption = text.strings.Bezeichnung,
                        .value = text.strings.Text});
    }
    return rows;
}

// A text row is never composite; a barcode row is composite when its type takes AI groups or has
// an add-on rule above zero.
bool isCompositeRow(const EntryRow& row) {
    return row.kind == ObjectKind::Barcode &&
           (objects::takesAiGroups(row.barcodeType) || objects::addOnRule(row.barcodeType) > 0);
}

}  // namespace labrix::variables
