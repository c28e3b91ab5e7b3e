/*
 * Exercises EditHistory through the free edit functions (moveObjects, placeObjects,
 * removeObjectsEdit, insertObjects, reorderObject, applySettings, changeSheetFormat, changeContent
 * and run) on a fresh sample label. Each test edits, undoes and redoes through the same history
 * and judges the result by the bytes labelFileBytes writes, by object ids and indexes, or by what
 * a registered listener heard. The tests also pin the rules for edits that change nothing or throw
 * part way through, and the limit on how many steps the history keeps.
 */
#include "document/edit_history.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/edits.h"
#include "document/label_file.h"
#include "document/object_operations.h"
#include "label_file_test_support.h"

namespace labrix::document {
namespace {

using testing::ref;

// Remembers what each edit, undo and redo told.
class RecordingListener final : public ChangeListener {
public:
    // Stores each change in arrival order, so a test can count how many notifications an edit and
    // its undo produced.
    void documentChanged(const LabelDocument&, const DocumentChange& change) override {
        changes.push_back(change);
    }
    std::vector<DocumentChange> changes;
};

// Pairs a name, shown through SCOPED_TRACE, with an edit that runs against a fresh document and
// history.
struct EditCase {
    const char* name;
    std::function<void(EditHistory&, LabelDocument&)> edit;
};

// Every edit, undone, gives back the very bytes of the label file it started from, and redone
// the bytes it made.
TEST(EditHistory, EveryEditUndoesAndRedoesToTheSameBytes) {
    // Looks the id up when the edit runs, from the kind and 1-based index, so each case resolves
    // ids in its own document.
    const auto idOf = [](const LabelDocument& document, ObjectKind kind, std::int32_t index) {
        return document.idOf(ref(kind, index));
    };
    const EditCase cases[] = {
        {"Move", [&](EditHistory& h, LabelDocument& d) {
             moveObjects(h, {idOf(d, ObjectKind::Text, 1), idOf(d, ObjectKind::Shape, 1)}, 2.5,
                         -1.0);
         }},
        {"Resize", [&](EditHistory& h, LabelDocument& d) {
             // Starts from the object's current geometry, so only the width and height differ from
             // the stored values.
             Geometry place = geometry(d, ref(ObjectKind::Graphic, 1)).values();
             place.pairAWidth = 44.0;
             place.pairAHeight = 11.0;
             placeObjects(h, kResizeCaption, {{idOf(d, ObjectKind::Graphic, 1), place}});
         }},
        {"Turn", [&](EditHistory& h, LabelDocument& d) {
             Geometry place = geometry(d, ref(ObjectKind::Barcode, 1)).values();
             place.rotation = 3;
             placeObjects(h, "Drehen", {{idOf(d, ObjectKind::Barcode, 1), place}});
         }},
        {"RemoveALinkedObject", [&](EditHistory& h, LabelDocument& d) {
             // Removes a text and a graphic in one edit, so one undo has to restore both.
             removeObjectsEdit(h, {idOf(d, ObjectKind::Text, 1), idOf(d, ObjectKind::Graphic, 1)});
         }},
        {"Insert", [&](EditHistory& h, LabelDocument&) {
             insertObjects(h, {{ObjectKind::Shape, newShape(3.0, 4.0)},
                               {ObjectKind::Text, firstTextTemplate()}});
         }},
        {"OrderFirst", [&](EditHistory& h, LabelDocument& d) {
             reorderObject(h, idOf(d, ObjectKind::Graphic, 2), OrderPlace::First);
         }},
        {"OrderLast", [&](EditHistory& h, LabelDocument& d) {
             reorderObject(h, idOf(d, ObjectKind::Frame, 1), OrderPlace::Last);
         }},
        {"Settings", [&](EditHistory& h, LabelDocument& d) {
             TextObject settings = d.text(2);
             settings.strings.Text = "neu";
             settings.layout.SchriftGroesse = 18.0;
             applySettings(h, idOf(d, ObjectKind::Text, 2), settings);
         }},
        {"SheetFormat", [&](EditHistory& h, LabelDocument& d) {
             format::SheetFormat sheet = d.sheetFormat;
             sheet.AnzahlEtikettenNeben = 4;
             changeSheetFormat(h, sheet);
         }},
        {"ChangeContent", [&](EditHistory& h, LabelDocument& d) {
             changeContent(h, idOf(d, ObjectKind::Barcode, 1), "4006381333931");
         }},
    };
    // Builds a new document and history for each case, so canUndo being false at the end shows the
    // edit was recorded as exactly one undo step.
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        LabelDocument document = testing::sampleLabel();
        EditHistory history(document);
        const std::string before = labelFileBytes(document);

        c.edit(history, document);
        const std::string after = labelFileBytes(document);
        // An edit that left the bytes unchanged could not show whether undo works.
        ASSERT_NE(after, before);
        ASSERT_TRUE(history.undo());
        EXPECT_EQ(labelFileBytes(document), before);
        // The undo, redo, undo cycle checks that redo rebuilds the edited bytes and that the edit
        // can still be undone after it was redone.
        ASSERT_TRUE(history.redo());
        EXPECT_EQ(labelFileBytes(document), after);
        ASSERT_TRUE(history.undo());
        EXPECT_EQ(labelFileBytes(document), before);
        EXPECT_FALSE(history.canUndo());
    }
}

// Commands, selection and views name objects by ids, which removals before them and undo do not
// change.
TEST(EditHistory, ObjectsKeepTheirIdsThroughRemovalsAndUndo) {
    LabelDocument document = testing::sampleLabel();
    EditHistory history(document);
    const ObjectId first = document.idOf(ref(ObjectKind::Text, 1));
    const ObjectId second = document.idOf(ref(ObjectKind::Text, 2));
    const ObjectId barcode = document.idOf(ref(ObjectKind::Barcode, 1));

    // After Text 1 is removed, the second text moves to index 1 but keeps its id, and the removed
    // id no longer resolves to any index.
    const DocumentChange removed = removeObjectsEdit(history, {first});
    EXPECT_EQ(removed.removed, std::vector<ObjectId>{first});
    EXPECT_EQ(document.refOf(second), ref(ObjectKind::Text, 1));
    EXPECT_FALSE(document.refOf(first));
    // Adds a second step, so both undos below are needed to get back to the start.
    moveObjects(history, {second}, 1.0, 0.0);

    // The first undo reverses the move and the second the removal, which puts the removed text
    // back at index 1 under its old id.
    history.undo();
    history.undo();
    EXPECT_EQ(document.refOf(first), ref(ObjectKind::Text, 1));
    EXPECT_EQ(document.refOf(second), ref(ObjectKind::Text, 2));
    EXPECT_EQ(document.refOf(barcode), ref(ObjectKind::Barcode, 1));

    // The inserted text gets an id unlike those of the existing texts, and the new edit clears the
    // redo step.
    const std::vector<ObjectId> pasted =
        insertObjects(history, {{ObjectKind::Text, firstTextTemplate()}});
    ASSERT_EQ(pasted.size(), 1u);
    EXPECT_NE(pasted[0], first);
    EXPECT_NE(pasted[0], second);
    EXPECT_FALSE(history.canRedo()) << "a new edit drops what was undone";
}

TEST(EditHistory, ListenersHearWhatChangedAndEditsOfNothingAreNotKept) {
    LabelDocument document = testing::sampleLabel();
    EditHistory history(document);
    RecordingListener listener;
    history.addListener(listener);
    const ObjectId shape = document.idOf(ref(ObjectKind::Shape, 1));

    // A move by zero is reported as an empty result and leaves no undo step.
    EXPECT_TRUE(moveObjects(history, {shape}, 0.0, 0.0).empty());
    EXPECT_FALSE(history.canUndo());
    moveObjects(history, {shape}, 1.0, 1.0);
    EXPECT_EQ(history.undoCaption(), kMoveCaption);
    history.undo();
    EXPECT_EQ(history.redoCaption(), kMoveCaption);

    // Exactly two notifications, the move and its undo, each naming only the shape. The zero move
    // sent none.
    ASSERT_EQ(listener.changes.size(), 2u);
    for (const DocumentChange& change : listener.changes) {
        EXPECT_EQ(change.changed, std::vector<ObjectId>{shape});
        EXPECT_FALSE(change.orderChanged);
        EXPECT_FALSE(change.sheetFormatChanged);
    }
}

TEST(EditHistory, AnEditThatFailsHalfWayChangesNothing) {
    LabelDocument document = testing::sampleLabel();
    EditHistory history(document);
    const std::string before = labelFileBytes(document);

    // A barcode template applied to a text object throws before it changes anything.
    EXPECT_THROW(
        applySettings(history, document.idOf(ref(ObjectKind::Text, 1)), firstBarcodeTemplate()),
        std::invalid_argument);
    // Changes text 1, then asks for text 99, which throws, so the history must roll back the
    // change already made.
    EXPECT_THROW(history.run("Halb", [](LabelDocument& d) {
        d.text(1).strings.Text = "halb";
        d.text(99);
    }),
                 std::out_of_range);

    EXPECT_EQ(labelFileBytes(document), before);
    EXPECT_FALSE(history.canUndo());
}

TEST(EditHistory, KeepsOnlyItsDepthOfEdits) {
    LabelDocument document = testing::sampleLabel();
    // Keeps at most 5 undo steps.
    EditHistory history(document, 5);
    const ObjectId shape = document.idOf(ref(ObjectKind::Shape, 1));
    // Six moves of 1.0 push the oldest step out of a history that holds five.
    for (int step = 0; step < 6; ++step) moveObjects(history, {shape}, 1.0, 0.0);
    int undone = 0;
    while (history.undo()) ++undone;
    EXPECT_EQ(undone, 5);
    // The first move can no longer be undone, so the shape ends 1.0 right of where the sample
    // placed it, at 9.0.
    EXPECT_EQ(document.shape(1).XPos, 9.0);
}

}  // namespace
}  // namespace labrix::document
