#pragma once

#include <string>
#include <vector>

class QWidget;

namespace labrix::ui {

// "Drucker-Eigenschaften": the printer's capabilities, one line each (code page 1252), in a
// fixed-pitch list, shown modally until OK.
void showPrinterProperties(QWidget* parent, const std::vector<std::string>& lines);

}  // namespace labrix::ui
