#pragma once

#include "document/editing_ports.h"
#include "document/label_document.h"

namespace labrix::document {

// Copies every record of a text, barcode, graphic or shape into its kind's template.
void copyObjectToTemplate(LabelDocument& document, ObjectRef ref);

// Shows the kind's dialog on the template; when accepted the edited template is kept and copied
// into the object, every record byte for byte. A cancelled dialog changes neither.
bool applySettingsDialog(LabelDocument& document, ObjectSettingsDialogs& dialogs, ObjectRef ref);

}  // namespace labrix::document
