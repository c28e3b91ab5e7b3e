/*
 * Drives printLabelsAt and settlePrinterDocuments against a PrintBench. The bench's FakePrinter
 * records every printer document with its state, copies and drawn items, and its tally counts
 * labels, sheets, outcome and failure text. Each test shapes the bench's label (sheet size,
 * objects, counters, hidden flags, printer failures), builds a PrintWindow from it, prints, and
 * then reads back only what reached the fake printer, the tally and the label's own document.
 * After every job the label document must be back at rest: object positions and pixelsPerInch
 * restored, and counters stored at the value the next job starts from.
 */
#include "print/print_job.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "print/label_printing.h"
#include "print/printer_document.h"
#include "variables/global_variables.h"
#include "variables/source_kind.h"
#include "print_doubles.h"

namespace labrix::print {
namespace {

using document::ObjectKind;
using testing::Drawn;
using testing::FakePrinter;
using testing::PrintBench;

// Gives one list per printer document, in drawing order, of the sheet position each drawn item was
// placed at, so one comparison checks both how labels split across sheets and where they sit.
std::vector<std::vector<int>> positionsPerDocument(const FakePrinter& printer) {
    std::vector<std::vector<int>> result;
    for (const FakePrinter::Document& document : printer.documents) {
        std::vector<int>& positions = result.emplace_back();
        for (const Drawn& drawn : testing::drawnOn(document))
            positions.push_back(testing::positionOf(drawn));
    }
    return result;
}

// Flattens the contents of every drawn item across all documents in print order; a document
// printed in several copies still adds its items only once.
std::vector<std::string> contentsInOrder(const FakePrinter& printer) {
    std::vector<std::string> result;
    for (const FakePrinter::Document& document : printer.documents)
        for (const Drawn& drawn : testing::drawnOn(document)) result.push_back(drawn.content);
    return result;
}

// One placement scenario: a columns x rows sheet, quantity labels placed after start used
// positions, the positions expected on each printer document, and the start the job returns for
// the next job.
struct PlacementCase {
    const char* name;
    int columns;
    int rows;
    std::int32_t quantity;
    std::int32_t start;
    std::vector<std::vector<int>> positions;  // per printer document
    std::int32_t nextStart;
};

class SheetPlacement : public ::testing::TestWithParam<PlacementCase> {};

// Start counts positions already used: StartPosition starts at 5, so its 3 labels take slot 6 and
// then slots 1 and 2 of a new sheet, and 2 comes back. ExactlyFull returns 0 rather than 6, and a
// start of 8 on 6 slots behaves as 2, giving positions 3 and 4.
TEST_P(SheetPlacement, FillsColumnsTopDownFromTheStartAndGoesOnOnTheNextSheet) {
    const PlacementCase& c = GetParam();
    PrintBench bench;
    bench.label.document.sheetFormat.AnzahlEtikettenNeben = c.columns;
    bench.label.document.sheetFormat.AnzahlEtikettenUeber = c.rows;
    // With true the text is drawn on every label, as the other tests show, so each label yields
    // exactly one drawn item and one recorded position.
    bench.addText("A", true);
    PrintWindow window = bench.window();

    // The return value is where the next job should start; for TwoSheets, 10 labels on 6-slot
    // sheets leave 4 on the second sheet, so 4 comes back.
    EXPECT_EQ(printLabelsAt(window, c.quantity, c.start, 0), c.nextStart);

    EXPECT_EQ(positionsPerDocument(bench.printer), c.positions);
    // Each placement document is one sheet printed once, so the sheet tally must equal the number
    // of documents.
    EXPECT_EQ(bench.tally.sheetsPrinted(), static_cast<std::int64_t>(c.positions.size()));
    for (const FakePrinter::Document& document : bench.printer.documents) {
        EXPECT_EQ(document.state, FakePrinter::State::Ended);
        EXPECT_EQ(document.copies, 1);
        EXPECT_EQ(document.title, "Etikett1.ETK");
    }
    // The object is back at its own place.
    EXPECT_EQ(bench.label.document.text(1).layout.XPos, 12.0);
    EXPECT_EQ(bench.label.document.text(1).layout.YPos, 13.0);
}

// Positions count rows of the bench's 3-row sheet: 1..3 the first column, 4..6 the second.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetPlacement,
    ::testing::Values(
        PlacementCase{"PartOfOneSheet", 2, 3, 4, 0, {{1, 2, 3, 4}}, 4},
        PlacementCase{"TwoSheets", 2, 3, 10, 0, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4}}, 4},
        PlacementCase{"StartPosition", 2, 3, 3, 5, {{6}, {1, 2}}, 2},
        // A full sheet is no start for the next job, and no sheet starts blank.
        PlacementCase{"ExactlyFull", 2, 3, 6, 0, {{1, 2, 3, 4, 5, 6}}, 0},
        PlacementCase{"StartBeyondTheSheetCountsOnFromItsFirstLabel", 2, 3, 2, 8, {{3, 4}}, 4}),
    testing::CaseName<PlacementCase>);

