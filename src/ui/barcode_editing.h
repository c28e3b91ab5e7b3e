#pragma once

#include <cstdint>

#include "document/objects.h"

namespace labrix::ui {

class LabelWindow;

// The settings of a new or edited barcode of the window's label, as its dialog accepts them:
// the content taken from its source and, drawn as printer bars, its size measured anew. False
// when the dialog was cancelled or keeps nothing; settings are then as they were.
// index: the barcode's place among the label's barcodes, for the dialog's caption.
bool editBarcodeSettings(LabelWindow& window, document::BarcodeObject& settings,
                         std::int32_t index);

}  // namespace labrix::ui
