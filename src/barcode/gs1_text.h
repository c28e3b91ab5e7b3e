#pragma once

#include <string>
#include <string_view>

namespace labrix::barcode {

// GS1 data as stored and prepared: "(10)AB12" 0xE6 "(00)...", with code-set markers and the
// group marker 0xD2 perhaps among it. Without those control bytes it is both the readable text
// and the element strings a GS1 encoder takes with parenthesised identifiers.
std::string withoutGs1ControlBytes(std::string_view text);

}  // namespace labrix::barcode
