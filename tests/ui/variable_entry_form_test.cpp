/*
 * Exercises the variable-data entry form built over a VariableEntry taken from a test label. The
 * tests cover which user-sourced barcodes and texts become rows and in what order, how each
 * keystroke passes through the row's check-digit rule into entry.rows(), and how OK checks barcode
 * lengths but keeps the form open on failure. They also cover how a click expands an add-on or
 * UCC/EAN-128 row into part lines that must be valid before the row collapses again. Message boxes
 * are answered through DialogAnswers objects, which must exist before the action that raises the
 * box.
 */
#include "ui/variable_entry_form.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include <string>
#include <vector>

#include "designer_fixture.h"
#include "evaluation/evaluation_doubles.h"
#include "variables/source_kind.h"

namespace labrix::ui {
namespace {

using testing::answerAs;
using testing::DialogAnswers;

// Barcode type numbers passed to addBarcode as barTyp; the tests rely on EAN-13 having a fixed
// length and a computed check digit, and on the add-on and UCC/EAN-128 types expanding into part
// lines.
constexpr std::int32_t kEan13 = 1;
constexpr std::int32_t kEan13AddOn2 = 9;
constexpr std::int32_t kUccEan128 = 17;
constexpr std::int32_t kCode39 = 6;

// The form over its own settings file, so that its place is kept in the test's directory.
class VariableEntryFormTest : public ::testing::Test {
protected:
    // Runs once per suite so that a QApplication exists before any widget is built.
    static void SetUpTestSuite() { testing::ensureApplication(); }
    void SetUp() override {
        // Set before the test body constructs the form, so anything the form keeps through its
        // settings goes under the temporary directory; TearDown unsets the variable rather than
        // keeping it for later tests.
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.path().string()));
    }
    void TearDown() override { qunsetenv("XDG_CONFIG_HOME"); }

    // Only objects with the kSourceUser source become rows, and the caption set here is what the
    // caption column shows; the barcode is returned so a test can change its layout afterwards.
    document::BarcodeObject& addBarcode(const std::string& caption, const std::string& data,
                                        std::int32_t barTyp) {
        document::BarcodeObject& barcode = label.addBarcode(data, variables::kSourceUser, barTyp);
        barcode.strings.Bezeichnung = caption;
        return barcode;
    }
    // Text added through label.addText without kSourceUser (as "fest" in the first test) does not
    // become a row.
    void addText(const std::string& caption, const std::string& text) {
        label.addText(text, variables::kSourceUser).strings.Bezeichnung = caption;
    }

    static QString caption(VariableEntryForm& form, int line) {
        return form.captionOf(line)->text();
    }
    // Reads every line, including the part lines of an expanded row, so its size changes while a
    // row is open.
    static QStringList values(VariableEntryForm& form) {
        QStringList shown;
        for (int line = 0; line < form.lineCount(); ++line) shown << form.valueField(line)->text();
        return shown;
    }
    // A click on a line's value field; what it opens or closes follows once events run.
    static void clickLine(VariableEntryForm& form, int line) {
        QTest::mouseClick(form.valueField(line), Qt::LeftButton);
        QApplication::processEvents();
    }
    // Focusing first lets the field receive the simulated keys; end(false) moves the cursor to the
    // end without selecting, so the keys append to the current value instead of replacing it.
    static void type(VariableEntryForm& form, int line, const QString& keys) {
        QLineEdit* field = form.valueField(line);
        field->setFocus();
        field->end(false);
        QTest::keyClicks(field, keys);
    }
    // Removes characters from the end, one Backspace each, after the same focus and cursor steps
    // as type.
    static void erase(VariableEntryForm& form, int line, int characters) {
        QLineEdit* field = form.valueField(line);
        field->setFocus();
        field->end(false);
        for (int i = 0; i < characters; ++i) QTest::keyClick(field, Qt::Key_Backspace);
    }
    // The message a click on another line gives when the open row cannot close.
    static QString closingMessage(VariableEntryForm& form, int clickedLine) {
        QString shown;
        // The answer records the box text and accepts it, so the modal box does not block the
        // click; if no box appears, an empty string comes back.
        DialogAnswers answers({answerAs<QMessageBox>([&](QMessageBox& box) {
            shown = box.text();
            box.accept();
        })});
        clickLine(form, clickedLine);
        return shown;
    }

    labrix::testing::TemporaryDirectory config;
    labrix::testing::TestLabel label;
};

