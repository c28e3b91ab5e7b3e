/*
 * Tests the database print paths against DatabaseBench's five records. The cases cover how the
 * mode fields choose records and quantities, when nothing prints and which failure is recorded,
 * and how the auto-print timer is stopped and started again. They also check how labels carry on
 * across sheets of six, and how the chosen-records and command entry points use the dialog and the
 * browser. Each case builds a new bench, sets it up, runs one print function and then inspects the
 * fake printer, the shown messages and the tally.
 */
#include "print/database_printing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database_bench.h"
#include "print/database_commands.h"

namespace labrix::print {
namespace {

using testing::DatabaseBench;
using Labels = std::vector<std::vector<std::pair<int, std::string>>>;

// One print mode: Druckart with its quantity, first-record and record-count strings as typed, then
// the labels expected for each printer document and the messages expected to be shown.
struct ModeCase {
    const char* name;
    std::int32_t druckart;
    const char* menge;
    const char* first;
    const char* count;
    Labels labels;
    std::vector<std::string> messages;
};

class PrintModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(PrintModes, PrintTheRecordsOneAfterTheOtherOnTheSheet) {
    const ModeCase& c = GetParam();
    DatabaseBench bench;
    bench.addNameField();
    bench.setMode(c.druckart, c.menge, c.first, c.count);
    DatabaseWindow window = bench.databaseWindow();

    printDatabaseRecords(window, 0, false, 0);

