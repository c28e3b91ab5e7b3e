/*
 * Checks a drag gesture over a selection. Moving, resizing by a handle and nudging change only
 * rectangles held in the gesture, in label pixels, and finish writes them back as millimetres in
 * one history edit. Moves snap each object to whole pixels. Resizes put the grabbed edge at the
 * mouse and keep the opposite edge, with texts scaling their characters and barcodes taking a size
 * measured on the printer canvas. With several objects selected, a handle grab becomes a move.
 */
#include "editing/drag_gesture.h"

#include <gtest/gtest.h>

#include <vector>

#include "canvas/recording_canvas.h"
#include "document/edit_history.h"
#include "document/edits.h"
#include "render/units.h"
#include "small_labels.h"
#include "support/scripted_messages.h"

namespace labrix::editing {
namespace {

using testing::kTenPerMm;

// A label at ten pixels to the millimetre, its history, and a printer of 600 dots per inch
// measured on a recording canvas (characters half as wide as high).
class DragGestureTest : public ::testing::Test {
protected:
    // Every test must end without the sizing showing any message; one shown is a failure here.
    ~DragGestureTest() override { EXPECT_TRUE(messages.shown.empty()); }

    // Each entry carries the object's rectangle in label pixels, which the gesture starts from.
    Selection select(const std::vector<document::ObjectId>& ids) {
        Selection selection;
        for (const document::ObjectId id : ids) selection.add(id, label.rectOf(id));
        return selection;
    }

    DragGesture drag(const std::vector<document::ObjectId>& ids, Grab grab, Point anchor = {}) {
        return DragGesture(label.document, select(ids), grab, anchor, sizers);
    }

