#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>

class QComboBox;

namespace labrix::ui {

// A caption and its control on one row, to be shown and hidden together. The control takes the
// caption as its accessible name.
QWidget* captionedRow(const QString& caption, QWidget* control);

// Selects a stored position of a fixed list; a position outside the list selects its first item.
void selectStored(QComboBox& combo, std::int32_t position);

}  // namespace labrix::ui
