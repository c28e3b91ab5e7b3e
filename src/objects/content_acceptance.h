#pragma once

#include <cstdint>

namespace labrix::objects {

// Whether the settings dialog of a text or barcode may store what it holds: a content was
// typed, or the source ("Daten") makes one itself ("Kopieren", "Datum", "Verbinden mit",
// "Globale Variable"), or it is "Datenbank" while the label has a data source and a field is
// chosen. Otherwise the dialog stores nothing.
bool acceptsContent(std::int32_t daten, bool contentTyped, bool labelHasSource, bool fieldChosen);

}  // namespace labrix::objects
