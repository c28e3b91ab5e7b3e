#include "ui/printer_properties_dialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include "format/printer_properties.h"
#include "ui/texts.h"

namespace labrix::ui {

PrinterPropertiesDialog::PrinterPropertiesDialog(const print::PrinterPort& printer, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Drucker-Eigenschaften"));
    auto* list = new QListWidget(this);
    list->setObjectName(QStringLiteral("Eigenschaften"));
    list->setAccessibleName(QStringLiteral("Eigenschaften"));
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const std::vector<std::string> lines = format::printerPropertyLines(
        [&printer](format::DeviceCapability index) { return printer.capability(index); });
    for (const std::string& line : lines) list->addItem(fromCp1252(line));
    list->setMinimumWidth(list->fontMetrics().horizontalAdvance(QString(57, QLatin1Char('0'))));
    list->setMinimumHeight(list->sizeHintForRow(0) * 12);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setAccessibleName(QStringLiteral("OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addWidget(buttons);
}

}  // namespace labrix::ui
