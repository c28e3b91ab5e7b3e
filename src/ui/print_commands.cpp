#include "ui/print_commands.h"

#include <QAction>

#include "print/database_commands.h"
#include "print/label_printing.h"
#include "ui/designer_actions.h"
#include "ui/label_window.h"
#include "ui/picture_export.h"
#include "ui/print_with_progress.h"

namespace labrix::ui {

namespace {

void onTrigger(QAction* action, QObject& context, const std::function<LabelWindow*()>& activeLabel,
               const std::function<void(LabelWindow&)>& command) {
    QObject::connect(action, &QAction::triggered, &context, [activeLabel, command] {
        if (LabelWindow* window = activeLabel()) command(*window);
    });
}

}  // namespace

void connectPrintCommands(const DesignerActions& actions, QObject& context,
                          std::function<LabelWindow*()> activeLabel) {
    onTrigger(actions.print, context, activeLabel, [](LabelWindow& window) {
        printWithProgress(window, [](print::DatabaseWindow& label) {
            print::printLabels(label.print, label.dialog, true, 1);
        });
    });
    onTrigger(actions.printFromPageStart, context, activeLabel, [](LabelWindow& window) {
        printWithProgress(window, &print::printDatabaseFromPageStart);
    });
    onTrigger(actions.printFromChosenLabel, context, activeLabel, [](LabelWindow& window) {
        printWithProgress(window, &print::printDatabaseFromChosenLabel);
    });
    onTrigger(actions.exportPicture, context, activeLabel, &exportPicture);
}

void updatePrintCommands(const DesignerActions& actions, LabelWindow* window) {
    const bool namesSource =
        window != nullptr && !window->document().databaseLink.databaseName.empty();
    actions.printFromPageStart->setEnabled(namesSource);
    actions.printFromChosenLabel->setEnabled(namesSource);
}

}  // namespace labrix::ui
