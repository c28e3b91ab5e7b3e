/*
 * Opens the format dialog for an existing label or for a new one and passes the outcome on. Both
 * paths select the sheet's printer on the designer's printer port before the dialog opens, so that
 * the paper list matches it. They do so again on the confirmed sheet, because the dialog can
 * change the printer. editSheetFormat passes the label's data source link and label group and
 * applies the result through the window's history. askNewLabelFormat passes neither and simply
 * returns the sheet.
 */
#include "ui/format_command.h"

#include <QDir>

#include "editing/format_change.h"
#include "format/label_stock_reader.h"
#include "print/printer_selection.h"
#include "ui/format_dialog.h"
#include "ui/label_window.h"

namespace labrix::ui {

namespace {

// Read once, on first use: the files do not change while the program runs.
const format::LabelStockCatalogue& installedLabelStock() {
    static const format::LabelStockCatalogue catalogue = format::readInstalledLabelStock();
    return catalogue;
}

std::filesystem::path labelDirectory(const LabelWindow& window) {
    // An unsaved label has no path, so the label group's file dialog starts in the process's
    // current directory.
    if (!window.filePath().empty()) return window.filePath().parent_path();
    return QDir::currentPath().toStdString();
}

}  // namespace

bool editSheetFormat(LabelWindow& window) {
    const document::LabelDocument& label = window.document();
    DesignerContext& context = window.context();
    format::SheetFormat sheet = label.sheetFormat;
    // The dialog lists the papers of the label's printer, selected as it prints.
    print::selectSheetPrinter(sheet, context.printer);
    FormatDialog dialog({.sheet = sheet,
                         .printer = context.printer,
                         .presetDirectory = context.presetDirectory,
                         .labelDirectory = labelDirectory(window),
                         .catalogue = installedLabelStock(),
                         .link = label.databaseLink,
                         .fieldNames = window.session().sourceFieldNames(),
                         .labelGroup = label.labelGroup},
                        &window);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The three values are gathered into one result, so that applyFormatDialog can record them as
    // a single edit.
    editing::FormatDialogResult result{dialog.sheet(), *dialog.link(), *dialog.labelGroup()};
    print::selectSheetPrinter(result.sheet, context.printer);
    editing::applyFormatDialog(window.history(), result);
    return true;
}

std::optional<format::SheetFormat> askNewLabelFormat(QWidget& parent, DesignerContext& context,
                                                     format::SheetFormat sheet) {
    print::selectSheetPrinter(sheet, context.printer);
    FormatDialog dialog({.sheet = sheet,
                         .printer = context.printer,
                         .presetDirectory = context.presetDirectory,
                         .labelDirectory = QDir::currentPath().toStdString(),
                         .catalogue = installedLabelStock(),
                         .link = std::nullopt,
                         .fieldNames = {},
                         .labelGroup = std::nullopt},
                        &parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The dialog's sheet is copied so that the printer selection can adjust it before it is
    // returned.
    format::SheetFormat chosen = dialog.sheet();
    print::selectSheetPrinter(chosen, context.printer);
    return chosen;
}

}  // namespace labrix::ui
