/*
 * Covers mouse handling on a canvas with two shapes side by side: click and band selection, Shift
 * and Ctrl clicks, and the cursor over handles and objects. It also covers dragging as one
 * undoable move, and inserting a text by click and widening it by its right handle. Points come
 * from the fixture's window rectangles and from handle(), which reads the current selection frame.
 * Each check therefore follows whatever the canvas has laid out.
 */
#include <QPlainTextEdit>

#include "designer_fixture.h"
#include "editing/selection.h"
#include "ui/text_dialog.h"

namespace labrix::ui::testing {
namespace {

// Two shapes side by side, 40 label pixels apart, at 100 %.
class CanvasMouse : public DesignerTest {
protected:
    void SetUp() override {
        DesignerTest::SetUp();
        window = &newLabel();
        left = addShape(*window, {40, 40, 100, 80});
        right = addShape(*window, {140, 40, 200, 80});
    }

    QRect rectOf(document::ObjectId id) const { return windowRect(*window, id); }

    // The window point of handle 1..8 of the selection frame.
    QPoint handle(editing::Grab grab) const {
        // Grab values run 1 to 8 while handlePoints is indexed from 0, so the value minus one
        // picks the point. Passing a zero-sized rectangle through toWindow gives that point in
        // window pixels.
        const editing::Point point =
            editing::handlePoints(window->selection().frame())[static_cast<std::size_t>(grab) - 1];
        return window->canvas().toWindow({point.x, point.y, point.x, point.y}).topLeft();
    }

    void hover(QPoint at) {
        // A move event with no button held, sent straight to the canvas, so it sees hovering
        // rather than a drag.
        QMouseEvent move(QEvent::MouseMove, at, window->canvas().mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&window->canvas(), &move);
    }

