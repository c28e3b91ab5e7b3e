/*
 * Feeds damaged label file bytes to loadLabelBytes and checks both whether the file loads and
 * which single message it shows. The damaged files come from the real writer's output, either cut
 * short or patched in place, or built from labelFileHead, recordOf and withHeaderField with one
 * record, field or drawing-order entry made impossible. Every case gets its own environment, so
 * the messages from one load never count toward another.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "label_file_test_support.h"

namespace labrix::document {
namespace {

using testing::kLoadFailed;
using testing::kNotALabel;
using testing::labelFileHead;
using testing::LoadEnvironment;
using testing::recordOf;
using testing::ref;
using testing::withHeaderField;

// The message a load showed, or "" when it loaded without one.
std::string loadMessage(std::string_view bytes, bool& loaded) {
    // A new environment for each call, so only this load's messages are counted.
    LoadEnvironment environment;
    LabelDocument document;
    loaded = loadLabelBytes(document, bytes, environment.context());
    if (environment.messages.shown.empty()) return "";
    // A refused file is expected to show exactly one message.
    EXPECT_EQ(environment.messages.shown.size(), 1u);
    return environment.messages.shown[0].text;
}

// Writes the value in host byte order over four bytes starting at offset, which must leave room
// for all four inside bytes.
std::string withInt32At(std::string bytes, std::size_t offset, std::int32_t value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
    return bytes;
}

TEST(LabelFileCorrupt, EveryFileCutShortIsRefused) {
    const std::string file = labelFileBytes(testing::sampleLabel());
    // Tries every prefix of the sample, from zero bytes up to one byte short of the whole file.
    for (std::size_t size = 0; size < file.size(); ++size) {
        bool loaded = true;
        const std::string message = loadMessage(std::string_view(file).substr(0, size), loaded);
        EXPECT_FALSE(loaded) << size;
        // Prefixes shorter than four bytes are not a label at all; longer ones are a label that
        // fails to load. The wrong-magic case below agrees, since it changes only the first four
        // bytes.
        EXPECT_EQ(message, size < 4 ? kNotALabel : kLoadFailed) << size;
    }
}

TEST(LabelFileCorrupt, WrongMagicIsNoLabel) {
    bool loaded = true;
    EXPECT_EQ(loadMessage("ZORC" + labelFileBytes(LabelDocument{}).substr(4), loaded), kNotALabel);
    EXPECT_FALSE(loaded);
}

TEST(LabelFileCorrupt, RecordsAndOrdersThatADocumentCannotHoldRefuseTheFile) {
    const LabelDocument sample = testing::sampleLabel();
    const std::string sheet = testing::currentSheetBlock();
    const ObjectRef text1 = ref(ObjectKind::Text, 1);
    const ObjectRef graphic1 = ref(ObjectKind::Graphic, 1);
    // The drawing order names text 1 and then graphic 1, matching the two records the intact case
    // appends.
    const std::string head = labelFileHead(6, sheet, {text1, graphic1});
    const std::string& database = testing::kEmptyDatabaseRecord;
    const std::string text = recordOf(sample, text1);
    const std::string graphic = recordOf(sample, graphic1);
    // Offset of the picture's size field inside the graphic record.
    constexpr std::size_t kPictureSizeField = 44 + 3 + 100 + 2;
    constexpr std::size_t kOrderCountField = 948;
    // The kind of the first order entry, behind the count and the view position.
    constexpr std::size_t kFirstOrderKind = kOrderCountField + 12;
    std::string orderOfNoKind = head;
    // The first order entry gets a kind that no object has.
    orderOfNoKind[kFirstOrderKind] = 'D';

    std::string barcodes;
    std::vector<ObjectRef> barcodeEntries;
    // Fills the barcode table with kBarcodeCapacity copies of barcode 1's record, and the order
    // names each of them.
    for (int i = 1; i <= kBarcodeCapacity; ++i) {
        barcodes += recordOf(sample, ref(ObjectKind::Barcode, 1));
        barcodeEntries.push_back(ref(ObjectKind::Barcode, i));
    }
    const std::string fullTable = labelFileHead(6, sheet, barcodeEntries) + database + barcodes;
    // Adds one entry and one record beyond the capacity; only this file is refused.
    barcodeEntries.push_back(ref(ObjectKind::Barcode, kBarcodeCapacity + 1));
    const std::string beyondTable = labelFileHead(6, sheet, barcodeEntries) + database + barcodes +
                                    recordOf(sample, ref(ObjectKind::Barcode, 1));

    const struct {
        const char* name;
        std::string bytes;
        bool loads;
    } cases[] = {
        {"intact", head + database + text + graphic, true},
        {"record of an unknown kind", head + database + "X" + std::string(43, '\0') + text + graphic, true},
        {"font block of 63 bytes", head + database + withHeaderField(text, 2, 63) + graphic, false},
        {"font block of 65 bytes", head + database + withHeaderField(text, 2, 65) + graphic, false},
        {"three rows of link slots", head + database + withHeaderField(text, 5, 3) + graphic, false},
        {"negative rows of link slots", head + database + withHeaderField(text, 5, -1) + graphic, false},
        {"negative text length", head + database + withHeaderField(text, 0, -1) + graphic, false},
        {"text longer than the file", head + database + withHeaderField(text, 1, 1 << 30) + graphic, false},
        {"negative data-source text length", head + withHeaderField(database, 6, -5) + text + graphic, false},
        {"picture larger than the file", head + database + text + withInt32At(graphic, kPictureSizeField, 1 << 30), false},
        {"picture smaller than its headers", head + database + text + withInt32At(graphic, kPictureSizeField, 20), false},
        {"graphic without a picture", head + database + text + graphic.substr(0, 147), false},
        {"header cut short", head + database + text + graphic + "T" + std::string(10, '\0'), false},
        {"negative drawing-order count", withInt32At(head, kOrderCountField, -1) + database + text + graphic, false},
        {"drawing order beyond 200", withInt32At(head, kOrderCountField, 201) + std::string(2000, '\0'), false},
        {"order names a missing object",
         labelFileHead(6, sheet, {text1, graphic1, ref(ObjectKind::Shape, 1)}) + database + text + graphic, false},
        {"order names an object twice", labelFileHead(6, sheet, {text1, text1}) + database + text + graphic, false},
        {"order leaves an object out", labelFileHead(6, sheet, {text1}) + database + text + graphic, false},
        {"order entry of no kind", orderOfNoKind + database + text + graphic, false},
        {"barcodes filling their table", fullTable, true},
        {"more barcodes than the table holds", beyondTable, false},
        {"resolution of 0", labelFileHead(6, sheet, {text1, graphic1}, 0) + database + text + graphic, false},
    };
    // Each case starts from the same intact head, data-source record and object records, with only
    // the named part altered.
    for (const auto& c : cases) {
        // Starts loaded at the opposite of the expected result, so the check depends on the value
        // the load writes.
        bool loaded = !c.loads;
        const std::string message = loadMessage(c.bytes, loaded);
        EXPECT_EQ(loaded, c.loads) << c.name;
        // A refused file shows kLoadFailed, never kNotALabel, and a file that loads shows no
        // message.
        EXPECT_EQ(message, c.loads ? "" : kLoadFailed) << c.name;
    }
}

}  // namespace
}  // namespace labrix::document
