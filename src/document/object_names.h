#pragma once

#include <string>
#include <vector>

#include "document/label_document.h"

namespace labrix::document {

// The name of an object in the lists of the dialogs: "Textzeile 3", "Barcode 1", "Rahmen-2";
// empty for graphics and shapes, which no list names.
std::string objectName(ObjectRef ref);

// The names of every object of a kind, index 1 first.
std::vector<std::string> objectNames(const LabelDocument& document, ObjectKind kind);

}  // namespace labrix::document
