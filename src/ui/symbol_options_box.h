#pragma once

#include <QGroupBox>

#include "barcode/symbol_options.h"
#include "objects/symbol_option_choices.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace labrix::ui {

// The settings of a two-dimensional barcode beyond its data: error correction, symbol size and
// the rectangular shape of Data Matrix, each offered where the type has it. Hidden for types
// without any.
class SymbolOptionsBox final : public QGroupBox {
    Q_OBJECT

public:
    explicit SymbolOptionsBox(QWidget* parent = nullptr);

    // Offers the choices of the type: those of another kind of symbol start at "Automatisch".
    // What cannot be chosen for the type is kept as loaded.
    void offerChoicesOf(int typeIndex);
    void load(const barcode::SymbolOptions& options);
    barcode::SymbolOptions options() const;

signals:
    void changed();

private:
    barcode::SymbolOptions loaded_;
    objects::SymbolOptionChoices offered_;
    QLabel* errorCorrectionLabel_;
    QComboBox* errorCorrection_;
    QLabel* sizeLabel_;
    QComboBox* size_;
    QCheckBox* rectangular_;
};

}  // namespace labrix::ui
