/*
 * Uses the designer fixture's main window to check that a click on the label, with the shape or
 * graphic insert tool active, opens that object's dialog. An object is inserted only when the
 * dialog is accepted with usable settings. Answers are queued one per click, and the document is
 * inspected between clicks. The shape test then edits the inserted shape through the same dialog
 * and undoes the edit.
 */
#include <QComboBox>
#include <QImage>
#include <QLineEdit>

#include "designer_fixture.h"
#include "ui/graphic_dialog.h"
#include "ui/shape_dialog.h"

namespace labrix::ui::testing {
namespace {

using GraphicShapeInsertion = DesignerTest;

TEST_F(GraphicShapeInsertion, AClickInsertsAShapeWithTheSettingsOfItsDialog) {
    LabelWindow& window = newLabel();
    // The tool is chosen first; every click on the label afterwards opens a ShapeDialog.
    actions().insertShape->trigger();
    {
        DialogAnswers answers(
            {answerAs<ShapeDialog>([](ShapeDialog& dialog) { dialog.reject(); }),
             answerAs<ShapeDialog>([](ShapeDialog& dialog) {
                 // Typed with a decimal comma, which the dialog stores as 12.5.
                 dialog.findChild<QLineEdit*>(QStringLiteral("Breite"))
                     ->setText(QStringLiteral("12,5"));
                 dialog.findChild<QComboBox*>(QStringLiteral("Typ"))->setCurrentIndex(2);
                 dialog.accept();
             })});
        click(window, {120, 120});
        EXPECT_EQ(window.document().objectCount(document::ObjectKind::Shape), 0)
            << "a cancelled dialog inserts nothing";
        click(window, {120, 120});
        // Both queued answers must have been used, one per click.
        ASSERT_EQ(answers.shown(), 2);
    }
    ASSERT_EQ(window.document().objectCount(document::ObjectKind::Shape), 1);
    EXPECT_EQ(window.document().shape(1).Breite, 12.5);
    EXPECT_EQ(window.document().shape(1).Typ, 2);
    EXPECT_EQ(window.document().shape(1).Strichstaerke, 0.5);  // as every new shape starts

    // Editing it again goes through the same dialog; undo takes the change back.
    actions().pointer->trigger();
    // With the pointer tool active, selecting the shape by its id lets editFirstSelected open its
    // dialog.
    window.selectObjects(window.document().idsOf(document::ObjectKind::Shape));
    DialogAnswers edit({answerAs<ShapeDialog>([](ShapeDialog& dialog) {
        // The dialog is filled from the stored shape, so Breite reads back as "12,5".
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("Breite"))->text(),
                  QStringLiteral("12,5"));
        dialog.findChild<QComboBox*>(QStringLiteral("Typ"))->setCurrentIndex(1);
        dialog.accept();
    })});
    window.editFirstSelected();
    EXPECT_EQ(window.document().shape(1).Typ, 1);
    // Undo reverts only the edit, bringing back the Typ 2 set at insertion.
    window.undo();
    EXPECT_EQ(window.document().shape(1).Typ, 2);
}

TEST_F(GraphicShapeInsertion, AClickInsertsAGraphicFromThePictureFileOfItsDialog) {
    LabelWindow& window = newLabel();
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The picture is written into the fixture's start directory.
    const QString file = QString::fromStdString((start.path() / "logo.png").string());
    ASSERT_TRUE(image.save(file));
    actions().insertGraphic->trigger();
    DialogAnswers answers(
        {answerAs<GraphicDialog>([](GraphicDialog& dialog) { dialog.accept(); }),  // no file
         answerAs<GraphicDialog>([&file](GraphicDialog& dialog) {
             dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(file);
             dialog.accept();
         })});
    click(window, {120, 120});
    EXPECT_EQ(window.document().objectCount(document::ObjectKind::Graphic), 0)
        << "a new graphic without a picture is not inserted";
    click(window, {120, 120});
    ASSERT_EQ(window.document().objectCount(document::ObjectKind::Graphic), 1);
    const document::GraphicObject& graphic = window.document().graphic(1);
    // PixelBreite comes from the 60-pixel width of the saved picture.
    EXPECT_EQ(graphic.layout.PixelBreite, 60.0);
    EXPECT_EQ(graphic.strings.Dateiname, file.toStdString());
    EXPECT_FALSE(graphic.picture.empty());
}

}  // namespace
}  // namespace labrix::ui::testing
