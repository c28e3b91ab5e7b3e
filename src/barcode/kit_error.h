#pragma once

#include <string_view>

namespace labrix::barcode {

// Why the kit refuses data: the crossed box on the window marks it, and the settings dialog shows
// the text.
enum class KitError {
    None,
    NotEncodable,   // the symbology's data rule (length, digits, check digit) is broken
    BadCharacter,   // a character the symbology cannot carry
    BadCheckDigit,  // the check digit given does not match the data
    TooLong,        // more data than the largest symbol holds
    BadGs1Data,     // an application identifier group is unknown or its value does not fit it
    BadOption,      // the chosen symbol size cannot take the data
};

// The message for the dialog (code page 1252); empty for KitError::None.
std::string_view kitErrorText(KitError error);

}  // namespace labrix::barcode
