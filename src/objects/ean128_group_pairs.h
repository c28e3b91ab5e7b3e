#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/message_port.h"

namespace labrix::objects {

// The five pairs of the UCC/EAN-128 group dialog: a text of the group list and the group's data.
inline constexpr int kGroupPairCount = 5;

struct GroupPair {
    std::string group;
    std::string content;
    friend bool operator==(const GroupPair&, const GroupPair&) = default;
};
using GroupPairs = std::array<GroupPair, kGroupPairCount>;

// A stored content split into the pairs, as the dialog opens: each "(identifier)" gives the first
// list text that begins with the identifier (none for an empty or unknown identifier), the
// characters up to the next "(" its data, markers (ean128_markers.h) left out. Text before the
// first group and groups after the fifth are not shown.
GroupPairs splitIntoGroupPairs(std::string_view content, std::int32_t separatorChar);

struct ComposedGroups {
    std::string content;             // "(" identifier ")" data for each complete pair
    std::optional<int> refusedPair;  // 1 to 5: the first pair whose data its group refuses
};

// Closing the dialog other than by cancelling. Pairs with an empty group or data are skipped.
// Each pair's group is looked up in the group table: a fixed group needs exactly `Laenge`
// characters, a variable one at most `Laenge`, and a group that takes digits only refuses any
// other character. The first pair that breaks this shows kWrongContentLengthInRow or
// kDigitsOnlyInRow with its number and ends the composition (the dialog stays open on that
// pair). A group missing from the table shows kGroupNotSupported and keeps its identifier and
// data as entered, unchecked.
ComposedGroups composeGroupPairs(const GroupPairs& pairs, base::MessagePort& messages);

}  // namespace labrix::objects
