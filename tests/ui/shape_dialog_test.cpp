/*
 * Tests the shape dialog, which edits a shape record through controls found by object name and a
 * live preview. The controls show the record's values, with numbers written using a decimal comma.
 * accept() parses the typed numbers and stores every control into settings(), and fields without a
 * control keep their values. A number that cannot be parsed shows a message, stores nothing and
 * puts focus on its field. reject() leaves settings() as the record came in. Filling switches the
 * pattern and fill colour controls on and off. The colour squares take their colour from a colour
 * dialog.
 */
#include "ui/shape_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include "designer_fixture.h"
#include "document/templates.h"
#include "ui/colour_square.h"
#include "ui/object_preview.h"

namespace labrix::ui {
namespace {

using testing::answerAs;
using testing::DialogAnswers;

class ShapeDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::ensureApplication(); }

    // Records a failure naming the control when no child has that object name.
    template <class Control>
    static Control& control(ShapeDialog& dialog, const char* name) {
        auto* found = dialog.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    // Every dialog in these tests is opened over this empty document.
    document::LabelDocument label;
};

TEST_F(ShapeDialogTest, ControlsShowTheRecordAndOkStoresWhatTheyShow) {
    document::OBJEKTZEICHEN oval = document::newShape(10.0, 10.0);
    oval.Typ = 2;
    oval.Breite = 12.75;
    oval.Hoehe = 0.3;
    oval.Strichstaerke = 1.0 / 3.0;
    oval.RandFarbe = 0x0000FF;
    oval.Gefuellt = 1;
    oval.InnenFarbe = 0xFF0000;
    oval.Fuellmuster = 4;
    oval.NichtDrucken = 1;
    oval.Duplizieren = 255;
    oval.Drehrichtung = 3;
    oval.Reserve76[5] = 7;  // kept as read
    // 600 is the resolution the dialog's preview draws at.
    ShapeDialog dialog(label, 600, oval);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Info"));

    EXPECT_EQ(control<QComboBox>(dialog, "Typ").currentText(), QStringLiteral("Oval"));
    EXPECT_EQ(control<QLineEdit>(dialog, "Breite").text(), QStringLiteral("12,75"));
    EXPECT_EQ(control<QLineEdit>(dialog, "Hoehe").text(), QStringLiteral("0,3"));
    // One third is shown with 15 significant digits, using the decimal comma.
    EXPECT_EQ(control<QLineEdit>(dialog, "Strichstaerke").text(),
              QStringLiteral("0,333333333333333"));
    EXPECT_EQ(control<ColourSquare>(dialog, "RandFarbe").colour(), 0x0000FF);
    EXPECT_TRUE(control<QCheckBox>(dialog, "Gefuellt").isChecked());
    EXPECT_EQ(control<ColourSquare>(dialog, "InnenFarbe").colour(), 0xFF0000);
    EXPECT_EQ(control<QComboBox>(dialog, "Fuellmuster").currentText(), QStringLiteral("DiagCros"));
    EXPECT_TRUE(control<QCheckBox>(dialog, "NichtDrucken").isChecked());
    EXPECT_TRUE(control<QCheckBox>(dialog, "Duplizieren").isChecked());

    control<QComboBox>(dialog, "Typ").setCurrentIndex(1);
    // Spaces around the number are accepted, giving 25.4.
    control<QLineEdit>(dialog, "Breite").setText(QStringLiteral(" 25,4 "));
    control<QLineEdit>(dialog, "Hoehe").setText(QStringLiteral("0"));
    // An exponent is accepted: 1,5E-1 is 0.15.
    control<QLineEdit>(dialog, "Strichstaerke").setText(QStringLiteral("1,5E-1"));
    control<QCheckBox>(dialog, "Gefuellt").setChecked(false);
    control<QComboBox>(dialog, "Fuellmuster").setCurrentIndex(6);
    control<QCheckBox>(dialog, "NichtDrucken").setChecked(false);
    control<QCheckBox>(dialog, "Duplizieren").setChecked(false);
    control<ColourSquare>(dialog, "RandFarbe").setColour(0x123456);
    dialog.accept();

    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const document::OBJEKTZEICHEN& stored = dialog.settings();
    EXPECT_EQ(stored.Typ, 1);
    EXPECT_EQ(stored.Breite, 25.4);
    EXPECT_EQ(stored.Hoehe, 0.0);
    EXPECT_EQ(stored.Strichstaerke, 0.15);
    EXPECT_EQ(stored.Gefuellt, 0);
    EXPECT_EQ(stored.Fuellmuster, 6);
    EXPECT_EQ(stored.RandFarbe, 0x123456);
    // Switching filling off keeps the fill colour in the record.
    EXPECT_EQ(stored.InnenFarbe, 0xFF0000);
    EXPECT_EQ(stored.NichtDrucken, 0);
    EXPECT_EQ(stored.Duplizieren, 0);
    // Drehrichtung, XPos and the reserve bytes have no control here and must come through
    // unchanged.
    EXPECT_EQ(stored.Drehrichtung, 3);
    EXPECT_EQ(stored.XPos, 10.0);
    EXPECT_EQ(stored.Reserve76[5], 7);
}

TEST_F(ShapeDialogTest, FillingOffersTheFillColourAndPattern) {
    ShapeDialog dialog(label, 600, document::newShape(10.0, 10.0));
    // The dialog is shown so isVisible can report the fill square as visible.
    dialog.show();
    auto& filled = control<QCheckBox>(dialog, "Gefuellt");
    auto& pattern = control<QComboBox>(dialog, "Fuellmuster");
    auto& fill = control<ColourSquare>(dialog, "InnenFarbe");
    EXPECT_EQ(filled.text(), QStringLiteral("Ausge\u00FCllt"));
    const QLabel* patternLabel = nullptr;
    // The pattern's caption is found as the label whose buddy is the pattern box.
    for (const QLabel* caption : dialog.findChildren<QLabel*>())
        if (caption->buddy() == &pattern) patternLabel = caption;
    ASSERT_NE(patternLabel, nullptr);

    // Switching on, off and on again checks both directions.
    for (const bool on : {true, false, true}) {
        filled.setChecked(on);
        EXPECT_EQ(pattern.isEnabled(), on);
        EXPECT_EQ(patternLabel->isEnabled(), on);
        EXPECT_EQ(fill.isVisible(), on);
        EXPECT_EQ(fill.isEnabled(), on);
    }
}

TEST_F(ShapeDialogTest, ANumberThatIsNoneIsReportedAndNothingIsStored) {
    for (const char* field : {"Breite", "Hoehe", "Strichstaerke"}) {
        SCOPED_TRACE(field);
        const document::OBJEKTZEICHEN before = document::newShape(10.0, 10.0);
        ShapeDialog dialog(label, 600, before);
        dialog.show();
        auto& typed = control<QLineEdit>(dialog, field);
        // "5.5" uses a decimal point, which these fields do not accept.
        typed.setText(QStringLiteral("5.5"));
        // The type change must not be stored either, because the whole accept fails.
        control<QComboBox>(dialog, "Typ").setCurrentIndex(2);
        QString shown;
        DialogAnswers answers({answerAs<QMessageBox>([&](QMessageBox& box) {
            shown = box.text();
            box.accept();
        })});
        dialog.accept();
        EXPECT_EQ(shown, QStringLiteral("'5.5' ist kein g\u00FCltiger Gleitkommawert"));
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.settings().Typ, before.Typ);
        EXPECT_EQ(dialog.settings().Breite, before.Breite);
        // Focus is put on the field whose number failed.
        EXPECT_EQ(dialog.focusWidget(), &typed);
    }
}

