/*
 * Copies a data set field into a text or barcode, taking the field name from the object's
 * Datenfeld. A text's value is formatted and its layout re-measured; a barcode's value is stored
 * as it is and measured into its current box. fieldNameOf throws for any other object kind before
 * the data set is consulted.
 */
#include "evaluation/database_field.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "evaluation/object_content.h"
#include "variables/field_value_format.h"

namespace labrix::variables {

using document::ObjectKind;

namespace {

const std::string& fieldNameOf(const document::LabelDocument& document, document::ObjectRef ref) {
    if (ref.kind == ObjectKind::Text) return document.text(ref.index).strings.Datenfeld;
    if (ref.kind == ObjectKind::Barcode) return document.barcode(ref.index).strings.Datenfeld;
    throw std::out_of_range("only texts and barcodes read database fields");
}

}  // namespace

bool readDatabaseField(document::LabelDocument& document, document::ObjectRef ref,
                       datasource::DataSet& dataSet, const EvaluationContext& context) {
    std::optional<std::string> value = dataSet.fieldText(fieldNameOf(document, ref));
    // Returning before any write keeps the object unchanged when the field or record is missing.
    if (!value) return false;
    if (ref.kind == ObjectKind::Text) {
        const document::TextObject& text = document.text(ref.index);
        setObjectContent(document, ref,
                         formatFieldValue(*value, text.layout.Feldwert, text.strings.FormatString,
                                          context.locale));
        refreshTextLayout(document, ref.index, context);
        return true;
    }
    setObjectContent(document, ref, std::move(*value));
    const document::BARZEILE& layout = document.barcode(ref.index).layout;
    // The current BarBreite and BarHoehe serve as the box to fit into and are then overwritten
    // with the measured size.
    measureBarcodeInto(document, ref.index, layout.BarBreite, layout.BarHoehe, context.measurer);
    return true;
}

}  // namespace labrix::variables
