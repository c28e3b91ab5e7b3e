/*
 * Splits the stored barcode content into main data and add-on, joins the two again, and checks
 * their lengths as the user leaves a field. The lengths come from barcodeDataRule and addOnRule. A
 * refusal is shown through the MessagePort and reported as false.
 */
#include "objects/barcode_data_entry.h"

#include "objects/barcode_types.h"
#include "objects/object_messages.h"

namespace labrix::objects {

namespace {

std::size_t addOnLength(int index) { return static_cast<std::size_t>(addOnRule(index)); }

}  // namespace

BarcodeDataFields splitBarcodeData(std::string_view content, int index) {
    // A type without an add-on keeps its content whole, whatever its length.
    if (addOnLength(index) == 0) return {std::string(content), {}};
    const auto mainLength = static_cast<std::size_t>(barcodeDataRule(index).length);
    // substr stops at the end of short content. Example: with a data length of 13 and an add-on
    // length of 2, 16 characters give 13 main characters and 2 add-on characters, and the last one
    // is dropped.
    const std::string_view main = content.substr(0, mainLength);
    const std::string_view addOn = content.substr(main.size()).substr(0, addOnLength(index));
    return {std::string(main), std::string(addOn)};
}

std::string joinBarcodeData(const BarcodeDataFields& fields, int index) {
    return addOnLength(index) == 0 ? fields.main : fields.main + fields.addOn;
}

bool acceptDataLength(std::string_view data, int index, base::MessagePort& messages) {
    const DataRule rule = barcodeDataRule(index);
    // Free-length types, an empty field and the exact length pass; any other length of a fixed
    // type is refused.
    if (!rule.fixed || data.empty() ||
        data.size() == static_cast<std::size_t>(rule.length))
        return true;
    messages.show(base::MessageKind::Information, kWrongBarcodeLength, base::Buttons::Ok);
    return false;
}

std::string cutAddOn(std::string_view addOn, int index) {
    const std::size_t length = addOnLength(index);
    // An add-on length of 0 marks a type without an add-on, whose text is returned uncut rather
    // than emptied.
    return std::string(length == 0 ? addOn : addOn.substr(0, length));
}

bool acceptAddOnLength(std::string_view addOn, int index, base::MessagePort& messages) {
    const std::size_t length = addOnLength(index);
    // For types without an add-on the length is 0, so every text passes. Too long a text passes
    // too, since cutAddOn shortens it while typing.
    if (addOn.empty() || addOn.size() >= length) return true;
    messages.show(base::MessageKind::Information,
                  length == 2 ? kAddOnNeedsTwoDigits : kAddOnNeedsFiveDigits, base::Buttons::Ok);
    return false;
}

}  // namespace labrix::objects
