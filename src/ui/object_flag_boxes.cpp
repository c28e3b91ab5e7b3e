/*
 * Builds the check boxes and buttons shared by the object settings dialogs and turns the boxes
 * back into record values. Every widget is created with the parent it is given, and Qt deletes it
 * with that parent. duplicatedBox also places its box, a label and a stretch into the caller's
 * row, and okCancelButtons connects accept and reject, so callers only add the returned widgets to
 * a layout.
 */
#include "ui/object_flag_boxes.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

namespace labrix::ui {

namespace {

// The value written for a ticked duplicate box; on reading, any value other than 0 counts as
// ticked.
constexpr std::int32_t kDuplicated = 255;

}  // namespace

QCheckBox* notPrintedBox(std::int32_t nichtDrucken, QWidget* parent) {
    auto* box = new QCheckBox(QStringLiteral("nicht drucken"), parent);
    box->setObjectName(QStringLiteral("NichtDrucken"));
    box->setAccessibleName(box->text());
    // Only exactly 1 ticks the box, so a stored 2 or -1 shows as unticked and is saved back as 0.
    box->setChecked(nichtDrucken == 1);
    return box;
}

QCheckBox* duplicatedBox(std::int32_t duplizieren, QBoxLayout& row, QWidget* parent) {
    auto* box = new QCheckBox(QStringLiteral("In Etiketten "), parent);
    box->setObjectName(QStringLiteral("Duplizieren"));
    // The caption is split between the box and a label, so the box gets the whole phrase as its
    // accessible name, and the label is made its buddy.
    box->setAccessibleName(QStringLiteral("In Etiketten duplizieren"));
    // Any value other than 0 ticks the box, and saving writes 255, so a stored 7 comes back as
    // 255.
    box->setChecked(duplizieren != 0);
    auto* beside = new QLabel(QStringLiteral("duplizieren"), parent);
    beside->setBuddy(box);
    row.addWidget(box);
    row.addWidget(beside);
    row.addStretch();
    return box;
}

std::int32_t nichtDruckenOf(const QCheckBox& box) {
    return box.isChecked() ? 1 : 0;
}

std::int32_t duplizierenOf(const QCheckBox& box) {
    return box.isChecked() ? kDuplicated : 0;
}

QDialogButtonBox* okCancelButtons(QDialog& dialog) {
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel =
        buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    ok->setAccessibleName(ok->text());
    cancel->setAccessibleName(cancel->text());
    // The default button is the one Enter presses in the dialog.
    ok->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

}  // namespace labrix::ui
