/*
 * Builds a modal dialog listing the installed printers and returns the chosen one, or nothing when
 * cancelled.
 */
#include "ui/printer_chooser.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

#include <vector>

#include "ui/dialog_buttons.h"
#include "ui/texts.h"

namespace labrix::ui {

std::optional<print::PrinterName> choosePrinter(QWidget* parent, print::PrinterPort& printers,
                                                std::string_view current) {
    const std::vector<print::PrinterName> installed = printers.printers();
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("DruckerEinrichten"));
    dialog.setWindowTitle(QStringLiteral("Drucker einrichten"));
    auto* names = new QComboBox;
    names->setAccessibleName(QStringLiteral("Drucker"));
    for (const print::PrinterName& printer : installed) {
        names->addItem(fromCp1252(printer.device));
        // Preselects the entry whose device equals current; without a match the combo box keeps
        // its first entry.
        if (printer.device == current) names->setCurrentIndex(names->count() - 1);
    }
    QDialogButtonBox* buttons = okCancelButtons(dialog);
    auto* form = new QFormLayout(&dialog);
    form->addRow(QStringLiteral("Name:"), names);
    form->addRow(buttons);
    // The index is below zero only when no printer is installed. Otherwise it indexes installed
    // directly, since the entries were added in its order.
    if (dialog.exec() != QDialog::Accepted || names->currentIndex() < 0) return std::nullopt;
    return installed[static_cast<std::size_t>(names->currentIndex())];
}

}  // namespace labrix::ui
