#pragma once

#include <QWidget>

#include <cstdint>

#include "base/message_port.h"
#include "document/objects.h"
#include "objects/barcode_data_entry.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace labrix::ui {

class ColourSquare;
class MillimetreBox;
class SymbolOptionsBox;
class WholeNumberBox;

// The tab "Einstellungen" of the barcode settings: the symbology, its data (and add-on) as the
// data rules of the type let it be typed, the check digit, the human-readable text, sizes,
// position, turn and colour.
class BarcodeSettingsTab final : public QWidget {
    Q_OBJECT

public:
    BarcodeSettingsTab(std::int32_t separatorChar, base::MessagePort& messages,
                       QWidget* parent = nullptr);

    void load(const document::BarcodeObject& barcode);
    // Writes what the controls say into the barcode; fields without a control stay.
    void store(document::BarcodeObject& barcode) const;

    int typeIndex() const;
    objects::BarcodeDataFields data() const;
    // The checks of leaving the data and add-on fields, as closing the dialog runs them: false
    // (after the message, the field emptied and focused) when one fails.
    bool checkFieldsOnLeaving();

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void typeChosen();
    void showControlsOfType();
    void dataChanged();
    void addOnChanged();
    void enableReadableText();
    void editGroups();
    // Leaving a field: false after the check failed and the field was emptied and refocused.
    bool checkDataOnLeaving();
    bool checkAddOnOnLeaving();
    bool showsGroups() const;

    std::int32_t separatorChar_;
    base::MessagePort& messages_;
    document::BarcodeObject loaded_;
    // While the controls are filled or the data is put back, the data rules keep still.
    bool filling_ = false;

    QComboBox* type_;
    QCheckBox* typesCheckDigit_;
    QLineEdit* data_;
    QLabel* addOnLabel_;
    QLineEdit* addOn_;
    MillimetreBox* height_;
    MillimetreBox* width_;
    WholeNumberBox* bars_;
    WholeNumberBox* spaces_;
    MillimetreBox* x_;
    MillimetreBox* y_;
    QButtonGroup* rendering_;
    QButtonGroup* readable_;
    QButtonGroup* turn_;
    QComboBox* font_;
    MillimetreBox* fontSize_;
    ColourSquare* colour_;
    SymbolOptionsBox* symbolOptions_;
};

}  // namespace labrix::ui
