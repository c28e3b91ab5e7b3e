/*
 * Checks the designer's format command. A scripted answer edits the format dialog's inputs by name
 * and then confirms or cancels. The test then reads the label's sheet format, its undo history and
 * the preset directory. Confirming applies the dialog as a single undoable edit and stores it as
 * the preset Standard, while cancelling leaves sheet, history and presets unchanged. The same
 * dialog also opens for a new label and when a format frame is edited.
 */
#include <QComboBox>

#include <cstring>

#include "designer_fixture.h"
#include "format/presets.h"
#include "format_dialog_fixture.h"

namespace labrix::ui::testing {
namespace {

using FormatCommand = DesignerTest;

DialogAnswers::Answer confirmWith(std::function<void(FormatDialog&)> edit) {
    return answerAs<FormatDialog>([edit = std::move(edit)](FormatDialog& dialog) {
        edit(dialog);
        dialog.accept();
    });
}

// Compares the sheets byte by byte, so a change to any field, text or number, makes them differ.
bool sameSheet(const format::SheetFormat& a, const format::SheetFormat& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(FormatCommand, OkAppliesTheDialogAsOneUndoableEdit) {
    LabelWindow& window = newLabel();
    const format::SheetFormat before = window.document().sheetFormat;
    {
        DialogAnswers answers(
            {confirmWith([](FormatDialog& dialog) { enter(dialog, "EtikettBreite", 44); })});
        actions().format->trigger();
        EXPECT_EQ(answers.shown(), 1);
        EXPECT_EQ(answers.unexpected(), 0);
    }
    // The unary plus passes a copy of the field's value, not the field itself.
    EXPECT_DOUBLE_EQ(+window.document().sheetFormat.EtikettBreite, 44.0);
    EXPECT_EQ(format::fixedText(window.document().sheetFormat.FormatName), "Standard");
    EXPECT_TRUE(format::presetExists(start.path(), "Standard"));
    EXPECT_EQ(undoCaption(), QStringLiteral("R\u00FCckg\u00E4ngig Etiketten-Format"));

    actions().undo->trigger();
    // One undo step restores both the width and the format name, so the dialog's changes formed a
    // single edit.
    EXPECT_DOUBLE_EQ(+window.document().sheetFormat.EtikettBreite, +before.EtikettBreite);
    EXPECT_EQ(format::fixedText(window.document().sheetFormat.FormatName),
              format::fixedText(before.FormatName));
}

TEST_F(FormatCommand, CancelChangesNothing) {
    LabelWindow& window = newLabel();
    const format::SheetFormat before = window.document().sheetFormat;
    DialogAnswers answers({answerAs<FormatDialog>([](FormatDialog& dialog) {
        enter(dialog, "EtikettBreite", 44);
        dialog.reject();
    })});
    actions().format->trigger();
    EXPECT_EQ(answers.shown(), 1);
    EXPECT_TRUE(sameSheet(window.document().sheetFormat, before));
    EXPECT_FALSE(window.history().canUndo());
    EXPECT_FALSE(format::presetExists(start.path(), "Standard"));
}

TEST_F(FormatCommand, ANewOrientationTurnsTheLabelsContent) {
    LabelWindow& window = newLabel();
    const document::ObjectId shape = addShape(window, {40, 60, 100, 80});
    const document::Geometry was = placeOf(window, shape);
    const double pageWidth = window.document().sheetFormat.SeitenBreite;
    DialogAnswers answers({confirmWith([](FormatDialog& dialog) {
        auto& orientation = child<QComboBox>(dialog, "Ausrichtung");
        // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice,
        // so the test emits it to make the dialog react as it would to a click.
        orientation.setCurrentIndex(1);
        emit orientation.activated(1);
    })});
    actions().format->trigger();
    EXPECT_EQ(window.document().sheetFormat.Ausrichtung, 1);
    // Turning the orientation rotates each object: the new x is the old y, and the new y is the
    // old page width minus the old x; for example, x of 40 on a page 100 wide becomes y of 60.
    EXPECT_DOUBLE_EQ(placeOf(window, shape).x, was.y);
    EXPECT_DOUBLE_EQ(placeOf(window, shape).y, pageWidth - was.x);
}

TEST_F(FormatCommand, EditingAFormatFrameOpensTheFormatDialog) {
    LabelWindow& window = newLabel();
    const document::ObjectId frame =
        document::insertObjects(window.history(),
                                {{document::ObjectKind::Frame, document::newFormatFrame(2, 2)}})
            .front();
    window.selectObjects({frame});
    DialogAnswers answers({answerAs<FormatDialog>([](FormatDialog& dialog) { dialog.reject(); })});
    // Editing the selected format frame opens the format dialog.
    window.editFirstSelected();
    EXPECT_EQ(answers.shown(), 1);
}

TEST_F(FormatCommand, NewOpensALabelOnTheConfirmedFormat) {
    {
        DialogAnswers answers({answerAs<FormatDialog>([](FormatDialog& dialog) {
            enter(dialog, "EtikettBreite", 44);
            dialog.reject();
        })});
        actions().newLabel->trigger();
        EXPECT_EQ(answers.shown(), 1);
    }
    EXPECT_TRUE(main->labelWindows().isEmpty()) << "Abbrechen makes no label";

    {
        DialogAnswers answers(
            {confirmWith([](FormatDialog& dialog) { enter(dialog, "EtikettBreite", 52); })});
        actions().newLabel->trigger();
        EXPECT_EQ(answers.shown(), 1);
    }
    ASSERT_EQ(main->labelWindows().size(), 1);
    EXPECT_DOUBLE_EQ(+main->labelWindows().front()->document().sheetFormat.EtikettBreite, 52.0);
    // The new label starts on its format with an empty undo history, so undo cannot take the
    // confirmed format back.
    EXPECT_FALSE(main->labelWindows().front()->history().canUndo());
    // The next label starts from the confirmed sheet, kept as the preset "Standard".
    EXPECT_DOUBLE_EQ(+newLabel().document().sheetFormat.EtikettBreite, 52.0);
}

}  // namespace
}  // namespace labrix::ui::testing
