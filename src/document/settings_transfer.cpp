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

[[noreturn]] void noTemplate(char kind) {
    throw std::invalid_argument(std::string("no settings template for kind ") + kind);
}

}  // namespace

void copyObjectToTemplate(LabelDocument& document, ObjectRef ref) {
    ObjectTemplates& templates = document.templates;
    switch (ref.kind) {
    case 'T': templates.text = document.text(ref.index); return;
    case 'B': templates.barcode = document.barcode(ref.index); return;
    case 'G': templates.graphic = document.graphic(ref.index); return;
    case 'O': templates.shape = document.shape(ref.index); return;
    default: noTemplate(ref.kind);
    }
}

bool applySettingsDialog(LabelDocument& document, ObjectSettingsDialogs& dialogs, ObjectRef ref) {
    ObjectTemplates& templates = document.templates;
    switch (ref.kind) {
    case 'T':
        return settle(document.text(ref.index), templates.text,
                      [&](TextObject& settings) { return dialogs.editText(settings); });
    case 'B':
        return settle(document.barcode(ref.index), templates.barcode,
                      [&](BarcodeObject& settings) { return dialogs.editBarcode(settings); });
    case 'G':
        return settle(document.graphic(ref.index), templates.graphic,
                      [&](GraphicObject& settings) { return dialogs.editGraphic(settings); });
    case 'O':
        return settle(document.shape(ref.index), templates.shape,
                      [&](OBJEKTZEICHEN& settings) { return dialogs.editShape(settings); });
    default: noTemplate(ref.kind);
    }
}

}  // namespace labrix::document
