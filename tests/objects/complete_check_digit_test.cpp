/*
 * Tests the two `completeCheckDigit` overloads: one takes a barcode type with its fixed length,
 * the other an application identifier group. When `ticked` is false, the check digit is computed
 * and written at the last position, replacing a typed one and cutting longer text to the length.
 * When `ticked` is true, the typed last digit is verified, and a wrong one empties the result and
 * shows `kWrongCheckDigit`. Text shorter than the length, and types or groups without a check
 * digit, come back unchanged apart from cutting.
 */
#include "objects/complete_check_digit.h"

#include <gtest/gtest.h>

#include <string>

#include "objects/ai_groups.h"
#include "objects/barcode_types.h"
#include "objects/object_messages.h"
#include "support/scripted_messages.h"

namespace labrix::objects {
namespace {

// `ticked` means the check digit has been typed and must be verified. `wrongCheckDigit` marks the
// rows that expect exactly one message.
struct TypeCase {
    const char* what;
    int index;
    std::string data;
    bool ticked;
    std::string expected;
    bool wrongCheckDigit = false;
};

TEST(CompleteCheckDigitTest, AddsOrVerifiesTheCheckDigitOfEachType) {
    // For example, "400638133393" gains '1', "4006381333935" has its 5 replaced by 1, and 14
    // characters are cut to 13. A non-digit in the data makes the digit '0'. UPC E uses its
    // expanded number, so the EAN-8-style '9' typed in "04252619" is refused. The add-on types
    // complete only their main part.
    const TypeCase cases[] = {
        {"EAN 13 adds", kEan13, "400638133393", false, "4006381333931"},
        {"EAN 13 replaces a typed 13th digit", kEan13, "4006381333935", false, "4006381333931"},
        {"EAN 13 too short waits", kEan13, "40063813339", false, "40063813339"},
        {"EAN 13 cut to its length", kEan13, "40063813339310", false, "4006381333931"},
        {"EAN 13 ticked, right", kEan13, "4006381333931", true, "4006381333931"},
        {"EAN 13 ticked, wrong", kEan13, "4006381333932", true, "", true},
        {"EAN 13 ticked, 12 digits wait", kEan13, "400638133393", true, "400638133393"},
        {"EAN 13 non-digit gives 0", kEan13, "40063813339A", false, "40063813339A0"},
        {"EAN 8 over 0 + data", kEan8, "9638507", false, "96385074"},
        {"UPC A over 0 + data", kUpcA, "03600029145", false, "036000291452"},
        {"UPC E expanded", kUpcE, "0425261", false, "04252614"},
        {"UPC E ticked, right", kUpcE, "04252614", true, "04252614"},
        {"UPC E ticked, EAN-8 digit is wrong", kUpcE, "04252619", true, "", true},
        {"EAN13+5 main part", kEan13AddOn5, "400638133393", false, "4006381333931"},
        {"UPC E+2 main part", kUpcEAddOn2, "1234567", false, "12345670"},
        {"Quelle from character 3", kQuelle, "1234567890123456789", false, "12345678901234567895"},
        {"Quelle ticked, wrong", kQuelle, "12345678901234567890", true, "", true},
        {"Code 39 has no check digit", kCode39, "ABC-123", false, "ABC-123"},
        {"UCC/EAN 128 has free length", kUccEan128, "(00)34012345000000001", false,
         "(00)34012345000000001"},
    };
    for (const TypeCase& c : cases) {
        testing::ScriptedMessages messages;
        // The length comes from the same `barcodeDataRule` as during entry, so free-length types
        // pass 0 and are left unchanged.
        const int length = barcodeDataRule(c.index).length;
        EXPECT_EQ(completeCheckDigit(c.data, length, c.index, c.ticked, messages), c.expected)
            << c.what;
        // This is an ASSERT so that `shown[0]` is read only when exactly one message is expected
        // and present.
        ASSERT_EQ(messages.shown.size(), c.wrongCheckDigit ? 1u : 0u) << c.what;
        if (c.wrongCheckDigit) {
            EXPECT_EQ(messages.shown[0].text, kWrongCheckDigit) << c.what;
        }
    }
}

// `ai` is the numeric identifier, looked up through its decimal text.
struct GroupCase {
    const char* what;
    int ai;
    std::string data;
    bool ticked;
    std::string expected;
    bool wrongCheckDigit = false;
};

TEST(CompleteCheckDigitTest, GroupsCutToTheirLengthAndCheck00To02) {
    // Groups 00, 01 and 02 receive a computed last digit, and a wrong ticked 01 digit empties the
    // text. Variable group 10 is cut to at most 20 characters and 3100 to 6. 8001 has a fixed
    // length of 14 but no check digit, so it stays as typed.
    const GroupCase cases[] = {
        {"00 with 17 digits", 0, "34012345000000001", false, "340123450000000017"},
        {"01 with 13 digits", 1, "0401234567890", false, "04012345678901"},
        {"02 with 13 digits", 2, "1234567890123", false, "12345678901231"},
        {"01 ticked, wrong", 1, "04012345678900", true, "", true},
        {"10 cut to 20", 10, "ABCDEFGHIJKLMNOPQRSTU", false, "ABCDEFGHIJKLMNOPQRST"},
        {"8001 fixed 14 without check digit", 8001, "12345678901234", false, "12345678901234"},
        {"3100 cut to 6", 3100, "1234567", false, "123456"},
    };
    for (const GroupCase& c : cases) {
        testing::ScriptedMessages messages;
        // `std::to_string(0)` gives "0", not "00", and the test expects group 00 to be found from
        // it.
        const std::optional<AiGroup> group = findAiGroup(std::to_string(c.ai));
        ASSERT_TRUE(group) << c.what;
        EXPECT_EQ(completeCheckDigit(c.data, *group, c.ticked, messages), c.expected) << c.what;
        EXPECT_EQ(messages.shown.size(), c.wrongCheckDigit ? 1u : 0u) << c.what;
    }
}

}  // namespace
}  // namespace labrix::objects
