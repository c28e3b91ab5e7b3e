#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/label_document.h"
#include "document/templates.h"
#include "evaluation/evaluation_context.h"

namespace labrix::testing {

// Measures a text as 2 mm per character by 5 mm per line, and a barcode as 1 mm less than its
// box is wide and as high as the box; remembers the barcode boxes asked for.
class FakeMeasurer final : public variables::ObjectMeasurer {
public:
    struct Box {
        std::int32_t index;
        double width;
        double height;
    };

    variables::MeasuredSize measureText(document::LabelDocument& document, std::int32_t index,
                                        std::int32_t) override {
        const std::string& text = document.text(index).strings.Text;
        double lines = text.empty() ? 0.0 : 1.0;
        for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
            lines += 1.0;
        return {2.0 * static_cast<double>(text.size()), 5.0 * lines};
    }
    variables::MeasuredSize measureBarcode(document::LabelDocument&, std::int32_t index,
                                           double width, double height) override {
        boxes.push_back({index, width, height});
        return {width - 1.0, height};
    }

    std::vector<Box> boxes;
};

// A document whose objects are added straight to the tables and the drawing order. A returned
// object stays valid until the next one is added.
struct TestLabel {
    document::LabelDocument document;

    document::TextObject& addText(std::string_view content, std::int32_t daten = 0) {
        document::TextObject text = document::firstTextTemplate();
        text.strings.Text = content;
        text.layout.Daten = daten;
        const std::int32_t index = document.appendLoadedObject(document::ObjectKind::Text, text);
        document.order.push_back({.kind = document::ObjectKind::Text, .index = index});
        return document.text(index);
    }
    document::BarcodeObject& addBarcode(std::string_view content, std::int32_t daten = 0,
                                        std::int32_t barTyp = 1) {
        document::BarcodeObject barcode = document::firstBarcodeTemplate();
        barcode.strings.BarcodeDaten = content;
        barcode.layout.Daten = daten;
        barcode.layout.BarTyp = barTyp;
        const std::int32_t index =
            document.appendLoadedObject(document::ObjectKind::Barcode, barcode);
        document.order.push_back({.kind = document::ObjectKind::Barcode, .index = index});
        return document.barcode(index);
    }
};

inline document::VERKNUEPFUNG Slot(char art, std::int32_t nummer, std::int32_t von = 0,
                                   std::int32_t anzahl = 0) {
    document::VERKNUEPFUNG slot;
    slot.Art = art;
    slot.Nummer = nummer;
    slot.Von = von;
    slot.Anzahl = anzahl;
    return slot;
}

}  // namespace labrix::testing
