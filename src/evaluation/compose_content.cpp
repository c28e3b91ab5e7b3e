/*
 * Builds the text of a copying object by walking its link slots in order. Each slot's linked
 * object is looked up, and a piece of that object's content is appended. Along the way it notes
 * whether any slot names a given changed object.
 */
#include "evaluation/compose_content.h"

#include <algorithm>
#include <string_view>

#include "evaluation/linked_objects.h"
#include "evaluation/object_content.h"

namespace labrix::variables {

namespace {

std::string_view piece(std::string_view content, std::int32_t von, std::int32_t anzahl) {
    // Example: von 3, anzahl 4 on "ABCDEFG" gives "CDEF". Anzahl 10 gives "CDEFG", since substr
    // stops at the end.
    const auto start = static_cast<std::size_t>(std::max(von, 1) - 1);
    if (anzahl <= 0 || start >= content.size()) return {};
    return content.substr(start, static_cast<std::size_t>(anzahl));
}

}  // namespace

ComposedContent composeContent(const document::LabelDocument& document, document::ObjectRef object,
                               std::optional<document::ObjectRef> changed) {
    return composeContent(document, linkSlotsOf(document, object), changed);
}

ComposedContent composeContent(const document::LabelDocument& document,
                               const document::VERKNUEPFUNG* slots,
                               std::optional<document::ObjectRef> changed) {
    ComposedContent result;
    // Slot 0 of the slots array is never read; copying starts at slot 1.
    for (int slot = 1; slot <= document::kCopyGridSlots; ++slot) {
        const document::VERKNUEPFUNG& link = slots[slot];
        // The flag is set before the source check, so it counts even for a slot that is skipped
        // below.
        result.dependsOnChanged =
            result.dependsOnChanged || (changed && namesObject(link, *changed));
        const std::optional<document::ObjectRef> source = linkedObject(document, link);
        if (!source) continue;
        result.text += piece(objectContent(document, *source), link.Von, link.Anzahl);
    }
    return result;
}

}  // namespace labrix::variables
