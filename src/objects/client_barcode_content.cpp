/*
 * Builds the content stored for a client's barcode text. A type built from groups has its text
 * split into "(identifier)data" groups; each group loses its markers, each known group is checked
 * with completeCheckDigit, and the groups are joined again with separators. Other types pass the
 * whole text to completeCheckDigit with the type's length. An empty result from any check empties
 * the whole content.
 */
#include "objects/client_barcode_content.h"

#include <optional>
#include <vector>

#include "objects/ai_groups.h"
#include "objects/barcode_types.h"
#include "objects/complete_check_digit.h"
#include "objects/ean128_markers.h"

namespace labrix::objects {

namespace {

struct Group {
    std::string identifier;
    std::string data;
};

// "(identifier)data" groups in order; text before the first group belongs to none.
std::vector<Group> groupsOf(std::string_view text) {
    std::vector<Group> groups;
    // Example: "(01)123(10)AB" gives {"01", "123"} and {"10", "AB"}. A '(' without a later ')'
    // ends the scan, and that group and the rest are dropped.
    std::size_t open = text.find('(');
    while (open != std::string_view::npos) {
        const std::size_t close = text.find(')', open);
        if (close == std::string_view::npos) break;
        const std::size_t next = text.find('(', close);
        // When no '(' follows, the data runs to the end of the text.
        groups.push_back({std::string(text.substr(open + 1, close - open - 1)),
                          std::string(text.substr(close + 1, next == std::string_view::npos
                                                                 ? std::string_view::npos
                                                                 : next - close - 1))});
        open = next;
    }
    return groups;
}

std::string groupedContent(std::string_view text, bool addCheckDigit, std::int32_t separatorChar,
                           base::MessagePort& messages) {
    const std::vector<Group> groups = groupsOf(text);
    std::string content;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const std::string data = stripEan128Markers(groups[i].data, separatorChar);
        // The identifier is looked up as written, so "01" finds Ai 1 and is written back by
        // formatAi as "01". An unknown identifier and its data pass through unchecked.
        const std::optional<AiGroup> group = findAiGroup(groups[i].identifier);
        if (group) {
            const std::string checked = completeCheckDigit(data, *group, !addCheckDigit, messages);
            // A message has already been shown for the failing group, so no partial content is
            // returned.
            if (checked.empty()) return {};
            content += "(" + formatAi(group->Ai) + ")" + checked;
        } else {
            content += "(" + groups[i].identifier + ")" + data;
        }
        const bool fixed = group && group->isFixed();
        // Example: in "(01)…(10)AB(21)X" the separator follows AB but not the fixed group 01, and
        // nothing follows the last group X.
        if (!fixed && i + 1 < groups.size()) content += static_cast<char>(separatorChar);
    }
    return content;
}

}  // namespace

std::string clientBarcodeContent(std::string_view text, int index, bool addCheckDigit,
                                 std::int32_t separatorChar, base::MessagePort& messages) {
    if (takesAiGroups(index)) return groupedContent(text, addCheckDigit, separatorChar, messages);
    // The check-digit flag is inverted: a check digit that is not computed has to be typed.
    return completeCheckDigit(text, barcodeDataRule(index).length, index, !addCheckDigit, messages);
}

}  // namespace labrix::objects
