#pragma once

#include <functional>

class QObject;

namespace labrix::ui {

struct DesignerActions;
class LabelWindow;

// The main window's print and export commands on the active label window (none: nothing):
// "&Drucken", "Exportieren", and "Datenbank ausdrucken" with "Seiten-Anfang" and
// "Startetikett wählen".
void connectPrintCommands(const DesignerActions& actions, QObject& context,
                          std::function<LabelWindow*()> activeLabel);

// The database prints are open to a label that names a data source.
void updatePrintCommands(const DesignerActions& actions, LabelWindow* window);

}  // namespace labrix::ui
