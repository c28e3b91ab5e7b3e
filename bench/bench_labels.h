#pragma once

// What the benches paint: a label with many objects of every kind, and a message port that
// answers every question with OK.

#include <string_view>

#include "base/message_port.h"
#include "document/label_document.h"

namespace labrix::bench {

class NoMessages final : public base::MessagePort {
public:
    base::Answer show(base::MessageKind, std::string_view, base::Buttons) override {
        return base::Answer::Ok;
    }
};

// Fifty objects of each kind (texts, barcodes, pictures, shapes) in a grid of 40 x 7 mm cells
// on a 200 x 280 mm page.
document::LabelDocument twoHundredObjects();

}  // namespace labrix::bench
