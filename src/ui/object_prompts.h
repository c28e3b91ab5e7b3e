#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>

#include "document/editing_ports.h"
#include "evaluation/evaluation_context.h"

namespace labrix::ui {

// Asks for what a new or edited object needs to show at all: a text's lines, a barcode's data,
// a graphic's picture file. Everything else keeps the kind's template settings; a shape is
// taken as its template gives it.
class ObjectPrompts final : public document::ObjectSettingsDialogs {
public:
    // A text is measured at the printer's resolution with the measurer, as it prints.
    ObjectPrompts(QWidget* parent, std::int32_t printerPixelsPerInch,
                  variables::ObjectMeasurer& measurer)
        : parent_(parent), printerPixelsPerInch_(printerPixelsPerInch), measurer_(measurer) {}

    bool editText(document::TextObject& settings) override;
    bool editBarcode(document::BarcodeObject& settings) override;
    bool editGraphic(document::GraphicObject& settings) override;
    bool editShape(document::OBJEKTZEICHEN& settings) override;
    bool editLabelFormat() override;

private:
    QPointer<QWidget> parent_;
    std::int32_t printerPixelsPerInch_;
    variables::ObjectMeasurer& measurer_;
};

}  // namespace labrix::ui
