/*
 * Tests the print dialog against fake printers, through controls found by their object names.
 * DialogBench builds a 3 x 8 A4 sheet and a print request, and opens the dialog over them. Each
 * test then works the quantity, start label, quantity-kind and turn controls and reads answer(),
 * or checks that the controls are enabled and visible. Choosing a printer is checked to write into
 * the bench's sheet and the fake printer's selection even after a cancel. Clicks on the
 * start-label picture are checked to follow the print order, down a column first.
 */
#include "ui/print_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <string>

#include "designer_fixture.h"
#include "format/fixed_text.h"
#include "print/print_doubles.h"
#include "ui/start_label_picture.h"
#include "ui/typed_number_box.h"

namespace labrix::ui::testing {
namespace {

// A print dialog over the fake printers for a request of columns x rows, on a sheet of 3 x 8
// labels that names the first printer.
struct DialogBench {
    // The sheet is 3 x 8 labels of 70 x 37 mm on a 210 x 297 mm page. Its printer name "Etiketten"
    // is what the printer box and the TypeL1 label show when the dialog opens.
    DialogBench(std::int32_t columns, std::int32_t rows, bool showQuantity = true,
                std::int32_t quantity = 1) {
        ensureApplication();
        sheet.AnzahlEtikettenNeben = 3;
        sheet.AnzahlEtikettenUeber = 8;
        sheet.EtikettBreite = 70.0;
        sheet.EtikettHoehe = 37.0;
        sheet.SeitenBreite = 210.0;
        sheet.SeitenHoehe = 297.0;
        format::setFixedText(sheet.DruckerName, "Etiketten");
        request.quantity = quantity;
        request.columns = columns;
        request.rows = rows;
        request.showQuantity = showQuantity;
        dialog = std::make_unique<PrintDialog>(request, sheet, printer, nullptr);
    }

    // Looks a control up by object name. A missing control throws, so the test ends with an error
    // instead of dereferencing null.
    template <class Control>
    Control& control(const char* name) {
        auto* found = dialog->findChild<Control*>(QString::fromLatin1(name));
        if (found == nullptr) throw std::logic_error(std::string("no control ") + name);
        return *found;
    }
    TypedNumberBox& quantity() { return control<TypedNumberBox>("Druckmenge"); }
    TypedNumberBox& startLabel() { return control<TypedNumberBox>("StartEtikett"); }
    QRadioButton& singleLabels() { return control<QRadioButton>("Einzeletiketten"); }
    QRadioButton& sheets() { return control<QRadioButton>("BlattMenge"); }
    StartLabelPicture& picture() { return control<StartLabelPicture>("StartEtikettBild"); }
    // Index 0 to 3 selects the radio button for 0, 90, 180 or 270 degrees. Any other index makes
    // names.at throw std::out_of_range.
    QRadioButton& turn(int index) {
        static constexpr std::array<const char*, 4> names{"Drehen0", "Drehen90", "Drehen180",
                                                          "Drehen270"};
        return control<QRadioButton>(names.at(static_cast<std::size_t>(index)));
    }

