#pragma once

#include <optional>
#include <string_view>

#include "print/printer_port.h"

class QWidget;

namespace labrix::ui {

// Lets the user choose one of the installed printers, the one named current first; nothing when
// cancelled.
std::optional<print::PrinterName> choosePrinter(QWidget* parent, print::PrinterPort& printers,
                                                std::string_view current);

}  // namespace labrix::ui
