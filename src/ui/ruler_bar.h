#pragma once

#include <QWidget>

#include "editing/view_steps.h"

namespace labrix::ui {

class LabelWindow;

// A millimetre ruler along the top or the left edge of a label window, following its zoom and
// scroll position, with a line where the mouse is.
class RulerBar final : public QWidget {
    Q_OBJECT

public:
    RulerBar(LabelWindow& window, editing::RulerAxis axis, QWidget* parent);

    // The mouse position along the ruler in window pixels; -1 shows none.
    void setMarker(int windowPixel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Window pixels along the ruler's axis to the ruler's own coordinates.
    int ownPosition(int windowPixel) const;

    LabelWindow& window_;
    editing::RulerAxis axis_;
    int marker_ = -1;
};

}  // namespace labrix::ui
