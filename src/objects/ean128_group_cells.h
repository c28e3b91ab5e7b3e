#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/message_port.h"
#include "objects/ai_groups.h"

namespace labrix::objects {

// Clicking a content cell of the group dialog, under the group text `groupText`: the group whose
// data may be typed, or none after kNoGroupChosen (empty group text) or kGroupNotSupported (a
// list text without a record).
std::optional<AiGroup> groupOfContentCell(std::string_view groupText, base::MessagePort& messages);

// A content cell after a key: the group's check-digit rule (completeCheckDigit for the group),
// except after Delete or Backspace while the data is shorter than `Laenge`, so that deleting
// does not bring the check digit back.
std::string contentAfterKey(std::string_view content, const AiGroup& group, bool deletingKey,
                            bool typesCheckDigit, base::MessagePort& messages);

}  // namespace labrix::objects
