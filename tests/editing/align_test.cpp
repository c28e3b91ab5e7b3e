#include <gtest/gtest.h>

#include "editing/arrange.h"
#include "editing/editing_fixture.h"

namespace labrix::editing {
namespace {

using document::ObjectId;
using document::ObjectKind;

// At 254 pixels per inch a whole millimetre is exactly ten pixels, so box edges can be compared
// through the objects' rectangles.
constexpr std::int32_t kTenPerMm = 254;

using Align = testing::EditingTest;

TEST_F(Align, LeftEdgesMeetTheFirstObjectsAsOneEdit) {
    const ObjectId text = add(ObjectKind::Text, {10, 5, 30, 5, 0});
    const ObjectId barcode = add(ObjectKind::Barcode, {50, 40, 20, 10, 2});

    alignObjects(history, {text, barcode}, AlignAxis::Column, AlignMode::Start);

    // A half-turned barcode has its origin at its box's right edge.
    EXPECT_EQ(placeOf(barcode).x, 10 + 20);
    EXPECT_EQ(placeOf(barcode).y, 40);
    EXPECT_EQ(placeOf(text).x, 10);
    EXPECT_EQ(history.undoCaption(), kAlignCaption);
    history.undo();
    EXPECT_EQ(placeOf(barcode).x, 50);
}

TEST_F(Align, ShapesNeitherLeadNorMove) {
    const ObjectId shape = add(ObjectKind::Shape, {100, 100, 10, 10, 0});
    const ObjectId first = add(ObjectKind::Text, {10, 0, 30, 5, 0});
    const ObjectId second = add(ObjectKind::Graphic, {40, 20, 30, 5, 0});

    alignObjects(history, {shape, first, second}, AlignAxis::Row, AlignMode::Start);

    EXPECT_EQ(placeOf(second).y, 0);
    EXPECT_EQ(placeOf(first).y, 0);
    EXPECT_EQ(placeOf(shape).x, 100);
    EXPECT_EQ(placeOf(shape).y, 100);
}

// What alignment makes equal along the axis: the box's start or end edge, or its centre (as the
// sum of both edges, to stay in whole pixels).
std::int32_t alignedPart(render::Rect rect, AlignAxis axis, AlignMode mode) {
    const std::int32_t start = axis == AlignAxis::Column ? rect.left : rect.top;
    const std::int32_t end = axis == AlignAxis::Column ? rect.right : rect.bottom;
    switch (mode) {
        case AlignMode::Start: return start;
        case AlignMode::End: return end;
        default: return start + end;
    }
}

TEST_F(Align, EdgesAndCentresMeetForEveryTurn) {
    for (const AlignAxis axis : {AlignAxis::Column, AlignAxis::Row}) {
        for (const AlignMode mode : {AlignMode::Start, AlignMode::End, AlignMode::Centre}) {
            for (std::int32_t referenceTurn = 0; referenceTurn < 4; ++referenceTurn) {
                for (std::int32_t turn = 0; turn < 4; ++turn) {
                    // Right and bottom edges meet only between boxes of the same turn.
                    if (mode == AlignMode::End && turn != referenceTurn) continue;
                    SCOPED_TRACE(::testing::Message()
                                 << "axis " << static_cast<int>(axis) << " mode "
                                 << static_cast<int>(mode) << " turns " << referenceTurn << ", "
                                 << turn);
                    doc = {};
                    const ObjectId reference =
                        add(ObjectKind::Text, {60, 70, 30, 6, referenceTurn});
                    const ObjectId moved = add(ObjectKind::Barcode, {150, 130, 20, 10, turn});
                    const render::ObjectBox before = placeOf(moved);

                    alignObjects(history, {reference, moved}, axis, mode);

                    EXPECT_EQ(alignedPart(rectOf(moved, kTenPerMm), axis, mode),
                              alignedPart(rectOf(reference, kTenPerMm), axis, mode));
                    // Only the coordinate across the line moves.
                    const render::ObjectBox after = placeOf(moved);
                    EXPECT_EQ(axis == AlignAxis::Column ? after.y : after.x,
                              axis == AlignAxis::Column ? before.y : before.x);
                }
            }
        }
    }
}

TEST_F(Align, RightEdgesOfDifferentTurnsUseTheReferencesSizeAsIfTurnedAlike) {
    const ObjectId reference = add(ObjectKind::Text, {10, 0, 30, 5, 0});
    const ObjectId upright = add(ObjectKind::Text, {40, 50, 20, 8, 1});

    alignObjects(history, {reference, upright}, AlignAxis::Column, AlignMode::End);

    // X := reference left + reference height - own height.
    EXPECT_EQ(placeOf(upright).x, 10 + 5 - 8);
}

TEST_F(Align, SpreadingMovesOnlyTheInnerObjects) {
    for (const AlignAxis axis : {AlignAxis::Column, AlignAxis::Row}) {
        SCOPED_TRACE(static_cast<int>(axis));
        doc = {};
        // Along the spreading direction: top (or left) at 0, bottom at 100, the middle at 30.
        const bool column = axis == AlignAxis::Column;
        const auto at = [&](double along) {
            return column ? render::ObjectBox{7, along, 10, 10, 0}
                          : render::ObjectBox{along, 7, 10, 10, 0};
        };
        const auto along = [&](ObjectId id) { return column ? placeOf(id).y : placeOf(id).x; };
        const auto across = [&](ObjectId id) { return column ? placeOf(id).x : placeOf(id).y; };
        const ObjectId low = add(ObjectKind::Text, at(0));
        const ObjectId high = add(ObjectKind::Barcode, at(100));
        const ObjectId middle = add(ObjectKind::Graphic, at(30));

        EXPECT_TRUE(alignObjects(history, {high, low}, axis, AlignMode::Spread).empty());
        alignObjects(history, {high, middle, low}, axis, AlignMode::Spread);

        EXPECT_EQ(along(middle), 50);
        EXPECT_EQ(across(middle), 7);
        EXPECT_EQ(along(low), 0);
        EXPECT_EQ(along(high), 100);
    }
}

TEST_F(Align, EqualPositionsKeepTheirSelectionOrderWhenSpread) {
    for (const bool firstSelectedFirst : {true, false}) {
        SCOPED_TRACE(firstSelectedFirst);
        doc = {};
        const ObjectId a = add(ObjectKind::Text, {0, 0, 10, 10, 0});
        const ObjectId b = add(ObjectKind::Text, {20, 0, 10, 10, 0});
        const ObjectId c = add(ObjectKind::Text, {40, 40, 10, 10, 0});
        const std::vector<ObjectId> selection =
            firstSelectedFirst ? std::vector{a, b, c} : std::vector{b, a, c};

        alignObjects(history, selection, AlignAxis::Column, AlignMode::Spread);

        // The first of the two in the selection stays at the top; the other goes halfway.
        const ObjectId stays = selection[0];
        const ObjectId moves = selection[1];
        EXPECT_EQ(placeOf(stays).y, 0);
        EXPECT_EQ(placeOf(moves).y, 20);
    }
}

}  // namespace
}  // namespace labrix::editing