// A text added with false appears once per sheet: 8 labels need two 6-slot sheets, and each sheet
// must draw Kopf first, at XPos 50 mm seen as x 500, not shifted to any label's slot.
TEST(PrintJob, ObjectsOnceASheetAreDrawnOnEverySheetAtTheirOwnPlace) {
    PrintBench bench;
    bench.addText("Kopf", false).layout.XPos = 50.0;
    bench.addText("A", true);
    PrintWindow window = bench.window();

    printLabelsAt(window, 8, 0, 0);

    ASSERT_EQ(bench.printer.documents.size(), 2u);
    for (const FakePrinter::Document& document : bench.printer.documents) {
        const std::vector<Drawn> drawn = testing::drawnOn(document);
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn.front().content, "Kopf");
        EXPECT_EQ(drawn.front().x, 500);
    }
}

// With no per-label object every label looks the same, so one document holding one image goes out
// with copies set to the quantity. The tally still counts 7 sheets, and the returned start stays
// 0.
TEST(PrintJob, WithoutDuplicatedObjectsOneImageCarriesTheQuantityAsCopies) {
    PrintBench bench;
    bench.addText("A", false);
    PrintWindow window = bench.window();

    EXPECT_EQ(printLabelsAt(window, 7, 0, 0), 0);

    ASSERT_EQ(bench.printer.documents.size(), 1u);
    EXPECT_EQ(bench.printer.documents[0].copies, 7);
    EXPECT_EQ(bench.tally.sheetsPrinted(), 7);
    EXPECT_EQ(testing::drawnOn(bench.printer.documents[0]).size(), 1u);
    EXPECT_EQ(bench.printer.documents[0].state, FakePrinter::State::Ended);
}

// NichtDrucken = 1 hides both a per-label and a once-a-sheet text, and a format frame listed in
// the order prints nothing, so 2 labels yield only the two visible items.
TEST(PrintJob, HiddenObjectsAndFormatFramesAreNeverPrinted) {
    PrintBench bench;
    bench.addText("sichtbar", true);
    bench.addText("versteckt", true).layout.NichtDrucken = 1;
    bench.addText("auch versteckt", false).layout.NichtDrucken = 1;
    document::FORMATZEICHEN frame = document::newFormatFrame(12.0, 13.0);
    const std::int32_t index = bench.label.document.appendLoadedObject(ObjectKind::Frame, frame);
    bench.label.document.order.push_back({.kind = ObjectKind::Frame, .index = index});
    PrintWindow window = bench.window();

    printLabelsAt(window, 2, 0, 0);

    EXPECT_EQ(contentsInOrder(bench.printer), (std::vector<std::string>{"sichtbar", "sichtbar"}));
}

// One counter scenario: whether counters are drawn per label, after how many labels each counter
// steps, the quantity, the copies expected per document and each counter's value on every label.
struct CounterCase {
    const char* name;
    bool duplicated;
    std::vector<std::int32_t> changeEvery;  // one counter each
    std::int32_t quantity;
    std::vector<int> copies;                  // per printer document
    std::vector<std::vector<std::string>> values;  // per counter, label by label
};

class Counters : public ::testing::TestWithParam<CounterCase> {};

