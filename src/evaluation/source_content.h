#pragma once

#include <optional>
#include <string>

#include "base/clock.h"
#include "document/label_document.h"

namespace labrix::variables {

// What an accepted barcode takes from its source before it is stored in the label:
// - "Statisch" clears the counter fields; every source but "Datum" clears `Datum` and `AddTage`;
// - "Datum": the date content of its format;
// - "Verbinden mit": the content of the object slot 11 names, "Fehler" when it names none;
// - "Kopieren": the pieces its copy slots take from the label's objects, "Fehler" when nothing
//   comes of them;
// - "Datenbank": databaseValue, the field `Datenfeld` of the record printing starts at, when the
//   label's data source gave one; else the data as typed.
// Other sources keep the data as typed. `DatenLaenge` follows the content.
void settleBarcodeSource(document::BarcodeObject& barcode, const document::LabelDocument& label,
                         const base::LocalDateTime& now,
                         const std::optional<std::string>& databaseValue);

}  // namespace labrix::variables
