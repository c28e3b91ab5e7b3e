/*
 * Cuts barcode data to its length and completes or verifies the check digit. schemeOfType chooses
 * how the digit is computed, checkCharacter hands it to the functions of check_digit, and complete
 * does the cutting, the completing and the comparing. There are two entry points: one takes a
 * barcode type and its rule, the other an application identifier group.
 */
#include "objects/complete_check_digit.h"

#include <algorithm>

#include "objects/barcode_types.h"
#include "objects/check_digit.h"
#include "objects/object_messages.h"

namespace labrix::objects {

namespace {

enum class Scheme { None, Plain, ZeroInFront, UpcE, Quelle };

Scheme schemeOfType(int index, const DataRule& rule) {
    // A weight of 0 means no check digit for any type; Quelle and UPC-E are tested before the
    // zero-in-front flag because they need their own handling.
    if (rule.weight == 0) return Scheme::None;
    if (index == kQuelle) return Scheme::Quelle;
    if (isUpcEType(index)) return Scheme::UpcE;
    return rule.zeroInFront ? Scheme::ZeroInFront : Scheme::Plain;
}

// digits: the data without its check digit (length - 1 characters).
char checkCharacter(std::string_view digits, int length, Scheme scheme, int weight) {
    switch (scheme) {
    case Scheme::Plain: return checkDigit(digits, length - 1, weight);
    // The leading "0" makes the text length characters long and moves each data digit to the other
    // parity.
    case Scheme::ZeroInFront: return checkDigit("0" + std::string(digits), length, weight);
    case Scheme::UpcE: return upcECheckDigit(digits);
    case Scheme::Quelle:
        // The first two characters are outside the check.
        return checkDigit(digits.substr(std::min<std::size_t>(2, digits.size())), length - 3,
                          weight);
    case Scheme::None: break;
    }
    return '0';
}

std::string complete(std::string_view data, int length, Scheme scheme, int weight,
                     bool typesCheckDigit, base::MessagePort& messages) {
    // A length of 0 or less means free length: the data is kept whole and unchecked.
    if (length <= 0) return std::string(data);
    const auto fullLength = static_cast<std::size_t>(length);
    std::string cut(data.substr(0, fullLength));
    // Data too short to complete is returned as it is. Example with length 13: computing needs 12
    // characters and typing needs 13, so 11 characters come back unchanged.
    if (scheme == Scheme::None || cut.size() < (typesCheckDigit ? fullLength : fullLength - 1))
        return cut;
    const std::string_view digits = std::string_view(cut).substr(0, fullLength - 1);
    // Any character typed in the check position is replaced by the computed one. Example with
    // Plain, weight 3 and length 13: "400638133393" becomes "4006381333931".
    std::string full = std::string(digits) + checkCharacter(digits, length, scheme, weight);
    if (!typesCheckDigit) return full;
    // A correct typed check digit keeps the data; a wrong one shows kWrongCheckDigit and returns
    // empty so that the caller stores nothing.
    if (full == cut) return cut;
    messages.show(base::MessageKind::Information, kWrongCheckDigit, base::Buttons::Ok);
    return {};
}

}  // namespace

std::string completeCheckDigit(std::string_view data, int length, int index, bool typesCheckDigit,
                               base::MessagePort& messages) {
    const DataRule rule = barcodeDataRule(index);
    return complete(data, length, schemeOfType(index, rule), rule.weight, typesCheckDigit,
                    messages);
}

std::string completeCheckDigit(std::string_view data, const AiGroup& group, bool typesCheckDigit,
                               base::MessagePort& messages) {
    // Groups with a weight use the zero-in-front scheme. Example: the record of Ai 1 (length 14,
    // weight 3) checks "0" plus the 13 data digits.
    const Scheme scheme = group.Gewicht == 0 ? Scheme::None : Scheme::ZeroInFront;
    return complete(data, group.Laenge, scheme, group.Gewicht, typesCheckDigit, messages);
}

}  // namespace labrix::objects
