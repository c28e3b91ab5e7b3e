/*
 * Tests the editor's selection: an ordered list of ids, each with a current and a start rectangle,
 * plus a frame and a start frame that are the union of those rectangles. Further tests cover the
 * eight handle points around a frame, what a point grabs, and the cursor for each grab. Rectangles
 * are given as left, top, right, bottom. kA and kB overlap, so kUnion takes its first two values
 * from kA and its last two from kB.
 */
#include "editing/selection.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "small_labels.h"

namespace labrix::editing {
namespace {

using testing::kTenPerMm;
using testing::SmallLabel;

constexpr Rect kA{100, 100, 300, 200};
constexpr Rect kB{250, 150, 400, 260};
constexpr Rect kUnion{100, 100, 400, 260};

TEST(Selection, FrameIsTheUnionInSelectionOrder) {
    Selection selection;
    selection.selectOnly(1, kA);
    EXPECT_EQ(selection.frame(), kA);
    EXPECT_TRUE(selection.add(2, kB));
    EXPECT_FALSE(selection.add(1, kA)) << "selected already";
    EXPECT_EQ(selection.ids(), (std::vector<document::ObjectId>{1, 2}));
    EXPECT_EQ(selection.frame(), kUnion);
    EXPECT_EQ(selection.startFrame(), kUnion);

    // setRects takes the rectangles in selection order, first for id 1 and then for id 2. The
    // frame becomes their union, 110, 100, 400, 270. The start frame moves with it, but each
    // object's startRect keeps the rectangle it had when it was added.
    selection.setRects({{110, 100, 310, 200}, {250, 150, 400, 270}});
    EXPECT_EQ(selection.frame(), (Rect{110, 100, 400, 270}));
    EXPECT_EQ(selection.startFrame(), selection.frame());
    EXPECT_EQ(selection.objects()[0].startRect, kA) << "where it entered the selection";

    selection.clear();
    EXPECT_TRUE(selection.empty());
    EXPECT_EQ(selection.frame(), Rect{});
}

TEST(Selection, HoldsUpTo199Objects) {
    Selection selection;
    // Ids 1 to kCapacity fill the selection, so 200 is the first id past it. Neither add nor
    // toggle lets it in.
    for (document::ObjectId id = 1; id <= Selection::kCapacity; ++id)
        ASSERT_TRUE(selection.add(id, kA));
    EXPECT_FALSE(selection.add(200, kA));
    selection.toggle(200, kA);
    EXPECT_EQ(selection.count(), Selection::kCapacity);
}

TEST(Selection, ToggleAddsOrRemovesButNeverTheLastOne) {
    struct Case {
        const char* name;
        std::vector<document::ObjectId> before;
        document::ObjectId toggled;
        std::vector<document::ObjectId> after;
        Rect frame;
    };
    // Each case adds `before` with id 1 at kA and any other id at kB, then toggles one id.
    // Toggling the only selected object is refused, so a toggle never empties the selection.
    const Case cases[] = {
        {"the only one stays", {1}, 1, {1}, kA},
        {"one of two leaves", {1, 2}, 1, {2}, kB},
        {"a new one joins", {1}, 2, {1, 2}, kUnion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Selection selection;
        for (const document::ObjectId id : c.before) selection.add(id, id == 1 ? kA : kB);
        selection.toggle(c.toggled, c.toggled == 1 ? kA : kB);
        EXPECT_EQ(selection.ids(), c.after);
        EXPECT_EQ(selection.frame(), c.frame);
    }
}

TEST(Selection, RebuildFollowsTheDocument) {
    SmallLabel label;
    const document::ObjectId kept = label.addShape(10, 10, 20, 10);
    const document::ObjectId removed = label.addShape(40, 10, 5, 5);
    Selection selection;
    selection.selectOnly(kept, label.rectOf(kept));
    selection.add(removed, label.rectOf(removed));

    // shape(1) is the kept shape's record, as the check below shows. Moving XPos from 10 to 12 mm
    // shifts the left edge from 100 to 120 pixels at ten per millimetre, and the 20 mm width keeps
    // the right edge at 320.
    label.document.shape(1).XPos = 12;
    label.document.eraseFromTable(label.ref(removed));
    // rebuild drops ids whose objects are gone, reads the remaining rectangles again at the given
    // resolution, and resets each start rectangle and the frame to them.
    selection.rebuild(label.document, kTenPerMm);
    EXPECT_EQ(selection.ids(), std::vector<document::ObjectId>{kept});
    EXPECT_EQ(selection.objects()[0].rect, (Rect{120, 100, 320, 200}));
    EXPECT_EQ(selection.objects()[0].startRect, selection.objects()[0].rect);
    EXPECT_EQ(selection.frame(), selection.objects()[0].rect);
}

// The middle coordinate of 0 to 5 grown to -1 to 6 is 2.5 either way and truncates to 2. The order
// is the top-left, bottom-left, top-right and bottom-right corners, then the left, right, top and
// bottom sides.
TEST(HandlePoints, SitOnTheFrameGrownByOneWithTruncatedMiddles) {
    const std::array<Point, 8> expected{Point{-1, -1}, Point{-1, 6}, Point{6, -1}, Point{6, 6},
                                        Point{-1, 2},  Point{6, 2},  Point{2, -1}, Point{2, 6}};
    EXPECT_EQ(handlePoints({0, 0, 5, 5}), expected);
}

TEST(GrabAt, HandlesReachThreePixelsForASingleSelection) {
    Selection selection;
    selection.selectOnly(1, kA);
    const std::array<Point, 8> handles = handlePoints(kA);
    for (std::size_t i = 0; i < handles.size(); ++i) {
        // Handle points follow the order of Grab after None, so index i is Grab i + 1.
        const Grab handle = static_cast<Grab>(i + 1);
        SCOPED_TRACE(static_cast<int>(handle));
        const Point at = handles[i];
        EXPECT_EQ(selection.grabAt(at), handle);
        EXPECT_EQ(selection.grabAt({at.x + 3, at.y - 3}), handle);
        EXPECT_EQ(selection.grabAt({at.x - 3, at.y + 3}), handle);
        EXPECT_NE(selection.grabAt({at.x + 4, at.y}), handle);
        EXPECT_NE(selection.grabAt({at.x, at.y - 4}), handle);
    }
    EXPECT_EQ(selection.grabAt({200, 150}), Grab::Inside);
    // The point 200,110 lies 11 pixels below the top handle at 200,99, beyond its three-pixel
    // reach, so it counts as inside.
    EXPECT_EQ(selection.grabAt({200, 110}), Grab::Inside);
}

TEST(GrabAt, SeveralObjectsAreOnlyMovedAndTheBorderIsOutside) {
    Selection selection;
    selection.selectOnly(1, kA);
    selection.add(2, kB);
    for (const Point corner : handlePoints(selection.frame())) {
        const Grab grab = selection.grabAt(corner);
        EXPECT_TRUE(grab == Grab::None || grab == Grab::Inside);
    }
    EXPECT_EQ(selection.grabAt({101, 101}), Grab::Inside);
    // Points on the frame's edges count as outside. The point 101,101, one pixel in from the
    // corner, is inside.
    EXPECT_EQ(selection.grabAt({100, 150}), Grab::None);  // on the left side
    EXPECT_EQ(selection.grabAt({200, 260}), Grab::None);  // on the bottom side
    EXPECT_EQ(Selection{}.grabAt({200, 150}), Grab::None);
}

TEST(CursorOf, FollowsTheHandle) {
    const std::pair<Grab, GrabCursor> cases[] = {
        {Grab::None, GrabCursor::Default},         {Grab::TopLeft, GrabCursor::SizeNWSE},
        {Grab::BottomLeft, GrabCursor::SizeNESW},  {Grab::TopRight, GrabCursor::SizeNESW},
        {Grab::BottomRight, GrabCursor::SizeNWSE}, {Grab::Left, GrabCursor::SizeWE},
        {Grab::Right, GrabCursor::SizeWE},         {Grab::Top, GrabCursor::SizeNS},
        {Grab::Bottom, GrabCursor::SizeNS},        {Grab::Inside, GrabCursor::SizeAll},
    };
    // Opposite diagonal handles share a cursor: top-left with bottom-right, and bottom-left with
    // top-right.
    for (const auto& [grab, cursor] : cases) EXPECT_EQ(cursorOf(grab), cursor);
}

}  // namespace
}  // namespace labrix::editing
