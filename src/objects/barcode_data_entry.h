#pragma once

#include <string>
#include <string_view>

#include "base/message_port.h"

namespace labrix::objects {

// The data of a barcode as the settings show it: the main data and, for the add-on types, the
// add-on digits that follow it in the stored content.
struct BarcodeDataFields {
    std::string main;
    std::string addOn;
    friend bool operator==(const BarcodeDataFields&, const BarcodeDataFields&) = default;
};

// Add-on types: the first data-length characters and the add-on-length characters after them.
// Other types: the whole content, no add-on.
BarcodeDataFields splitBarcodeData(std::string_view content, int index);
// The stored content: the main data followed by the add-on for the add-on types.
std::string joinBarcodeData(const BarcodeDataFields& fields, int index);

// Leaving the data field: data of a fixed-length type (UCC/EAN-128 aside) that is neither empty
// nor of the type's length shows kWrongBarcodeLength; false tells the caller to empty the field
// and keep the focus there.
bool acceptDataLength(std::string_view data, int index, base::MessagePort& messages);

// Typing in the add-on field: the text cut to the type's add-on length.
std::string cutAddOn(std::string_view addOn, int index);
// Leaving the add-on field: a started but incomplete add-on shows kAddOnNeedsTwoDigits or
// kAddOnNeedsFiveDigits; false tells the caller to empty the field and keep the focus there.
bool acceptAddOnLength(std::string_view addOn, int index, base::MessagePort& messages);

}  // namespace labrix::objects
