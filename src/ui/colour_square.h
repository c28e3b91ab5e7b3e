#pragma once

#include <QToolButton>

#include <cstdint>

namespace labrix::ui {

// A square showing a colour; a click opens the colour dialog, whose choice becomes the square's
// colour. Colours are Windows colour values (0x00BBGGRR), as the records keep them.
class ColourSquare final : public QToolButton {
    Q_OBJECT

public:
    ColourSquare(const QString& accessibleName, std::int32_t colour, QWidget* parent = nullptr);

    std::int32_t colour() const { return colour_; }
    void setColour(std::int32_t colour);

signals:
    void colourChanged(std::int32_t colour);

private:
    void chooseColour();

    std::int32_t colour_ = 0;
};

}  // namespace labrix::ui
