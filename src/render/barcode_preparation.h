#pragma once

// What the renderer hands the barcode kit for a barcode object: the kit type, the data, the
// human-readable caption and the add-on, by the object's position in the symbology list.

#include <cstdint>
#include <optional>
#include <string>

#include "barcode/kit.h"
#include "barcode/symbol_options.h"
#include "base/message_port.h"
#include "document/objects.h"

namespace labrix::render {

struct KitCall {
    int type = 0;
    std::string data;
    int dataLength = 0;
    std::string caption;  // empty: the kit prints the data
    int captionLength = 0;
    bool hasAddOn = false;
    std::string addOn;    // may be shorter than addOnLength
    int addOnLength = 0;
    barcode::SymbolOptions symbolOptions;  // of the two-dimensional types
};

// The kit call for the barcode's `BarTyp` and content; nothing for the reserved type, an
// unknown one, or a Code 128 content without any character to encode. Preparing UCC/EAN-128
// and other GS1 data may report to messages.
std::optional<KitCall> prepareKitCall(const document::BarcodeObject& barcode,
                                      std::int32_t separatorChar, base::MessagePort& messages);

// The kit's symbol for a prepared call: type, data, caption, add-on and options set.
barcode::UniqueBar kitSymbolOf(const KitCall& call);

// Why the barcode's content cannot be drawn, for its settings dialog (code page 1252); empty
// when it can, and for the types that draw nothing.
std::string barcodeDataFault(const document::BarcodeObject& barcode, std::int32_t separatorChar,
                             base::MessagePort& messages);

// The kit's draw options for a barcode: its human-readable text, the crossed box for bad data
// on the window only, and measuring.
std::uint32_t kitDrawOptions(std::int32_t klarschrift, bool onWindow, bool measuring);

}  // namespace labrix::render