    // The dialog is declared last, so it is built after, and destroyed before, the sheet, printer
    // and request passed to its constructor.
    format::SheetFormat sheet;
    labrix::testing::FakePrinter printer;
    print::PrintDialogRequest request;
    std::unique_ptr<PrintDialog> dialog;
};

TEST(PrintDialog, OpensWithTheRequestsQuantitySingleLabelsTheFirstLabelAndNoTurn) {
    // A 3 x 8 request with the quantity shown and a quantity of 12.
    DialogBench bench(3, 8, true, 12);
    EXPECT_EQ(bench.dialog->windowTitle(), QStringLiteral("Drucken ..."));
    EXPECT_EQ(bench.quantity().text(), QStringLiteral("12"));
    EXPECT_TRUE(bench.singleLabels().isChecked());
    EXPECT_TRUE(bench.singleLabels().isEnabled());
    EXPECT_EQ(bench.startLabel().text(), QStringLiteral("1"));
    EXPECT_TRUE(bench.startLabel().isEnabled());
    EXPECT_TRUE(bench.turn(0).isChecked());
    EXPECT_TRUE(bench.control<QGroupBox>("DruckGroupBox").isVisibleTo(bench.dialog.get()));
    // The label's own printer is shown.
    EXPECT_EQ(bench.control<QComboBox>("PrintersCB").currentText(), QStringLiteral("Etiketten"));
    EXPECT_EQ(bench.control<QLabel>("TypeL1").text(), QStringLiteral("Etiketten"));
}

// What is done with the controls, and what the print then receives.
struct ControlsCase {
    // Used as the gtest case name through CaseName.
    const char* name;
    std::int32_t columns;
    std::int32_t rows;
    // Typed as text, because the answer carries the quantity as text, unconverted.
    const char* quantity;
    bool sheets;
    const char* startLabel;  // typed before the quantity kind is chosen
    int turn;
    // The expected quantity, start label and turn, in that order.
    print::PrintDialogAnswer answer;
    bool startOpen;  // whether the start label can still be chosen
};

class PrintDialogControls : public ::testing::TestWithParam<ControlsCase> {};

// The steps run in a fixed order: quantity, then start label, then the quantity kind, then the
// turn. Clicking "sheets" after typing a start label therefore shows whether the start label is
// reset.
TEST_P(PrintDialogControls, GiveTheAnswerThePrintReceives) {
    const ControlsCase& c = GetParam();
    DialogBench bench(c.columns, c.rows);
    bench.quantity().setText(QString::fromLatin1(c.quantity));
    bench.startLabel().setText(QString::fromLatin1(c.startLabel));
    if (c.sheets) bench.sheets().click();
    bench.turn(c.turn).click();

    const print::PrintDialogAnswer answer = bench.dialog->answer();
    EXPECT_EQ(answer.quantity, c.answer.quantity);
    EXPECT_EQ(answer.startLabel, c.answer.startLabel);
    EXPECT_EQ(answer.turn, c.answer.turn);
    // The start box and the picture must be enabled or disabled together.
    EXPECT_EQ(bench.startLabel().isEnabled(), c.startOpen);
    EXPECT_EQ(bench.picture().isEnabled(), c.startOpen);
}

// In "SingleLabels" all three values pass through as set: "5", "7" and turn 1. In "Sheets" the
// typed start "7" becomes "1" and the quantity is counted in labels.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintDialogControls,
    ::testing::Values(
        ControlsCase{"SingleLabels", 3, 8, "5", false, "7", 1, {"5", "7", 1}, true},
        // Two sheets of 3 x 8 are 48 labels, from the first.
        ControlsCase{"Sheets", 3, 8, "2", true, "7", 0, {"48", "1", 0}, false},
        // Without duplicated objects one label image is printed: no start, no sheets.
        ControlsCase{"OneLabelImage", 1, 1, "3", false, "1", 2, {"3", "1", 2}, false},
        // Beyond the up-down limits, or no number at all: as typed, for the print to judge.
        ControlsCase{"AsTyped", 3, 8, "20000", false, "300", 3, {"20000", "300", 3}, true},
        ControlsCase{"NoNumber", 3, 8, "viele", true, "1", 0, {"viele", "1", 0}, false}),
    labrix::testing::CaseName<ControlsCase>);

TEST(PrintDialog, WithoutLabelPositionsTheQuantityKindIsFixed) {
    // A 1 x 1 request leaves no label positions to choose.
    DialogBench bench(1, 1);
    EXPECT_FALSE(bench.singleLabels().isEnabled());
    EXPECT_FALSE(bench.sheets().isEnabled());
    // Both quantity kinds are disabled, yet single labels stays checked, and that decides how the
    // quantity is read.
    EXPECT_TRUE(bench.singleLabels().isChecked());
    EXPECT_FALSE(bench.startLabel().isEnabled());
}

TEST(PrintDialog, ChoosingSingleLabelsAgainOpensTheStartLabel) {
    DialogBench bench(3, 8);
    bench.sheets().click();
    ASSERT_FALSE(bench.startLabel().isEnabled());
    bench.singleLabels().click();
    EXPECT_TRUE(bench.startLabel().isEnabled());
    // The start label comes back as "1", not as any value it had before sheets were chosen.
    EXPECT_EQ(bench.startLabel().text(), QStringLiteral("1"));
}

TEST(PrintDialog, DatabasePrintingAsksNoQuantity) {
    // showQuantity false hides the whole quantity group.
    DialogBench bench(3, 8, false);
    EXPECT_FALSE(bench.control<QGroupBox>("DruckGroupBox").isVisibleTo(bench.dialog.get()));
}

struct UpDownCase {
    const char* name;
    const char* control;
    const char* typed;
    // Passed to stepBy: positive steps up, negative steps down.
    int steps;
    // The text expected after stepping.
    const char* after;
};

class PrintDialogUpDown : public ::testing::TestWithParam<UpDownCase> {};

// The text is set directly, so it may lie outside the limits before stepBy runs.
TEST_P(PrintDialogUpDown, StepsWithinItsLimits) {
    const UpDownCase& c = GetParam();
    DialogBench bench(3, 8);
    TypedNumberBox& box = bench.control<TypedNumberBox>(c.control);
    box.setText(QString::fromLatin1(c.typed));
    box.stepBy(c.steps);
    EXPECT_EQ(box.text(), QString::fromLatin1(c.after));
}

// The quantity steps within 1 to 10000 and the start label up to 250. A start of "300" stepped
// down once lands on the limit 250, not on 299.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintDialogUpDown,
    ::testing::Values(UpDownCase{"QuantityUp", "Druckmenge", "9", 1, "10"},
                      UpDownCase{"QuantityNotAbove10000", "Druckmenge", "10000", 1, "10000"},
                      UpDownCase{"QuantityNotBelow1", "Druckmenge", "1", -1, "1"},
                      UpDownCase{"StartNotAbove250", "StartEtikett", "250", 1, "250"},
                      UpDownCase{"StartTypedBeyondComesBack", "StartEtikett", "300", -1, "250"}),
    labrix::testing::CaseName<UpDownCase>);

