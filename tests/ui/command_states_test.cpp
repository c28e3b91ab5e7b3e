/*
 * Checks which designer commands are enabled. Label commands need an open label, selection
 * commands a selection and alignment two objects. Undo and redo follow the history and name its
 * newest step, and paste follows what the clipboard offers. Each test reads QAction states from
 * actions() after changing the label, the selection or the clipboard.
 */
#include <QImage>
#include <QMimeData>

#include "designer_fixture.h"
#include "editing/clipboard_block.h"

namespace labrix::ui::testing {
namespace {

using CommandStates = DesignerTest;

// The label commands the designer already carries out; the others wait for their dialogs.
QList<QAction*> workingLabelCommands(const DesignerActions& a) {
    QList<QAction*> commands{
        a.save,       a.saveAs,        a.format,        a.close,       a.rebuild,      a.pointer,
        a.insertText, a.insertBarcode, a.insertGraphic, a.insertShape, a.insertFrame,  a.zoomIn,
        a.zoomOut,    a.turnLabel,     a.variablePrint, a.print,       a.exportPicture};
    // Every zoom preset is enabled and disabled together with the other label commands.
    for (QAction* zoom : a.zooms) commands << zoom;
    return commands;
}

void expectEnabled(const QList<QAction*>& commands, bool enabled) {
    // The command's text is attached to each failure, so the report names the action whose state
    // was wrong.
    for (const QAction* command : commands)
        EXPECT_EQ(command->isEnabled(), enabled) << command->text().toStdString();
}

TEST_F(CommandStates, LabelCommandsNeedAnOpenLabel) {
    const DesignerActions& a = actions();
    expectEnabled(workingLabelCommands(a), false);
    expectEnabled(a.selectionCommands(), false);
    expectEnabled({a.undo, a.redo, a.paste}, false);
    EXPECT_TRUE(a.newLabel->isEnabled());
    EXPECT_TRUE(a.open->isEnabled());

    newLabel();
    expectEnabled(workingLabelCommands(a), true);
    expectEnabled(a.selectionCommands(), false);
    expectEnabled({a.undo, a.redo}, false);

    a.close->trigger();
    // Closing deletes the window later; flushing deferred deletes makes it go away before
    // labelWindows() is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main->labelWindows().isEmpty());
    expectEnabled(workingLabelCommands(a), false);
}

TEST_F(CommandStates, SelectionCommandsFollowTheSelectionAndAlignmentNeedsTwo) {
    const DesignerActions& a = actions();
    LabelWindow& window = newLabel();
    const document::ObjectId left = addShape(window, {40, 40, 100, 80});
    const document::ObjectId right = addShape(window, {140, 40, 200, 80});
    const QList<QAction*> align(a.align.begin(), a.align.end());

    click(window, centre(window, left));
    ASSERT_EQ(selected(window), std::vector{left});
    expectEnabled(a.selectionCommands(), true);
    expectEnabled(align, false);

    click(window, centre(window, right), Qt::ShiftModifier);
    ASSERT_EQ(window.selection().count(), 2u);
    expectEnabled(a.selectionCommands(), true);
    expectEnabled(align, true);

    // A click 40 pixels beyond the right shape's bottom-right corner lands on empty canvas and
    // clears the selection.
    click(window, windowRect(window, right).bottomRight() + QPoint(40, 40));
    ASSERT_TRUE(window.selection().empty());
    expectEnabled(a.selectionCommands(), false);
    expectEnabled(align, false);
}

TEST_F(CommandStates, UndoNamesTheNewestStepAndIsDisabledWithoutOne) {
    const DesignerActions& a = actions();
    LabelWindow& window = newLabel();
    EXPECT_FALSE(a.undo->isEnabled());
    // With no step the undo text is the bare command name. After a move it adds "Verschieben", and
    // after undoing that it names the insertion with "Einfügen".
    EXPECT_EQ(undoCaption(), QStringLiteral("R\u00FCckg\u00E4ngig"));

    const document::ObjectId shape = addShape(window, {40, 40, 100, 80});
    click(window, centre(window, shape));
    drag(window, centre(window, shape), centre(window, shape) + QPoint(10, 0));
    EXPECT_TRUE(a.undo->isEnabled());
    EXPECT_EQ(undoCaption(), QStringLiteral("R\u00FCckg\u00E4ngig Verschieben"));

    a.undo->trigger();
    EXPECT_EQ(undoCaption(), QStringLiteral("R\u00FCckg\u00E4ngig Einf\u00FCgen"));
    EXPECT_TRUE(a.redo->isEnabled());
    a.undo->trigger();
    EXPECT_FALSE(a.undo->isEnabled());
    EXPECT_EQ(undoCaption(), QStringLiteral("R\u00FCckg\u00E4ngig"));
}

TEST_F(CommandStates, PasteIsEnabledOnlyWhenTheClipboardOffersSomething) {
    struct Case {
        const char* name;
        std::function<void(QMimeData&)> fill;
        bool offers;
    };
    // Paste needs a non-empty text, a picture or the designer's own object format. An empty text
    // or a foreign format offers nothing.
    const Case cases[] = {
        {"nothing", [](QMimeData&) {}, false},
        {"empty text", [](QMimeData& data) { data.setText(QString()); }, false},
        {"foreign data", [](QMimeData& data) { data.setData("application/x-other", "x"); }, false},
        {"text", [](QMimeData& data) { data.setText(QStringLiteral("Preis")); }, true},
        {"picture",
         [](QMimeData& data) {
             QImage image(4, 4, QImage::Format_RGB32);
             image.fill(Qt::black);
             data.setImageData(image);
         },
         true},
        {"objects", [](QMimeData& data) { data.setData(editing::kClipboardMimeType, "block"); },
         true},
    };
    // The QMimeData is released to the clipboard, which owns it from then on.
    const auto offer = [](const Case& c) {
        auto data = std::make_unique<QMimeData>();
        c.fill(*data);
        QGuiApplication::clipboard()->setMimeData(data.release());
    };

    // cases[3] is plain text, which would enable paste if a label were open.
    offer(cases[3]);
    EXPECT_FALSE(actions().paste->isEnabled()) << "no label to paste into";
    newLabel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        offer(c);
        EXPECT_EQ(actions().paste->isEnabled(), c.offers);
    }
}

}  // namespace
}  // namespace labrix::ui::testing
