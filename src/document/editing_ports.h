#pragma once

#include <cstdint>

#include "base/message_port.h"
#include "document/label_document.h"
#include "document/objects.h"

namespace labrix::document {

// The settings dialogs of the object kinds. Each call shows the kind's dialog on the record it
// is given (a working copy of the kind's template) and returns true when it was accepted.
class ObjectSettingsDialogs {
public:
    virtual ~ObjectSettingsDialogs() = default;
    // index: the object's place among the label's texts or barcodes, or the one a new one takes.
    virtual bool editText(TextObject& settings, std::int32_t index) = 0;
    virtual bool editBarcode(BarcodeObject& settings, std::int32_t index) = 0;
    virtual bool editGraphic(GraphicObject& settings) = 0;
    virtual bool editShape(OBJEKTZEICHEN& settings) = 0;
    // Format frames have no settings of their own: editing one opens the label's format dialog.
    virtual bool editLabelFormat() = 0;
};

// Brings what copies from or links to an object up to date with its new settings, within the
// same edit. Contents are computed above the document, so whoever edits lends this.
class DependentContents {
public:
    virtual ~DependentContents() = default;
    virtual void refresh(LabelDocument& document, ObjectRef changed) = 0;
};

// What the interactive edits ask the user through. What they changed reaches the views through
// the edit history's change listeners.
struct EditingPorts {
    base::MessagePort& messages;
    ObjectSettingsDialogs& dialogs;
    DependentContents* dependents = nullptr;  // none: dependents wait for the next print
};

}  // namespace labrix::document
