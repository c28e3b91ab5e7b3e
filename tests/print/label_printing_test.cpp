/*
 * Tests printLabels with and without the print dialog on PrintBench's sheet of 2 columns by 3
 * rows. The cases cover what the dialog is asked and how its quantity, start label and turn place
 * and turn the drawn labels. They also check that a cancelled or non-numeric answer prints
 * nothing, shows the conversion message and leaves the document's resolution at 120.
 */
#include "print/label_printing.h"

#include <gtest/gtest.h>

#include <string>

#include "print_doubles.h"

namespace labrix::print {
namespace {

using testing::FakePrinter;
using testing::PrintBench;

// Runs printLabels with the dialog and a suggested quantity of 1, which the dialog receives as the
// request's quantity.
struct DialogBench : PrintBench {
    void print() {
        PrintWindow printWindow = window();
        printLabels(printWindow, dialog, true, 1);
    }
    testing::ScriptedDialog dialog;
};

TEST(PrintLabels, TheDialogGivesQuantityStartAndTurn) {
    DialogBench bench;
    bench.addText("A", true);
    // The answer asks for quantity 3 from start label 2 with turn 2, which gives three labels at
    // positions 2, 3 and 4, each drawn with turn 2.
    bench.dialog.answer = PrintDialogAnswer{"3", "2", 2};

    bench.print();

    ASSERT_EQ(bench.dialog.requests.size(), 1u);
    EXPECT_EQ(bench.dialog.requests[0].quantity, 1);
    EXPECT_EQ(bench.dialog.requests[0].columns, 2);
    EXPECT_EQ(bench.dialog.requests[0].rows, 3);
    ASSERT_EQ(bench.printer.documents.size(), 1u);
    std::vector<int> positions;
    for (const testing::Drawn& drawn : testing::drawnOn(bench.printer.documents[0]))
        positions.push_back(testing::positionOf(drawn));
    EXPECT_EQ(positions, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(bench.drawing.turns, (std::vector<std::int32_t>{2, 2, 2}));
}

// A text that is not duplicated makes the dialog see a 1 by 1 sheet instead of the bench's 2 by 3.
TEST(PrintLabels, ASingleLabelImageOffersNoSheetToTheDialog) {
    DialogBench bench;
    bench.addText("A", false);

    bench.print();

    ASSERT_EQ(bench.dialog.requests.size(), 1u);
    EXPECT_EQ(bench.dialog.requests[0].columns, 1);
    EXPECT_EQ(bench.dialog.requests[0].rows, 1);
}

struct RefusalCase {
    const char* name;
    std::optional<PrintDialogAnswer> answer;
    std::vector<std::string> messages;
};

class RefusedDialog : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedDialog, PrintsNothingAndLeavesTheWindowAtRest) {
    const RefusalCase& c = GetParam();
    DialogBench bench;
    bench.addText("A", true);
    bench.dialog.answer = c.answer;

    bench.print();

    EXPECT_TRUE(bench.printer.documents.empty());
    std::vector<std::string> shown;
    for (const auto& message : bench.messages.shown) shown.push_back(message.text);
    EXPECT_EQ(shown, c.messages);
    EXPECT_EQ(bench.label.document.pixelsPerInch, 120);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedDialog,
    ::testing::Values(
        RefusalCase{"Cancelled", std::nullopt, {}},
        RefusalCase{"QuantityNotANumber", PrintDialogAnswer{"drei", "1", 1},
                    {"'drei' ist kein g\xFCltiger Integerwert"}},
        RefusalCase{"StartNotANumber", PrintDialogAnswer{"3", "1.5", 0},
                    {"'1.5' ist kein g\xFCltiger Integerwert"}}),
    testing::CaseName<RefusalCase>);

// Without the dialog, the passed quantity of 2 prints from position 1 with turn 0, and the dialog
// is never asked.
TEST(PrintLabels, WithoutTheDialogPrintsTheQuantityFromTheFirstPositionUnturned) {
    PrintBench bench;
    bench.addText("A", true);
    testing::ScriptedDialog unused;
    PrintWindow window = bench.window();

    printLabels(window, unused, false, 2);

    EXPECT_TRUE(unused.requests.empty());
    ASSERT_EQ(bench.printer.documents.size(), 1u);
    EXPECT_EQ(testing::positionOf(testing::drawnOn(bench.printer.documents[0]).front()), 1);
    EXPECT_EQ(bench.drawing.turns, (std::vector<std::int32_t>{0, 0}));
}

}  // namespace
}  // namespace labrix::print