    LabelWindow* window = nullptr;
    document::ObjectId left = 0;
    document::ObjectId right = 0;
};

TEST_F(CanvasMouse, ClickSelectsWhatIsUnderTheMouseAndABandWhatLiesWhollyInside) {
    const QRect a = rectOf(left);
    const QRect b = rectOf(right);
    const QPoint margin(5, 5);
    // A release within 2 pixels of the press still counts as a click, and 3 pixels away starts a
    // band. A band selects only objects lying wholly inside it, whichever corner it is drawn from.
    const struct {
        const char* name;
        QPoint press;
        QPoint release;
        std::vector<document::ObjectId> selected;
    } cases[] = {
        {"click on an object", a.center(), a.center(), {left}},
        {"release 2 px away is a click", b.center(), b.center() + QPoint(2, -2), {right}},
        {"release 3 px away is a band", a.center(), a.center() + QPoint(3, 0), {}},
        {"click on empty space", a.topLeft() - margin, a.topLeft() - margin, {}},
        {"band around one", a.topLeft() - margin, a.bottomRight() + margin, {left}},
        {"band around both", b.bottomRight() + margin, a.topLeft() - margin, {left, right}},
        {"band over half of one",
         a.topLeft() - margin,
         QPoint(b.center().x(), b.bottom() + 5),
         {left}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty selection with pending events handled, so a previous
        // case's result cannot carry over.
        window->clearSelection();
        QApplication::processEvents();
        drag(*window, c.press, c.release);
        EXPECT_EQ(selected(*window), c.selected);
    }
}

TEST_F(CanvasMouse, ShiftClickTogglesButKeepsTheLastObjectAndCtrlClickAddsNothing) {
    click(*window, rectOf(left).center());
    // Ctrl selects only into an empty selection.
    click(*window, rectOf(right).center(), Qt::ControlModifier);
    EXPECT_EQ(selected(*window), std::vector{left});
    // Shift adds right to the selection, then removes left. Shift on the only selected object
    // keeps it, so Shift clicks never empty the selection.
    click(*window, rectOf(right).center(), Qt::ShiftModifier);
    EXPECT_EQ(selected(*window), (std::vector{left, right}));
    click(*window, rectOf(left).center(), Qt::ShiftModifier);
    EXPECT_EQ(selected(*window), std::vector{right});
    click(*window, rectOf(right).center(), Qt::ShiftModifier);
    EXPECT_EQ(selected(*window), std::vector{right});
}

TEST_F(CanvasMouse, CursorShowsWhatTheMouseIsOver) {
    click(*window, rectOf(left).center());
    ASSERT_EQ(selected(*window), std::vector{left});
    // Corner handles show diagonal cursors by direction and middle handles horizontal or vertical
    // ones. A point a pixel off a handle still counts. Inside the selected object shows the move
    // cursor, and an unselected object shows the arrow.
    const struct {
        const char* name;
        QPoint at;
        Qt::CursorShape cursor;
    } cases[] = {
        {"top left", handle(editing::Grab::TopLeft), Qt::SizeFDiagCursor},
        {"bottom right", handle(editing::Grab::BottomRight), Qt::SizeFDiagCursor},
        {"top right", handle(editing::Grab::TopRight), Qt::SizeBDiagCursor},
        {"bottom left", handle(editing::Grab::BottomLeft), Qt::SizeBDiagCursor},
        {"right middle", handle(editing::Grab::Right), Qt::SizeHorCursor},
        {"left middle a pixel off", handle(editing::Grab::Left) + QPoint(1, 1), Qt::SizeHorCursor},
        {"bottom middle", handle(editing::Grab::Bottom), Qt::SizeVerCursor},
        {"inside", rectOf(left).center(), Qt::SizeAllCursor},
        {"elsewhere", rectOf(right).center(), Qt::ArrowCursor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hover(c.at);
        EXPECT_EQ(window->canvas().cursor().shape(), c.cursor);
    }

    // Several objects can be moved, not resized: their handles are not live.
    click(*window, rectOf(right).center(), Qt::ShiftModifier);
    const QPoint corner = handle(editing::Grab::BottomRight);
    hover(corner);
    EXPECT_NE(window->canvas().cursor().shape(), Qt::SizeFDiagCursor);
}

TEST_F(CanvasMouse, DraggingMovesByTheMouseAsOneUndoStep) {
    const std::int32_t ppi = window->pixelsPerInch();
    click(*window, rectOf(left).center());
    const document::Geometry before = placeOf(*window, left);
    const document::Geometry other = placeOf(*window, right);

    // A 17-pixel drag moves the stored x by pixelsToMm(17, ppi) and leaves y and the other shape
    // alone.
    drag(*window, rectOf(left).center(), rectOf(left).center() + QPoint(17, 0));
    const document::Geometry moved = placeOf(*window, left);
    EXPECT_NEAR(moved.x - before.x, render::pixelsToMm(17, ppi), 1e-9);
    EXPECT_NEAR(moved.y, before.y, 1e-9);
    EXPECT_DOUBLE_EQ(placeOf(*window, right).x, other.x);
    EXPECT_EQ(selected(*window), std::vector{left});

    // Undo and redo swap between the insertion and the move, so the drag is exactly one step.
    window->undo();
    EXPECT_NEAR(placeOf(*window, left).x, before.x, 1e-9);
    EXPECT_EQ(window->history().undoCaption(), document::kInsertCaption);
    window->redo();
    EXPECT_NEAR(placeOf(*window, left).x, moved.x, 1e-9);
    EXPECT_EQ(window->history().undoCaption(), document::kMoveCaption);
}

TEST_F(CanvasMouse, ClickInsertsATextThroughItsPromptAndItsRightHandleWidensIt) {
    actions().insertText->trigger();
    const QPoint at = rectOf(left).bottomLeft() + QPoint(0, 60);
    // The first click's prompt is cancelled; the second's is filled with "Muster" and accepted.
    // The answers are used in that order.
    DialogAnswers typing({answerAs<TextDialog>([](TextDialog& dialog) { dialog.reject(); }),
                          answerAs<TextDialog>([](TextDialog& dialog) {
                              dialog.findChild<QPlainTextEdit*>(QStringLiteral("TextDaten"))
                                  ->setPlainText(QStringLiteral("Muster"));
                              dialog.accept();
                          })});
    click(*window, at);
    ASSERT_EQ(typing.shown(), 1);
    EXPECT_EQ(window->document().orderCount(), 2) << "a cancelled prompt inserts nothing";
    click(*window, at);
    ASSERT_EQ(typing.shown(), 2);
    ASSERT_EQ(window->document().objectCount(document::ObjectKind::Text), 1);
    const document::ObjectId text = window->document().idsOf(document::ObjectKind::Text).front();
    EXPECT_EQ(selected(*window), std::vector{text});
    EXPECT_EQ(window->insertMode(), InsertMode::Text) << "inserting goes on until the pointer";
    actions().pointer->trigger();

    const document::TextObject before = window->document().text(1);
    const QRect frame = rectOf(text);
    // With the text selected, handle(Right) is its right middle handle. Dragging it 30 pixels
    // right should widen only the box.
    drag(*window, handle(editing::Grab::Right), handle(editing::Grab::Right) + QPoint(30, 0));

    const document::TextObject after = window->document().text(1);
    const QRect grown = rectOf(text);
    EXPECT_EQ(grown.left(), frame.left());
    EXPECT_EQ(grown.top(), frame.top());
    EXPECT_EQ(grown.height(), frame.height());
    EXPECT_NEAR(grown.width(), frame.width() + 30, 1);
    // The box snaps to whole pixels; its height, and with it the characters, stay.
    const std::int32_t ppi = window->pixelsPerInch();
    EXPECT_NEAR(after.layout.TextBreite - before.layout.TextBreite, render::pixelsToMm(30, ppi),
                render::pixelsToMm(1, ppi));
    EXPECT_NEAR(after.layout.TextHoehe, before.layout.TextHoehe, render::pixelsToMm(1, ppi));
    EXPECT_NEAR(after.layout.SchriftGroesse, before.layout.SchriftGroesse,
                render::pixelsToMm(1, ppi));
    EXPECT_EQ(window->history().undoCaption(), document::kResizeCaption);
}

}  // namespace
}  // namespace labrix::ui::testing