// The values each counter showed on the labels in print order, copies counted as labels.
// Counter i stands i mm right of the first one.
std::vector<std::string> labelValues(const FakePrinter& printer, int counter) {
    std::vector<std::string> values;
    for (const FakePrinter::Document& document : printer.documents) {
        // Keyed by position so the values come out in label order, whatever order the items were
        // drawn in.
        std::map<int, std::string> byPosition;
        // A drawn x, less the first label's text origin of 120 and taken modulo the 450 column
        // step, leaves 10 units per mm of offset. Counter 1 at +1 mm in the second column is at
        // 580: (580 - 120) % 450 / 10 = 1.
        for (const Drawn& drawn : testing::drawnOn(document))
            if ((drawn.x - 120) % 450 / 10 == counter)
                byPosition[testing::positionOf(drawn)] = drawn.content;
        for (const auto& [position, value] : byPosition)
            values.insert(values.end(), static_cast<std::size_t>(document.copies), value);
    }
    return values;
}

// SingleImageTwoAndThree traces the batching: counters stepping every 2 and every 3 labels print
// (1,1) on labels 1-2, (2,1) on label 3, (2,2) on label 4 and (3,2) on labels 5-6, giving copies
// 2, 1, 1, 2.
TEST_P(Counters, StepAfterTheLastLabelOfEachRun) {
    const CounterCase& c = GetParam();
    PrintBench bench;
    // With 4 columns of 3 rows the sheet holds 12 slots, so 7 labels never spill onto a second
    // sheet, and documents split only where a counter changes.
    bench.label.document.sheetFormat.AnzahlEtikettenNeben = 4;  // room for every label
    for (std::size_t i = 0; i < c.changeEvery.size(); ++i)
        bench.addCounter("1", c.changeEvery[i], c.duplicated).layout.XPos += static_cast<double>(i);
    PrintWindow window = bench.window();

    printLabelsAt(window, c.quantity, 0, 0);

    std::vector<int> copies;
    for (const FakePrinter::Document& document : bench.printer.documents)
        copies.push_back(document.copies);
    EXPECT_EQ(copies, c.copies);
    for (std::size_t i = 0; i < c.values.size(); ++i)
        EXPECT_EQ(labelValues(bench.printer, static_cast<int>(i)), c.values[i]) << "counter " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Counters,
    ::testing::Values(
        CounterCase{"DuplicatedEveryThird", true, {3}, 7, {1},
                    {{"1", "1", "1", "2", "2", "2", "3"}}},
        CounterCase{"DuplicatedTwoAndThree", true, {2, 3}, 6, {1},
                    {{"1", "1", "2", "2", "3", "3"}, {"1", "1", "1", "2", "2", "2"}}},
        CounterCase{"SingleImageEveryThird", false, {3}, 7, {3, 3, 1},
                    {{"1", "1", "1", "2", "2", "2", "3"}}},
        // Each image is one batch; a counter steps only when its own run ends.
        CounterCase{"SingleImageTwoAndThree", false, {2, 3}, 6, {2, 1, 1, 2},
                    {{"1", "1", "2", "2", "3", "3"}, {"1", "1", "1", "2", "2", "2"}}}),
    testing::CaseName<CounterCase>);

// The counter steps every 4 labels and a sheet holds 6: labels 5 and 6 show 2 on the first sheet,
// labels 7 and 8 keep 2 on the second, and the stored text ends as 3, the value the next job
// starts with.
TEST(PrintJob, ARunCutByTheSheetEndGoesOnWithItsValueOnTheNextSheet) {
    PrintBench bench;
    bench.addCounter("1", 4, true);
    PrintWindow window = bench.window();

    printLabelsAt(window, 8, 0, 0);

    ASSERT_EQ(bench.printer.documents.size(), 2u);
    std::vector<std::string> first;
    for (const Drawn& drawn : testing::drawnOn(bench.printer.documents[0]))
        first.push_back(drawn.content);
    EXPECT_EQ(first, (std::vector<std::string>{"1", "1", "1", "1", "2", "2"}));
    std::vector<std::string> second;
    for (const Drawn& drawn : testing::drawnOn(bench.printer.documents[1]))
        second.push_back(drawn.content);
    EXPECT_EQ(second, (std::vector<std::string>{"2", "2"}));
    EXPECT_EQ(bench.label.document.text(1).strings.Text, "3");
}

