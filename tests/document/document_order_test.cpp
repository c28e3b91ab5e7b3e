/*
 * Tests reorderObject, which moves one object to the front or back of the drawing order while the
 * other entries keep their relative order. A move reports one change with orderChanged set. A move
 * that changes nothing, because the object is already at that end or is not in the document,
 * reports no change and adds no undo step.
 */
#include <gtest/gtest.h>

#include "document/edits.h"
#include "document_test_doubles.h"

namespace labrix::document {
namespace {

using testing::ref;

class DrawingOrder : public testing::DocumentEditing {
protected:
    // Eight shapes, so a move from the middle shifts several neighbours.
    void SetUp() override {
        for (int i = 0; i < 8; ++i)
            load(ObjectKind::Shape, OBJEKTZEICHEN{});  // positions 1..8 hold O1..O8
    }

    std::vector<ObjectRef> shapesInOrder(std::initializer_list<int> indices) const {
        std::vector<ObjectRef> refs;
        for (const int index : indices) refs.push_back(ref(ObjectKind::Shape, index));
        return refs;
    }
};

TEST_F(DrawingOrder, ToFirstShiftsTheEntriesBeforeItBack) {
    // Shape 5 goes to place 1 and shapes 1 to 4 each move one place back; shapes 6 to 8 keep their
    // places.
    reorderObject(history, idOf(ObjectKind::Shape, 5), OrderPlace::First);
    EXPECT_EQ(doc.order, shapesInOrder({5, 1, 2, 3, 4, 6, 7, 8}));
    ASSERT_EQ(listener.changes.size(), 1u);
    EXPECT_TRUE(listener.changes[0].orderChanged);
}

TEST_F(DrawingOrder, ToLastShiftsTheEntriesAfterItForward) {
    reorderObject(history, idOf(ObjectKind::Shape, 3), OrderPlace::Last);
    EXPECT_EQ(doc.order, shapesInOrder({1, 2, 4, 5, 6, 7, 8, 3}));
}

TEST_F(DrawingOrder, EndsAndUnknownObjectsStayPut) {
    reorderObject(history, idOf(ObjectKind::Shape, 1), OrderPlace::First);
    reorderObject(history, idOf(ObjectKind::Shape, 8), OrderPlace::Last);
    // The fixture holds no texts, so this id names no object and the call has no effect.
    reorderObject(history, idOf(ObjectKind::Text, 1), OrderPlace::First);
    EXPECT_EQ(doc.order, shapesInOrder({1, 2, 3, 4, 5, 6, 7, 8}));
    // Nothing moved, so there is nothing to undo and nothing to repaint.
    EXPECT_TRUE(listener.changes.empty());
    EXPECT_FALSE(history.canUndo());
}

}  // namespace
}  // namespace labrix::document
