/*
 * Tests editObject on a fixture holding one text, one barcode and one format frame. The dialog
 * sees the object's current values, and on accept its changes are written back while reserved and
 * padding bytes stay as they were. The text template takes the edited values, the listener gets
 * one change naming the object, and an undo step captioned "Einstellungen" is recorded. Cancel
 * leaves the object, the listener and the history alone, a frame opens the label format dialog,
 * and an id naming no object opens no dialog.
 */
#include <gtest/gtest.h>

#include "document/edits.h"
#include "document_test_doubles.h"

namespace labrix::document {
namespace {

using testing::ref;

class DocumentEditingObject : public testing::DocumentEditing {
protected:
    // Each byte set here lies outside anything a dialog edits, so an edit that rebuilt the record
    // from its known fields instead of copying it whole would lose them.
    void SetUp() override {
        TextObject text;
        text.strings.Text = "Artikel";
        text.layout.XPos = 5.0;
        text.layout.TextBreite = 12.0;
        // Bytes nobody interprets, which must survive every copy.
        text.layout.padding168 = 0xEE;
        text.layout.Reserve169 = 0x42;
        text.layout.Reserve112[3] = 0x17;
        text.strings.Ausrichten.padding[1] = 0x33;
        // A link slot number is kept too, checked after the edit along with the raw bytes.
        text.strings.Verknuepfungen[0].Nummer = 9;
        load(ObjectKind::Text, text);
        BarcodeObject barcode;
        barcode.strings.Reserve232[15] = 0x77;
        barcode.strings.Reserve216 = 3;
        load(ObjectKind::Barcode, barcode);
        load(ObjectKind::Frame, FORMATZEICHEN{});
    }
};

TEST_F(DocumentEditingObject, DialogSeesTheObjectAndItsChangesComeBack) {
    TextObject offered;
    // The fake dialog first snapshots what it was given, then changes three fields, as a user
    // accepting the dialog would.
    dialogs.changeText = [&](TextObject& t) {
        offered = t;
        t.layout.XPos = 8.0;
        t.layout.TextBreite = 20.0;
        t.strings.Text = "Neu";
    };
    const std::string reserved = testing::bytesOf(doc.text(1).layout);

    // Text 1 is the only text in the fixture, so its id is the one the fixture loaded first.
    ASSERT_TRUE(editObject(history, ports, idOf(ObjectKind::Text, 1)));
    EXPECT_EQ(offered.strings.Text, "Artikel");
    const TextObject& text = doc.text(1);
    EXPECT_EQ(text.strings.Text, "Neu");
    // The double is read through packed because the record is packed to 4 bytes and the test
    // macros cannot bind a reference to it.
    EXPECT_EQ(testing::packed(text.layout.XPos), 8.0);
    EXPECT_EQ(text.layout.padding168, 0xEE);
    EXPECT_EQ(text.layout.Reserve169, 0x42);
    EXPECT_EQ(text.layout.Reserve112[3], 0x17);
    EXPECT_EQ(text.strings.Ausrichten.padding[1], 0x33);
    EXPECT_EQ(text.strings.Verknuepfungen[0].Nummer, 9);
    // The text template follows the accepted values, so the next new text starts from them.
    EXPECT_EQ(doc.templates.text.strings.Text, "Neu");

    ASSERT_EQ(listener.changes.size(), 1u);
    EXPECT_EQ(listener.changes[0].changed, std::vector<ObjectId>{idOf(ObjectKind::Text, 1)});
    EXPECT_EQ(history.undoCaption(), "Einstellungen");
}

TEST_F(DocumentEditingObject, ReservedBarcodeBytesSurviveAnEdit) {
    const std::string before = testing::objectBytes(doc);
    ASSERT_TRUE(editObject(history, ports, idOf(ObjectKind::Barcode, 1)));
    EXPECT_EQ(testing::objectBytes(doc), before);
}

TEST_F(DocumentEditingObject, CancelKeepsTheObjectAndLeavesItsCopyInTheTemplate) {
    dialogs.accept = false;
    // The change is made to the dialog's copy but must not reach the object, because the dialog
    // answers with accept = false.
    dialogs.changeText = [](TextObject& t) { t.strings.Text = "verworfen"; };
    const std::string before = testing::objectBytes(doc);

    EXPECT_FALSE(editObject(history, ports, idOf(ObjectKind::Text, 1)));
    EXPECT_EQ(testing::objectBytes(doc), before);
    // The template still holds the object's values from before the dialog, not the discarded
    // "verworfen".
    EXPECT_EQ(doc.templates.text.strings.Text, "Artikel");
    EXPECT_TRUE(listener.changes.empty());
    EXPECT_FALSE(history.canUndo());
}

TEST_F(DocumentEditingObject, FormatFrameOpensTheLabelFormatDialog) {
    EXPECT_TRUE(editObject(history, ports, idOf(ObjectKind::Frame, 1)));
    EXPECT_EQ(dialogs.shown, "F");
}

TEST_F(DocumentEditingObject, MissingObjectOpensNoDialog) {
    // Id 0 and id 99 name no object in this fixture, so both calls return false before any dialog
    // is shown.
    for (const ObjectId missing : {ObjectId{0}, ObjectId{99}}) {
        EXPECT_FALSE(editObject(history, ports, missing));
    }
    EXPECT_EQ(dialogs.shown, "");
}

}  // namespace
}  // namespace labrix::document
