/*
 * Exercises copy and paste: objects copied in one label and pasted into another, damaged object
 * blocks, the copied enhanced metafile pasted alone, and plain text. Each test puts data on the
 * system clipboard, either by the copy command or by offer(), and then triggers paste. It checks
 * what the target label holds, what is selected and the newest undo step.
 */
#include <QMimeData>
#include <QPlainTextEdit>

#include <algorithm>

#include "designer_fixture.h"
#include "canvas/recording_canvas.h"
#include "editing/clipboard_block.h"
#include "render/metafile_player.h"
#include "ui/text_dialog.h"

namespace labrix::ui::testing {
namespace {

using Clipboard = DesignerTest;

// The clipboard takes ownership of the QMimeData given to setMimeData, so callers hand over a new
// object each time and never delete it.
void offer(QMimeData* data) {
    QGuiApplication::clipboard()->setMimeData(data);
}

TEST_F(Clipboard, ObjectsCopiedInOneLabelArriveInAnotherInTheirArrangement) {
    LabelWindow& from = newLabel();
    const document::ObjectId a = addShape(from, {40, 40, 100, 80});
    const document::ObjectId b = addShape(from, {140, 100, 200, 130});
    // A band around both shapes selects them for one copy.
    drag(from, windowRect(from, a).topLeft() - QPoint(5, 5),
         windowRect(from, b).bottomRight() + QPoint(5, 5));
    ASSERT_EQ(from.selection().count(), 2u);
    actions().copy->trigger();
    const document::Geometry placeA = placeOf(from, a);
    const document::Geometry placeB = placeOf(from, b);

    LabelWindow& into = newLabel();
    ASSERT_EQ(main->activeLabel(), &into);
    ASSERT_TRUE(actions().paste->isEnabled());
    actions().paste->trigger();

    ASSERT_EQ(into.document().objectCount(document::ObjectKind::Shape), 2);
    const std::vector<document::ObjectId> pasted = selected(into);
    ASSERT_EQ(pasted.size(), 2u);
    const document::Geometry first = placeOf(into, pasted[0]);
    const document::Geometry second = placeOf(into, pasted[1]);
    // Pasted objects land with their top-left corner at the target's visible origin. Their
    // distances from each other and their total width stay as copied.
    const auto [x, y] = into.visibleOrigin();
    EXPECT_NEAR(std::min(first.x, second.x), x, 1e-6);
    EXPECT_NEAR(std::min(first.y, second.y), y, 1e-6);
    EXPECT_NEAR(std::abs(second.x - first.x), placeB.x - placeA.x, 1e-6);
    EXPECT_NEAR(std::abs(second.y - first.y), placeB.y - placeA.y, 1e-6);
    EXPECT_NEAR(first.width + second.width, placeA.width + placeB.width, 1e-6);
    EXPECT_EQ(into.history().undoCaption(), document::kInsertCaption);
    EXPECT_EQ(from.document().objectCount(document::ObjectKind::Shape), 2);
}

TEST_F(Clipboard, DamagedObjectsOnTheClipboardPasteNothing) {
    LabelWindow& window = newLabel();
    const document::ObjectId shape = addShape(window, {40, 40, 100, 80});
    click(window, centre(window, shape));
    actions().copy->trigger();
    const QByteArray block =
        QGuiApplication::clipboard()->mimeData()->data(editing::kClipboardMimeType);
    // With more than 8 bytes, half a block and a block one byte short are both non-empty and
    // differ from the full block.
    ASSERT_GT(block.size(), 8);

    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"garbage", QByteArray("\x07\xff\x00zorb\x13\x37 not a block at all", 26)},
        {"first half of a block", block.left(block.size() / 2)},
        {"block without its last byte", block.chopped(1)},
        {"empty", QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* data = new QMimeData;
        data->setData(editing::kClipboardMimeType, c.bytes);
        offer(data);
        // Paste stays enabled because the object format is offered. Triggering it must still show
        // no dialog and leave the label with its one object and its insert step.
        EXPECT_TRUE(actions().paste->isEnabled());
        DialogAnswers none({});
        actions().paste->trigger();
        EXPECT_EQ(none.shown(), 0);
        EXPECT_EQ(window.document().orderCount(), 1);
        EXPECT_EQ(window.history().undoCaption(), document::kInsertCaption);
    }
}

// The copied objects' enhanced metafile, offered alone as another program would, pastes as a
// metafile graphic whose picture our player draws.
TEST_F(Clipboard, TheCopiedMetafilePastesAsAMetafileGraphic) {
    LabelWindow& from = newLabel();
    const document::ObjectId shape = addShape(from, {40, 40, 100, 80});
    click(from, centre(from, shape));
    actions().copy->trigger();
    const QByteArray emf = QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("image/emf"));
    ASSERT_GT(emf.size(), 108);
    // The " EMF" signature sits at byte 40, where the enhanced metafile header keeps it.
    EXPECT_EQ(emf.mid(40, 4), QByteArray(" EMF"));

    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/emf"), emf);
    offer(data);
    LabelWindow& into = newLabel();
    ASSERT_TRUE(actions().paste->isEnabled());
    actions().paste->trigger();
    ASSERT_EQ(into.document().objectCount(document::ObjectKind::Graphic), 1);
    const document::GraphicObject& graphic = into.document().graphic(1);
    EXPECT_EQ(graphic.layout.Metafile, 1);
    EXPECT_EQ(graphic.picture.format, document::Picture::Format::Emf);
    render::RecordingCanvas canvas;
    // Drawing the pasted picture into a recording canvas must succeed and record at least one path
    // stroke, showing the shape survived the trip.
    EXPECT_TRUE(render::drawMetafile(canvas, graphic.picture, {0, 0, 100, 100}, 0));
    EXPECT_FALSE(canvas.callsOf<render::RecordedPathStroke>().empty());
}

TEST_F(Clipboard, PlainTextOpensTheTextPromptWithThatText) {
    LabelWindow& window = newLabel();
    auto* data = new QMimeData;
    data->setText(QStringLiteral("Zeile 1\nZeile 2"));
    offer(data);

    QString offered;
    DialogAnswers prompt({answerAs<TextDialog>([&offered](TextDialog& dialog) {
        offered = dialog.findChild<QPlainTextEdit*>(QStringLiteral("TextDaten"))->toPlainText();
        dialog.accept();
    })});
    actions().paste->trigger();
    EXPECT_EQ(prompt.shown(), 1);
    EXPECT_EQ(offered, QStringLiteral("Zeile 1\nZeile 2"));
    ASSERT_EQ(window.document().objectCount(document::ObjectKind::Text), 1);
    // Line breaks that are \n in the prompt are stored as \r\n in the text object.
    EXPECT_EQ(window.document().text(1).strings.Text, "Zeile 1\r\nZeile 2");
    EXPECT_EQ(selected(window), window.document().idsOf(document::ObjectKind::Text));
}

}  // namespace
}  // namespace labrix::ui::testing
