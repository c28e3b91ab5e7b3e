/*
 * Tests LabelDocument's per-kind object tables and the object naming helpers. appendLoadedObject
 * returns the new 1-based index, or 0 once the kind's table is full. It leaves the drawing order
 * alone, keeps every byte of the records, and throws on records of another kind. Accessors throw
 * std::out_of_range outside a table instead of reading past it. objectNames, takeSlotName and
 * objectOfName turn objects into link list names and back.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "document/label_document.h"
#include "document/object_names.h"
#include "document_test_doubles.h"

namespace labrix::document {
namespace {

using testing::ref;

struct KindCase {
    ObjectKind kind;
    std::int32_t capacity;
    LoadedRecords records;
};

// Texts and frames hold 199 objects each; barcodes, graphics and shapes hold 99.
const KindCase kKinds[] = {
    {ObjectKind::Text, 199, TextObject{}},      {ObjectKind::Barcode, 99, BarcodeObject{}},
    {ObjectKind::Graphic, 99, GraphicObject{}}, {ObjectKind::Shape, 99, OBJEKTZEICHEN{}},
    {ObjectKind::Frame, 199, FORMATZEICHEN{}},
};

TEST(LoadedObjects, FillTheirKindsTableAndAreRefusedOnceItIsFull) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(kindLetter(c.kind));
        LabelDocument doc;
        for (std::int32_t index = 1; index <= c.capacity; ++index) {
            ASSERT_EQ(doc.appendLoadedObject(c.kind, c.records), index);
        }
        // One past the capacity returns 0, and the count stays at the capacity.
        EXPECT_EQ(doc.appendLoadedObject(c.kind, c.records), 0);
        EXPECT_EQ(doc.objectCount(c.kind), c.capacity);
        EXPECT_TRUE(doc.order.empty());  // the caller sets the drawing order
        EXPECT_FALSE(doc.hasRoomFor(c.kind));
    }
}

TEST(LoadedObjects, KeepEveryReservedAndPaddingByte) {
    TextObject text;
    text.layout.padding168 = 0xA5;
    text.layout.Reserve169 = 0x5A;
    // The marked bytes are spread over reserved fields and link slot padding so that a per-field
    // copy would miss at least one.
    text.layout.Reserve92[11] = 7;
    text.strings.Verknuepfungen[11].padding1[2] = 9;
    LabelDocument doc;
    doc.appendLoadedObject(ObjectKind::Text, text);
    EXPECT_EQ(testing::bytesOf(doc.text(1).layout), testing::bytesOf(text.layout));
    EXPECT_EQ(testing::bytesOf(doc.text(1).strings.Verknuepfungen), testing::bytesOf(text.strings.Verknuepfungen));
}

TEST(LoadedObjects, RecordsOfAnotherKindAreAProgrammingError) {
    LabelDocument doc;
    // A text record given as a barcode throws std::invalid_argument and adds nothing to the
    // barcode table.
    EXPECT_THROW(doc.appendLoadedObject(ObjectKind::Barcode, TextObject{}), std::invalid_argument);
    EXPECT_EQ(doc.objectCount(ObjectKind::Barcode), 0);
}

TEST(ObjectAccess, IndicesOutsideTheTableThrowInsteadOfReadingPastIt) {
    LabelDocument doc;
    doc.appendLoadedObject(ObjectKind::Barcode, BarcodeObject{});
    doc.order.push_back(ref(ObjectKind::Barcode, 1));
    EXPECT_NO_THROW(doc.barcode(1));
    // Indices are 1-based, so 0 and count + 1 both throw; the order uses the same numbering.
    EXPECT_THROW(doc.barcode(0), std::out_of_range);
    EXPECT_THROW(doc.barcode(2), std::out_of_range);
    EXPECT_THROW(doc.text(1), std::out_of_range);
    EXPECT_EQ(doc.orderAt(1), ref(ObjectKind::Barcode, 1));
    EXPECT_THROW(doc.orderAt(0), std::out_of_range);
    EXPECT_THROW(doc.orderAt(2), std::out_of_range);
    EXPECT_TRUE(doc.contains(ref(ObjectKind::Barcode, 1)));
    EXPECT_FALSE(doc.contains(ref(ObjectKind::Barcode, 2)));
}

// Two objects each of texts, frames and graphics and one barcode: texts are named "Textzeile n",
// barcodes "Barcode n", frames "Rahmen-n", and graphics get no names.
TEST(ObjectNames, NameEveryObjectOfTheListedKinds) {
    LabelDocument doc;
    for (int i = 0; i < 2; ++i) {
        doc.appendLoadedObject(ObjectKind::Text, TextObject{});
        doc.appendLoadedObject(ObjectKind::Frame, FORMATZEICHEN{});
        doc.appendLoadedObject(ObjectKind::Graphic, GraphicObject{});
    }
    doc.appendLoadedObject(ObjectKind::Barcode, BarcodeObject{});
    EXPECT_EQ(objectNames(doc, ObjectKind::Text),
              (std::vector<std::string>{"Textzeile 1", "Textzeile 2"}));
    EXPECT_EQ(objectNames(doc, ObjectKind::Barcode), (std::vector<std::string>{"Barcode 1"}));
    EXPECT_EQ(objectNames(doc, ObjectKind::Frame),
              (std::vector<std::string>{"Rahmen-1", "Rahmen-2"}));
    EXPECT_TRUE(objectNames(doc, ObjectKind::Graphic).empty());
}

TEST(ObjectNames, ANameOfTheLinkListsGivesBackItsSlot) {
    // Every field of kept is distinct from what any case writes, so an unchanged slot is easy to
    // see.
    const VERKNUEPFUNG kept{.Art = 'B', .Nummer = 7, .Von = 2, .Anzahl = 3};
    const struct {
        const char* name;
        char art;
        std::int32_t nummer;
    } cases[] = {
        {"Textzeile 3", 'T', 3},
        {"Barcode 12", 'B', 12},
        {"Textzeile 199", 'T', 199},
        {"Textzeile 1999", 'T', 199},  // only characters 11 to 13 are read
        {"Rahmen-1", 'B', 7},
        {"", 'B', 7},
        {"Barcode", 'B', 7},
        {"Barcode x", 'B', 7},
        {"Barcode 0", 'B', 7},
        {"Barcode -1", 'B', 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VERKNUEPFUNG slot = kept;
        takeSlotName(slot, c.name);
        EXPECT_EQ(slot.Art, c.art);
        EXPECT_EQ(slot.Nummer, c.nummer);
        EXPECT_EQ(slot.Von, 2);
        EXPECT_EQ(slot.Anzahl, 3);
        // objectOfName finds an object exactly for the names where takeSlotName changed the slot,
        // which here is any result other than kept's 'B' and 7.
        EXPECT_EQ(objectOfName(c.name).has_value(), c.art != 'B' || c.nummer != 7);
    }
}

}  // namespace
}  // namespace labrix::document
