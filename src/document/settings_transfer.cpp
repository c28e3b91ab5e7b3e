/*
 * Moves settings between a label's objects and the per-kind templates that new objects start from.
 * copyObjectToTemplate overwrites a template with a document object's records, editTemplate runs
 * the kind's dialog on a template through settle, and templateRecords hands a template back as
 * LoadedRecords. Each switches on the kind, and the Frame case, which has no template, ends in
 * noTemplate's invalid_argument.
 */
#include "document/settings_transfer.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace labrix::document {

namespace {

// The template is replaced only when showDialog returns true, and then by a move, so it changes
// whole or not at all.
template <class Settings, class ShowDialog>
bool settle(Settings& settings, ShowDialog showDialog) {
    // The dialog works on a copy so that a cancelled one cannot leave half-made changes behind.
    Settings working = settings;
    if (!showDialog(working)) return false;
    settings = std::move(working);
    return true;
}

// The noreturn mark lets the functions below end after their switch without a return value.
[[noreturn]] void noTemplate(ObjectKind kind) {
    throw std::invalid_argument(std::string("no settings template for kind ") + kindLetter(kind));
}

}  // namespace

void copyObjectToTemplate(const LabelDocument& document, ObjectRef ref,
                          ObjectTemplates& templates) {
    // Each case assigns the whole object the document holds at ref.index, so the template then
    // matches that object.
    switch (ref.kind) {
        case ObjectKind::Text: templates.text = document.text(ref.index); return;
        case ObjectKind::Barcode: templates.barcode = document.barcode(ref.index); return;
        case ObjectKind::Graphic: templates.graphic = document.graphic(ref.index); return;
        case ObjectKind::Shape: templates.shape = document.shape(ref.index); return;
        case ObjectKind::Frame: break;
    }
    noTemplate(ref.kind);
}

// Only the text and barcode dialogs receive object.index; the graphic and shape dialogs get the
// settings alone.
bool editTemplate(ObjectTemplates& templates, ObjectSettingsDialogs& dialogs, ObjectRef object) {
    switch (object.kind) {
        case ObjectKind::Text:
            return settle(templates.text, [&](TextObject& settings) {
                return dialogs.editText(settings, object.index);
            });
        case ObjectKind::Barcode:
            return settle(templates.barcode, [&](BarcodeObject& settings) {
                return dialogs.editBarcode(settings, object.index);
            });
        case ObjectKind::Graphic:
            return settle(templates.graphic,
                          [&](GraphicObject& settings) { return dialogs.editGraphic(settings); });
        case ObjectKind::Shape:
            return settle(templates.shape,
                          [&](OBJEKTZEICHEN& settings) { return dialogs.editShape(settings); });
        case ObjectKind::Frame: break;
    }
    noTemplate(object.kind);
}

LoadedRecords templateRecords(const ObjectTemplates& templates, ObjectKind kind) {
    switch (kind) {
        case ObjectKind::Text: return templates.text;
        case ObjectKind::Barcode: return templates.barcode;
        case ObjectKind::Graphic: return templates.graphic;
        case ObjectKind::Shape: return templates.shape;
        case ObjectKind::Frame: break;
    }
    noTemplate(kind);
}

}  // namespace labrix::document
