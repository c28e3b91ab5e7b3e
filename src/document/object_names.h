#pragma once

#include <optional>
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

// The text or barcode a name of the link lists stands for: its first character ('B' or 'T')
// gives the kind, the number is read from characters 9 to 11 of a "Barcode" name and 11 to 13
// of a "Textzeile" name. Nothing for a name of another kind or without a number above 0 there.
std::optional<ObjectRef> objectOfName(std::string_view name);

// The name a link slot shows in the copy grid and the link list: the name of the text or
// barcode it names; empty for a slot that names neither.
std::string slotName(const VERKNUEPFUNG& slot);

// A link slot set from a name of the link lists: `Art` and `Nummer` of the object it names;
// a name that names none leaves them as they were.
void takeSlotName(VERKNUEPFUNG& slot, std::string_view name);

}  // namespace labrix::document
