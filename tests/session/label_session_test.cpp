#include "session/label_session.h"

#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "canvas/recording_canvas.h"
#include "document/edits.h"
#include "document/label_file.h"
#include "document/source_edit.h"
#include "format/fixed_text.h"
#include "print/database_bench.h"
#include "print/database_commands.h"
#include "print/label_printing.h"
#include "print/printer_selection.h"
#include "variables/source_kind.h"

namespace labrix::session {
namespace {

// A session over the database bench: its printer, drawing and window parts.
struct SessionBench : testing::DatabaseBench {
    SessionPorts ports() {
        return {messages, printer, drawing, measurer, frame, timer, dialog, browser};
    }
    // What a second view of the document shows: every object's content where it is drawn.
    std::vector<testing::Drawn> view(LabelSession& session) {
        render::RecordingCanvas canvas(254);
        document::LabelDocument& document = session.document();
        for (const document::ObjectRef& ref : document.order)
            drawing.draw(document, ref, canvas, 0, 120);
        std::vector<testing::Drawn> shown;
        for (const render::RecordedText& text : canvas.callsOf<render::RecordedText>())
            shown.push_back({text.origin.x, text.origin.y, text.text});
        return shown;
    }
};

// A print runs on a copy: the records it prints never show in a view of the label or reach its
// file.
TEST(LabelSession, APrintLeavesTheViewAndTheSavedLabelAsTheyWere) {
    SessionBench bench;
    bench.addNameField().strings.Text = "Name";
    bench.setMode(1, "1", "", "");
    LabelSession session(bench.label.document, {bench.globals.path(), 102}, bench.ports(),
                         bench.drivers);
    const std::string bytes = document::labelFileBytes(session.document());
    const std::vector<testing::Drawn> shown = bench.view(session);

    session.printDatabase(0, 0, 2);

    EXPECT_EQ(testing::labelsPerDocument(bench.printer),
              (testing::DatabaseBench::Labels{{{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {5, "E"}}}));
    EXPECT_EQ(bench.view(session), shown);
    EXPECT_EQ(document::labelFileBytes(session.document()), bytes);
    EXPECT_EQ(session.tally().labelsPrinted(), 5);
}

// The printer gets its documents once at the end of each print, and a failure then is the
// print's failure.
TEST(LabelSession, APrintSettlesItsDocumentsOnceAtItsEnd) {
    SessionBench bench;
    bench.addNameField().strings.Text = "Name";
    bench.setMode(1, "1", "", "");
    LabelSession session(bench.label.document, {bench.globals.path(), 102}, bench.ports(),
                         bench.drivers);

    session.printDatabase(0, 0, 2);
    EXPECT_EQ(bench.printer.settledAfter, std::vector<std::size_t>{bench.printer.documents.size()});
    EXPECT_EQ(session.tally().outcome(), print::PrintOutcome::AllPrinted);

    bench.printer.failingSettle = true;
    session.printDatabase(0, 0, 2);
    EXPECT_EQ(bench.printer.settledAfter.size(), 2u);
    EXPECT_EQ(session.tally().outcome(), print::PrintOutcome::PartlyPrinted);
}

// What must outlast a print comes back: the next value of every counter.
TEST(LabelSession, CountersKeepTheValueTheyReached) {
    SessionBench bench;
    bench.addCounter("0007", 1, true);
    bench.addText("fest", true);
    LabelSession session(bench.label.document, {bench.globals.path(), 102}, bench.ports(),
                         bench.drivers);

    EXPECT_EQ(session.printLabels(4, 1, 0), 5);

    EXPECT_EQ(session.document().text(1).strings.Text, "0011");
    EXPECT_EQ(session.document().text(2).strings.Text, "fest");
    EXPECT_EQ(session.tally().labelsPrinted(), 4);
}

// Undoing an edit of a counter made before a print must not step the counter back: the numbers
// it printed would be printed again.
TEST(LabelSession, UndoNeverStepsACounterBack) {
    SessionBench bench;
    bench.addCounter("0007", 1, true);
    LabelSession session(bench.label.document, {bench.globals.path(), 102}, bench.ports(),
                         bench.drivers);
    const document::ObjectId counter =
        session.document().idOf({.kind = document::ObjectKind::Text, .index = 1});
    document::moveObjects(session.history(), {counter}, 5.0, 0.0);

    session.printLabels(2, 0, 0);
    ASSERT_TRUE(session.history().undo());

    EXPECT_EQ(session.document().text(1).layout.XPos, 12.0);
    EXPECT_EQ(session.document().text(1).strings.Text, "0009");
    ASSERT_TRUE(session.history().redo());
    EXPECT_EQ(session.document().text(1).strings.Text, "0009");
}

// The designer starts a print and finishes it once told it ended, so that its own thread stays
// free; a cancel there keeps the sheets that were printed and counts on after them.
TEST(LabelSession, AStartedPrintCanBeCancelledAndFinishedWhenItEnded) {
    SessionBench bench;
    bench.addCounter("0001", 1, true);
    LabelSession session(bench.label.document, {bench.globals.path(), 102}, bench.ports(),
                         bench.drivers);
    print::PrintCancel cancel;
    bench.drawing.onDraw = [&cancel, drawn = 0]() mutable {
        if (++drawn == 8) cancel.request();
    };
    std::promise<void> ended;

    LabelSession::StartedPrint started = session.startPrint(
        [](print::DatabaseWindow& window) { print::printLabelsAt(window.print, 20, 0, 0); },
        {&cancel, [&ended] { ended.set_value(); }});
    ended.get_future().wait();
    session.finishPrint(started);

    EXPECT_FALSE(started.valid());
    EXPECT_EQ(session.tally().outcome(), print::PrintOutcome::Cancelled);
    EXPECT_EQ(session.tally().labelsPrinted(), 6);
    EXPECT_EQ(session.document().text(1).strings.Text, "0007");
}

// Answers the print dialog by choosing the second printer of the list, then cancels.
class ChoosingDialog final : public print::PrintDialogPort {
public:
    explicit ChoosingDialog(print::PrinterPort& printers) : printers_(printers) {}
    std::optional<print::PrintDialogAnswer> ask(const print::PrintDialogRequest&,
                                                format::SheetFormat& sheet) override {
        print::chooseListedPrinter(sheet, printers_, 1);
        return std::nullopt;
    }

private:
    print::PrinterPort& printers_;
};

// A printer chosen in the print dialog is the label's from then on, also after Cancel, as one
// edit that undo takes back.
TEST(LabelSession, APrinterChosenInThePrintDialogBecomesTheLabelsAsOneEdit) {
    SessionBench bench;
    bench.addText("A", true);
    ChoosingDialog dialog(bench.printer);
    LabelSession session(bench.label.document, {bench.globals.path(), 102},
                         {bench.messages, bench.printer, bench.drawing, bench.measurer, bench.frame,
                          bench.timer, dialog, bench.browser},
                         bench.drivers);

    LabelSession::StartedPrint started = session.startPrint([](print::DatabaseWindow& window) {
        print::printLabels(window.print, window.dialog, true, 1);
    });
    session.finishPrint(started);

    EXPECT_TRUE(bench.printer.documents.empty());
    EXPECT_EQ(format::fixedText(session.document().sheetFormat.DruckerName), "PDF");
    EXPECT_EQ(session.history().undoCaption(), document::kFormatCaption);
    ASSERT_TRUE(session.history().undo());
    EXPECT_EQ(format::fixedText(session.document().sheetFormat.DruckerName), "Etiketten");
}

TEST(LabelSession, ADatabasePrintIsTurnedAsAskedFor) {
    SessionBench bench;
    bench.addNameField();
    bench.setMode(1, "1", "", "");
    LabelSession session(bench.label.document, {bench.globals.path(), 102}, bench.ports(),
                         bench.drivers);

    session.printDatabase(0, 0, 3);

    ASSERT_FALSE(bench.drawing.turns.empty());
    for (const std::int32_t turn : bench.drawing.turns) EXPECT_EQ(turn, 3);
}

// A settings dialog offers the fields of the label's source and reads a field where a print of
// all records starts.
TEST(LabelSession, SettingsReadTheSourceWhereAPrintOfAllRecordsStarts) {
    SessionBench bench;
    LabelSession session(bench.label.document, {bench.globals.path(), 102}, bench.ports(),
                         bench.drivers);
    EXPECT_EQ(session.sourceFieldNames(), (std::vector<std::string>{"name", "menge", "ean"}));
    EXPECT_EQ(session.sourceFieldValue("name"), "A") << "the current record";
    EXPECT_EQ(session.sourceFieldValue("preis"), std::nullopt);

    session.document().databaseLink.Druckart = 1;
    session.document().databaseLink.AbSatzDrucken = "3";
    EXPECT_EQ(session.sourceFieldValue("name"), "C");
    session.document().databaseLink.AbSatzDrucken = "x";
    EXPECT_EQ(session.sourceFieldValue("name"), "A") << "no whole number starts at the first";
}

TEST(LabelSession, ALabelWithoutSourceOffersNoFields) {
    SessionBench bench;
    bench.label.document.databaseLink = {};
    LabelSession session(bench.label.document, {bench.globals.path(), 102}, bench.ports(),
                         bench.drivers);
    EXPECT_TRUE(session.sourceFieldNames().empty());
    EXPECT_EQ(session.sourceFieldValue("name"), std::nullopt);
}

// Removing the source is one edit: the contents of source "Datenbank" become fixed, and undoing it
// opens the source again, so the record commands follow the link as it now is.
TEST(LabelSession, ADefinitionIsOneEditAndUndoOpensTheFormerSourceAgain) {
    SessionBench bench;
    bench.addNameField();
    LabelSession session(bench.label.document, {bench.globals.path(), 102}, bench.ports(),
                         bench.drivers);
    ASSERT_TRUE(session.openDataSource());
    EXPECT_TRUE(session.dataSourceOpen());
    const datasource::DatabaseLink before = session.document().databaseLink;

    session.defineSource([&](datasource::DatabaseLink& link, datasource::DataAccess& access,
                             datasource::DatabaseContents& contents) {
        EXPECT_TRUE(access.source.isOpen());
        datasource::removeSourceAsked(link, access, contents, bench.messages);
    });
    EXPECT_EQ(session.document().databaseLink, datasource::DatabaseLink{});
    EXPECT_EQ(session.document().text(1).layout.Daten, variables::kSourceStatic);
    EXPECT_FALSE(session.dataSourceOpen());
    EXPECT_EQ(session.history().undoCaption(), document::kDataSourceCaption);

    ASSERT_TRUE(session.history().undo());
    EXPECT_EQ(session.document().databaseLink, before);
    EXPECT_EQ(session.document().text(1).layout.Daten, variables::kSourceDatabase);
    EXPECT_TRUE(session.dataSourceOpen());
}

// The database commands are prints like any other: on the session's thread, on a copy, and the
// source they opened shows as open afterwards.
TEST(LabelSession, DatabaseCommandsPrintOnTheSessionsThreadOnACopy) {
    SessionBench bench;
    bench.addNameField().strings.Text = "Name";
    LabelSession session(bench.label.document, {bench.globals.path(), 102}, bench.ports(),
                         bench.drivers);
    const std::string bytes = document::labelFileBytes(session.document());
    const std::thread::id caller = std::this_thread::get_id();

    LabelSession::StartedPrint started = session.startPrint([&](print::DatabaseWindow& window) {
        EXPECT_NE(std::this_thread::get_id(), caller);
        print::printDatabaseFromPageStart(window);
    });
    session.finishPrint(started);

    EXPECT_EQ(session.tally().labelsPrinted(), 5);
    EXPECT_TRUE(session.dataSourceOpen());
    EXPECT_EQ(document::labelFileBytes(session.document()), bytes);
}

// The entry form: types the values into its rows and confirms, or cancels.
class TypingForm final : public variables::VariableEntryWindow {
public:
    std::optional<std::vector<std::string>> typed;  // nothing: cancel
    bool show(variables::VariableEntry& entry) override {
        if (!typed) return false;
        for (std::size_t row = 0; row < typed->size(); ++row)
            entry.typeValue(row, (*typed)[row], false, messages);
        return true;
    }
    testing::ScriptedMessages messages;
};

// The values typed before a variable print are one edit of the label, which undo takes back;
// the labels print them, and the counter keeps the value it reached.
TEST(LabelSession, AVariablePrintTakesTheTypedValuesAsOneEditAndPrintsThem) {
    SessionBench bench;
    bench.addCounter("0007", 1, true);
    document::TextObject& batch = bench.addText("alt", true, 2);
    batch.layout.YPos = 15.0;
    batch.strings.Bezeichnung = "Charge";
    LabelSession session(bench.label.document, {bench.globals.path(), 102}, bench.ports(),
                         bench.drivers);
    TypingForm form;
    form.typed = {{"B-7"}};

    session.variablePrint(3, form);

    EXPECT_EQ(testing::labelsPerDocument(bench.printer),
              (testing::DatabaseBench::Labels{
                  {{1, "0007"}, {1, "B-7"}, {2, "0008"}, {2, "B-7"}, {3, "0009"}, {3, "B-7"}}}));
    EXPECT_EQ(session.document().text(1).strings.Text, "0010");
    EXPECT_EQ(session.document().text(2).strings.Text, "B-7");
    EXPECT_EQ(session.history().undoCaption(), document::kContentCaption);
    ASSERT_TRUE(session.history().undo());
    EXPECT_EQ(session.document().text(2).strings.Text, "alt");
    EXPECT_EQ(session.document().text(1).strings.Text, "0010");
}

TEST(LabelSession, ACancelledVariablePrintChangesAndPrintsNothing) {
    SessionBench bench;
    bench.addText("alt", true, 2);
    LabelSession session(bench.label.document, {bench.globals.path(), 102}, bench.ports(),
                         bench.drivers);
    TypingForm form;

    session.variablePrint(3, form);

    EXPECT_TRUE(bench.printer.documents.empty());
    EXPECT_FALSE(session.history().canUndo());
    EXPECT_EQ(session.document().text(1).strings.Text, "alt");
}

}  // namespace
}  // namespace labrix::session
