#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "document/label_document.h"

namespace labrix::variables {

// One row of the variable entry form "Variable Daten eingeben": an object with the source
// "Benutzer" and the value typed for it.
struct EntryRow {
    // A barcode or a text.
    document::ObjectKind kind = document::ObjectKind::Text;
    std::int32_t index = 0;        // object index of its kind
    bool typesCheckDigit = false;  // the barcode's `Pruefziffer`
    int barcodeType = 0;           // the barcode's list index, `BarTyp` - 1
    std::string caption;           // `Bezeichnung`
    std::string value;
};

// The rows of the form: every barcode with source "Benutzer" in index order, then every such
// text. A barcode shows its content, a UCC/EAN-128 barcode its content without the group
// markers and the document's separator character (`separatorChar`).
std::vector<EntryRow> buildEntryRows(const document::LabelDocument& document);

// Composite rows (UCC/EAN-128 and the add-on types) are opened into sub-rows to be edited.
bool isCompositeRow(const EntryRow& row);

}  // namespace labrix::variables
