/*
 * Applies a barcode type's data rule to entry-form rows: the check digit is completed after each
 * key and the data length is checked on OK, while text rows pass through untouched.
 */
#include "evaluation/plain_row_rule.h"

#include "objects/barcode_data_entry.h"
#include "objects/barcode_types.h"
#include "objects/complete_check_digit.h"

namespace labrix::variables {

using document::ObjectKind;

std::string plainRowValueAfterKey(const EntryRow& row, std::string_view value, bool deletingKey,
                                  base::MessagePort& messages) {
    if (row.kind != ObjectKind::Barcode) return std::string(value);
    const objects::DataRule rule = objects::barcodeDataRule(row.barcodeType);
    // While deleting below the rule length, the shortened value is left as is, so the check digit
    // is not added back as characters are removed.
    if (deletingKey && value.size() < static_cast<std::size_t>(rule.length))
        return std::string(value);
    return objects::completeCheckDigit(value, rule.length, row.barcodeType, row.typesCheckDigit,
                                       messages);
}

bool acceptPlainRowLength(const EntryRow& row, base::MessagePort& messages) {
    return row.kind != ObjectKind::Barcode ||
           objects::acceptDataLength(row.value, row.barcodeType, messages);
}

}  // namespace labrix::variables
