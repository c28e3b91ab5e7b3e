#pragma once

#include "document/editing_ports.h"

namespace labrix::ui {

class LabelWindow;

// The settings dialogs of a label window's objects.
class ObjectPrompts final : public document::ObjectSettingsDialogs {
public:
    // The dialogs open over the window, show its label's sheet and data source, and measure
    // at its printer's resolution, as the label prints.
    explicit ObjectPrompts(LabelWindow& window) : window_(window) {}

    bool editText(document::TextObject& settings, std::int32_t index) override;
    bool editBarcode(document::BarcodeObject& settings, std::int32_t index) override;
    bool editGraphic(document::GraphicObject& settings) override;
    bool editShape(document::OBJEKTZEICHEN& settings) override;
    bool editLabelFormat() override;

private:
    LabelWindow& window_;
};

}  // namespace labrix::ui
