/*
 * Tests the pure helpers behind barcode data entry. One helper splits a stored content into a main
 * field and an add-on field at the main length of the type, and another joins them back. Another
 * checks the main length when the data field is left. A third cuts the add-on while it is typed
 * and checks its length when it is left. A refusing check shows exactly one message, which the
 * tests read from the `shown` list of a `ScriptedMessages` recorder. Each table row gets its own
 * recorder, so messages never carry over from one case to the next.
 */
#include "objects/barcode_data_entry.h"

#include <gtest/gtest.h>

#include "objects/barcode_types.h"
#include "objects/object_messages.h"
#include "support/scripted_messages.h"

namespace labrix::objects {
namespace {

// The split point is the fixed length of the main type: 13 characters for the EAN 13 add-on types
// and 8 for the EAN 8 ones. Whatever follows goes to the add-on field.
TEST(BarcodeDataEntryTest, AddOnTypesSplitAtTheMainLengthAndJoinBack) {
    const BarcodeDataFields fields = splitBarcodeData("400638133393112345", kEan13AddOn5);
    EXPECT_EQ(fields, (BarcodeDataFields{"4006381333931", "12345"}));
    EXPECT_EQ(joinBarcodeData(fields, kEan13AddOn5), "400638133393112345");

    // "40063813339311" has 14 characters, so 13 go to the main field and the single "1" is left as
    // the add-on. Splitting does not check the add-on length.
    EXPECT_EQ(splitBarcodeData("40063813339311", kEan13AddOn2),
              (BarcodeDataFields{"4006381333931", "1"}));
    // Data shorter than the main length stays whole in the main field, and the add-on field is
    // empty.
    EXPECT_EQ(splitBarcodeData("4006381", kEan13AddOn2), (BarcodeDataFields{"4006381", ""}));
    EXPECT_EQ(splitBarcodeData("9638507412", kEan8AddOn2), (BarcodeDataFields{"96385074", "12"}));
}

// A type without an add-on keeps all 18 characters in the main field. Joining drops the add-on
// field, so "12" is lost and only "ABC" comes back.
TEST(BarcodeDataEntryTest, OtherTypesKeepTheWholeContent) {
    EXPECT_EQ(splitBarcodeData("400638133393112345", kEan13),
              (BarcodeDataFields{"400638133393112345", ""}));
    EXPECT_EQ(joinBarcodeData({"ABC", "12"}, kCode39), "ABC");
}

// One row for `acceptDataLength`: the type index, the text in the data field, and whether leaving
// the field is allowed.
struct LeaveCase {
    int index;
    std::string data;
    bool accepted;
};

TEST(BarcodeDataEntryTest, LeavingTheDataFieldChecksFixedLengths) {
    // A fixed-length type accepts exactly its length or an empty field, and refuses 12 characters
    // for EAN 13 and 7 for EAN 8. An add-on type checks only its 13-character main part. Code 39
    // and UCC/EAN 128 accept any length, while Quelle refuses 4 characters.
    const LeaveCase cases[] = {
        {kEan13, "4006381333931", true}, {kEan13, "400638133393", false},
        {kEan13, "", true},              {kEan8, "9638507", false},
        {kEan13AddOn5, "4006381333931", true},
        {kCode39, "A", true},            {kUccEan128, "(10)A", true},
        {kQuelle, "1234", false},
    };
    for (const LeaveCase& c : cases) {
        testing::ScriptedMessages messages;
        EXPECT_EQ(acceptDataLength(c.data, c.index, messages), c.accepted) << c.data;
        // This is an ASSERT so that `shown[0]` below is never read when the count is not the
        // expected one.
        ASSERT_EQ(messages.shown.size(), c.accepted ? 0u : 1u);
        if (!c.accepted) {
            EXPECT_EQ(messages.shown[0].text, kWrongBarcodeLength);
        }
    }
}

// One row for add-on entry: what is typed, what survives cutting, and the message expected when
// the field is left. An empty message means the add-on is accepted with nothing shown.
struct AddOnCase {
    int index;
    std::string typed;
    std::string kept;
    std::string_view messageOnLeave;  // empty: accepted
};

TEST(BarcodeDataEntryTest, AddOnsAreCutWhileTypedAndCompleteWhenLeft) {
    // A +2 type cuts "123" to "12" and a +5 type cuts "1234567" to "12345". A shorter add-on is
    // kept while typing but refused with the message for its length when the field is left. An
    // empty add-on passes, and a type without an add-on keeps and accepts "123" unchanged.
    const AddOnCase cases[] = {
        {kEan13AddOn2, "123", "12", ""},
        {kEan13AddOn2, "1", "1", kAddOnNeedsTwoDigits},
        {kEan8AddOn2, "", "", ""},
        {kEan13AddOn5, "1234567", "12345", ""},
        {kEan8AddOn5, "1234", "1234", kAddOnNeedsFiveDigits},
        {kUpcAAddOn2, "123", "12", ""},
        {kUpcEAddOn5, "12", "12", kAddOnNeedsFiveDigits},
        {kEan13, "123", "123", ""},
    };
    for (const AddOnCase& c : cases) {
        testing::ScriptedMessages messages;
        // The check runs on the cut text, not the typed text, in the same order as typing and then
        // leaving the field.
        const std::string kept = cutAddOn(c.typed, c.index);
        EXPECT_EQ(kept, c.kept) << c.index;
        EXPECT_EQ(acceptAddOnLength(kept, c.index, messages), c.messageOnLeave.empty()) << c.index;
        if (c.messageOnLeave.empty()) {
            EXPECT_TRUE(messages.shown.empty()) << c.index;
        } else {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, c.messageOnLeave);
        }
    }
}

}  // namespace
}  // namespace labrix::objects
