#include "print/print_cancel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database_bench.h"
#include "print/database_printing.h"
#include "print/label_printing.h"
#include "print_doubles.h"

namespace labrix::print {
namespace {

using testing::FakePrinter;
using State = FakePrinter::State;

std::vector<State> documentStates(const FakePrinter& printer) {
    std::vector<State> states;
    for (const FakePrinter::Document& document : printer.documents)
        states.push_back(document.state);
    return states;
}

// Asks the print to stop while the nth object (1-based) is drawn.
void cancelAtDrawing(testing::CanvasDrawing& drawing, PrintCancel& cancel, int nth) {
    drawing.onDraw = [&cancel, nth, drawn = 0]() mutable {
        if (++drawn == nth) cancel.request();
    };
}

struct CancelCase {
    const char* name;
    bool counter;       // a duplicated counter that changes on every label, else a text
    int cancelAtLabel;  // the label being drawn when the cancel is asked for
    std::vector<State> documents;
    std::int64_t labelsPrinted;
    const char* counterAfter;  // the counter's content after the print
};

class CancelledPrint : public ::testing::TestWithParam<CancelCase> {};

// On the bench's sheet of 6 labels, 20 labels are asked for and the print is cancelled while a
// label is drawn: the sheets that reached the printer stay, the one with room left is
// discarded, and the counter goes on after the last label printed.
TEST_P(CancelledPrint, KeepsDeliveredSheetsDiscardsTheOpenOneAndCountsOnFromTheLastPrinted) {
    const CancelCase& c = GetParam();
    testing::PrintBench bench;
    if (c.counter)
        bench.addCounter("0001", 1, true);
    else
        bench.addText("A", true);
    PrintCancel cancel;
    cancelAtDrawing(bench.drawing, cancel, c.cancelAtLabel);
    PrintWindow window = bench.window();
    window.cancel = &cancel;

    printLabelsAt(window, 20, 0, 0);

    EXPECT_EQ(documentStates(bench.printer), c.documents);
    EXPECT_EQ(bench.tally.labelsPrinted(), c.labelsPrinted);
    EXPECT_EQ(bench.tally.outcome(), PrintOutcome::Cancelled);
    EXPECT_TRUE(bench.tally.cancelled());
    EXPECT_FALSE(bench.tally.failed());
    if (c.counter) {
        EXPECT_EQ(bench.label.document.text(1).strings.Text, c.counterAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CancelledPrint,
    ::testing::Values(
        CancelCase{"CounterOnTheSecondSheet", true, 9, {State::Ended, State::Aborted}, 6, "0007"},
        CancelCase{"CounterOnTheFirstSheet", true, 2, {State::Aborted}, 0, "0001"},
        // The sheet is full but its document still open: it goes to the printer.
        CancelCase{"CounterOnTheLastLabelOfASheet", true, 6, {State::Ended}, 6, "0007"},
        // Without counters a sheet is one pass: the cancel takes effect after it.
        CancelCase{"WholeSheetsWithoutCounters", false, 9, {State::Ended, State::Ended}, 12, ""}),
    testing::CaseName<CancelCase>);

TEST(CancelledPrint, AskedBeforeTheFirstLabelPrintsNothing) {
    testing::PrintBench bench;
    bench.addCounter("0001", 1, true);
    PrintCancel cancel;
    cancel.request();
    PrintWindow window = bench.window();
    window.cancel = &cancel;

    printLabelsAt(window, 4, 0, 0);

    EXPECT_TRUE(bench.printer.documents.empty());
    EXPECT_EQ(bench.tally.outcome(), PrintOutcome::Cancelled);
    EXPECT_EQ(bench.label.document.text(1).strings.Text, "0001");
}

// A print that ends before anybody asks it to stop is not cancelled.
TEST(CancelledPrint, ARequestAfterTheLastLabelChangesNothing) {
    testing::PrintBench bench;
    bench.addCounter("0001", 1, true);
    PrintCancel cancel;
    cancelAtDrawing(bench.drawing, cancel, 4);
    PrintWindow window = bench.window();
    window.cancel = &cancel;

    printLabelsAt(window, 4, 0, 0);

    EXPECT_EQ(documentStates(bench.printer), std::vector<State>{State::Ended});
    EXPECT_EQ(bench.tally.outcome(), PrintOutcome::AllPrinted);
    EXPECT_EQ(bench.label.document.text(1).strings.Text, "0005");
}

// Records continue on one sheet: a cancel during the fourth record (of two labels each) keeps
// the full first sheet and discards the second, whose labels were of records 4 and on.
TEST(CancelledPrint, ADatabasePrintStopsBeforeTheNextRecordAndDiscardsTheOpenSheet) {
    testing::DatabaseBench bench;
    bench.addNameField();
    bench.addCounter("0001", 1, true);
    bench.setMode(1, "2", "", "");
    PrintCancel cancel;
    cancelAtDrawing(bench.drawing, cancel, 2 * 7);  // two objects a label: the 7th label
    DatabaseWindow window = bench.databaseWindow();
    window.print.cancel = &cancel;

    printDatabaseRecords(window, 0, false, 0);

    EXPECT_EQ(documentStates(bench.printer), (std::vector<State>{State::Ended, State::Aborted}));
    EXPECT_EQ(bench.tally.labelsPrinted(), 6);
    EXPECT_EQ(bench.tally.outcome(), PrintOutcome::Cancelled);
    EXPECT_EQ(bench.label.document.text(2).strings.Text, "0007");
}

}  // namespace
}  // namespace labrix::print
