#include "document/object_operations.h"

#include "document/geometry.h"
#include "document/settings_transfer.h"

namespace labrix::document {

namespace {

std::int32_t duplicationOf(const LabelDocument& document, ObjectRef ref) {
    switch (ref.kind) {
    case 'T': return document.text(ref.index).layout.Duplizieren;
    case 'B': return document.barcode(ref.index).layout.Duplizieren;
    case 'G': return document.graphic(ref.index).layout.Duplizieren;
    default: return document.shape(ref.index).Duplizieren;
    }
}

}  // namespace

bool editObject(LabelDocument& document, const EditingPorts& ports, ObjectRef ref) {
    if (!document.contains(ref)) return false;
    if (ref.kind == 'F') return ports.dialogs.editLabelFormat();

    copyObjectToTemplate(document, ref);
    const Geometry before = geometry(document, ref).values();
    const std::int32_t duplicationBefore = duplicationOf(document, ref);
    if (!applySettingsDialog(document, ports.dialogs, ref)) return false;

    ports.hooks.settingsApplied(ref);
    ports.hooks.objectChanged(ref, before, duplicationOf(document, ref) != duplicationBefore);
    return true;
}

}  // namespace labrix::document
