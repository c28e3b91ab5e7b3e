#include "ui/object_prompts.h"

#include <QInputDialog>

#include "evaluation/object_content.h"
#include "ui/format_command.h"
#include "ui/graphic_dialog.h"
#include "ui/label_window.h"
#include "ui/shape_dialog.h"
#include "ui/text_dialog.h"
#include "ui/texts.h"

namespace labrix::ui {

bool ObjectPrompts::editText(document::TextObject& settings, std::int32_t index) {
    TextDialog dialog(window_, index, settings);
    if (dialog.exec() != QDialog::Accepted) return false;
    settings = dialog.settings();
    return true;
}

bool ObjectPrompts::editBarcode(document::BarcodeObject& settings) {
    bool accepted = false;
    const QString typed = QInputDialog::getText(
        &window_, QStringLiteral("Barcode"), QStringLiteral("Barcode-Daten:"), QLineEdit::Normal,
        fromCp1252(settings.strings.BarcodeDaten), &accepted);
    if (!accepted) return false;
    settings.strings.BarcodeDaten = toCp1252(typed);
    settings.layout.DatenLaenge = static_cast<std::int32_t>(settings.strings.BarcodeDaten.size());
    return true;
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
