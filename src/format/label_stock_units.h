#pragma once

#include <optional>
#include <string_view>

namespace labrix::format {

// A length of the label template files in millimetres: a number with the unit "mm", "cm",
// "in", "pt" or "pc" (a pica, 12 points), points when no unit is written. Nothing for text
// that is no such length.
std::optional<double> templateLengthMm(std::string_view text);

}  // namespace labrix::format
