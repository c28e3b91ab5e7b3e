#include "document/settings_transfer.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace labrix::document {

namespace {

template <class Settings, class ShowDialog>
bool settle(Settings& settings, ShowDialog showDialog) {
    // The dialog works on a copy so that a cancelled one cannot leave half-made changes behind.
    Settings working = settings;
    if (!showDialog(working)) return false;
    settings = std::move(working);
    return true;
}

[[noreturn]] void noTemplate(char kind) {
    throw std::invalid_argument(std::string("no settings template for kind ") + kind);
}

}  // namespace

void copyObjectToTemplate(const LabelDocument& document, ObjectRef ref,
                          ObjectTemplates& templates) {
    switch (ref.kind) {
        case 'T': templates.text = document.text(ref.index); return;
        case 'B': templates.barcode = document.barcode(ref.index); return;
        case 'G': templates.graphic = document.graphic(ref.index); return;
        case 'O': templates.shape = document.shape(ref.index); return;
        default: noTemplate(ref.kind);
    }
}

bool editTemplate(ObjectTemplates& templates, ObjectSettingsDialogs& dialogs, char kind) {
    switch (kind) {
        case 'T':
            return settle(templates.text,
                          [&](TextObject& settings) { return dialogs.editText(settings); });
        case 'B':
            return settle(templates.barcode,
                          [&](BarcodeObject& settings) { return dialogs.editBarcode(settings); });
        case 'G':
            return settle(templates.graphic,
                          [&](GraphicObject& settings) { return dialogs.editGraphic(settings); });
        case 'O':
            return settle(templates.shape,
                          [&](OBJEKTZEICHEN& settings) { return dialogs.editShape(settings); });
        default: noTemplate(kind);
    }
}

LoadedRecords templateRecords(const ObjectTemplates& templates, char kind) {
    switch (kind) {
        case 'T': return templates.text;
        case 'B': return templates.barcode;
        case 'G': return templates.graphic;
        case 'O': return templates.shape;
        default: noTemplate(kind);
    }
}

}  // namespace labrix::document
