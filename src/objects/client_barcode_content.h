#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/message_port.h"

namespace labrix::objects {

// The content a client's change of a barcode stores (type `index` of the list "BarTyp"):
// checked and completed by the check-digit rule of the type, with addCheckDigit asking for the
// check digit to be computed rather than typed. The content of a type built from application
// identifiers (UCC/EAN-128 and the GS1 symbols) is a sequence of
// "(identifier)data" groups: each group's data loses its markers (ean128_markers.h) and is
// checked by its group's rule, the groups are written back with the identifier in parentheses,
// and the separator character follows a group whose identifier has no fixed length (or is
// unknown) when another group follows. Empty when a check leaves nothing to store (the rule
// has told why through messages).
std::string clientBarcodeContent(std::string_view text, int index, bool addCheckDigit,
                                 std::int32_t separatorChar, base::MessagePort& messages);

}  // namespace labrix::objects
