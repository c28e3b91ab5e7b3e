/*
 * A QSpinBox named for assistive tools by its caption, with the full int range so that no value is
 * clamped.
 */
#include "ui/whole_number_box.h"

#include <limits>

namespace labrix::ui {

WholeNumberBox::WholeNumberBox(const QString& caption, QWidget* parent) : QSpinBox(parent) {
    setAccessibleName(caption);
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

}  // namespace labrix::ui