    EXPECT_EQ(testing::labelsPerDocument(bench.printer), c.labels);
    std::vector<std::string> shown;
    for (const auto& message : bench.messages.shown) shown.push_back(message.text);
    EXPECT_EQ(shown, c.messages);
    for (const auto& document : bench.printer.documents)
        EXPECT_EQ(document.state, testing::FakePrinter::State::Ended);
    // This is guarded because back() on an empty list is undefined, and the failing and no-limit
    // cases print nothing.
    if (!c.labels.empty()) {
        // The objects keep the contents of the last record printed.
        EXPECT_EQ(bench.label.document.text(1).strings.Text, c.labels.back().back().second);
    }
}

// Two worked cases. The fixed-quantity case starts at record 2 (B) and takes 2 records of 3 labels
// each, which gives six labels and fills the sheet. The field case reads menge 1, 0, 2, 1, 3,
// skips B and needs seven labels, so E's third copy opens a second document at position 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintModes,
    ::testing::Values(
        ModeCase{"EveryRecordOnce", 0, "", "", "",
                 {{{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {5, "E"}}}, {}},
        ModeCase{"FixedQuantityFromTheSecondRecord", 1, "3", "2", "2",
                 {{{1, "B"}, {2, "B"}, {3, "B"}, {4, "C"}, {5, "C"}, {6, "C"}}}, {}},
        ModeCase{"FirstRecordNotANumberStartsAtTheFirst", 1, "1", "x", "2",
                 {{{1, "A"}, {2, "B"}}}, {}},
        ModeCase{"CountNotANumberHasNoLimit", 1, "1", "4", "alle", {{{1, "D"}, {2, "E"}}}, {}},
        ModeCase{"QuantityFromAField", 2, "menge", "", "",
                 {{{1, "A"}, {2, "C"}, {3, "C"}, {4, "D"}, {5, "E"}, {6, "E"}}, {{1, "E"}}}, {}},
        ModeCase{"QuantityFieldMissing", 2, "anzahl", "", "", {},
                 {"Menge in der Datenbank nicht definiert!\nEs kann nichts gedruckt werden!"}},
        ModeCase{"QuantityNotANumber", 1, "drei", "", "", {},
                 {"'drei' ist kein g\xFCltiger Integerwert"}},
        ModeCase{"SameRecordWithinTheSheet", 3, "1", "2", "4",
                 {{{1, "B"}, {2, "B"}, {3, "B"}, {4, "B"}}}, {}},
        // Without a limit the same record would print for ever: nothing is printed.
        ModeCase{"SameRecordWithoutALimit", 3, "1", "2", "", {}, {}}),
    testing::CaseName<ModeCase>);

// onDraw samples the timer at every drawn object, which shows it is stopped for the whole print
// and not only at its start. The resolution check shows that the document's pixelsPerInch is back
// at 120 after printing.
TEST(DatabasePrinting, StopsTheTimerWhileItPrints) {
    DatabaseBench bench;
    bench.addNameField();
    std::vector<bool> timerRunning;
    bench.drawing.onDraw = [&] { timerRunning.push_back(bench.timer.running); };
    DatabaseWindow window = bench.databaseWindow();

    printDatabaseRecords(window, 0, false, 0);

    EXPECT_EQ(timerRunning, std::vector<bool>(5, false));
    EXPECT_TRUE(bench.timer.running);
    EXPECT_EQ(bench.label.document.pixelsPerInch, 120);
}

// Every case must leave no printer document and a NothingPrinted outcome. Only the start of each
// failure text is fixed, because the missing-table text goes on after its colon, so the texts are
// compared by prefix.
TEST(DatabasePrinting, WhatPrintsNothingSaysWhy) {
    const struct {
        const char* name;
        const char* sql;  // run on the bench's table first
        const char* table;
        bool nameField;
        const char* failure;
    } cases[] = {
        {"NoDatabaseField", "", "artikel", false,
         "no text or barcode of the label takes a field of the data source"},
        {"NoRecords", "DELETE FROM artikel;", "artikel", true, "the data source has no records"},
        {"MissingTable", "", "fehlt", true, "cannot open the data source: "},
    };
    for (const auto& c : cases) {
        DatabaseBench bench;
        // The fixed text "fest" alone does not count as a database field, and the first case
        // relies on that.
        bench.addText("fest", true);
        if (c.nameField) bench.addNameField();
        testing::makeSqliteFile(bench.dataFile, c.sql);
        bench.label.document.databaseLink.tableOrSql = c.table;
        DatabaseWindow window = bench.databaseWindow();

        printDatabaseRecords(window, 0, false, 0);

        EXPECT_TRUE(bench.printer.documents.empty()) << c.name;
        EXPECT_EQ(bench.tally.outcome(), PrintOutcome::NothingPrinted) << c.name;
        // rfind from position 0 can only match at the start, so this checks that the failure
        // begins with the expected text.
        EXPECT_EQ(bench.tally.failure().rfind(c.failure, 0), 0u) << bench.tally.failure();
    }
}

// Mode 3 with a count of 1 prints a single record. Record 1 is A with an 8-digit EAN, and record 2
// is B with 13 digits. Each record must leave its own BarTyp, and DatenLaenge must equal the
// length of the printed data.
TEST(DatabasePrinting, AnEanBarcodeFollowsTheLengthOfItsValue) {
    const struct {
        const char* first;
        std::int32_t barTyp;
    } cases[] = {{"1", 2}, {"2", 1}};
    for (const auto& c : cases) {
        DatabaseBench bench;
        document::BarcodeObject& barcode = bench.label.addBarcode("", 3, 1);
        barcode.strings.Datenfeld = "ean";
        bench.setMode(3, "1", c.first, "1");
        DatabaseWindow window = bench.databaseWindow();

        printDatabaseRecords(window, 0, false, 0);

        EXPECT_EQ(bench.label.document.barcode(1).layout.BarTyp, c.barTyp) << c.first;
        const document::BarcodeObject& printed = bench.label.document.barcode(1);
        EXPECT_EQ(printed.layout.DatenLaenge,
                  static_cast<std::int32_t>(printed.strings.BarcodeDaten.size()));
    }
}

// A counter started from the text "kein Wert" makes the first record fail. The one opened document
// is aborted and counted as discarded, nothing counts as printed, and the timer runs again.
TEST(DatabasePrinting, AFailedRecordEndsThePrintWithItsSheetDiscarded) {
    DatabaseBench bench;
    bench.addNameField();
    bench.addCounter("kein Wert", 1, true);
    DatabaseWindow window = bench.databaseWindow();

    printDatabaseRecords(window, 0, false, 0);

    ASSERT_EQ(bench.printer.documents.size(), 1u);
    EXPECT_EQ(bench.printer.documents[0].state, testing::FakePrinter::State::Aborted);
    EXPECT_EQ(bench.tally.outcome(), PrintOutcome::NothingPrinted);
    EXPECT_EQ(bench.tally.documentsDiscarded(), 1u);
    EXPECT_TRUE(bench.timer.running);
}

// The quantity is left empty because this path hides it. Printing from position 4 puts A to C at 4
// to 6, and D and E open a second sheet at 1 and 2, all drawn with turn 1.
TEST(DatabasePrinting, FromAStartLabelAsksOnlyForPositionAndTurn) {
    DatabaseBench bench;
    bench.addNameField();
    bench.dialog.answer = PrintDialogAnswer{"", "4", 1};
    DatabaseWindow window = bench.databaseWindow();

    printDatabaseFromStartLabel(window);

    ASSERT_EQ(bench.dialog.requests.size(), 1u);
    EXPECT_FALSE(bench.dialog.requests[0].showQuantity);
    EXPECT_EQ(testing::labelsPerDocument(bench.printer),
              (Labels{{{4, "A"}, {5, "B"}, {6, "C"}}, {{1, "D"}, {2, "E"}}}));
    EXPECT_EQ(bench.drawing.turns, std::vector<std::int32_t>(5, 1));
}

// Marked positions are 0-based, so 1, 3 and 4 are B, D and E. The dialog's quantity of 2 applies
// to each one, so B prints even though its menge is 0. Start label 3 puts B, B, D, D at 3 to 6 and
// E, E on a second sheet.
TEST(ChosenRecords, PrintTheDialogsQuantityOfEachChosenRecordFromTheStartLabel) {
    DatabaseBench bench;
    bench.addNameField();
    bench.setMode(2, "menge", "", "");
    bench.browser.marked = {1, 3, 4};
    bench.dialog.answer = PrintDialogAnswer{"2", "3", 0};
    DatabaseWindow window = bench.databaseWindow();

    EXPECT_TRUE(printChosenRecords(window));

    EXPECT_EQ(testing::labelsPerDocument(bench.printer),
              (Labels{{{3, "B"}, {4, "B"}, {5, "D"}, {6, "D"}}, {{1, "E"}, {2, "E"}}}));
    EXPECT_EQ(bench.frame.selectionsCleared, 1);
    EXPECT_TRUE(bench.timer.running);
    EXPECT_EQ(bench.choice.chosen.size(), 3u);
}

TEST(ChosenRecords, CancellingTheBrowserOrTheDialogPrintsNothingAndKeepsTheTimer) {
    // With false the browser cancels. With true the browser confirms, but the dialog answer stays
    // empty, which ScriptedDialog treats as Cancel.
    for (const bool confirmBrowser : {false, true}) {
        DatabaseBench bench;
        bench.addNameField();
        bench.browser.confirm = confirmBrowser;
        bench.browser.marked = {0};
        DatabaseWindow window = bench.databaseWindow();

        EXPECT_FALSE(printChosenRecords(window));

        EXPECT_TRUE(bench.printer.documents.empty());
        EXPECT_TRUE(bench.timer.running);
    }
}

// Each command first runs with the source closed and must print nothing, and only
// printChosenRecordsCommand shows a message then. After openLink, the dialog answers one label
// from position 1 and record 0 is marked, and the same command must then print.
TEST(DatabaseCommands, NeedAnOpenSourceAndOnlyTheRecordChoiceSaysSo) {
    using Command = void (*)(DatabaseWindow&);
    const struct {
        Command command;
        std::size_t messages;
    } cases[] = {{printDatabaseFromPageStart, 0}, {printDatabaseFromChosenLabel, 0}, {printChosenRecordsCommand, 1}};
    for (const auto& c : cases) {
        DatabaseBench bench;
        bench.addNameField();
        DatabaseWindow window = bench.databaseWindow();

        c.command(window);
        EXPECT_TRUE(bench.printer.documents.empty());
        EXPECT_EQ(bench.messages.shown.size(), c.messages);

        bench.source.openLink(bench.label.document.databaseLink);
        bench.dialog.answer = PrintDialogAnswer{"1", "1", 0};
        bench.browser.marked = {0};
        c.command(window);
        EXPECT_FALSE(bench.printer.documents.empty());
    }
}

}  // namespace
}  // namespace labrix::print
