/*
 * Tests removeObjects. Later objects of the same kind move down one index, and the drawing order
 * and other objects' link slots follow the new numbers. A followed link that points at a removed
 * object turns its owner static (Daten 0) and leaves its slot as it was. When such a link exists,
 * an OK/Cancel warning is shown first, and Cancel keeps the document unchanged. Entries listed
 * twice are removed once, and entries naming no object are ignored.
 */
#include <gtest/gtest.h>

#include "document/edits.h"
#include "document_test_doubles.h"

namespace labrix::document {
namespace {

using testing::ref;

// Daten values of a linking object: 0 follows no link, 4 copies through grid rows, 6 follows the
// connect slot.
constexpr std::int32_t kStatic = 0;
constexpr std::int32_t kCopy = 4;
constexpr std::int32_t kConnect = 6;
// The exact warning text, compared byte for byte with what removeObjects shows.
const char* const kLinkedWarning = "Mit dem zu l\xF6schenden Objekt sind\nandere Objekte verbunden\nVortfahren?";

TextObject textSaying(std::string text) {
    TextObject object;
    object.strings.Text = std::move(text);
    return object;
}

// Makes a barcode in the given Daten mode whose slot links to the target's kind letter and index;
// the last two values fill Von and Anzahl.
BarcodeObject barcodeLinkedTo(std::int32_t source, int slot, ObjectRef target) {
    BarcodeObject barcode;
    barcode.layout.Daten = source;
    barcode.strings.Verknuepfungen[slot] =
        VERKNUEPFUNG{kindLetter(target.kind), {}, target.index, 2, 3};
    return barcode;
}

// Three texts and barcodes linking to them, drawn in a mixed order.
class DocumentRemoval : public testing::DocumentEditing {
protected:
    // The drawing order is T1 B1 T2 B2 T3 F1: barcode 1 follows text 3 and barcode 2 follows text
    // 2.
    void SetUp() override {
        load(ObjectKind::Text, textSaying("eins"));
        load(ObjectKind::Barcode, barcodeLinkedTo(kConnect, kConnectSlot, ref(ObjectKind::Text, 3)));
        load(ObjectKind::Text, textSaying("zwei"));
        load(ObjectKind::Barcode, barcodeLinkedTo(kConnect, kConnectSlot, ref(ObjectKind::Text, 2)));
        load(ObjectKind::Text, textSaying("drei"));
        load(ObjectKind::Frame, FORMATZEICHEN{});
    }

    // The ids of the listed objects; 0 for an entry that names none.
    std::vector<ObjectId> ids(const std::vector<ObjectRef>& list) const {
        std::vector<ObjectId> found;
        for (const ObjectRef entry : list) found.push_back(doc.idOf(entry));
        return found;
    }
    bool remove(const std::vector<ObjectRef>& list) {
        return removeObjects(history, messages, ids(list));
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> contents;
        for (const TextObject& text : doc.texts) contents.push_back(text.strings.Text);
        return contents;
    }
};

TEST_F(DocumentRemoval, LaterObjectsMoveDownAndLinksFollowThem) {
    // Removing text 2 warns because barcode 2 follows it; the scripted messages accept, so the
    // removal goes ahead.
    ASSERT_TRUE(remove({ref(ObjectKind::Text, 2)}));

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kLinkedWarning);
    EXPECT_EQ(messages.shown[0].buttons, base::Buttons::OkCancel);
    EXPECT_EQ(texts(), (std::vector<std::string>{"eins", "drei"}));
    // Text 3 is now text 2 and the order entry that named it says so; the removed text's entry is
    // gone.
    EXPECT_EQ(doc.order,
              (std::vector<ObjectRef>{ref(ObjectKind::Text, 1), ref(ObjectKind::Barcode, 1),
                                      ref(ObjectKind::Barcode, 2), ref(ObjectKind::Text, 2),
                                      ref(ObjectKind::Frame, 1)}));

    // The barcode on the former text 3 follows it; the one on the removed text turns static and
    // keeps its slot as it was.
    const BarcodeObject& follower = doc.barcode(1);
    EXPECT_EQ(follower.layout.Daten, kConnect);
    // Text 3 became text 2, so barcode 1's slot went from 3 to 2.
    EXPECT_EQ(follower.strings.Verknuepfungen[kConnectSlot].Nummer, 2);
    const BarcodeObject& orphan = doc.barcode(2);
    EXPECT_EQ(orphan.layout.Daten, kStatic);
    // Here 2 is the number the slot already had, so it now names the text that moved into place 2,
    // which is why the barcode is made static instead.
    EXPECT_EQ(orphan.strings.Verknuepfungen[kConnectSlot].Nummer, 2);
    EXPECT_EQ(orphan.strings.Verknuepfungen[kConnectSlot].Art, 'T');

