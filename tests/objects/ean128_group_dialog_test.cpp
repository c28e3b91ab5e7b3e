/*
 * Tests the application identifier group dialog. `splitIntoGroupPairs` turns stored content into
 * five caption and content pairs. `composeGroupPairs` joins them back in row order, checking
 * lengths, digits-only groups and unsupported groups. `groupOfContentCell` maps a caption to a
 * supported group, and `contentAfterKey` runs the check-digit rule on each key. Captions are
 * matched by their full text, and a refusal names its 1-based row in the message and in
 * `refusedPair`.
 */
#include <gtest/gtest.h>

#include <string>

#include "objects/ai_groups.h"
#include "objects/ean128_group_cells.h"
#include "objects/ean128_group_pairs.h"
#include "objects/object_messages.h"
#include "support/scripted_messages.h"

namespace labrix::objects {
namespace {

// These captions are copied exactly as the group table gives them, spelling and spacing included,
// because pairs compare whole caption strings.
const std::string kSscc = "00   Serial Shipping Container Code";
const std::string kBatch = "10   Batch or Lot number";
const std::string kKilograms = "3100  Netwaight. Kilograms";
const std::string kPounds = "3201 Netweight Pounds";
const std::string kProduction = "11   Production date";

TEST(Ean128GroupPairsTest, SplitsAStoredContentIntoPairs) {
    // The marker bytes between "AB" and "12" are removed. Only three groups are present, so pairs
    // 3 and 4 stay default.
    const GroupPairs pairs = splitIntoGroupPairs(
        "(00)340123450000000017(10)AB\xE6"
        "f12(3100)000125",
        102);
    EXPECT_EQ(pairs[0], (GroupPair{kSscc, "340123450000000017"}));
    EXPECT_EQ(pairs[1], (GroupPair{kBatch, "AB12"}));
    EXPECT_EQ(pairs[2], (GroupPair{kKilograms, "000125"}));
    EXPECT_EQ(pairs[3], GroupPair{});
    EXPECT_EQ(pairs[4], GroupPair{});
}

TEST(Ean128GroupPairsTest, ShowsTheFirstFiveGroupsAndSkipsTextOutsideGroups) {
    // "lead" lies before the first group and is dropped. Only five pairs exist, so (99) and its
    // "lost" are dropped too.
    const GroupPairs pairs = splitIntoGroupPairs("lead(10)A(11)240131(21)B(30)1(37)2(99)lost", 102);
    EXPECT_EQ(pairs[0], (GroupPair{kBatch, "A"}));
    EXPECT_EQ(pairs[4], (GroupPair{"37   Quantity", "2"}));
}

TEST(Ean128GroupPairsTest, AnUnknownIdentifierLeavesTheGroupEmpty) {
    // Both the unknown 77 and an empty identifier keep their content under an empty caption.
    const GroupPairs pairs = splitIntoGroupPairs("(77)X()Y", 102);
    EXPECT_EQ(pairs[0], (GroupPair{"", "X"}));
    EXPECT_EQ(pairs[1], (GroupPair{"", "Y"}));
}

// Composing and then splitting must give back the same five pairs, separator-free.
TEST(Ean128GroupPairsTest, ReopeningRestoresWhatWasComposed) {
    GroupPairs entered;
    entered[0] = {kBatch, "AB12"};
    entered[1] = {kSscc, "340123450000000017"};
    entered[2] = {kProduction, "240131"};
    entered[3] = {"21   Serial number", "S1"};
    entered[4] = {kKilograms, "000125"};
    testing::ScriptedMessages messages;
    const ComposedGroups composed = composeGroupPairs(entered, messages);
    EXPECT_EQ(composed.content, "(10)AB12(00)340123450000000017(11)240131(21)S1(3100)000125");
    EXPECT_FALSE(composed.refusedPair);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(splitIntoGroupPairs(composed.content, 102), entered);
}

// A pair needs both a caption and a content. Rows 0 and 1 are skipped, and row 2 is empty.
TEST(Ean128GroupPairsTest, SkipsIncompletePairs) {
    GroupPairs entered;
    entered[0] = {kBatch, ""};
    entered[1] = {"", "lost"};
    entered[3] = {kProduction, "240131"};
    testing::ScriptedMessages messages;
    EXPECT_EQ(composeGroupPairs(entered, messages).content, "(11)240131");
}

struct LengthCase {
    const char* what;
    std::string group;
    std::string content;
    bool passes;
};

// A fixed group needs its exact length, 6 for 3100 and 11. A variable group such as 10 takes at
// most 20 characters.
TEST(Ean128GroupPairsTest, ChecksTheLengthOfEachPair) {
    const LengthCase cases[] = {
        {"fixed, exact", kKilograms, "000125", true},
        {"fixed, short", kKilograms, "00012", false},
        {"fixed, long", kProduction, "2401311", false},
        {"variable, at most", kBatch, std::string(20, 'A'), true},
        {"variable, too long", kBatch, std::string(21, 'A'), false},
    };
    for (const LengthCase& c : cases) {
        // The pair under test sits at index 2 behind an empty index 1, so the reported row is 3.
        // Rows are counted by position, not by filled pairs.
        GroupPairs entered;
        entered[0] = {kProduction, "240131"};
        entered[2] = {c.group, c.content};
        entered[3] = {kBatch, "after"};
        testing::ScriptedMessages messages;
        const ComposedGroups composed = composeGroupPairs(entered, messages);
        if (c.passes) {
            EXPECT_FALSE(composed.refusedPair) << c.what;
            EXPECT_TRUE(messages.shown.empty()) << c.what;
        } else {
            EXPECT_EQ(composed.refusedPair, 3) << c.what;
            ASSERT_EQ(messages.shown.size(), 1u) << c.what;
            EXPECT_EQ(messages.shown[0].text, "Falsche Barcodel\xE4nge!\nIn Inhalt Zeile 3");
        }
    }
}

// Numeric groups refuse any letter or space, including the letter O among digits. Text groups such
// as 10 and 400 take letters, spaces and punctuation.
TEST(Ean128GroupPairsTest, RefusesLettersWhereItsGroupTakesDigits) {
    const struct {
        std::string group;
        std::string content;
        bool passes;
    } cases[] = {
        {kSscc, "34012345000000001A", false},
        {kKilograms, "00O125", false},
        {"37   Quantity", "12", true},
        {"37   Quantity", "1 2", false},
        {kBatch, "AB-12/x", true},
        {"400  Customer\x91s purchase order number", "PO 4711", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        GroupPairs entered;
        entered[0] = {kProduction, "240131"};
        entered[1] = {c.group, c.content};
        testing::ScriptedMessages messages;
        const ComposedGroups composed = composeGroupPairs(entered, messages);
        // Index 1 is reported as row 2.
        EXPECT_EQ(composed.refusedPair, c.passes ? std::nullopt : std::optional<int>(2));
        if (!c.passes) {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, "Nur Ziffern erlaubt!\nIn Inhalt Zeile 2");
        }
    }
}

// Group 3201 is not supported, yet its pair is kept and nothing is refused. The only sign is one
// `kGroupNotSupported` message.
TEST(Ean128GroupPairsTest, KeepsAnUnsupportedGroupAsEntered) {
    GroupPairs entered;
    entered[0] = {kProduction, "240131"};
    entered[1] = {kPounds, "123"};
    testing::ScriptedMessages messages;
    const ComposedGroups composed = composeGroupPairs(entered, messages);
    EXPECT_EQ(composed.content, "(11)240131(3201)123");
    EXPECT_FALSE(composed.refusedPair);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kGroupNotSupported);
}

// An empty caption and an unsupported group each give no group and show one message, in that
// order. A supported caption gives its group with `Ai` 3100.
TEST(Ean128GroupCellsTest, AContentCellNeedsASupportedGroup) {
    testing::ScriptedMessages messages;
    EXPECT_FALSE(groupOfContentCell("", messages));
    EXPECT_FALSE(groupOfContentCell(kPounds, messages));
    const std::optional<AiGroup> group = groupOfContentCell(kKilograms, messages);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->Ai, 3100);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, kNoGroupChosen);
    EXPECT_EQ(messages.shown[1].text, kGroupNotSupported);
}

