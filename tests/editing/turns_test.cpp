/*
 * Tests quarter turns of a selection and of the whole label through the edit history. The Turns
 * fixture builds a TurningSelection whose frame and start frame are the union of its objects'
 * rectangles at 120 pixels per inch. turnSelection turns it by one quarter and returns the new
 * frame and frame turn, which the caller stores back before the next turn. turnLabel turns every
 * object together with the sheet format as one undoable edit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "editing/arrange.h"
#include "editing/editing_fixture.h"

namespace labrix::editing {
namespace {

using document::ObjectId;
using document::ObjectKind;
using render::Rect;

constexpr std::int32_t kWindowPixelsPerInch = 120;

class Turns : public testing::EditingTest {
protected:
    // The selection of the objects as it is made: its frame is the union of their rectangles.
    TurningSelection select(const std::vector<ObjectId>& objects) const {
        const Rect frame = frameOf(objects);
        return {.objects = objects, .frame = frame, .startFrame = frame, .frameTurn = 0};
    }

    // Seeds the union with the first object, so objects must not be empty. Each later object
    // widens it by taking the smaller left and top and the larger right and bottom.
    Rect frameOf(const std::vector<ObjectId>& objects) const {
        Rect frame = rectOf(objects.front(), kWindowPixelsPerInch);
        for (const ObjectId id : objects) {
            const Rect rect = rectOf(id, kWindowPixelsPerInch);
            frame = {std::min(frame.left, rect.left), std::min(frame.top, rect.top),
                     std::max(frame.right, rect.right), std::max(frame.bottom, rect.bottom)};
        }
        return frame;
    }
};

TEST_F(Turns, ASingleTextTurnsUpOntoTheTopLeftCornerOfItsBox) {
    const ObjectId text = add(ObjectKind::Text, {10, 20, 30, 5, 0});
    const Rect before = rectOf(text, kWindowPixelsPerInch);

    const SelectionTurn turn = turnSelection(history, select({text}), +1, kWindowPixelsPerInch);

    // It reads upwards now, its box above the old one.
    EXPECT_EQ(placeOf(text).turn, 1);
    const Rect after = rectOf(text, kWindowPixelsPerInch);
    EXPECT_EQ(after.left, before.left);
    // A +1 turn keeps the left edge and puts the new bottom on the old top. The 30 by 5 mm text
    // therefore stands upwards on its old top-left corner, its width now the old height.
    EXPECT_EQ(after.bottom, before.top);
    EXPECT_EQ(after.width(), before.height());
    EXPECT_EQ(turn.frame, after);
    EXPECT_EQ(turn.frameTurn, 1);
    // The turn is recorded as one history entry captioned kTurnCaption.
    EXPECT_EQ(history.undoCaption(), kTurnCaption);
}

TEST_F(Turns, FourQuarterTurnsEitherWayRestoreEveryRectangle) {
    for (const std::int32_t direction : {+1, -1}) {
        SCOPED_TRACE(direction);
        // Each direction starts from an empty document, so the first pass cannot affect the
        // second.
        doc = {};
        // Fractional millimetres and starting turns of 0, 2 and 1 make any rounding drift over
        // four turns show up in the exact rectangle comparisons.
        const std::vector<ObjectId> objects = {add(ObjectKind::Text, {10.3, 20.7, 31.1, 5.2, 0}),
                                               add(ObjectKind::Barcode, {80.5, 44.4, 25, 12, 2}),
                                               add(ObjectKind::Shape, {5, 60, 14.6, 3.3, 1})};
        std::vector<Rect> start;
        for (const ObjectId id : objects) start.push_back(rectOf(id, kWindowPixelsPerInch));

        TurningSelection selection = select(objects);
        for (int quarter = 0; quarter < 4; ++quarter) {
            const SelectionTurn turn =
                turnSelection(history, selection, direction, kWindowPixelsPerInch);
            // The selection keeps the turned frame, so that the next turn starts from it.
            selection.frameTurn = turn.frameTurn;
            selection.frame = turn.frame;
        }

        // startFrame is never written, so after four quarters the stored frame must equal it
        // exactly and the frame turn must be back at 0.
        EXPECT_EQ(selection.frameTurn, 0);
        EXPECT_EQ(selection.frame, selection.startFrame);
        for (std::size_t i = 0; i < objects.size(); ++i) {
            EXPECT_EQ(rectOf(objects[i], kWindowPixelsPerInch), start[i]) << i;
            EXPECT_EQ(placeOf(objects[i]).turn, i == 1 ? 2 : i == 2 ? 1 : 0) << i;
        }
    }
}

TEST_F(Turns, ASelectionTurnsOneQuarterAtATime) {
    const ObjectId text = add(ObjectKind::Text, {10, 20, 30, 5, 0});
    // A direction of 2 is rejected with std::invalid_argument rather than taken as a half turn.
    EXPECT_THROW(turnSelection(history, select({text}), 2, kWindowPixelsPerInch),
                 std::invalid_argument);
}

TEST_F(Turns, TheLabelTurnsWithItsSheetFormatAsOneEdit) {
    format::SheetFormat& sheet = doc.sheetFormat;
    sheet.SeitenBreite = 100;
    sheet.SeitenHoehe = 60;
    sheet.EtikettBreite = 40;
    sheet.EtikettHoehe = 20;
    sheet.AnzahlEtikettenNeben = 2;
    sheet.AnzahlEtikettenUeber = 3;
    sheet.AbstandSeiteOben = 1;
    sheet.AbstandSeiteLinks = 2;
    sheet.AbstandSeiteRechts = 3;
    sheet.AbstandSeiteUnten = 4;
    sheet.EtikettAbstandLinks = 5;
    sheet.EtikettAbstandOben = 6;
    // Ausrichtung 3 becomes 0 after the turn, just as the frame object's turn 3 does.
    sheet.Ausrichtung = 3;
    const format::SheetFormat was = sheet;
    const ObjectId text = add(ObjectKind::Text, {10, 20, 30, 5, 0});
    const ObjectId frame = add(ObjectKind::Frame, {15, 25, 5, 5, 3});

    // SeitenBreite trades with SeitenHoehe, EtikettBreite with EtikettHoehe, and
    // AnzahlEtikettenNeben with AnzahlEtikettenUeber. AbstandSeiteOben trades with
    // AbstandSeiteLinks, AbstandSeiteRechts with AbstandSeiteUnten, and EtikettAbstandLinks with
    // EtikettAbstandOben.
    const document::DocumentChange change = turnLabel(history);

    EXPECT_TRUE(change.sheetFormatChanged);
    EXPECT_EQ(placeOf(text).x, 20);
    // The text's new x is its old y of 20. Its new y is the old SeitenBreite less its old x: 100 −
    // 10 = 90.
    EXPECT_EQ(placeOf(text).y, 100 - 10);
    EXPECT_EQ(placeOf(text).turn, 1);
    EXPECT_EQ(placeOf(frame).turn, 0);
    EXPECT_EQ(sheet.Ausrichtung, 0);
    EXPECT_EQ(sheet.SeitenBreite, 60);
    EXPECT_EQ(sheet.SeitenHoehe, 100);
    EXPECT_EQ(sheet.EtikettBreite, 20);
    EXPECT_EQ(sheet.EtikettHoehe, 40);
    EXPECT_EQ(sheet.AnzahlEtikettenNeben, 3);
    EXPECT_EQ(sheet.AnzahlEtikettenUeber, 2);
    EXPECT_EQ(sheet.AbstandSeiteOben, 2);
    EXPECT_EQ(sheet.AbstandSeiteLinks, 1);
    EXPECT_EQ(sheet.AbstandSeiteRechts, 4);
    EXPECT_EQ(sheet.AbstandSeiteUnten, 3);
    EXPECT_EQ(sheet.EtikettAbstandLinks, 6);
    EXPECT_EQ(sheet.EtikettAbstandOben, 5);

    // One undo restores the sheet format byte for byte and the text's place, so turnLabel made a
    // single history entry.
    history.undo();
    EXPECT_EQ(std::memcmp(&sheet, &was, sizeof sheet), 0);
    EXPECT_EQ(placeOf(text).x, 10);
}

TEST_F(Turns, FourLabelTurnsRestoreEverything) {
    // Fractional sizes and a negative x check that four label turns return exactly to the start.
    // The sheet format is compared bytewise.
    doc.sheetFormat.SeitenBreite = 100.25;
    doc.sheetFormat.SeitenHoehe = 60.5;
    doc.sheetFormat.AbstandSeiteOben = 1.5;
    const format::SheetFormat was = doc.sheetFormat;
    const std::vector<render::ObjectBox> places = {{10.75, 20.5, 30, 5, 0}, {-3.25, 70, 8, 9, 2}};
    const ObjectId text = add(ObjectKind::Text, places[0]);
    const ObjectId graphic = add(ObjectKind::Graphic, places[1]);

    for (int quarter = 0; quarter < 4; ++quarter) turnLabel(history);

    EXPECT_EQ(std::memcmp(&doc.sheetFormat, &was, sizeof was), 0);
    for (const auto& [id, place] : {std::pair{text, places[0]}, std::pair{graphic, places[1]}}) {
        EXPECT_EQ(placeOf(id).x, place.x);
        EXPECT_EQ(placeOf(id).y, place.y);
        EXPECT_EQ(placeOf(id).turn, place.turn);
    }
}

}  // namespace
}  // namespace labrix::editing
