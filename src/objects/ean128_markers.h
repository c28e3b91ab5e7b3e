#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace labrix::objects {

// The group separator that prepareEan128Data hands to the barcode kit (which encodes it as FNC1).
inline constexpr char kEan128Separator = '\xE6';

// Characters of a stored UCC/EAN-128 content that mark groups and are never data: the bytes
// 0xD2 and 0xE6, the letter "f" and the document's separator character (setting "Trennzeichen",
// 102 = "f" by default). A separator setting of "(" or ")" marks nothing, as the parentheses
// carry the identifiers.
bool isEan128Marker(char c, std::int32_t separatorChar);

// The content without its markers: what the dialogs show of a UCC/EAN-128 content.
std::string stripEan128Markers(std::string_view content, std::int32_t separatorChar);

}  // namespace labrix::objects
