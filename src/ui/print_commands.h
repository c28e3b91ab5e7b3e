#pragma once

#include <functional>

class QObject;

namespace labrix::ui {

struct DesignerActions;
class LabelWindow;

// The main window's commands "&Drucken" and "Exportieren" on the active label window (none:
// nothing). The database prints are the menu "Datenbank"'s.
void connectPrintCommands(const DesignerActions& actions, QObject& context,
                          std::function<LabelWindow*()> activeLabel);

}  // namespace labrix::ui
