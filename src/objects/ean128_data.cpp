/*
 * Turns a stored UCC/EAN-128 content into barcode-kit data in one pass. It drops the markers and
 * inserts a separator wherever the next group's start cannot follow from a fixed length.
 */
#include "objects/ean128_data.h"

#include "objects/ai_groups.h"
#include "objects/ean128_markers.h"
#include "objects/object_messages.h"

namespace labrix::objects {

std::string prepareEan128Data(std::string_view content, std::int32_t separatorChar,
                              base::MessagePort& messages) {
    std::string out;
    std::string identifier;
    bool afterVariable = false;
    for (const char c : content) {
        const bool marker = isEan128Marker(c, separatorChar);
        if (c == '(') {
            // Only the group just closed matters. In "(10)AB12(00)..." group 10 is variable, so
            // the separator goes right before "(00". The flag then resets for the new group.
            if (afterVariable) out += kEan128Separator;
            afterVariable = false;
            identifier.clear();
        } else if (c == ')') {
            const std::optional<AiGroup> group = findAiGroup(identifier);
            if (!group) {
                messages.show(base::MessageKind::Information, kGroupNotSupported,
                              base::Buttons::Ok);
            }
            // Unknown groups count as variable, so the group after them is always delimited. The
            // message appears once for each unknown identifier.
            afterVariable = afterVariable || !group || !group->isFixed();
        } else if (!marker) {
            identifier += c;
        }
        if (!marker) out += c;
    }
    return out;
}

}  // namespace labrix::objects