// With Global set, the counter takes its value from the named global variable instead of its own
// text. The stored 17 prints as 17, 18, 19, and 20 is written back for the next run.
TEST(PrintJob, ACounterInAGlobalVariablePrintsAndStoresItsValues) {
    PrintBench bench;
    document::TextObject& counter = bench.addCounter("0", 1, true);
    counter.layout.Global = 1;
    counter.strings.GlobalName = "Lauf";
    // ASSERT stops here if the globals file could not be written, since every later value depends
    // on it.
    ASSERT_TRUE(variables::writeGlobalVariable(bench.globals.path(), "Lauf", "17"));
    PrintWindow window = bench.window();

    printLabelsAt(window, 3, 0, 0);

    EXPECT_EQ(contentsInOrder(bench.printer), (std::vector<std::string>{"17", "18", "19"}));
    EXPECT_EQ(variables::readGlobalVariable(bench.globals.path(), "Lauf"), "20");
}

// A step interval of 0 drops the counter from the print and leaves its text at 5, while the
// per-label text still prints once per label.
TEST(PrintJob, ACounterChangingEveryZeroLabelsIsNeitherPrintedNorChanged) {
    PrintBench bench;
    bench.addCounter("5", 0, true);
    bench.addText("A", true);
    PrintWindow window = bench.window();

    printLabelsAt(window, 3, 0, 0);

    EXPECT_EQ(contentsInOrder(bench.printer), (std::vector<std::string>{"A", "A", "A"}));
    EXPECT_EQ(bench.label.document.text(1).strings.Text, "5");
}

// The document asks for 240 pixels per inch, but the drawing is called at 254, the printer's
// resolution per the test name, with turn 3 passed on unchanged. Afterwards the document holds 240
// again.
TEST(PrintJob, PrintsAtThePrinterResolutionInTheTurnAskedForAndReturnsToRest) {
    PrintBench bench;
    bench.label.document.pixelsPerInch = 240;
    bench.addText("A", true);
    PrintWindow window = bench.window();

    printLabelsAt(window, 2, 0, 3);

    EXPECT_EQ(bench.drawing.turns, (std::vector<std::int32_t>{3, 3}));
    EXPECT_EQ(bench.drawing.resolutions, (std::vector<std::int32_t>{254, 254}));
    EXPECT_EQ(bench.label.document.pixelsPerInch, 240);
}

// One failure scenario: which zero-based document's begin the fake printer refuses (-1 for none),
// whether a counter holds non-numeric text, and the printer states, outcome, labels printed and
// failure text expected.
struct FailureCase {
    const char* name;
    int failingBegin;
    bool brokenCounter;
    std::vector<FakePrinter::State> states;
    PrintOutcome outcome;
    std::int64_t labelsPrinted;
    std::string failure;
};

class Failures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(Failures, AbortTheOpenDocumentLeaveTheWindowAtRestAndTellWhatPrinted) {
    const FailureCase& c = GetParam();
    PrintBench bench;
    bench.addText("A", true);
    // Counter content A1 is not a whole number; the first document has already begun when this is
    // found, so it ends up Aborted and nothing counts as printed.
    if (c.brokenCounter) bench.addCounter("A1", 1, true);
    // A value of 1 lets the first 6-label sheet end and refuses the second, giving PartlyPrinted
    // with 6. A value of 0 refuses before any document exists, so the state list stays empty.
    bench.printer.failingBegin = c.failingBegin;
    PrintWindow window = bench.window();

    printLabelsAt(window, 8, 0, 1);

    std::vector<FakePrinter::State> states;
    for (const FakePrinter::Document& document : bench.printer.documents)
        states.push_back(document.state);
    EXPECT_EQ(states, c.states);
    // Whatever fails, no document may stay open on the printer, and the label must return to its
    // resting resolution of 120 with its object at XPos 12.
    EXPECT_FALSE(bench.printer.inDocument());
    EXPECT_EQ(bench.label.document.pixelsPerInch, 120);
    EXPECT_EQ(bench.label.document.text(1).layout.XPos, 12.0);
    EXPECT_EQ(bench.tally.outcome(), c.outcome);
    EXPECT_EQ(bench.tally.labelsAsked(), 8);
    EXPECT_EQ(bench.tally.labelsPrinted(), c.labelsPrinted);
    EXPECT_EQ(bench.tally.failure(), c.failure);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Failures,
    ::testing::Values(
        FailureCase{"NoFailure", -1, false, {FakePrinter::State::Ended, FakePrinter::State::Ended},
                    PrintOutcome::AllPrinted, 8, ""},
        FailureCase{"CounterNotANumber", -1, true, {FakePrinter::State::Aborted},
                    PrintOutcome::NothingPrinted, 0, "counter content is not a whole number"},
        FailureCase{"SecondSheetRefused", 1, false, {FakePrinter::State::Ended},
                    PrintOutcome::PartlyPrinted, 6, "spooler refused the job"},
        FailureCase{"FirstSheetRefused", 0, false, {}, PrintOutcome::NothingPrinted, 0,
                    "spooler refused the job"}),
    testing::CaseName<FailureCase>);

