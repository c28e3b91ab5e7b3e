#pragma once

#include <QDoubleSpinBox>

namespace labrix::ui {

// A length in millimetres, shown with two decimals. The value it was given comes back unchanged
// unless the user changes what it shows, so opening a dialog and confirming it never rounds a
// stored length.
class MillimetreBox final : public QDoubleSpinBox {
    Q_OBJECT

public:
    MillimetreBox(const QString& caption, double minimum, QWidget* parent = nullptr);

    void setMillimetres(double millimetres);
    double millimetres() const;

private:
    double given_ = 0.0;
    double shown_ = 0.0;
};

}  // namespace labrix::ui
