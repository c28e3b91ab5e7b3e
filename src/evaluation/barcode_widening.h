#pragma once

#include <cstdint>

#include "document/label_document.h"
#include "evaluation/evaluation_context.h"

namespace labrix::variables {

// What a barcode was before its settings dialog changed it.
struct BarcodeBefore {
    double width = 0.0;       // `BarBreite`, mm
    std::int32_t length = 0;  // `DatenLaenge`
};

// A barcode drawn as printer bars ("Drucker") whose data was not empty before its dialog keeps
// its bars from growing thin: it is measured at the printer's resolution into a box as wide as
// its `BarBreite` and as high as its `BarHoehe`, and the box is widened by the old width per old
// character while the measured width stays below the old one (to the whole millimetre) with
// longer data, or below 5/6 of it with data of the same length. The measured size becomes
// `BarBreite` and `BarHoehe`. Any other barcode keeps its size as set. label gives the
// separator of UCC/EAN-128 groups.
void widenPrinterBarcode(document::BarcodeObject& barcode, const BarcodeBefore& before,
                         const document::LabelDocument& label, ObjectMeasurer& measurer);

}  // namespace labrix::variables
