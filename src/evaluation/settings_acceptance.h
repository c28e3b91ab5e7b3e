#pragma once

#include <cstdint>
#include <string_view>

#include "objects/barcode_data_entry.h"

namespace labrix::variables {

// Whether a text or barcode settings dialog closed with OK stores its object: when its content
// is not empty, when its source makes the content itself ("Kopieren", "Datum", "Verbinden mit",
// "Globale Variable"), or when it is "Datenbank" and a field of the label's data source is
// chosen (databaseFieldChosen: the label has a data source and the dialog a field).
bool acceptsContent(std::int32_t source, std::string_view content, bool databaseFieldChosen);

// The same for a barcode of the type at typeIndex: the add-on types also need their add-on.
bool acceptsBarcode(int typeIndex, const objects::BarcodeDataFields& data, std::int32_t source,
                    bool databaseFieldChosen);

}  // namespace labrix::variables