TEST_F(ShapeDialogTest, AColourSquareTakesTheColourChosenInTheColourDialog) {
    ShapeDialog dialog(label, 600, document::newShape(10.0, 10.0));
    auto& line = control<ColourSquare>(dialog, "RandFarbe");
    DialogAnswers answers({answerAs<QColorDialog>([](QColorDialog& colours) {
        // Red 0x12, green 0x34 and blue 0x56 end up with red in the low byte and blue in the high
        // byte.
        colours.setCurrentColor(QColor(0x12, 0x34, 0x56));
        colours.accept();
    })});
    line.click();
    EXPECT_EQ(line.colour(), 0x563412);  // 0x00BBGGRR
    dialog.accept();
    // The colour picked in the square is what accept() stores.
    EXPECT_EQ(dialog.settings().RandFarbe, 0x563412);
}

TEST_F(ShapeDialogTest, ThePreviewDrawsTheSettingsAsTheyAreTyped) {
    ShapeDialog dialog(label, 600, document::newShape(10.0, 10.0));
    // The preview draws as the dialog's values change, without an accept.
    const auto& preview = control<ObjectPreview>(dialog, "Vorschau");
    ASSERT_FALSE(preview.picture().isNull());
    const QImage frame = preview.picture();
    // Switching the type redraws.
    control<QComboBox>(dialog, "Typ").setCurrentIndex(2);
    EXPECT_NE(preview.picture(), frame);
    const QImage oval = preview.picture();

    auto& width = control<QLineEdit>(dialog, "Breite");
    width.setFocus();
    width.selectAll();
    QTest::keyClicks(&width, QStringLiteral("10,"));  // every key that leaves a number redraws
    // Typing "10," over the selected width still parses as a number, and gives a wider picture.
    EXPECT_GT(preview.picture().width(), oval.width());
    const QImage wider = preview.picture();
    QTest::keyClicks(&width, QStringLiteral("x"));  // no number: the last one stays in view
    EXPECT_EQ(preview.picture(), wider);
}

TEST_F(ShapeDialogTest, CancelKeepsTheRecordAsItWas) {
    const document::OBJEKTZEICHEN before = document::newShape(10.0, 10.0);
    ShapeDialog dialog(label, 600, before);
    control<QLineEdit>(dialog, "Breite").setText(QStringLiteral("30"));
    control<QCheckBox>(dialog, "Gefuellt").setChecked(true);
    // reject() discards the typed width and the filling switch.
    dialog.reject();
    EXPECT_EQ(dialog.settings().Breite, before.Breite);
    EXPECT_EQ(dialog.settings().Gefuellt, before.Gefuellt);
}

}  // namespace
}  // namespace labrix::ui
