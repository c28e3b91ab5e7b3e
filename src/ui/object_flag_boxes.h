#pragma once

// The parts every object settings dialog has: the check boxes "nicht drucken" and "In Etiketten
// duplizieren", and the buttons OK and "Abbrechen".

#include <cstdint>

class QBoxLayout;
class QCheckBox;
class QDialog;
class QDialogButtonBox;
class QWidget;

namespace labrix::ui {

// "nicht drucken", ticked for `NichtDrucken` 1.
QCheckBox* notPrintedBox(std::int32_t nichtDrucken, QWidget* parent);

// "In Etiketten " with the label "duplizieren" beside it, ticked for any `Duplizieren` but 0;
// both are added to the row.
QCheckBox* duplicatedBox(std::int32_t duplizieren, QBoxLayout& row, QWidget* parent);

// The record values of the two boxes: 1/0 and 255/0.
std::int32_t nichtDruckenOf(const QCheckBox& box);
std::int32_t duplizierenOf(const QCheckBox& box);

// OK (the default button) and "Abbrechen", wired to the dialog's accept and reject.
QDialogButtonBox* okCancelButtons(QDialog& dialog);

}  // namespace labrix::ui
