/*
 * Tests `prepareEan128Data`, which turns stored UCC/EAN-128 content into the data to encode. First
 * it drops stored marker bytes and the separator character of the document. Then it puts the
 * separator byte after each variable-length group that another group follows. A group that is
 * unsupported, or whose identifier is not a number, counts as variable and shows one
 * `kGroupNotSupported` each. `stripEan128Markers` only does the removal.
 */
#include "objects/ean128_data.h"

#include <gtest/gtest.h>

#include <string>

#include "objects/ean128_markers.h"
#include "objects/object_messages.h"
#include "support/scripted_messages.h"

namespace labrix::objects {
namespace {

// `separatorChar` is the separator character of the document, which is removed before the
// separators are inserted. `unsupportedMessages` counts the expected `kGroupNotSupported`
// messages.
struct PrepareCase {
    const char* what;
    std::string content;
    std::int32_t separatorChar;
    std::string expected;
    std::size_t unsupportedMessages = 0;
};

TEST(PrepareEan128DataTest, PutsTheSeparatorAfterVariableGroupsOnly) {
    // This byte is what the prepared data carries after each variable group that is not the last.
    const std::string fnc = "\xE6";
    // Fixed groups such as 00, 01 and 11 never get a separator, and neither does a last group. A
    // '(' separator removes no parentheses, so the groups are still found.
    const PrepareCase cases[] = {
        {"variable then fixed", "(10)AB12(00)340123450000000017", 102,
         "(10)AB12" + fnc + "(00)340123450000000017"},
        {"fixed groups only", "(00)340123450000000017(01)04012345678901(11)240131", 102,
         "(00)340123450000000017(01)04012345678901(11)240131"},
        {"variable group last", "(01)04012345678901(10)AB12", 102, "(01)04012345678901(10)AB12"},
        {"two variable groups", "(10)A(21)B(30)5", 102, "(10)A" + fnc + "(21)B" + fnc + "(30)5"},
        {"stored markers dropped", "(10)AB\xD2\xE6" "f(00)340123450000000017", 102,
         "(10)AB" + fnc + "(00)340123450000000017"},
        {"document separator dropped", "(10)AB#(11)240131", '#', "(10)AB" + fnc + "(11)240131"},
        {"a parenthesis separator marks nothing", "(10)AB(11)240131", '(',
         "(10)AB" + fnc + "(11)240131"},
        {"unsupported group counts as variable", "(3201)123456(11)240131", 102,
         "(3201)123456" + fnc + "(11)240131", 1},
        {"identifier that is no number", "(A1)X(11)240131", 102, "(A1)X" + fnc + "(11)240131", 1},
        {"no groups", "ABC", 102, "ABC"},
        {"empty", "", 102, ""},
    };
    for (const PrepareCase& c : cases) {
        testing::ScriptedMessages messages;
        EXPECT_EQ(prepareEan128Data(c.content, c.separatorChar, messages), c.expected) << c.what;
        ASSERT_EQ(messages.shown.size(), c.unsupportedMessages) << c.what;
        // Whatever is shown must be `kGroupNotSupported`, since no other message belongs to this
        // step.
        for (const auto& shown : messages.shown) EXPECT_EQ(shown.text, kGroupNotSupported);
    }
}

TEST(Ean128MarkersTest, StripsMarkersAndTheDocumentSeparator) {
    // With separator 102 the '#' stays. With '#' it is removed. With ')' no parenthesis is
    // removed, so the content is unchanged.
    EXPECT_EQ(stripEan128Markers("(10)A\xD2\xE6" "f(11)1#2", 102), "(10)A(11)1#2");
    EXPECT_EQ(stripEan128Markers("(10)A#(11)1", '#'), "(10)A(11)1");
    EXPECT_EQ(stripEan128Markers("(10)A(11)1", ')'), "(10)A(11)1");
}

}  // namespace
}  // namespace labrix::objects
