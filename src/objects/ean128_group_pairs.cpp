/*
 * Moves UCC/EAN-128 content between its stored form "(ai)data(ai)data" and the five group/data
 * pairs of the group dialog. splitIntoGroupPairs fills the pairs when the dialog opens, turning
 * each identifier into its list text. composeGroupPairs rebuilds the content when the dialog
 * closes. It looks each list text up in the group table and checks length and characters with the
 * helpers in the anonymous namespace.
 */
#include "objects/ean128_group_pairs.h"

#include <algorithm>

#include "objects/ai_group_list.h"
#include "objects/ai_groups.h"
#include "objects/ean128_markers.h"
#include "objects/object_messages.h"

namespace labrix::objects {

namespace {

bool hasRightLength(std::string_view data, const AiGroup& group) {
    const auto length = static_cast<std::size_t>(group.Laenge);
    // Fixed groups need exactly Laenge characters, variable ones up to Laenge. Pairs with empty
    // data are skipped before this check.
    return group.isFixed() ? data.size() == length : data.size() <= length;
}

bool hasRightCharacters(std::string_view data, const AiGroup& group) {
    // Groups that accept other characters pass any data.
    if (!takesDigitsOnly(group)) return true;
    return std::all_of(data.begin(), data.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The message for data its group refuses, or nothing.
std::optional<std::string_view> refusal(std::string_view data, const AiGroup& group) {
    // Length is checked first, so data that is both too long and not numeric reports the length.
    if (!hasRightLength(data, group)) return kWrongContentLengthInRow;
    if (!hasRightCharacters(data, group)) return kDigitsOnlyInRow;
    return std::nullopt;
}

// The identifier of a list text: its first four characters up to a space.
std::string_view identifierOfText(std::string_view listText) {
    // "10 x" gives the head "10 x", cut at the space to "10". "8005x" gives "8005", with no space
    // to cut.
    const std::string_view head = listText.substr(0, 4);
    return head.substr(0, head.find(' '));
}

}  // namespace

GroupPairs splitIntoGroupPairs(std::string_view content, std::int32_t separatorChar) {
    GroupPairs pairs;
    // Starts before the first pair, so text ahead of the first "(" is collected but never stored.
    // shown() yields null for that position and for any group past the fifth.
    int pair = -1;
    bool inIdentifier = false;
    std::string collected;
    const auto shown = [&]() -> GroupPair* {
        if (pair < 0 || pair >= kGroupPairCount) return nullptr;
        return &pairs[static_cast<std::size_t>(pair)];
    };
    for (const char c : content) {
        if (c == '(') {
            // Each "(" closes the previous pair's data.
            if (GroupPair* current = shown()) current->content = collected;
            ++pair;
            inIdentifier = true;
            collected.clear();
        } else if (c == ')' && inIdentifier) {
            if (GroupPair* current = shown())
                current->group = std::string(aiGroupListText(collected).value_or(""));
            inIdentifier = false;
            collected.clear();
        } else if (!isEan128Marker(c, separatorChar)) {
            collected += c;
        }
    }
    // The last pair's data has no following "(" and is stored here.
    if (GroupPair* current = shown()) current->content = collected;
    return pairs;
}

ComposedGroups composeGroupPairs(const GroupPairs& pairs, base::MessagePort& messages) {
    ComposedGroups composed;
    // Numbers run 1 to 5, so the message names the row as the dialog shows it.
    for (int number = 1; number <= kGroupPairCount; ++number) {
        const GroupPair& pair = pairs[static_cast<std::size_t>(number - 1)];
        if (pair.group.empty() || pair.content.empty()) continue;
        const std::optional<AiGroup> group = findAiGroupOfText(pair.group);
        if (!group)
            messages.show(base::MessageKind::Information, kGroupNotSupported, base::Buttons::Ok);
        // Without a table record, the identifier comes from the list text itself.
        const std::string identifier =
            group ? formatAi(group->Ai) : std::string(identifierOfText(pair.group));
        // The pair is appended before it is checked, so a refused composition ends with the
        // refused pair's text.
        composed.content += "(" + identifier + ")" + pair.content;
        if (const std::optional<std::string_view> refused =
                group ? refusal(pair.content, *group) : std::nullopt) {
            // The row number is appended to the message, e.g. kDigitsOnlyInRow followed by "3" for
            // the third pair.
            messages.show(base::MessageKind::Information,
                          std::string(*refused) + std::to_string(number), base::Buttons::Ok);
            composed.refusedPair = number;
            return composed;
        }
    }
    return composed;
}

}  // namespace labrix::objects