// `deletingKey` marks a backspace or delete. `ticked` means the typed check digit is verified
// rather than written.
struct KeyCase {
    const char* what;
    int ai;
    std::string content;
    bool deletingKey;
    bool ticked;
    std::string expected;
};

TEST(Ean128GroupCellsTest, EachKeyRunsTheGroupsCheckDigitRule) {
    // A deleting key leaves text shorter than the group length untouched. At full length the digit
    // is recomputed, so the trailing 0 becomes 7. Non-deleting keys cut group 10 to 20 characters,
    // and a wrong ticked digit empties the text.
    const KeyCase cases[] = {
        {"00 gets its 18th digit", 0, "34012345000000001", false, false, "340123450000000017"},
        {"backspace below the length keeps the text", 0, "34012345000000001", true, false,
         "34012345000000001"},
        {"delete at full length still checks", 0, "340123450000000010", true, false,
         "340123450000000017"},
        {"10 is cut to 20", 10, std::string(21, 'X'), false, false, std::string(20, 'X')},
        {"01 ticked, wrong digit empties", 1, "04012345678900", false, true, ""},
    };
    for (const KeyCase& c : cases) {
        testing::ScriptedMessages messages;
        const std::optional<AiGroup> group = findAiGroup(std::to_string(c.ai));
        ASSERT_TRUE(group);
        EXPECT_EQ(contentAfterKey(c.content, *group, c.deletingKey, c.ticked, messages), c.expected)
            << c.what;
    }
}

}  // namespace
}  // namespace labrix::objects
