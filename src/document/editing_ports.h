#pragma once

#include "base/message_port.h"
#include "document/geometry.h"
#include "document/objects.h"
#include "document/records.h"

namespace labrix::document {

// The settings dialogs of the object kinds. Each call shows the kind's dialog on the record it
// is given (a working copy of the kind's template) and returns true when it was accepted.
class ObjectSettingsDialogs {
public:
    virtual ~ObjectSettingsDialogs() = default;
    virtual bool editText(TextObject& settings) = 0;
    virtual bool editBarcode(BarcodeObject& settings) = 0;
    virtual bool editGraphic(GraphicObject& settings) = 0;
    virtual bool editShape(OBJEKTZEICHEN& settings) = 0;
    // Format frames have no settings of their own: editing one opens the label's format dialog.
    virtual bool editLabelFormat() = 0;
};

// What the editing operations leave to the parts that evaluate, measure and paint.
class EditingHooks {
public:
    virtual ~EditingHooks() = default;
    // An object took the settings of an accepted dialog: evaluate its value, measure a text.
    virtual void settingsApplied(ObjectRef ref) = 0;
    // A new object is in place: frame it (a format frame: show it).
    virtual void objectCreated(ObjectRef ref) = 0;
    // An edited object changed: repaint its old and new area, or the whole label when its
    // duplication on the sheet changed.
    virtual void objectChanged(ObjectRef ref, const Geometry& before, bool duplicationChanged) = 0;
    // Objects were removed or reordered: repaint the area of the selection frame.
    virtual void selectionAreaChanged() = 0;
};

struct EditingPorts {
    base::MessagePort& messages;
    ObjectSettingsDialogs& dialogs;
    EditingHooks& hooks;
};

}  // namespace labrix::document