    ASSERT_EQ(listener.changes.size(), 1u);
    EXPECT_EQ(listener.changes[0].removed.size(), 1u);
}

TEST_F(DocumentRemoval, TwoObjectsGoInAnyListOrder) {
    const std::vector<ObjectRef> lists[] = {
        {ref(ObjectKind::Text, 1), ref(ObjectKind::Text, 2)},
        {ref(ObjectKind::Text, 2), ref(ObjectKind::Text, 1)},
        {ref(ObjectKind::Text, 2), ref(ObjectKind::Text, 1),
         ref(ObjectKind::Text, 2)},  // listed twice, removed once
    };
    for (const std::vector<ObjectRef>& list : lists) {
        // Each pass names its first entry and its length so a failure shows which list order
        // broke.
        SCOPED_TRACE(std::to_string(list.front().index) + " first, " +
                     std::to_string(list.size()) + " entries");
        // The document is rebuilt for each list, while the same history and listener stay
        // attached.
        doc = LabelDocument{};
        SetUp();
        ASSERT_TRUE(remove(list));
        // With texts 1 and 2 gone, text 3 becomes text 1 and barcode 1's link slot goes from 3 to
        // 1.
        EXPECT_EQ(texts(), (std::vector<std::string>{"drei"}));
        EXPECT_EQ(doc.order,
                  (std::vector<ObjectRef>{ref(ObjectKind::Barcode, 1), ref(ObjectKind::Barcode, 2),
                                          ref(ObjectKind::Text, 1), ref(ObjectKind::Frame, 1)}));
        EXPECT_EQ(doc.barcode(1).strings.Verknuepfungen[kConnectSlot].Nummer, 1);
    }
}

TEST_F(DocumentRemoval, CancelAtTheWarningKeepsEverything) {
    // The first answer is Cancel, so removeObjects returns false after the warning.
    messages = testing::ScriptedMessages({base::Answer::Cancel});
    const std::string before = testing::objectBytes(doc);
    EXPECT_FALSE(remove({ref(ObjectKind::Text, 2)}));
    EXPECT_EQ(testing::objectBytes(doc), before);
    EXPECT_TRUE(listener.changes.empty());
}

// Each case loads F1, B1 and B2 and then the linking barcode as B3, removes one object, and counts
// warnings.
TEST_F(DocumentRemoval, WarnsOnlyAboutLinksThatAreFollowed) {
    struct Case {
        const char* name;
        BarcodeObject linking;
        ObjectRef removed;
        bool warns;
    };
    // A warning needs a followed mode, a matching kind letter and number, and a linking object
    // that is not itself removed; a static barcode's stale slot, a text link numbered 1 while
    // frame 1 goes, and a barcode linking to itself do not warn.
    const Case cases[] = {
        {"copy grid row", barcodeLinkedTo(kCopy, 4, ref(ObjectKind::Frame, 1)),
         ref(ObjectKind::Frame, 1), true},
        {"connect slot", barcodeLinkedTo(kConnect, kConnectSlot, ref(ObjectKind::Frame, 1)),
         ref(ObjectKind::Frame, 1), true},
        {"static keeps a stale slot",
         barcodeLinkedTo(kStatic, kConnectSlot, ref(ObjectKind::Frame, 1)),
         ref(ObjectKind::Frame, 1), false},
        {"other kind, same number", barcodeLinkedTo(kCopy, 1, ref(ObjectKind::Text, 1)),
         ref(ObjectKind::Frame, 1), false},
        {"link to itself", barcodeLinkedTo(kCopy, 1, ref(ObjectKind::Barcode, 3)),
         ref(ObjectKind::Barcode, 3), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc = LabelDocument{};
        load(ObjectKind::Frame, FORMATZEICHEN{});
        load(ObjectKind::Barcode, BarcodeObject{});
        load(ObjectKind::Barcode, BarcodeObject{});
        load(ObjectKind::Barcode, c.linking);
        // Warnings from the previous case are cleared so each case counts only its own.
        messages.shown.clear();
        ASSERT_TRUE(remove({c.removed}));
        EXPECT_EQ(messages.shown.size(), c.warns ? 1u : 0u);
    }
}

TEST_F(DocumentRemoval, CopyGridRowsAreRenumberedAndAnyRowOnTheRemovedObjectMakesItStatic) {
    TextObject copier;
    copier.layout.Daten = kCopy;
    // Row 1 links to text 3 and row 2 to barcode 2, in copy mode.
    copier.strings.Verknuepfungen[1] = VERKNUEPFUNG{'T', {}, 3, 1, 4};
    copier.strings.Verknuepfungen[2] = VERKNUEPFUNG{'B', {}, 2, 1, 4};
    load(ObjectKind::Text, copier);  // text 4

    // Text 1 goes, so the copier moves from text 4 to text 3 and its text row from 3 to 2; no
    // barcode was removed, so the barcode row keeps 2.
    ASSERT_TRUE(remove({ref(ObjectKind::Text, 1)}));
    const TextObject& moved = doc.text(3);
    EXPECT_EQ(moved.layout.Daten, kCopy);
    EXPECT_EQ(moved.strings.Verknuepfungen[1].Nummer, 2);
    EXPECT_EQ(moved.strings.Verknuepfungen[2].Nummer, 2);  // a barcode: untouched

    // Barcode 2 is one of the copier's rows, so removing it makes the copier static even though
    // its other row is still valid.
    ASSERT_TRUE(remove({ref(ObjectKind::Barcode, 2)}));
    EXPECT_EQ(doc.text(3).layout.Daten, kStatic);
}

TEST_F(DocumentRemoval, UnknownEntriesAreIgnored) {
    const std::vector<ObjectRef> order = doc.order;
    // Neither text 4 nor graphic 1 exists, so both ids are 0 and removeObjects still returns true,
    // with no warning and no change.
    ASSERT_TRUE(remove({ref(ObjectKind::Text, 4), ref(ObjectKind::Graphic, 1)}));
    EXPECT_EQ(doc.order, order);
    EXPECT_EQ(doc.objectCount(ObjectKind::Text), 3);
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace labrix::document