// The picture numbers the labels as they print: down the first column, then the next.
TEST(PrintDialog, ClickingLabel5OnThePictureMakesItTheStartLabel) {
    // Showing the dialog and processing events gives the picture its size before any label
    // rectangle is read.
    DialogBench bench(3, 8);
    bench.dialog->show();
    QApplication::processEvents();
    StartLabelPicture& picture = bench.picture();
    const QRectF first = picture.labelRect(1);
    const QRectF fifth = picture.labelRect(5);
    const QRectF ninth = picture.labelRect(9);
    ASSERT_FALSE(fifth.isEmpty());
    // With 8 rows per column, label 5 sits below label 1 in the same column.
    EXPECT_NEAR(fifth.left(), first.left(), 0.5);
    EXPECT_GE(fifth.top(), first.bottom());
    // Label 9 opens the second column, level with label 1.
    EXPECT_GE(ninth.left(), first.right());
    EXPECT_NEAR(ninth.top(), first.top(), 0.5);

    // The click lands at the centre of label 5, in picture coordinates.
    QTest::mouseClick(&picture, Qt::LeftButton, {}, fifth.center().toPoint());

    EXPECT_EQ(bench.startLabel().text(), QStringLiteral("5"));
    // The click updates both the start box and the answer.
    EXPECT_EQ(bench.dialog->answer().startLabel, "5");
}

TEST(PrintDialog, ThePictureTakesNoClickWhenSheetsAreCounted) {
    DialogBench bench(3, 8);
    bench.dialog->show();
    // Once sheets are counted the picture is disabled, so the click below must leave the start
    // label at "1".
    bench.sheets().click();
    QApplication::processEvents();
    QTest::mouseClick(&bench.picture(), Qt::LeftButton, {},
                      bench.picture().labelRect(5).center().toPoint());
    EXPECT_EQ(bench.startLabel().text(), QStringLiteral("1"));
}

// Choosing a printer makes it the label's at once: a cancel afterwards keeps it.
TEST(PrintDialog, AChosenPrinterIsTheSheetsAtOnce) {
    DialogBench bench(3, 8);
    // The fake printer offers two printers, and the second is "PDF".
    QComboBox& printers = bench.control<QComboBox>("PrintersCB");
    ASSERT_EQ(printers.count(), 2);
    EXPECT_EQ(printers.itemText(1), QStringLiteral("PDF"));

    printers.setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the test
    // emits it to act like a user.
    emit printers.activated(1);
    // The dialog is cancelled, yet the sheet must still carry the chosen printer.
    bench.dialog->reject();

    EXPECT_EQ(format::fixedText(bench.sheet.DruckerName), "PDF");
    // The driver, port and DevMode values are the ones the fake printer gives for its second
    // printer.
    EXPECT_EQ(format::fixedText(bench.sheet.DruckerTreiber), "Labrix PDF");
    EXPECT_EQ(format::fixedText(bench.sheet.DruckerPort), "pdf:");
    EXPECT_EQ(bench.sheet.DruckerDevMode, 101);
    EXPECT_EQ(bench.printer.selected, 1);
    EXPECT_EQ(bench.control<QLabel>("TypeL1").text(), QStringLiteral("PDF"));
}

TEST(PrintDialog, PropertiesListTheCapabilitiesOfTheShownPrinter) {
    DialogBench bench(3, 8);
    bench.printer.selected = 1;  // another window printed on the other printer
    int lines = 0;
    QString resolution;
    // The answer runs when the properties window appears. It reads the list before accepting,
    // because the window is gone once the click returns.
    DialogAnswers answers({answerAs<QDialog>([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Drucker-Eigenschaften"));
        auto* list = d.findChild<QListWidget*>(QStringLiteral("Eigenschaften"));
        lines = list->count();
        resolution = list->item(15)->text();
        d.accept();
    })});

    bench.control<QPushButton>("PropButton").click();

    EXPECT_EQ(answers.shown(), 1);
    EXPECT_EQ(lines, 24);
    EXPECT_TRUE(resolution.startsWith(QStringLiteral("LOGPIXELSX")));
    EXPECT_TRUE(resolution.endsWith(QStringLiteral("  254")));
    // Showing the properties selects printer 0, the printer shown in the dialog, over the printer
    // 1 set above.
    EXPECT_EQ(bench.printer.selected, 0);  // the printer the dialog shows
}

}  // namespace
}  // namespace labrix::ui::testing
