#pragma once

#include <QSpinBox>

namespace labrix::ui {

// A whole number of a record, named by its caption. It takes every 32-bit value, so a stored
// value is shown and written back as it is, never clamped.
class WholeNumberBox final : public QSpinBox {
    Q_OBJECT

public:
    explicit WholeNumberBox(const QString& caption, QWidget* parent = nullptr);
};

}  // namespace labrix::ui
