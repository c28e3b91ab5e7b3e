/*
 * Draws a ruler along the top or the left of the label window, and a blue marker at a position set
 * from outside. The ticks come from editing::rulerTicks, given the window's resolution, the view's
 * scroll and ruler offset, and the ruler's length. The bar takes no mouse input. setMarker
 * repaints only the one-pixel strips that change, and paintEvent redraws the ticks and then the
 * marker.
 */
#include "ui/ruler_bar.h"

#include <QPainter>

#include "ui/label_window.h"

namespace labrix::ui {

namespace {

QFont rulerFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    return font;
}

}  // namespace

RulerBar::RulerBar(LabelWindow& window, editing::RulerAxis axis, QWidget* parent)
    : QWidget(parent), window_(window), axis_(axis) {
    const bool across = axis == editing::RulerAxis::Horizontal;
    setAccessibleName(across ? QStringLiteral("Lineal oben") : QStringLiteral("Lineal links"));
    // paintEvent fills its whole rectangle first, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Mouse events go to whatever lies beneath the ruler.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

int RulerBar::ownPosition(int windowPixel) const {
    // The left ruler starts kRulerThickness pixels below the window's top, so window pixel
    // kRulerThickness + 30 is its pixel 30.
    return axis_ == editing::RulerAxis::Horizontal ? windowPixel
                                                   : windowPixel - editing::kRulerThickness;
}

void RulerBar::setMarker(int windowPixel) {
    const int before = marker_;
    // Any negative pixel hides the marker, stored as -1.
    marker_ = windowPixel < 0 ? -1 : ownPosition(windowPixel);
    if (before == marker_) return;
    const bool across = axis_ == editing::RulerAxis::Horizontal;
    // Repaints just the old and the new marker line; -1 is skipped.
    for (const int at : {before, marker_})
        if (at >= 0) update(across ? QRect(at, 0, 1, height()) : QRect(0, at, width(), 1));
}

void RulerBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(Qt::black);
    painter.setFont(rulerFont());
    const render::WindowView& view = window_.view();
    const bool across = axis_ == editing::RulerAxis::Horizontal;
    const int thickness = editing::kRulerThickness;
    const int scroll = (across ? view.scrollX : view.scrollY) * 10;
    const int offset = across ? view.rulerLeft : view.rulerTop;
    const int extent = across ? width() : height();
    const int ascent = painter.fontMetrics().ascent();
    for (const editing::RulerTick& tick :
         editing::rulerTicks(axis_, window_.pixelsPerInch(), scroll, offset, extent)) {
        // Each tick runs from the inner edge at thickness back by its length: with a thickness of
        // 20, a tick of length 5 spans 15 to 20.
        const int from = thickness - tick.length;
        if (across) {
            painter.drawLine(tick.at, thickness, tick.at, from);
            if (!tick.number.empty())
                painter.drawText(tick.numberAt, ascent, QString::fromStdString(tick.number));
        } else {
            painter.drawLine(thickness, tick.at, from, tick.at);
            if (!tick.number.empty())
                painter.drawText(0, tick.numberAt + ascent, QString::fromStdString(tick.number));
        }
    }
    // The marker is drawn last, over the ticks.
    if (marker_ < 0) return;
    painter.setPen(Qt::blue);
    if (across)
        painter.drawLine(marker_, 0, marker_, thickness);
    else
        painter.drawLine(0, marker_, thickness, marker_);
}

}  // namespace labrix::ui
