#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/message_port.h"

namespace labrix::print {

// A decimal integer as typed: leading blanks, an optional sign and digits, in 32-bit range.
// Nothing for anything else (an empty text, a fraction, trailing characters, an overflow).
std::optional<std::int32_t> parseWholeNumber(std::string_view text);

// The conversion error shown when a typed quantity or position is not a whole number.
std::string notAWholeNumberMessage(std::string_view text);

// A number typed in a print dialog; when it is none, the conversion error is shown.
std::optional<std::int32_t> parseTypedNumber(base::MessagePort& messages, std::string_view text);

}  // namespace labrix::print
