#pragma once

#include <QToolButton>

#include <cstdint>

namespace labrix::ui {

// A square of a colour: a click chooses another with the colour dialog. The colour is a stored
// COLORREF (0x00BBGGRR).
class ColourSquare final : public QToolButton {
    Q_OBJECT

public:
    ColourSquare(const QString& caption, QWidget* parent = nullptr);

    void setColour(std::int32_t colorRef);
    std::int32_t colour() const { return colour_; }

signals:
    void colourChanged();

private:
    void chooseColour();

    std::int32_t colour_ = 0;
};

}  // namespace labrix::ui
