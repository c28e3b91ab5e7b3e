#pragma once

#include <string_view>

namespace labrix::variables {

// The content that stands in a text or barcode whenever no value could be produced.
inline constexpr std::string_view kErrorMarker = "Fehler";

}  // namespace labrix::variables
