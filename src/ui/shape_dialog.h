#pragma once

#include <QDialog>

#include <cstdint>
#include <optional>

#include "document/label_document.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace labrix::ui {

class ColourSquare;
class ObjectPreview;

// "Info": the settings of a shape (frame, line or oval) on a copy of its record; OK keeps the
// copy only when every number in it is one.
class ShapeDialog final : public QDialog {
    Q_OBJECT

public:
    // The label lends the preview its sheet; printerPixelsPerInch is what prints draw at.
    ShapeDialog(const document::LabelDocument& label, std::int32_t printerPixelsPerInch,
                const document::OBJEKTZEICHEN& settings, QWidget* parent = nullptr);

    // The settings as OK left them.
    const document::OBJEKTZEICHEN& settings() const { return settings_; }

    void accept() override;

private:
    QLineEdit* numberField(const char* name, const QString& caption, double value);
    // Ticking "Ausgeüllt" offers the fill colour and pattern.
    void showFilling();
    // The settings the controls show; nothing when a number field holds no number, which is
    // then reported when report is set.
    std::optional<document::OBJEKTZEICHEN> shownSettings(bool report);
    void updatePreview();

    document::OBJEKTZEICHEN settings_;
    QComboBox* type_;
    QLineEdit* width_;
    QLineEdit* height_;
    QLineEdit* lineWidth_;
    ColourSquare* lineColour_;
    QCheckBox* filled_;
    ColourSquare* fillColour_;
    QLabel* patternLabel_;
    QComboBox* pattern_;
    QCheckBox* notPrinted_;
    QCheckBox* duplicated_;
    ObjectPreview* preview_;
};

}  // namespace labrix::ui
