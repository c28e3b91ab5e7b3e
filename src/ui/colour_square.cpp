#include "ui/colour_square.h"

#include <QColorDialog>
#include <QPixmap>

#include "canvas/geometry.h"

namespace labrix::ui {

namespace {

constexpr int kSquareSide = 20;

QColor qtColour(std::int32_t colour) {
    const auto value = static_cast<render::ColorRef>(colour);
    return {render::redOf(value), render::greenOf(value), render::blueOf(value)};
}

std::int32_t windowsColour(const QColor& colour) {
    return static_cast<std::int32_t>(render::rgb(static_cast<std::uint8_t>(colour.red()),
                                                 static_cast<std::uint8_t>(colour.green()),
                                                 static_cast<std::uint8_t>(colour.blue())));
}

}  // namespace

ColourSquare::ColourSquare(const QString& accessibleName, std::int32_t colour, QWidget* parent)
    : QToolButton(parent) {
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    setIconSize({kSquareSide, kSquareSide});
    setColour(colour);
    connect(this, &QToolButton::clicked, this, &ColourSquare::chooseColour);
}

void ColourSquare::setColour(std::int32_t colour) {
    colour_ = colour;
    QPixmap square(kSquareSide, kSquareSide);
    square.fill(qtColour(colour));
    setIcon(square);
}

void ColourSquare::chooseColour() {
    QColorDialog dialog(qtColour(colour_), this);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return;
    setColour(windowsColour(dialog.selectedColor()));
    emit colourChanged(colour_);
}

}  // namespace labrix::ui
