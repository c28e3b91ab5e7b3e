#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/message_port.h"

namespace labrix::objects {

// The data handed to the barcode kit for a stored UCC/EAN-128 content such as
// "(10)AB12(00)340123450000000017": the markers of ean128_markers.h are dropped, the parentheses
// stay, and kEan128Separator stands before every group that follows a variable-length group
// ("(10)AB12" 0xE6 "(00)340123450000000017"). An identifier missing from the group table (or not
// a number) shows kGroupNotSupported and counts as variable length, so the group after it is
// always delimited. The stored content is not changed.
std::string prepareEan128Data(std::string_view content, std::int32_t separatorChar,
                              base::MessagePort& messages);

}  // namespace labrix::objects
