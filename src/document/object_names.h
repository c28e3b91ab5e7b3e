#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/label_document.h"

namespace labrix::document {

// The name of an object in the lists of the dialogs: "Textzeile 3", "Barcode 1", "Rahmen-2";
// empty for graphics and shapes, which no list names.
std::string objectName(ObjectRef ref);

// The names of every object of a kind, index 1 first.
std::vector<std::string> objectNames(const LabelDocument& document, ObjectKind kind);

// The name a link slot shows in the copy grid and the link list: the name of the text or
// barcode it names; empty for a slot that names neither.
std::string slotName(const VERKNUEPFUNG& slot);

// A name chosen in the copy grid or the link list, taken into a slot. A name that starts with
// "B" or "T" names a barcode or a text by the number in characters 9 to 11 ("Barcode 12") or
// 11 to 13 ("Textzeile 3"); it sets `Art` and `Nummer`. Any other name, or one without a number
// there, leaves the slot as it was. `Von` and `Anzahl` are never touched.
void takeSlotName(VERKNUEPFUNG& slot, std::string_view name);

}  // namespace labrix::document
