/*
 * Handles the content cells of the group dialog: which group a clicked cell may edit, and what the
 * cell holds after each key press.
 */
#include "objects/ean128_group_cells.h"

#include "objects/ai_group_list.h"
#include "objects/complete_check_digit.h"
#include "objects/object_messages.h"

namespace labrix::objects {

std::optional<AiGroup> groupOfContentCell(std::string_view groupText, base::MessagePort& messages) {
    if (groupText.empty()) {
        messages.show(base::MessageKind::Information, kNoGroupChosen, base::Buttons::Ok);
        return std::nullopt;
    }
    const std::optional<AiGroup> group = findAiGroupOfText(groupText);
    if (!group)
        messages.show(base::MessageKind::Information, kGroupNotSupported, base::Buttons::Ok);
    return group;
}

std::string contentAfterKey(std::string_view content, const AiGroup& group, bool deletingKey,
                            bool typesCheckDigit, base::MessagePort& messages) {
    // With Laenge 18, deleting from 18 to 17 characters keeps the 17 as typed. Otherwise the check
    // digit would be recomputed and added back as the 18th character.
    if (deletingKey && content.size() < static_cast<std::size_t>(group.Laenge))
        return std::string(content);
    return completeCheckDigit(content, group, typesCheckDigit, messages);
}

}  // namespace labrix::objects
