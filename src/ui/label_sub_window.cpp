/*
 * Refuses a close when mayClose answers false; otherwise the frame closes normally.
 */
#include "ui/label_sub_window.h"

#include <QCloseEvent>

namespace labrix::ui {

void LabelSubWindow::closeEvent(QCloseEvent* event) {
    if (!mayClose_()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

}  // namespace labrix::ui
