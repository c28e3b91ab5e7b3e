/*
 * Opens the matching settings dialog over the label window for each kind of object, handing it the
 * window's document and printer resolution. Text, graphic and shape dialogs work on their own
 * settings; the caller's are overwritten only on acceptance, and the result says whether that
 * happened. Barcodes and the label format go to editBarcodeSettings and editSheetFormat.
 */
#include "ui/object_prompts.h"

#include "ui/barcode_editing.h"
#include "ui/format_command.h"
#include "ui/graphic_dialog.h"
#include "ui/label_window.h"
#include "ui/shape_dialog.h"
#include "ui/text_dialog.h"

namespace labrix::ui {

bool ObjectPrompts::editText(document::TextObject& settings, std::int32_t index) {
    TextDialog dialog(window_, index, settings);
    if (dialog.exec() != QDialog::Accepted) return false;
    settings = dialog.settings();
    return true;
}

bool ObjectPrompts::editBarcode(document::BarcodeObject& settings, std::int32_t index) {
    return editBarcodeSettings(window_, settings, index);
}

bool ObjectPrompts::editGraphic(document::GraphicObject& settings) {
    GraphicDialog dialog(window_.document(), window_.printerPixelsPerInch(), settings, &window_);
    if (dialog.exec() != QDialog::Accepted) return false;
    settings = dialog.settings();
    return true;
}

bool ObjectPrompts::editShape(document::OBJEKTZEICHEN& settings) {
    ShapeDialog dialog(window_.document(), window_.printerPixelsPerInch(), settings, &window_);
    if (dialog.exec() != QDialog::Accepted) return false;
    settings = dialog.settings();
    return true;
}

bool ObjectPrompts::editLabelFormat() {
    return editSheetFormat(window_);
}

}  // namespace labrix::ui
