#pragma once

#include <QDialog>

#include "print/printer_port.h"

namespace labrix::ui {

// "Drucker-Eigenschaften": the capabilities of the selected printer, a line each.
class PrinterPropertiesDialog final : public QDialog {
    Q_OBJECT

public:
    PrinterPropertiesDialog(const print::PrinterPort& printer, QWidget* parent);
};

}  // namespace labrix::ui