    // Its objects sit at ten pixels to the millimetre, so 10 mm is 100 pixels.
    testing::SmallLabel label;
    document::EditHistory history{label.document};
    render::RecordingCanvas printer{600};
    labrix::testing::ScriptedMessages messages;
    SizerContext sizers{kTenPerMm, printer, messages};
};

// Turns label pixels into millimetres, e.g. 120 pixels into 12 mm, to check the written positions.
double mm(std::int32_t pixels) {
    return render::pixelsToMm(pixels, kTenPerMm);
}

TEST_F(DragGestureTest, MoveFollowsTheMouseSnapsToPixelsAndIsOneEdit) {
    const document::ObjectId a = label.addShape(10.03, 20.04, 20, 10);
    const document::ObjectId b = label.addShape(40, 20, 5, 5);
    // Shape a covers 100,200 to 300,300 because 10.03 mm rounds down to 100 pixels; the mouse
    // starts at 150,250.
    DragGesture gesture = drag({a, b}, Grab::Inside, {150, 250});
    EXPECT_FALSE(gesture.changed());
    gesture.moveTo({160, 255});
    gesture.moveTo({170, 260});
    EXPECT_TRUE(gesture.changed());
    // The mouse has moved 20 right and 10 down in all, so both rectangles shift by that: a to
    // 120,210,320,310 and b from 400,200 to 420,210.
    EXPECT_EQ(gesture.rects(), (std::vector<Rect>{{120, 210, 320, 310}, {420, 210, 470, 260}}));
    EXPECT_EQ(gesture.frame(), (Rect{120, 210, 470, 310}));
    EXPECT_EQ(label.document.shape(1).XPos, 10.03) << "nothing written before the release";

    // Only finish writes, and the snapped 120 pixels become exactly 12 mm rather than 10.03 plus
    // 2.
    const document::DocumentChange change = gesture.finish(history);
    EXPECT_EQ(change.changed, (std::vector<document::ObjectId>{a, b}));
    EXPECT_DOUBLE_EQ(label.document.shape(1).XPos, mm(120));
    EXPECT_DOUBLE_EQ(label.document.shape(1).YPos, mm(210));
    EXPECT_DOUBLE_EQ(label.document.shape(2).XPos, mm(420));
    EXPECT_EQ(label.document.shape(1).Breite, 20.0) << "a move keeps the size";
    EXPECT_EQ(history.undoCaption(), document::kMoveCaption);
    ASSERT_TRUE(history.undo());
    // One undo empties the history, which shows both objects were moved as one edit.
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(label.document.shape(1).XPos, 10.03);
}

TEST_F(DragGestureTest, ReleaseWithoutMovingSnapsThePosition) {
    const document::ObjectId id = label.addShape(10.03, 20.04, 20, 10);
    // A release in place still rewrites the place from the pixel rectangle, so 10.03 and 20.04 mm
    // become 10 and 20.
    drag({id}, Grab::Inside, {150, 250}).finish(history);
    EXPECT_DOUBLE_EQ(label.document.shape(1).XPos, mm(100));
    EXPECT_DOUBLE_EQ(label.document.shape(1).YPos, mm(200));
}

// Whatever its turn, a moved object's rectangle moves as the gesture's did.
TEST_F(DragGestureTest, MovedOriginFollowsTheTurn) {
    for (std::int32_t turn = 0; turn < 4; ++turn) {
        SCOPED_TRACE(turn);
        // Each pass adds another shape, so this one's record is shape(turn + 1).
        const document::ObjectId id = label.addShape(50, 50, 20, 10, turn);
        const Rect before = label.rectOf(id);
        DragGesture gesture = drag({id}, Grab::Inside);
        gesture.moveTo({10, 20});
        gesture.finish(history);
        EXPECT_EQ(label.rectOf(id),
                  (Rect{before.left + 10, before.top + 20, before.right + 10, before.bottom + 20}));
        // The 10, 20 pixel move is 1 and 2 mm, so the stored origin goes from 50, 50 to 51, 52
        // whichever corner the turn makes it.
        EXPECT_NEAR(label.document.shape(turn + 1).XPos, 51.0, 1e-9);
        EXPECT_NEAR(label.document.shape(turn + 1).YPos, 52.0, 1e-9);
    }
}

TEST_F(DragGestureTest, FreeResizeTakesTheRectangleSwappedForAQuarterTurn) {
    // Turned a quarter: the origin is the bottom-left corner, the width runs upwards.
    const document::ObjectId id = label.addShape(10, 40, 20, 10, 1);
    // The rectangle is 10 mm across and 20 mm high: the height runs across and the width runs from
    // y 400 up to 200.
    ASSERT_EQ(label.rectOf(id), (Rect{100, 200, 200, 400}));
    DragGesture gesture = drag({id}, Grab::Right, {201, 300});
    // A resize puts the right edge at the mouse's x, 250, not at 200 plus the 49 pixels the mouse
    // moved.
    gesture.moveTo({250, 310});
    EXPECT_EQ(gesture.rects().front(), (Rect{100, 200, 250, 400})) << "only the right side";
    gesture.finish(history);

    const document::OBJEKTZEICHEN& shape = label.document.shape(1);
    // The rectangle's new 150-pixel width becomes the height, 15 mm, because the turn swaps them;
    // the width and the bottom-left origin at 10, 40 stay.
    EXPECT_NEAR(shape.Breite, 20.0, 1e-9);
    EXPECT_NEAR(shape.Hoehe, 15.0, 1e-9);
    EXPECT_NEAR(shape.XPos, 10.0, 1e-9);
    EXPECT_NEAR(shape.YPos, 40.0, 1e-9);
    EXPECT_EQ(history.undoCaption(), document::kResizeCaption);
}

TEST_F(DragGestureTest, BarcodeDrawnAsPictureIsResizedFreely) {
    const document::ObjectId id = label.addBarcode(10, 10, 40, 15, 1);
    DragGesture gesture = drag({id}, Grab::BottomRight);
    gesture.moveTo({333, 222});
    // The corner lands exactly on the mouse, with no snapping to modules: 233 by 122 pixels,
    // written as 23.3 by 12.2 mm.
    EXPECT_EQ(gesture.rects().front(), (Rect{100, 100, 333, 222}));
    gesture.finish(history);
    EXPECT_NEAR(label.document.barcode(1).layout.BarBreite, 23.3, 1e-9);
    EXPECT_NEAR(label.document.barcode(1).layout.BarHoehe, 12.2, 1e-9);
}

TEST_F(DragGestureTest, SeveralObjectsAreMovedWhateverIsGrabbed) {
    const document::ObjectId a = label.addShape(10, 10, 20, 10);
    const document::ObjectId b = label.addText("AB", 40, 10, 10, 5);
    DragGesture gesture = drag({a, b}, Grab::BottomRight, {500, 150});
    // A corner grab with two objects selected is turned into a move.
    EXPECT_EQ(gesture.grab(), Grab::Inside);
    gesture.moveTo({530, 160});
    // Both shift by 30, 10 pixels, the text's 400,100,500,150 included, and no size changes.
    EXPECT_EQ(gesture.rects(), (std::vector<Rect>{{130, 110, 330, 210}, {430, 110, 530, 160}}));
    gesture.finish(history);
    EXPECT_EQ(label.document.shape(1).Breite, 20.0);
    EXPECT_EQ(label.document.text(1).layout.SchriftGroesse, 5.0);
    EXPECT_EQ(history.undoCaption(), document::kMoveCaption);
}

// "ABCD" at 5 mm is 100 x 50 pixels: four characters of 25 x 50.
TEST_F(DragGestureTest, ResizingATextScalesItsCharacters) {
    // Each case starts from ABCD 10 mm wide and 5 mm high, rectangle 100,100 to 200,150, and gives
    // the rectangle while dragging and the text values stored after finish.
    struct Case {
        const char* name;
        Grab grab;
        Point to;
        Rect rect;
        double textWidth, textHeight, fontSize, characterWidth;
    };
    const Case cases[] = {
        {"right side: wider characters",
         Grab::Right,
         {300, 170},
         {100, 100, 300, 150},
         20,
         5,
         5,
         200},
        {"corner: larger characters",
         Grab::BottomRight,
         {300, 200},
         {100, 100, 300, 200},
         20,
         10,
         10,
         100},
        {"top-left corner", Grab::TopLeft, {50, 50}, {50, 50, 200, 150}, 15, 10, 10, 75},
        {"right side past the left keeps the last size",
         Grab::Right,
         {60, 120},
         {100, 100, 200, 150},
         10,
         5,
         5,
         100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh label and history per case, so no case sees a text left by an earlier one.
        testing::SmallLabel single;
        document::EditHistory edits{single.document};
        const document::ObjectId id = single.addText("ABCD", 10, 10, 10, 5);
        Selection selection;
        selection.selectOnly(id, single.rectOf(id));
        DragGesture gesture(single.document, selection, c.grab, {}, sizers);
        gesture.moveTo(c.to);
        EXPECT_EQ(gesture.rects().front(), c.rect);
        // TextBreite is still 10 mm while dragging because the gesture sizes a copy and writes
        // only on finish.
        EXPECT_EQ(single.document.text(1).layout.TextBreite, 10.0) << "sized on a copy";
        gesture.finish(edits);
        const document::TEXTZEILE& text = single.document.text(1).layout;
        EXPECT_NEAR(text.TextBreite, c.textWidth, 1e-9);
        EXPECT_NEAR(text.TextHoehe, c.textHeight, 1e-9);
        EXPECT_NEAR(text.SchriftGroesse, c.fontSize, 1e-9);
        // Character width follows width scale over height scale times 100: the right side doubles
        // only the width, giving 200; the corner doubles both, giving 100; the top-left case
        // scales by 1.5 and 2, giving 75.
        EXPECT_NEAR(text.Breite, c.characterWidth, 1e-9);
        EXPECT_EQ(single.rectOf(id), c.rect);
    }
}

TEST_F(DragGestureTest, TextFontSizeLeavesRoomForTheLineSpacing) {
    const document::ObjectId id = label.addText("A\r\nB", 10, 10, 10, 10);
    label.document.text(1).layout.Zeilen = 2;
    label.document.text(1).layout.Zeilenabstand = 20;
    DragGesture gesture = drag({id}, Grab::Bottom);
    // The bottom edge goes from y 200 to 320, making a two-line text 22 mm high, and the expected
    // 10 mm font is below the 11 mm an even split by lines would give.
    gesture.moveTo({150, 320});
    gesture.finish(history);
    EXPECT_NEAR(label.document.text(1).layout.SchriftGroesse, 22.0 * 100 / 220, 1e-9);
}

TEST_F(DragGestureTest, BarcodeTakesItsMeasuredSizeAnchoredOppositeTheHandle) {
    const document::ObjectId id = label.addBarcode(10, 10, 40, 15);
    // 40 by 15 mm at ten pixels to the millimetre.
    ASSERT_EQ(label.rectOf(id), (Rect{100, 100, 500, 250}));
    DragGesture gesture = drag({id}, Grab::TopLeft);
    // The mouse asks for 450 by 210 pixels; the right and bottom edges stay at 500 and 250.
    gesture.moveTo({50, 40});
    const Rect sized = gesture.rects().front();
    EXPECT_EQ(sized.right, 500);
    EXPECT_EQ(sized.bottom, 250);
    EXPECT_GT(sized.left, 50) << "whole modules, narrower than the mouse asked";
    EXPECT_GE(sized.top, 40);
    EXPECT_LE(sized.top, 41) << "the full height, less what printer pixels and back lose";
    gesture.finish(history);
    // The stored bar width and height are each 1 mm more than the rectangle's, and the new left
    // edge becomes XPos.
    EXPECT_NEAR(label.document.barcode(1).layout.BarBreite, mm(sized.width()) + 1.0, 1e-9);
    EXPECT_NEAR(label.document.barcode(1).layout.BarHoehe, mm(sized.height()) + 1.0, 1e-9);
    EXPECT_NEAR(label.document.barcode(1).layout.XPos, mm(sized.left), 1e-9);
}

TEST_F(DragGestureTest, NudgeMovesByPixelsAndWritesOnlyAtTheEnd) {
    const document::ObjectId id = label.addShape(10, 10, 20, 10);
    DragGesture gesture = drag({id}, Grab::Inside);
    // Five one-pixel nudges to the right add up to half a millimetre.
    for (int step = 0; step < 5; ++step) gesture.nudge(1, 0);
    EXPECT_EQ(gesture.rects().front(), (Rect{105, 100, 305, 200}));
    EXPECT_EQ(label.document.shape(1).XPos, 10.0);
    gesture.finish(history);
    EXPECT_NEAR(label.document.shape(1).XPos, 10.5, 1e-9);
    EXPECT_EQ(label.document.shape(1).Breite, 20.0);
    // A nudge is recorded under the resize caption.
    EXPECT_EQ(history.undoCaption(), document::kResizeCaption);
}

}  // namespace
}  // namespace labrix::editing
