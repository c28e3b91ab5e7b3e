#pragma once

#include "document/editing_ports.h"

namespace labrix::ui {

class LabelWindow;

// Asks for what a new or edited object needs to show at all: a text's lines, a barcode's data,
// a graphic's picture file. Everything else keeps the kind's template settings; a shape is
// taken as its template gives it.
class ObjectPrompts final : public document::ObjectSettingsDialogs {
public:
    // The dialogs open over the window, show its label's sheet and data source, and measure
    // at its printer's resolution, as the label prints.
    explicit ObjectPrompts(LabelWindow& window) : window_(window) {}

    bool editText(document::TextObject& settings, std::int32_t index) override;
    bool editBarcode(document::BarcodeObject& settings) override;
    bool editGraphic(document::GraphicObject& settings) override;
    bool editShape(document::OBJEKTZEICHEN& settings) override;
    bool editLabelFormat() override;

private:
    LabelWindow& window_;
};

}  // namespace labrix::ui
