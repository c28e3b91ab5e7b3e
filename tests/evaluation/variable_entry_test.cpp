/*
 * Tests VariableEntry, the form that lists a label's user-source objects for typing values:
 * barcodes come first, then texts. Keys are run through the row's check-digit rule as they arrive.
 * Rows for add-on and AI-group barcodes open into sub-rows whose values are joined back on close.
 * open, close and accept refuse to go on while a fixed-length value is incomplete: they show a
 * message through ScriptedMessages and move the focus to the offending place. The tests inspect
 * rows, sub-rows and the texts that were shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scripted_messages.h"
#include "evaluation/evaluation_doubles.h"
#include "evaluation/variable_entry.h"
#include "variables/source_kind.h"

namespace {

using namespace labrix::variables;
using labrix::document::ObjectKind;

// BarTyp codes as stored in barcode objects, named only for these tests.
constexpr std::int32_t kEan13 = 1;
constexpr std::int32_t kEan13AddOn2 = 9;
constexpr std::int32_t kUccEan128 = 17;
constexpr std::int32_t kGs1DataMatrix = 28;
constexpr std::int32_t kDataBarExpanded = 34;
constexpr std::int32_t kCode39 = 6;
// Shown messages are compared byte for byte with these texts, including their non-ASCII bytes.
const std::string kWrongLength = "Falsche Barcodel\xE4nge!";
const std::string kWrongCheckDigit =
    "Falsche Pr\xFC"
    "fziffer!";

class VariableEntryTest : public ::testing::Test {
protected:
    labrix::testing::TestLabel label;
    labrix::testing::ScriptedMessages messages;

    labrix::document::BarcodeObject& addUserBarcode(std::string_view content, std::int32_t barTyp) {
        auto& barcode = label.addBarcode(content, kSourceUser, barTyp);
        barcode.strings.Bezeichnung = "Barcode " + std::string(content);
        return barcode;
    }
    std::vector<std::string> shownTexts() const {
        std::vector<std::string> texts;
        for (const auto& shown : messages.shown) texts.push_back(shown.text);
        return texts;
    }
};

TEST_F(VariableEntryTest, RowsAreTheUserBarcodesThenTheUserTexts) {
    label.addText("Text", kSourceUser).strings.Bezeichnung = "Artikel";
    label.addBarcode("fest", kSourceStatic);
    addUserBarcode("400638133393", kEan13).layout.Pruefziffer = 1;
    addUserBarcode("(10)AB12f(00)340123450000000017\xE6\xD2", kUccEan128);
    label.addText("fest", kSourceStatic);
    // With separatorChar #, the trailing # on barcode 3 is dropped from its row value together
    // with the bytes after the data; as the expected value shows, the f inside group (10) is left
    // out too.
    label.document.separatorChar = '#';
    label.document.barcode(3).strings.BarcodeDaten += "#";

    const VariableEntry entry(label.document);
    const auto& rows = entry.rows();
    // Static objects get no row, and barcodes 2 and 3 come before text 1 even though text 1 was
    // added first.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].kind, ObjectKind::Barcode);
    EXPECT_EQ(rows[0].index, 2);
    // With Pruefziffer 1 the user types the check digit, so it is checked rather than computed.
    EXPECT_TRUE(rows[0].typesCheckDigit);
    EXPECT_EQ(rows[0].barcodeType, 0);
    EXPECT_EQ(rows[0].value, "400638133393");
    EXPECT_EQ(rows[1].index, 3);
    EXPECT_EQ(rows[1].barcodeType, 16);
    EXPECT_EQ(rows[1].value, "(10)AB12(00)340123450000000017");  // markers and separators left out
    EXPECT_EQ(rows[2].kind, ObjectKind::Text);
    EXPECT_EQ(rows[2].index, 1);
    EXPECT_EQ(rows[2].caption, "Artikel");
    EXPECT_EQ(rows[2].value, "Text");
}

TEST_F(VariableEntryTest, KeysRunTheCheckDigitRuleOfTheRow) {
    addUserBarcode("", kEan13);
    addUserBarcode("", kEan13).layout.Pruefziffer = 1;
    addUserBarcode("", kCode39);
    addUserBarcode("", kEan13AddOn2);
    label.addText("", kSourceUser);
    // Row 0 computes the EAN-13 digit: 12 digits get it appended and a wrong 13th is replaced,
    // while 11 digits or a deleting key leave the input as typed. Row 1 rejects a wrong typed
    // digit with an empty value and the check-digit message. Code 39 and text rows take input as
    // typed. The add-on row returns empty because it is edited only through its sub-rows.
    const struct {
        std::size_t row;
        const char* typed;
        bool deleting;
        const char* value;
        bool wrongCheckDigit;
    } cases[] = {
        {0, "400638133393", false, "4006381333931", false},   // the 13th digit is added
        {0, "4006381333939", false, "4006381333931", false},  // ... or corrected
        {0, "40063813339", false, "40063813339", false},      // too short for one
        {0, "400638133393", true, "400638133393", false},     // deleting does not bring it back
        {1, "4006381333931", false, "4006381333931", false},  // typed by the user and right
        {1, "4006381333932", false, "", true},
        {2, "ABC-12", false, "ABC-12", false},
        {3, "4006381333931", false, "", false},  // composite: not edited in place
        {4, "400638133393", false, "400638133393", false},
    };
    VariableEntry entry(label.document);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "row " << c.row << " typed " << c.typed);
        // Messages are cleared for each case, so the expected list covers only that case's key.
        messages.shown.clear();
        EXPECT_EQ(entry.typeValue(c.row, c.typed, c.deleting, messages), c.value);
        const std::vector<std::string> expected = c.wrongCheckDigit
                                                      ? std::vector<std::string>{kWrongCheckDigit}
                                                      : std::vector<std::string>{};
        EXPECT_EQ(shownTexts(), expected);
    }
}

TEST_F(VariableEntryTest, OkNeedsFixedLengthBarcodesEmptyOrComplete) {
    addUserBarcode("", kEan13);
    addUserBarcode("", kCode39);
    VariableEntry entry(label.document);
    EXPECT_TRUE(entry.accept(messages));  // empty values pass
    entry.typeValue(1, "X", false, messages);
    // X in the Code 39 row is accepted, but 11 EAN-13 digits fail with the length message and the
    // focus moves to row 0.
    entry.typeValue(0, "40063813339", false, messages);
    EXPECT_FALSE(entry.accept(messages));
    EXPECT_EQ(shownTexts(), std::vector<std::string>{kWrongLength});
    EXPECT_EQ(entry.focus().row, 0u);
    // 12 digits get their check digit added, completing the value, so accept now succeeds.
    entry.typeValue(0, "400638133393", false, messages);
    EXPECT_TRUE(entry.accept(messages));
}

TEST_F(VariableEntryTest, AnAddOnRowOpensIntoMainDataAndAddOn) {
    // The 15 characters split into 13 main digits and a 2-digit add-on, 12.
    addUserBarcode("400638133393112", kEan13AddOn2);
    VariableEntry entry(label.document);
    ASSERT_TRUE(entry.open(0, messages));
    ASSERT_EQ(entry.subRows().size(), 2u);
    EXPECT_EQ(entry.subRows()[0].caption, "  Barcode:");
    EXPECT_EQ(entry.subRows()[0].value, "4006381333931");
    EXPECT_EQ(entry.subRows()[1].caption, "  AddOn:");
    EXPECT_EQ(entry.subRows()[1].value, "12");

    // The add-on holds 2 characters, so 345 is cut to 34.
    EXPECT_EQ(entry.typeSubRowValue(1, "345", false, messages), "34");
    EXPECT_EQ(entry.typeSubRowValue(0, "40063813339", true, messages), "40063813339");
    // 11 main digits cannot close: the row stays open and the focus goes to the main-data sub-row;
    // the message names no group for an add-on.
    EXPECT_FALSE(entry.close(messages));
    EXPECT_EQ(shownTexts(), std::vector<std::string>{kWrongLength + "\nIn Inhalt Gruppe "});
    EXPECT_EQ(entry.openRow(), 0u);
    EXPECT_EQ(entry.focus().subRow, 0u);

    // Once the main data is complete the row closes, and its value becomes the main data followed
    // by the add-on 34.
    EXPECT_EQ(entry.typeSubRowValue(0, "400638133393", false, messages), "4006381333931");
    EXPECT_TRUE(entry.close(messages));
    EXPECT_FALSE(entry.openRow().has_value());
    EXPECT_EQ(entry.rows()[0].value, "400638133393134");
}

TEST_F(VariableEntryTest, AnAiGroupRowOpensIntoItsGroups) {
    // Single-digit identifiers such as (1) and (0) are padded to two digits, text before the first
    // group is dropped, and a lowercase f is left out of the group data. A non-numeric identifier
    // is kept, an unclosed (37 still opens an empty group, and an empty value opens with no
    // sub-rows.
    const struct {
        const char* value;
        std::vector<std::string> captions;
        std::vector<std::string> values;
    } cases[] = {
        {"(01)04012345678901(10)A1", {"  Gruppe (01)", "  Gruppe (10)"}, {"04012345678901", "A1"}},
        {"vorher(1)04012345678901(0)1",
         {"  Gruppe (01)", "  Gruppe (00)"},
         {"04012345678901", "1"}},
        {"(10)AfB(XY)z(37", {"  Gruppe (10)", "  Gruppe (XY)", "  Gruppe (37)"}, {"AB", "z", ""}},
        {"", {}, {}},
    };
    // The same split holds for each of the three AI-group types.
    for (const std::int32_t barTyp : {kUccEan128, kGs1DataMatrix, kDataBarExpanded}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(barTyp) + " " + c.value);
            labrix::testing::TestLabel one;
            one.addBarcode(c.value, kSourceUser, barTyp);
            VariableEntry entry(one.document);
            ASSERT_TRUE(entry.open(0, messages));
            std::vector<std::string> captions;
            std::vector<std::string> values;
            for (const auto& sub : entry.subRows()) {
                captions.push_back(sub.caption);
                values.push_back(sub.value);
            }
            EXPECT_EQ(captions, c.captions);
            EXPECT_EQ(values, c.values);
        }
    }
}

TEST_F(VariableEntryTest, UccEan128GroupsWithACheckDigitMustBeCompleteToClose) {
    addUserBarcode("(01)04012345678901(10)A1", kUccEan128);
    addUserBarcode("(10)X", kUccEan128);
    addUserBarcode("", kEan13);
    VariableEntry entry(label.document);
    ASSERT_TRUE(entry.open(0, messages));
    // 12 digits are one short for group (01)'s check digit, so both opening another row and
    // accepting fail with the length message naming (01), and the focus returns to that sub-row.
    EXPECT_EQ(entry.typeSubRowValue(0, "040123456789", false, messages), "040123456789");
    EXPECT_EQ(entry.typeSubRowValue(1, "LOT 7", false, messages), "LOT 7");
    EXPECT_FALSE(entry.open(1, messages));  // the open row cannot close
    EXPECT_FALSE(entry.accept(messages));   // nor can the form
    EXPECT_EQ(shownTexts(), std::vector<std::string>(2, kWrongLength + "\nIn Inhalt Gruppe (01)"));
    EXPECT_EQ(entry.openRow(), 0u);
    EXPECT_EQ(entry.focus().subRow, 0u);

    // 13 digits get check digit 1, which completes the group.
    EXPECT_EQ(entry.typeSubRowValue(0, "0401234567890", false, messages), "04012345678901");
    // Opening row 1 closes row 0 first, joining its groups back in order with their identifiers.
    ASSERT_TRUE(entry.open(1, messages));  // closes row 0 first
    EXPECT_EQ(entry.rows()[0].value, "(01)04012345678901(10)LOT 7");
    EXPECT_EQ(entry.openRow(), 1u);
    // The plain EAN-13 row has no sub-rows to open; accept then closes row 1, whose (10)X needs no
    // check digit.
    EXPECT_FALSE(entry.open(2, messages));  // a plain row does not open
    EXPECT_TRUE(entry.accept(messages));
    EXPECT_FALSE(entry.openRow().has_value());
}

}  // namespace
