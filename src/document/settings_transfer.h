#pragma once

#include "document/editing_ports.h"
#include "document/label_document.h"

namespace labrix::document {

// Copies every record of a text, barcode, graphic or shape into its kind's template.
void copyObjectToTemplate(const LabelDocument& document, ObjectRef ref, ObjectTemplates& templates);

// Shows the dialog of the object's kind (T, B, G or O) on its kind's template; object is the
// object edited, or the place a new object takes. When accepted the edited template is kept,
// every record byte for byte. A cancelled dialog changes nothing.
bool editTemplate(ObjectTemplates& templates, ObjectSettingsDialogs& dialogs, ObjectRef object);

// The records of the kind's template, as an object takes them.
LoadedRecords templateRecords(const ObjectTemplates& templates, ObjectKind kind);

}  // namespace labrix::document
