/*
 * Tests the identifier tables of the label objects. aiGroupTable holds 116 records of identifier,
 * length and two flags in lookup order; findAiGroup reads a short identifier text into its record;
 * formatAi prints an identifier. aiGroupList holds 125 display texts, each beginning with an
 * identifier, which findAiGroupOfText and aiGroupListText connect to records and prefixes.
 */
#include "objects/ai_groups.h"

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "objects/ai_group_list.h"

namespace labrix::objects {
namespace {

TEST(AiGroupTableTest, HoldsItsRecordsInLookupOrder) {
    const std::span<const AiGroup> table = aiGroupTable();
    // Some identifiers occur at two positions, such as 320 at 31 and 33 and 3352 at 54 and 58, so
    // the spots pin down the exact order.
    ASSERT_EQ(table.size(), 116u);
    const std::pair<std::size_t, AiGroup> spots[] = {
        {0, {0, 18, 1, 3}},      {1, {1, 14, 1, 3}},     {2, {2, 14, 1, 3}},
        {3, {10, 20, 0, 0}},     {10, {22, 29, 0, 0}},   {11, {23, 19, 0, 0}},
        {14, {30, 8, 0, 0}},     {15, {3100, 6, 1, 0}},  {19, {311, 6, 1, 0}},
        {20, {3112, 6, 1, 0}},   {31, {320, 6, 1, 0}},   {32, {3202, 6, 1, 0}},
        {33, {320, 6, 1, 0}},    {44, {3302, 6, 1, 0}},  {45, {331, 6, 1, 0}},
        {54, {3352, 6, 1, 0}},   {58, {3352, 6, 1, 0}},  {59, {340, 6, 1, 0}},
        {61, {341, 6, 1, 0}},    {76, {356, 6, 1, 0}},   {77, {360, 6, 1, 0}},
        {87, {37, 8, 0, 0}},     {90, {410, 13, 1, 0}},  {94, {420, 9, 0, 0}},
        {95, {421, 12, 0, 0}},   {96, {8001, 14, 1, 0}}, {102, {8018, 20, 0, 0}},
        {105, {8102, 20, 0, 0}}, {106, {90, 30, 0, 0}},  {115, {99, 30, 0, 0}},
    };
    for (const auto& [position, record] : spots) EXPECT_EQ(table[position], record) << position;
}

struct LookupCase {
    std::string text;
    std::optional<std::int32_t> ai;
};

TEST(AiGroupTableTest, FindsIdentifierTexts) {
    // Up to six characters are read by their leading digits, so leading zeros fall away ("010" is
    // 10) and one short word after a space is ignored. A seventh character, a leading blank, a
    // sign or a letter finds nothing. So does a number without a table record, such as 3201.
    const LookupCase cases[] = {
        {"00", 0},
        {"0", 0},
        {"01  ", 1},
        {"02", 2},
        {"10", 10},
        {"3100", 3100},
        {"311 ", 311},
        {"3202", 3202},
        {"8001", 8001},
        {"99", 99},
        {"010", 10},
        {"0240", 240},
        {"37 x", 37},
        {"1", 1},
        {"3100 x", 3100},
        {"3201", std::nullopt},  // in the list, not in the table
        {"230", std::nullopt},
        {"12", std::nullopt},
        {"3100 xx", std::nullopt},
        {"0012345", std::nullopt},  // 7 characters are not looked up
        {"", std::nullopt},
        {" 10", std::nullopt},
        {"AB", std::nullopt},
        {"-0", std::nullopt},
        {"+10", std::nullopt},
    };
    for (const LookupCase& c : cases) {
        const std::optional<AiGroup> group = findAiGroup(c.text);
        ASSERT_EQ(group.has_value(), c.ai.has_value()) << '"' << c.text << '"';
        if (group) {
            EXPECT_EQ(group->Ai, *c.ai) << c.text;
        }
    }
}

// Identifiers below 10 get a leading zero; longer ones print as they are.
TEST(AiGroupTableTest, FormatsIdentifiersWithAtLeastTwoDigits) {
    EXPECT_EQ(formatAi(0), "00");
    EXPECT_EQ(formatAi(2), "02");
    EXPECT_EQ(formatAi(10), "10");
    EXPECT_EQ(formatAi(3100), "3100");
}

// Every fixed-length group takes digits only. The variable-length groups are split into digit-only
// and other, listed in table order.
TEST(AiGroupTableTest, KnowsTheGroupsThatTakeDigitsOnly) {
    std::string numeric;
    std::string other;
    for (const AiGroup& group : aiGroupTable()) {
        if (group.isFixed()) {
            EXPECT_TRUE(takesDigitsOnly(group)) << group.Ai;
            continue;
        }
        (takesDigitsOnly(group) ? numeric : other) += formatAi(group.Ai) + " ";
    }
    EXPECT_EQ(numeric, "30 37 8005 8006 8018 8100 8101 8102 ");
    EXPECT_EQ(other,
              "10 21 22 23 240 241 400 401 420 421 8002 8003 8004 90 91 92 93 94 95 96 97 98 99 ");
}

// The length column of the group list, row by row: F fixed, V variable, "-" no record.
constexpr const char* kListLengths =
    "F18 F14 F14 V20 F6 F6 F6 F6 F2 V20 V29 V19 - - - - - - - - - - V30 V30 - V8 F6 F6 F6 F6 F6 "
    "F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 - F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 "
    "F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 F6 "
    "F6 F6 F6 F6 V8 V30 V30 F13 F13 F13 F13 V9 V12 F14 V20 V20 V20 V20 V20 V20 V20 V20 V20 V30 "
    "V30 V30 V30 V30 V30 V30 V30 V30 V30";

// Turns a lookup result into the form of a kListLengths entry, e.g. "F18" or "V20", or "-" when
// there is no record.
std::string lengthOf(const std::optional<AiGroup>& group) {
    if (!group) return "-";
    return (group->isFixed() ? "F" : "V") + std::to_string(group->Laenge);
}

// Each of the 125 texts must resolve to the record that its entry in kListLengths describes,
// including rows without any record.
TEST(AiGroupListTest, EveryTextFindsTheRecordOfItsLengthColumn) {
    const std::span<const std::string_view> list = aiGroupList();
    ASSERT_EQ(list.size(), 125u);
    std::istringstream column(kListLengths);
    std::vector<std::string> expected{std::istream_iterator<std::string>(column), {}};
    ASSERT_EQ(expected.size(), list.size());
    for (std::size_t row = 0; row < list.size(); ++row)
        EXPECT_EQ(lengthOf(findAiGroupOfText(list[row])), expected[row]) << list[row];
}

// The texts are kept byte for byte, with their spacing, trailing blanks and the single-byte
// character as stored.
TEST(AiGroupListTest, KeepsTheTextsAsShown) {
    const std::span<const std::string_view> list = aiGroupList();
    EXPECT_EQ(list[0], "00   Serial Shipping Container Code");
    EXPECT_EQ(list[26], "3100  Netwaight. Kilograms");
    EXPECT_EQ(list[27], "3101 Netwaight. Kilograms ");
    EXPECT_EQ(list[43], "3201 Netweight Pounds");
    EXPECT_EQ(list[97], "400  Customer\x91s purchase order number");
    EXPECT_EQ(list[108], "8004 EAN/UPC Send Asset Identification ");
    EXPECT_EQ(list[124], "99   Freetext");
}

// Returns the first text that begins with the given characters, so "31" finds "3100 ..."; an
// unknown prefix or an empty text finds nothing.
TEST(AiGroupListTest, FindsTheFirstTextOfAnIdentifier) {
    EXPECT_EQ(aiGroupListText("10"), "10   Batch or Lot number");
    EXPECT_EQ(aiGroupListText("335"), "335  Gross volume. Litres");
    EXPECT_EQ(aiGroupListText("3352"), "3352 Gross volume. Litres");
    EXPECT_EQ(aiGroupListText("00"), "00   Serial Shipping Container Code");
    EXPECT_EQ(aiGroupListText("31"), "3100  Netwaight. Kilograms");
    EXPECT_EQ(aiGroupListText("77"), std::nullopt);
    EXPECT_EQ(aiGroupListText(""), std::nullopt);
}

}  // namespace
}  // namespace labrix::objects
