/*
 * Small helpers for building captioned form rows and restoring stored combo box choices.
 */
#include "ui/form_controls.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace labrix::ui {

QWidget* captionedRow(const QString& caption, QWidget* control) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(caption);
    // The buddy lets the caption's mnemonic move focus to the control.
    label->setBuddy(control);
    layout->addWidget(label);
    layout->addWidget(control, 1);
    control->setAccessibleName(caption);
    return row;
}

void selectStored(QComboBox& combo, std::int32_t position) {
    // For example, position 5 in a four-item list, or -1, selects index 0.
    combo.setCurrentIndex(position >= 0 && position < combo.count() ? position : 0);
}

}  // namespace labrix::ui
