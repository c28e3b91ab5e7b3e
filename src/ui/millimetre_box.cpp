/*
 * A two-decimal spin box that keeps the exact length it was given; millimetres returns that length
 * as long as the shown value still equals what the box made of it.
 */
#include "ui/millimetre_box.h"

namespace labrix::ui {

namespace {

constexpr double kLargest = 10000.0;

}  // namespace

MillimetreBox::MillimetreBox(const QString& caption, double minimum, QWidget* parent)
    : QDoubleSpinBox(parent) {
    setAccessibleName(caption);
    setDecimals(2);
    setRange(minimum, kLargest);
    setSingleStep(0.5);
}

void MillimetreBox::setMillimetres(double millimetres) {
    given_ = millimetres;
    setValue(millimetres);
    shown_ = value();
}

double MillimetreBox::millimetres() const {
    // Given 3.14159, the box shows 3.14; untouched, 3.14159 comes back, and after an edit the new
    // value does.
    return value() == shown_ ? given_ : value();
}

}  // namespace labrix::ui
