#include "automation/dialog_guard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

#include "automation/designer_automation.h"
#include "ui/print_progress_dialog.h"

namespace labrix::automation {

namespace {

bool onlyInforms(const QDialog& dialog) {
    const auto* box = qobject_cast<const QMessageBox*>(&dialog);
    return box != nullptr && box->buttons().size() == 1;
}

// Answers as Escape would: a question's escape, Cancel or No button, so that nothing is taken
// for a yes; any other dialog is rejected.
void refuse(QDialog& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        QAbstractButton* button = box->escapeButton();
        if (button == nullptr) button = box->button(QMessageBox::Cancel);
        if (button == nullptr) button = box->button(QMessageBox::No);
        if (button != nullptr) return button->click();
    }
    dialog.reject();
}

}  // namespace

DialogGuard::DialogGuard(QObject* parent) : QObject(parent) {
    if (!DesignerAutomation::hasDisplay()) qApp->installEventFilter(this);
}

bool DialogGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show) return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (dialog == nullptr || qobject_cast<ui::PrintProgressDialog*>(dialog) != nullptr)
        return false;
    if (!onlyInforms(*dialog)) refused_ = true;
    // Closed once its own event loop runs, so that exec() returns as if it was answered.
    QTimer::singleShot(0, dialog, [dialog] {
        if (onlyInforms(*dialog))
            dialog->accept();
        else
            refuse(*dialog);
    });
    return false;
}

void DialogGuard::rejectOpenDialogs() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog != nullptr && dialog->isVisible())
            refuse(*dialog);
}

}  // namespace labrix::automation
