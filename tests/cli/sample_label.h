#pragma once

#include "document/label_document.h"

namespace labrix::testing {

// The shipping label shipped as examples/sample.etk: an A4 sheet of 3 x 8 labels of 70 x 37 mm
// with sender, recipient (umlauts, ß), price (€), a parcel counter, the shipping date, an
// EAN-13 and a Code 128 barcode, a text linked to the Code 128, a BMP logo, a frame, a line, a
// format frame, a label group and a data source.
document::LabelDocument sampleLabel();

// The same label with the date text made static, as a label whose every byte survives loading
// and saving again (a date text is refreshed to today whenever it is loaded).
document::LabelDocument sampleLabelWithoutDate();

}  // namespace labrix::testing