// A printer that finishes documents behind the print reports a loss at a later call: the lost
// document counts as discarded, as when its own end had failed.
struct LostCase {
    const char* name;
    // The zero-based document the fake printer reports as lost one call after it was ended.
    int lostDocument;
    std::vector<FakePrinter::State> states;
    PrintOutcome outcome;
    std::int64_t labelsPrinted;
    // Only documents that went through count here, and sheetsPrinted must equal this count, so a
    // lost sheet never counts as printed.
    unsigned documentsDelivered;
};

class LostBehind : public ::testing::TestWithParam<LostCase> {};

// In both cases exactly one document is discarded and the failure text disk full stays in the
// tally, even though every begun document reached the Ended state.
TEST_P(LostBehind, TheLostDocumentCountsAsDiscardedAndTheFailureIsKept) {
    const LostCase& c = GetParam();
    PrintBench bench;
    bench.addText("A", true);
    bench.printer.lostDocument = c.lostDocument;
    PrintWindow window = bench.window();

    printLabelsAt(window, 8, 0, 1);
    // Settling collects any report still pending after the job; a loss of the last document only
    // surfaces here.
    settlePrinterDocuments(window);

    std::vector<FakePrinter::State> states;
    for (const FakePrinter::Document& document : bench.printer.documents)
        states.push_back(document.state);
    EXPECT_EQ(states, c.states);
    EXPECT_EQ(bench.tally.outcome(), c.outcome);
    EXPECT_EQ(bench.tally.labelsPrinted(), c.labelsPrinted);
    EXPECT_EQ(bench.tally.sheetsPrinted(), c.documentsDelivered);
    EXPECT_EQ(bench.tally.documentsDelivered(), c.documentsDelivered);
    EXPECT_EQ(bench.tally.documentsDiscarded(), 1u);
    EXPECT_EQ(bench.tally.failure(), "disk full");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LostBehind,
    ::testing::Values(
        // Thrown when the second sheet begins: nothing is printed.
        LostCase{"FirstSheet", 0, {FakePrinter::State::Ended}, PrintOutcome::NothingPrinted, 0, 0},
        // Thrown when the print settles: the first sheet is printed.
        LostCase{"LastSheet",
                 1,
                 {FakePrinter::State::Ended, FakePrinter::State::Ended},
                 PrintOutcome::PartlyPrinted,
                 6,
                 1}),
    testing::CaseName<LostCase>);

TEST(PrintJob, ContentsFromASourceThatPrintTheErrorMarkerAreNoted) {
    PrintBench bench;
    bench.addText("Fehler", true);  // typed in: meant as it stands
    // This text reads global Fehlt, which this test never writes. It prints the same marker as the
    // typed text, but only it is listed in objectsWithErrors, as Text 2, and the outcome becomes
    // ContentErrors.
    bench.addText("", true, variables::kSourceGlobal).strings.GlobalName = "Fehlt";
    PrintWindow window = bench.window();

    printLabelsAt(window, 2, 0, 0);

    EXPECT_EQ(contentsInOrder(bench.printer),
              (std::vector<std::string>{"Fehler", "Fehler", "Fehler", "Fehler"}));
    EXPECT_EQ(bench.tally.objectsWithErrors(),
              (std::vector<document::ObjectRef>{{.kind = ObjectKind::Text, .index = 2}}));
    EXPECT_EQ(bench.tally.outcome(), PrintOutcome::ContentErrors);
}

}  // namespace
}  // namespace labrix::print
