#include "document/settings_transfer.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace labrix::document {

namespace {

template <class Object, class ShowDialog>
bool settle(Object& object, Object& settings, ShowDialog showDialog) {
    // The dialog works on a copy so that a cancelled one cannot leave half-made changes behind.
    Object working = settings;
    if (!showDialog(working)) return false;
    settings = std::move(working);
    object = settings;
    return true;
}

[[noreturn]] void noTemplate(ObjectKind kind) {
    throw std::invalid_argument(std::string("no settings template for kind ") + kindLetter(kind));
}

}  // namespace

void copyObjectToTemplate(LabelDocument& document, ObjectRef ref) {
    ObjectTemplates& templates = document.templates;
    switch (ref.kind) {
    case ObjectKind::Text: templates.text = document.text(ref.index); return;
    case ObjectKind::Barcode: templates.barcode = document.barcode(ref.index); return;
    case ObjectKind::Graphic: templates.graphic = document.graphic(ref.index); return;
    case ObjectKind::Shape: templates.shape = document.shape(ref.index); return;
    case ObjectKind::Frame: break;
    }
    noTemplate(ref.kind);
}

bool applySettingsDialog(LabelDocument& document, ObjectSettingsDialogs& dialogs, ObjectRef ref) {
    ObjectTemplates& templates = document.templates;
    switch (ref.kind) {
    case ObjectKind::Text:
        return settle(document.text(ref.index), templates.text,
                      [&](TextObject& settings) { return dialogs.editText(settings); });
    case ObjectKind::Barcode:
        return settle(document.barcode(ref.index), templates.barcode,
                      [&](BarcodeObject& settings) { return dialogs.editBarcode(settings); });
    case ObjectKind::Graphic:
        return settle(document.graphic(ref.index), templates.graphic,
                      [&](GraphicObject& settings) { return dialogs.editGraphic(settings); });
    case ObjectKind::Shape:
        return settle(document.shape(ref.index), templates.shape,
                      [&](OBJEKTZEICHEN& settings) { return dialogs.editShape(settings); });
    case ObjectKind::Frame: break;
    }
    noTemplate(ref.kind);
}

}  // namespace labrix::document
