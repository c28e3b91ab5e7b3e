/*
 * Shows a stored COLORREF as a small filled, outlined icon on a tool button and lets a click pick
 * another colour through QColorDialog. setColour from code only redraws, while a colour chosen in
 * the dialog is packed back into a COLORREF and emits colourChanged.
 */
#include "ui/colour_square.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

#include "canvas/geometry.h"

namespace labrix::ui {

namespace {

constexpr int kSide = 20;

QColor qtColour(std::int32_t colorRef) {
    // Only red, green and blue are read; 0x000000FF, for one, gives pure red.
    const auto stored = static_cast<render::ColorRef>(colorRef);
    return {render::redOf(stored), render::greenOf(stored), render::blueOf(stored)};
}

}  // namespace

ColourSquare::ColourSquare(const QString& caption, QWidget* parent) : QToolButton(parent) {
    setAccessibleName(caption);
    setToolTip(caption);
    setIconSize(QSize(kSide, kSide));
    connect(this, &QToolButton::clicked, this, &ColourSquare::chooseColour);
    setColour(0);
}

void ColourSquare::setColour(std::int32_t colorRef) {
    colour_ = colorRef;
    QPixmap square(kSide, kSide);
    square.fill(qtColour(colorRef));
    // The outline uses the painter's default pen and ends at side minus one, so all four edges
    // fall inside the pixmap.
    QPainter(&square).drawRect(0, 0, kSide - 1, kSide - 1);
    setIcon(QIcon(square));
}

void ColourSquare::chooseColour() {
    const QColor chosen = QColorDialog::getColor(qtColour(colour_), this, accessibleName());
    // A cancelled dialog gives an invalid colour, and nothing changes.
    if (!chosen.isValid()) return;
    setColour(static_cast<std::int32_t>(render::rgb(static_cast<std::uint8_t>(chosen.red()),
                                                    static_cast<std::uint8_t>(chosen.green()),
                                                    static_cast<std::uint8_t>(chosen.blue()))));
    emit colourChanged();
}

}  // namespace labrix::ui
