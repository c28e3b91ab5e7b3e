/*
 * Connects the print and export actions to lambdas that call activeLabel when the action is
 * triggered, so each command acts on whichever label window is active then. Each lambda keeps its
 * own copy of activeLabel, and the connections are tied to context, so they end when it is
 * destroyed.
 */
#include "ui/print_commands.h"

#include <QAction>

#include "print/label_printing.h"
#include "ui/designer_actions.h"
#include "ui/label_window.h"
#include "ui/picture_export.h"
#include "ui/print_with_progress.h"

namespace labrix::ui {

void connectPrintCommands(const DesignerActions& actions, QObject& context,
                          std::function<LabelWindow*()> activeLabel) {
    QObject::connect(actions.print, &QAction::triggered, &context, [activeLabel] {
        if (LabelWindow* window = activeLabel())
            printWithProgress(*window, [](print::DatabaseWindow& label) {
                print::printLabels(label.print, label.dialog, true, 1);
            });
    });
    QObject::connect(actions.exportPicture, &QAction::triggered, &context, [activeLabel] {
        if (LabelWindow* window = activeLabel()) exportPicture(*window);
    });
}

}  // namespace labrix::ui