// Rows list the barcodes in the order they were added and then the texts, whatever the adding
// order: "Artikel" is added first but is shown last.
TEST_F(VariableEntryFormTest, RowsAreTheUserBarcodesThenTheUserTextsWithTheirValues) {
    addText("Artikel", "Tisch");
    addBarcode("EAN", "400638133393", kEan13);
    label.addText("fest");
    // With '#' as the separator, the '#' in the UCC/EAN-128 data is dropped from the shown value:
    // "(10)AB12#(00)..." shows as "(10)AB12(00)...".
    label.document.separatorChar = '#';
    addBarcode("Versand", "(10)AB12#(00)340123450000000017\xE6\xD2", kUccEan128);
    variables::VariableEntry entry(label.document);
    VariableEntryForm form(entry);
    form.show();

    EXPECT_EQ(form.windowTitle(), QStringLiteral("Variable Daten eingeben"));
    QStringList header;
    // Header cells are the direct QLabel children of the grid widget; only the first two are
    // compared.
    for (const QLabel* cell : form.findChild<QWidget*>(QStringLiteral("StringGrid"))
                                  ->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        header << cell->accessibleName();
    EXPECT_EQ(header.mid(0, 2), (QStringList{"Bezeichnung", "Daten"}));
    ASSERT_EQ(form.lineCount(), 3);
    EXPECT_EQ(caption(form, 0), QStringLiteral("EAN"));
    EXPECT_EQ(caption(form, 1), QStringLiteral("Versand"));
    EXPECT_EQ(caption(form, 2), QStringLiteral("Artikel"));
    // The UCC/EAN-128 value without markers and separators.
    EXPECT_EQ(values(form),
              (QStringList{"400638133393", "(10)AB12(00)340123450000000017", "Tisch"}));
    // The collapsed UCC/EAN-128 row cannot be edited directly; its groups are edited after the row
    // is expanded, as a later test shows.
    EXPECT_TRUE(form.valueField(1)->isReadOnly());
    EXPECT_EQ(form.valueField(1)->objectName(), QStringLiteral("EditFeld"));
    EXPECT_EQ(form.valueField(0)->accessibleName(), QStringLiteral("EAN"));
}

// Typing, not accept(), updates the entry rows: each key is checked against the row's barcode type
// and mirrored into entry.rows() at once.
TEST_F(VariableEntryFormTest, EveryKeyGoesThroughTheRowsCheckDigitRule) {
    addBarcode("EAN", "", kEan13);
    addBarcode("Code", "", kCode39);
    addText("Text", "");
    variables::VariableEntry entry(label.document);
    VariableEntryForm form(entry);
    form.show();

    type(form, 0, QStringLiteral("400638133393"));
    // After the twelfth digit the form appends the computed check digit, here 1.
    EXPECT_EQ(form.valueField(0)->text(), QStringLiteral("4006381333931"));  // the 13th digit
    // Removing the check digit leaves 12 digits that are not completed again, and the entry row
    // holds that same 12-digit value.
    QTest::keyClick(form.valueField(0), Qt::Key_Backspace);
    EXPECT_EQ(form.valueField(0)->text(), QStringLiteral("400638133393"));  // not brought back
    type(form, 1, QStringLiteral("ABC-12"));
    type(form, 2, QStringLiteral("frei"));
    EXPECT_EQ(entry.rows()[0].value, "400638133393");
    EXPECT_EQ(entry.rows()[1].value, "ABC-12");
    EXPECT_EQ(entry.rows()[2].value, "frei");
}

TEST_F(VariableEntryFormTest, AWrongTypedCheckDigitIsReportedAndEmptiesTheValue) {
    // With this layout the thirteenth digit is typed rather than computed; 4006381333932 ends in 2
    // while the computed digit is 1 (see the previous test), so the box is shown and the field is
    // cleared.
    addBarcode("EAN", "", kEan13).layout.Pruefziffer = 1;
    variables::VariableEntry entry(label.document);
    VariableEntryForm form(entry);
    form.show();
    QString shown;
    DialogAnswers answers({answerAs<QMessageBox>([&](QMessageBox& box) {
        shown = box.text();
        box.accept();
    })});
    type(form, 0, QStringLiteral("4006381333932"));
    EXPECT_EQ(shown, QStringLiteral("Falsche Pr\u00FCfziffer!"));
    EXPECT_EQ(form.valueField(0)->text(), QString());
}

TEST_F(VariableEntryFormTest, OkChecksTheLengthOfFixedLengthBarcodesAndKeepsTheFormOpen) {
    addBarcode("EAN", "", kEan13);
    addBarcode("Code", "", kCode39);
    variables::VariableEntry entry(label.document);
    VariableEntryForm form(entry);
    form.show();
    // Eleven digits are too short for EAN-13; the single character in the Code 39 row is not
    // reported.
    type(form, 0, QStringLiteral("40063813339"));
    type(form, 1, QStringLiteral("X"));

    QString shown;
    {
        DialogAnswers answers({answerAs<QMessageBox>([&](QMessageBox& box) {
            shown = box.text();
            box.accept();
        })});
        // accept() runs inside the scope so the answer covers only this call; the form stays open
        // and moves focus to the line that failed.
        form.accept();
    }
    EXPECT_EQ(shown, QStringLiteral("Falsche Barcodel\u00E4nge!"));
    EXPECT_NE(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.focusWidget(), form.valueField(0));

    // Removing all 11 digits leaves an empty value, which is not length-checked, so the second
    // accept() succeeds without a box.
    erase(form, 0, 11);  // an empty value passes
    form.accept();
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(VariableEntryFormTest, AnAddOnRowOpensIntoItsTwoPartsOnAClick) {
    // The data is the 13-digit EAN "4006381333931" followed by the add-on "12".
    addBarcode("EAN+2", "400638133393112", kEan13AddOn2);
    addText("Text", "x");
    variables::VariableEntry entry(label.document);
    VariableEntryForm form(entry);
    form.show();

    // The click inserts two part lines after the row, so the line count goes from 2 to 4; the
    // parent line keeps the joined value, and the part captions are filled yellow.
    clickLine(form, 0);
    ASSERT_EQ(form.lineCount(), 4);
    EXPECT_EQ(caption(form, 1), QStringLiteral("  Barcode:"));
    EXPECT_EQ(caption(form, 2), QStringLiteral("  AddOn:"));
    EXPECT_EQ(values(form), (QStringList{"400638133393112", "4006381333931", "12", "x"}));
    EXPECT_EQ(form.captionOf(1)->palette().color(QPalette::Window), QColor(Qt::yellow));
    EXPECT_TRUE(form.captionOf(1)->autoFillBackground());
    EXPECT_EQ(form.focusWidget(), form.valueField(1));

    // The main part must have its whole length before the row closes.
    erase(form, 1, 2);
    // With 11 digits in the main part, the click on the text row is refused; this part has no
    // group name, so the message ends with an empty one, and the row stays open with focus on the
    // part.
    EXPECT_EQ(closingMessage(form, 3),
              QStringLiteral("Falsche Barcodel\u00E4nge!\nIn Inhalt Gruppe "));
    EXPECT_EQ(form.lineCount(), 4);
    EXPECT_EQ(form.focusWidget(), form.valueField(1));

    // Back to 12 digits, so the check digit is appended again and the main part reads
    // "4006381333931".
    type(form, 1, QStringLiteral("3"));  // the check digit comes with the twelfth digit
    erase(form, 2, 1);
    type(form, 2, QStringLiteral("5"));
    // Clicking outside the open row collapses it and joins the parts: "4006381333931" + "15" gives
    // "400638133393115".
    clickLine(form, 3);
    ASSERT_EQ(form.lineCount(), 2);
    EXPECT_EQ(values(form), (QStringList{"400638133393115", "x"}));
}

TEST_F(VariableEntryFormTest, AUccEan128RowOpensIntoItsGroups) {
    addBarcode("Versand", "(01)04012345678901(10)A1", kUccEan128);
    addBarcode("EAN", "4006381333931", kEan13);
    variables::VariableEntry entry(label.document);
    VariableEntryForm form(entry);
    form.show();

    // A click on the caption expands the row as a click on its value field does; each group line
    // shows its data without the "(01)" or "(10)" prefix.
    QTest::mouseClick(form.captionOf(0), Qt::LeftButton);  // a click on the row's caption
    QApplication::processEvents();
    ASSERT_EQ(form.lineCount(), 4);
    EXPECT_EQ(caption(form, 1), QStringLiteral("  Gruppe (01)"));
    EXPECT_EQ(caption(form, 2), QStringLiteral("  Gruppe (10)"));
    EXPECT_EQ(values(form),
              (QStringList{"(01)04012345678901(10)A1", "04012345678901", "A1", "4006381333931"}));

    // One digit removed leaves 13 characters in group (01), and the message names that group.
    erase(form, 1, 1);
    EXPECT_EQ(closingMessage(form, 3),
              QStringLiteral("Falsche Barcodel\u00E4nge!\nIn Inhalt Gruppe (01)"));
    EXPECT_EQ(form.lineCount(), 4);

    type(form, 2, QStringLiteral("B"));
    // OK closes the open row first; it still fails there.
    {
        // Accepting first tries to close the open row; the (01) group is still too short, so the
        // form is not accepted and focus returns to that group.
        DialogAnswers answers({answerAs<QMessageBox>([](QMessageBox& box) { box.accept(); })});
        form.accept();
    }
    EXPECT_NE(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.focusWidget(), form.valueField(1));
    // The "1" restores the erased digit, so the row closes and the form is accepted without a box;
    // the value is rebuilt with "A1B" in group (10).
    type(form, 1, QStringLiteral("1"));
    form.accept();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(entry.rows()[0].value, "(01)04012345678901(10)A1B");
}

TEST_F(VariableEntryFormTest, CancelClosesTheFormWithoutChecks) {
    addBarcode("EAN", "", kEan13);
    variables::VariableEntry entry(label.document);
    // EntryFormWindow::show runs the form modally and returns false when it is rejected; shown()
    // being 1 means only the form appeared, with no length box for the short "123".
    EntryFormWindow window(nullptr);
    DialogAnswers answers({answerAs<VariableEntryForm>([](VariableEntryForm& form) {
        QTest::keyClicks(form.valueField(0), QStringLiteral("123"));
        form.reject();
    })});
    EXPECT_FALSE(window.show(entry));
    EXPECT_EQ(answers.shown(), 1);
}

}  // namespace
}  // namespace labrix::ui
