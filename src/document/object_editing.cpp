#include "document/object_operations.h"

#include <stdexcept>

#include "document/geometry.h"
#include "document/settings_transfer.h"

namespace labrix::document {

namespace {

std::int32_t duplicationOf(const LabelDocument& document, ObjectRef ref) {
    switch (ref.kind) {
    case ObjectKind::Text: return document.text(ref.index).layout.Duplizieren;
    case ObjectKind::Barcode: return document.barcode(ref.index).layout.Duplizieren;
    case ObjectKind::Graphic: return document.graphic(ref.index).layout.Duplizieren;
    case ObjectKind::Shape: return document.shape(ref.index).Duplizieren;
    case ObjectKind::Frame: return document.frame(ref.index).Duplizieren;
    }
    throw std::out_of_range("no object kind");
}

}  // namespace

bool editObject(LabelDocument& document, const EditingPorts& ports, ObjectRef ref) {
    if (!document.contains(ref)) return false;
    if (ref.kind == ObjectKind::Frame) return ports.dialogs.editLabelFormat();

    copyObjectToTemplate(document, ref);
    const Geometry before = geometry(document, ref).values();
    const std::int32_t duplicationBefore = duplicationOf(document, ref);
    if (!applySettingsDialog(document, ports.dialogs, ref)) return false;

    ports.hooks.settingsApplied(ref);
    ports.hooks.objectChanged(ref, before, duplicationOf(document, ref) != duplicationBefore);
    return true;
}

}  // namespace labrix::document
