/*
 * Writes chosen objects into a byte block for the clipboard along with their top-left corner in
 * millimetres, reads the block back, and pastes the objects at a new point as one insert edit. The
 * block opens with a header holding the object count at offset 0 and the total byte size at offset
 * 4, 24 bytes in all, followed by each object's record. The read gives nothing when the count,
 * total, record sizes or kinds disagree with the bytes. Plain text beside the block comes only
 * from a single text or barcode.
 */
#include "editing/clipboard_block.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "document/edits.h"
#include "document/object_content.h"
#include "editing/editing_fixture.h"

namespace labrix::editing {
namespace {

using document::ObjectId;
using document::ObjectKind;

const base::LocalDateTime kNow{2024, 5, 17, 9, 30, 0};

class ClipboardBlock : public testing::EditingTest {
protected:
    // Made in member initializers, which run after the EditingTest base has built doc and history,
    // so add can already use them; the barcode is turned a quarter.
    ObjectId text = add(ObjectKind::Text, {20, 30, 30, 5, 0});
    ObjectId barcode = add(ObjectKind::Barcode, {45, 50, 20, 10, 1});

    ClipboardBlock() {
        document::setObjectContent(doc, *doc.refOf(text), "Hallo \xE4");
        document::setObjectContent(doc, *doc.refOf(barcode), "4006381333931");
    }

    // The block is written with 20, 30 as its corner, the text's own place, and the read hands
    // these back as leftMm and topMm.
    std::string block() const { return writeClipboardBlock(doc, {text, barcode}, 20, 30); }
};

// Reads a 32-bit integer in host byte order at any offset; memcpy avoids an unaligned access into
// the string's bytes.
std::int32_t int32At(const std::string& bytes, std::size_t offset) {
    std::int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// Overwrites four bytes in place, so one field of a good block can be damaged without rebuilding
// the rest.
void putInt32At(std::string& bytes, std::size_t offset, std::int32_t value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

TEST_F(ClipboardBlock, PastedObjectsKeepTheirArrangementAtThePastePoint) {
    const std::string bytes = block();
    EXPECT_EQ(int32At(bytes, 0), 2);
    EXPECT_EQ(int32At(bytes, 4), static_cast<std::int32_t>(bytes.size()));

    std::optional<ClipboardObjects> read = readClipboardBlock(bytes, kNow);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->leftMm, 20);
    EXPECT_EQ(read->topMm, 30);
    ASSERT_EQ(read->objects.size(), 2u);

    // Pasting at 0, 0 subtracts the recorded corner 20, 30: the text at 20, 30 lands at 0, 0 and
    // the barcode at 45, 50 lands at 25, 20 with its turn kept.
    const std::vector<ObjectId> pasted = pasteObjects(history, std::move(*read), 0, 0);

    ASSERT_EQ(pasted.size(), 2u);
    EXPECT_EQ(placeOf(pasted[0]).x, 0);
    EXPECT_EQ(placeOf(pasted[0]).y, 0);
    EXPECT_EQ(placeOf(pasted[1]).x, 25);
    EXPECT_EQ(placeOf(pasted[1]).y, 20);
    EXPECT_EQ(placeOf(pasted[1]).turn, 1);
    EXPECT_EQ(document::objectContent(doc, *doc.refOf(pasted[0])), "Hallo \xE4");
    EXPECT_EQ(document::objectContent(doc, *doc.refOf(pasted[1])), "4006381333931");
    // The two originals plus the two pasted objects.
    EXPECT_EQ(doc.order.size(), 4u);
    EXPECT_EQ(history.undoCaption(), document::kInsertCaption);
}

TEST_F(ClipboardBlock, ADamagedBlockGivesNothing) {
    const std::string good = block();
    struct Case {
        const char* damage;
        std::function<std::string()> bytes;
    };
    const Case cases[] = {
        {"empty", [] { return std::string(); }},
        {"garbage",
         [] { return std::string("this is no block of objects at all, not even close"); }},
        {"truncated", [&] { return good.substr(0, good.size() - 1); }},
        {"header only", [&] { return good.substr(0, 24); }},
        {"wrong total",
         [&] {
             std::string bytes = good;
             // A total one byte above the real size must fail even though every record is intact.
             putInt32At(bytes, 4, int32At(bytes, 4) + 1);
             return bytes;
         }},
        {"one object more",
         [&] {
             std::string bytes = good;
             putInt32At(bytes, 0, 3);
             return bytes;
         }},
        {"one object less",
         [&] {
             std::string bytes = good;
             putInt32At(bytes, 0, 1);
             return bytes;
         }},
        {"huge count",
         [&] {
             std::string bytes = good;
             // A count far beyond anything the block's bytes could hold.
             putInt32At(bytes, 0, 2'000'000'000);
             return bytes;
         }},
        {"negative count",
         [&] {
             std::string bytes = good;
             putInt32At(bytes, 0, -1);
             return bytes;
         }},
        {"no object kind",
         [&] {
             std::string bytes = good;
             // The first object's record starts at offset 24, right after the header, and a D
             // there is no object kind.
             bytes[24] = 'D';
             return bytes;
         }},
        {"negative text length",
         [&] {
             std::string bytes = good;
             putInt32At(bytes, 24 + 8, -5);
             return bytes;
         }},
        {"trailing bytes",
         [&] {
             std::string bytes = good + "junk";
             // The total is made to match, so only the four bytes after the last record make this
             // block wrong.
             putInt32At(bytes, 4, static_cast<std::int32_t>(bytes.size()));
             return bytes;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        EXPECT_FALSE(readClipboardBlock(c.bytes(), kNow).has_value());
    }
}

TEST_F(ClipboardBlock, TheTextBesideTheBlockIsThatOfASingleTextOrBarcode) {
    const ObjectId shape = add(ObjectKind::Shape, {1, 1, 5, 5, 0});
    struct Case {
        std::vector<ObjectId> objects;
        std::string text;
    };
    const Case cases[] = {
        {{text}, "Hallo \xE4"},
        {{barcode}, "4006381333931"},
        {{text, barcode}, ""},
        {{shape}, ""},
        {{}, ""},
    };
    // Two objects, a shape alone, or nothing at all give empty text.
    for (const Case& c : cases) EXPECT_EQ(clipboardText(doc, c.objects), c.text);
}

}  // namespace
}  // namespace labrix::editing
