#include "document/edits.h"
#include "document/settings_transfer.h"

namespace labrix::document {

bool editObject(EditHistory& history, const EditingPorts& ports, ObjectId object) {
    const std::optional<ObjectRef> ref = history.document().refOf(object);
    if (!ref) return false;
    if (ref->kind == ObjectKind::Frame) return ports.dialogs.editLabelFormat();

    // The template keeps the object's settings even when the dialog is cancelled: the next new
    // object of the kind starts from them.
    ObjectTemplates& templates = history.templates();
    copyObjectToTemplate(history.document(), *ref, templates);
    if (!editTemplate(templates, ports.dialogs, *ref)) return false;
    applySettings(history, object, templateRecords(templates, ref->kind), ports.dependents);
    return true;
}

}  // namespace labrix::document
