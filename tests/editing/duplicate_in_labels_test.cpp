/*
 * Checks that duplicateInLabels sets Duplizieren to 255 on the given objects of each kind in one
 * undoable edit and leaves other objects at 0.
 */
#include <gtest/gtest.h>

#include "editing/arrange.h"
#include "editing/editing_fixture.h"

namespace labrix::editing {
namespace {

using document::ObjectId;
using document::ObjectKind;
using DuplicateInLabels = testing::EditingTest;

TEST_F(DuplicateInLabels, MarksOnlyTheGivenObjectsOfEveryKindAsOneEdit) {
    std::vector<ObjectId> marked;
    for (const ObjectKind kind : document::kObjectKinds) marked.push_back(add(kind, {}));
    // Added but not passed, so it must keep 0.
    const ObjectId left = add(ObjectKind::Text, {});

    duplicateInLabels(history, marked);

    EXPECT_EQ(doc.text(1).layout.Duplizieren, 255);
    EXPECT_EQ(doc.barcode(1).layout.Duplizieren, 255);
    EXPECT_EQ(doc.graphic(1).layout.Duplizieren, 255);
    EXPECT_EQ(doc.shape(1).Duplizieren, 255);
    EXPECT_EQ(doc.frame(1).Duplizieren, 255);
    EXPECT_EQ(doc.text(doc.refOf(left)->index).layout.Duplizieren, 0);
    EXPECT_EQ(history.undoCaption(), kDuplicateCaption);
}

}  // namespace
}  // namespace labrix::editing
