#pragma once

#include "datasource/data_set.h"
#include "document/label_document.h"
#include "evaluation/evaluation_context.h"

namespace labrix::variables {

// Sets the content of a text or barcode from the field `Datenfeld` of the data set's current
// record. A text applies its value format (`Feldwert`, `FormatString`) and takes its `Zeilen`
// and measured size from the new content; a barcode takes the value as it is, its
// `DatenLaenge`, and is measured into its box (`BarBreite` x `BarHoehe`) at the printer's
// resolution. False, with the object unchanged, when the data set has no such field or no
// current record. Throws std::out_of_range when ref names no text or barcode.
bool readDatabaseField(document::LabelDocument& document, document::ObjectRef ref,
                       datasource::DataSet& dataSet, const EvaluationContext& context);

}  // namespace labrix::variables
