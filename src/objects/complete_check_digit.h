#pragma once

#include <string>
#include <string_view>

#include "base/message_port.h"
#include "objects/ai_groups.h"

namespace labrix::objects {

// The check-digit rule that runs on every change of a barcode's data (type `index` of the list
// "BarTyp", `length` its data length with the check digit, 0 = free):
// - free length: the data is returned unchanged;
// - the data is cut to `length` characters;
// - types without a check digit, or data too short for one (length - 1 characters when the check
//   digit is added, length when the user types it), stop there;
// - typesCheckDigit false: the check digit replaces or completes character `length`;
// - typesCheckDigit true: a wrong check digit shows kWrongCheckDigit and gives the empty text.
// The check digit: EAN-13 over the first 12 digits, EAN-8 and UPC-A over "0" + the data, UPC-E
// over its expanded UPC-A number, "Quelle" with weight 2 over characters 3 to 19.
// UCC/EAN-128 (index 16) has free length here; its groups use the overload below.
std::string completeCheckDigit(std::string_view data, int length, int index, bool typesCheckDigit,
                               base::MessagePort& messages);

// The same rule for the data of one UCC/EAN-128 group: cut to `Laenge`, and for the groups with
// a weight (00, 01, 02) the check digit over "0" + the data added or verified.
std::string completeCheckDigit(std::string_view data, const AiGroup& group, bool typesCheckDigit,
                               base::MessagePort& messages);

}  // namespace labrix::objects
