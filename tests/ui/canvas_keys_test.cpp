/*
 * Covers keyboard handling on the canvas: Shift with the arrows nudges a selected shape, Ctrl with
 * the arrows leaves it alone, and Delete removes it. Every test starts from the fixture's state,
 * one shape selected with its insertion as the newest undo step. Each then checks the stored
 * place, the selection and the newest step's caption after the keys.
 */
#include "designer_fixture.h"

namespace labrix::ui::testing {
namespace {

// A selected shape, the label's newest step its insertion.
class CanvasKeys : public DesignerTest {
protected:
    // Clicking the shape's centre selects it; the assertion stops a test early unless exactly this
    // shape ends up selected.
    void SetUp() override {
        DesignerTest::SetUp();
        window = &newLabel();
        shape = addShape(*window, {40, 40, 100, 80});
        click(*window, centre(*window, shape));
        ASSERT_EQ(selected(*window), std::vector{shape});
    }

    LabelCanvas* canvas() const { return &window->canvas(); }
    std::string newestStep() const { return window->history().undoCaption(); }

    LabelWindow* window = nullptr;
    document::ObjectId shape = 0;
};

TEST_F(CanvasKeys, ShiftArrowsMoveAPixelEachAndChangeTheLabelWhenShiftIsReleased) {
    const document::Geometry before = placeOf(*window, shape);
    const QRect frame = windowRect(*window, shape);
    for (int i = 0; i < 5; ++i) {
        QTest::keyPress(canvas(), Qt::Key_Right, Qt::ShiftModifier);  // Shift goes down first
        QTest::keyRelease(canvas(), Qt::Key_Right);                   // and stays down
    }
    // While Shift stays down the five moves are only shown: the stored x and the newest step stay
    // unchanged until Shift is released.
    EXPECT_DOUBLE_EQ(placeOf(*window, shape).x, before.x);
    EXPECT_EQ(newestStep(), document::kInsertCaption);

    QTest::keyRelease(canvas(), Qt::Key_Shift);
    const std::int32_t ppi = window->pixelsPerInch();
    // Releasing Shift commits 5 pixels as one step, converted to label units at the window's
    // pixels per inch.
    EXPECT_NEAR(placeOf(*window, shape).x - before.x, render::pixelsToMm(5, ppi), 1e-9);
    EXPECT_DOUBLE_EQ(placeOf(*window, shape).y, before.y);
    EXPECT_EQ(windowRect(*window, shape), frame.translated(5, 0));
    EXPECT_EQ(selected(*window), std::vector{shape});

    window->undo();
    EXPECT_NEAR(placeOf(*window, shape).x, before.x, 1e-9);
    EXPECT_EQ(newestStep(), document::kInsertCaption) << "the five steps were one edit";
}

TEST_F(CanvasKeys, CtrlWithAnArrowChangesNothing) {
    const document::Geometry before = placeOf(*window, shape);
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
        QTest::keyClick(canvas(), key, Qt::ControlModifier);
        EXPECT_DOUBLE_EQ(placeOf(*window, shape).x, before.x);
        EXPECT_DOUBLE_EQ(placeOf(*window, shape).y, before.y);
    }
    EXPECT_EQ(newestStep(), document::kInsertCaption);
    EXPECT_EQ(selected(*window), std::vector{shape});
}

TEST_F(CanvasKeys, DeleteRemovesTheSelectionUnlessShiftIsHeld) {
    // Shift+Delete leaves the shape, its selection and the history untouched.
    QTest::keyClick(canvas(), Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_TRUE(window->document().refOf(shape).has_value());
    EXPECT_EQ(newestStep(), document::kInsertCaption);
    EXPECT_EQ(selected(*window), std::vector{shape});

    QTest::keyClick(canvas(), Qt::Key_Delete);
    EXPECT_FALSE(window->document().refOf(shape).has_value());
    EXPECT_TRUE(window->selection().empty());
    EXPECT_EQ(newestStep(), document::kRemoveCaption);
    EXPECT_FALSE(actions().remove->isEnabled());

    window->undo();
    EXPECT_TRUE(window->document().refOf(shape).has_value());
    EXPECT_EQ(selected(*window), std::vector{shape}) << "undo selects what it brought back";
}

}  // namespace
}  // namespace labrix::ui::testing
