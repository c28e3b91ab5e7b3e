/*
 * Builds the button row of a dialog, parented to that dialog, with OK, Abbrechen and optionally
 * Hilfe. Its accept and reject signals close the dialog the same way. Each button gets an object
 * name and an accessible name.
 */
#include "ui/dialog_buttons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace labrix::ui {

namespace {

QPushButton* addButton(QDialogButtonBox& box, const QString& caption, const char* name,
                       QDialogButtonBox::ButtonRole role) {
    QPushButton* button = box.addButton(caption, role);
    button->setObjectName(QString::fromLatin1(name));
    // The accessible name drops the '&' access-key marker, so "&Hilfe" is announced as "Hilfe".
    button->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    return button;
}

}  // namespace

QDialogButtonBox* okCancelButtons(QDialog& dialog, bool withHelp) {
    auto* box = new QDialogButtonBox(&dialog);
    // As the default button, OK is what Return presses.
    addButton(*box, QStringLiteral("OK"), "OKBtn", QDialogButtonBox::AcceptRole)->setDefault(true);
    addButton(*box, QStringLiteral("Abbrechen"), "CancelBtn", QDialogButtonBox::RejectRole);
    if (withHelp)
        addButton(*box, QStringLiteral("&Hilfe"), "HelpBtn", QDialogButtonBox::HelpRole)
            ->setEnabled(false);
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return box;
}

}  // namespace labrix::ui
