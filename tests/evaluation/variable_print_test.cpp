/*
 * Drives variablePrint and variablePrintCommand through scripted doubles. ScriptedEntryWindow
 * stands in for the value form: it either types a prepared list of values row by row or cancels.
 * RecordingPrinting logs each print path as a string and runs a hook just before printing. The
 * fixture wires both, a fake measurer and a temporary globals directory into one
 * VariablePrintPorts. Each test then checks what the form saw, what was printed, and which
 * contents and global variable files exist afterwards. The group tests reuse the same ports for
 * every loaded label, so all their prints land in one log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/temporary_directory.h"
#include "evaluation/evaluation_doubles.h"
#include "evaluation/label_group_print.h"
#include "evaluation/variable_print.h"
#include "variables/global_variables.h"
#include "variables/source_kind.h"

namespace {

using namespace labrix::variables;
using labrix::testing::Slot;

// The form: answers with OK after typing the given values into the rows, or with Cancel.
class ScriptedEntryWindow final : public VariableEntryWindow {
public:
    // When empty, show reports a cancel without touching the entry; otherwise value i goes into
    // row i, so the vector must follow the order in which the label lists its user rows.
    std::optional<std::vector<std::string>> typed;  // nothing: cancel
    int shown = 0;

    bool show(VariableEntry& entry) override {
        ++shown;
        if (!typed) return false;
        for (std::size_t row = 0; row < typed->size(); ++row)
            entry.typeValue(row, (*typed)[row], false, ignored_);
        return true;
    }

private:
    class : public labrix::base::MessagePort {
        labrix::base::Answer show(labrix::base::MessageKind, std::string_view,
                                  labrix::base::Buttons) override {
            return labrix::base::Answer::Ok;
        }
    } ignored_;
};

// Records what was printed; calls back before each print so a test can look at the label then.
class RecordingPrinting final : public LabelPrinting {
public:
    bool dataSource = false;
    bool chooseRecords = true;
    std::vector<std::string> calls;
    // Runs before the print is recorded, while the label holds the state it is printed with; the
    // default does nothing.
    std::function<void()> beforePrint = [] {};

    bool hasDataSource() override { return dataSource; }
    // Only reached when hasDataSource is true; returning false must end the run with nothing
    // printed, as the data-source test checks.
    bool printChosenRecords() override {
        calls.push_back("records");
        return chooseRecords;
    }
    void printWithDialog() override {
        beforePrint();
        calls.push_back("dialog");
    }
    void printWithoutDialog(std::int32_t quantity) override {
        beforePrint();
        calls.push_back("labels " + std::to_string(quantity));
    }
};

class VariablePrintTest : public ::testing::Test {
protected:
    labrix::testing::TestLabel label;
    labrix::testing::FakeMeasurer measurer;
    labrix::testing::TemporaryDirectory globals;
    ScriptedEntryWindow window;
    RecordingPrinting printing;
    // Window and printing are bound into the ports, so every label printed through them reports to
    // this one log; the measurer keeps one box per barcode it lays out.
    VariablePrintPorts ports{window, printing, {measurer, 120, globals.path()}};
};

// Fixed text only: no row needs a value, so the form is skipped, and quantity 0 chooses the print
// dialog.
TEST_F(VariablePrintTest, ALabelWithoutUserValuesPrintsAtOnce) {
    label.addText("fest");
    variablePrint(label.document, 0, ports);
    EXPECT_EQ(window.shown, 0);
    EXPECT_EQ(printing.calls, std::vector<std::string>{"dialog"});
}

// Quantity 3 would print without the dialog, so an empty log shows the cancel stopped the run
// before any print path; neither the text nor a global file for its name is written.
TEST_F(VariablePrintTest, CancellingTheFormChangesNothingAndPrintsNothing) {
    auto& text = label.addText("alt", kSourceUser);
    text.layout.Global = 1;
    text.strings.GlobalName = "Wert";
    variablePrint(label.document, 3, ports);
    EXPECT_EQ(window.shown, 1);
    EXPECT_TRUE(printing.calls.empty());
    EXPECT_EQ(label.document.text(1).strings.Text, "alt");
    EXPECT_FALSE(readVariableFile(globals.path(), "Wert").has_value());
}

// Three user rows in the order added, barcode 1, barcode 2, text 1, take the typed values in that
// order; the linked text's entry 11 holds Slot('T', 1), and the hook expects it to show text 1's
// new value.
TEST_F(VariablePrintTest, ConfirmedValuesBecomeContentsAndGlobalsBeforePrinting) {
    auto& printerBars = label.addBarcode("", kSourceUser, 6);
    printerBars.layout.BarBreite = 20.0;
    printerBars.layout.BarHoehe = 10.0;
    printerBars.layout.Darstellung = 0;
    printerBars.layout.Global = 1;
    printerBars.strings.GlobalName = "Code";
    auto& picture = label.addBarcode("", kSourceUser, 6);
    picture.layout.BarBreite = 20.0;
    picture.layout.BarHoehe = 10.0;
    picture.layout.Darstellung = 1;
    auto& text = label.addText("alt", kSourceUser);
    text.layout.Global = 1;
    text.strings.GlobalName = "Text";
    label.addText("", kSourceLink).strings.Verknuepfungen[11] = Slot('T', 1);
    window.typed = {{"ABC123", "XY", "neu"}};
    // The hook checks the order of steps: the global file and the linked text are already updated
    // when printing starts.
    printing.beforePrint = [&] {
        EXPECT_EQ(readGlobalVariable(globals.path(), "Text"), "neu");
        EXPECT_EQ(label.document.text(2).strings.Text, "neu");  // dependents evaluated
    };

    variablePrint(label.document, 0, ports);
    ASSERT_EQ(printing.calls, std::vector<std::string>{"dialog"});
    const auto& first = label.document.barcode(1);
    EXPECT_EQ(first.strings.BarcodeDaten, "ABC123");
    // DatenLaenge follows the six characters of ABC123.
    EXPECT_EQ(first.layout.DatenLaenge, 6);
    // One measured box per barcode; box 0 belongs to the Darstellung 0 barcode, whose width 20 is
    // asked for as 20 x 1.1 = 22, while the Darstellung 1 barcode asks for its plain 20.
    ASSERT_EQ(measurer.boxes.size(), 2u);
    EXPECT_DOUBLE_EQ(measurer.boxes[0].width, 22.0);  // printer bars get a tenth more room
    EXPECT_EQ(measurer.boxes[0].height, 10.0);
    EXPECT_DOUBLE_EQ(first.layout.BarBreite, 21.0);
    EXPECT_EQ(measurer.boxes[1].width, 20.0);
    EXPECT_EQ(label.document.barcode(2).strings.BarcodeDaten, "XY");
    EXPECT_EQ(readGlobalVariable(globals.path(), "Code"), "ABC123");
    EXPECT_EQ(label.document.text(1).strings.Text, "neu");
    EXPECT_EQ(label.document.text(1).layout.TextBreite, 6.0);
}

// With a data source the chosen records come before printing, and quantity 4 goes straight to
// printWithoutDialog; when no records are chosen the run stops after that step.
TEST_F(VariablePrintTest, DataSourceRecordsComeFirstAndCancellingThereEndsIt) {
    label.addText("x", kSourceUser);
    window.typed = {{"y"}};
    printing.dataSource = true;
    variablePrint(label.document, 4, ports);
    EXPECT_EQ(printing.calls, (std::vector<std::string>{"records", "labels 4"}));

    printing.calls.clear();
    printing.chooseRecords = false;
    variablePrint(label.document, 4, ports);
    EXPECT_EQ(printing.calls, std::vector<std::string>{"records"});
}

// A path may itself hold '=', so the split is at the last one. The quantity keeps at most five
// digits, so 123456 becomes 12345. An empty, signed or non-digit quantity, or no '=', gives no
// entry. The high byte in the third line comes back as a two-byte UTF-8 sequence in the path.
TEST(GroupEntry, PathBeforeTheLastEqualsSignAndUpToFiveDigitsAfterIt) {
    const struct {
        const char* line;
        std::optional<std::string> file;
        std::int32_t quantity;
    } cases[] = {
        {"/etiketten/Versand.ETK=3", "/etiketten/Versand.ETK", 3},
        {"/a=b/Preis.ETK=0", "/a=b/Preis.ETK", 0},
        {"M\xFCller.ETK=123456", "M\xC3\xBCller.ETK", 12345},
        {"Lager.ETK=12x", std::nullopt, 0},
        {"Lager.ETK=-2", std::nullopt, 0},
        {"Lager.ETK=", std::nullopt, 0},
        {"Lager.ETK", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto entry = parseGroupEntry(c.line);
        ASSERT_EQ(entry.has_value(), c.file.has_value());
        if (!entry) continue;
        EXPECT_EQ(entry->file.string(), *c.file);
        EXPECT_EQ(entry->quantity, c.quantity);
    }
}

// A label of its own with the shared form and printing.
class PrintedLabel final : public VariablePrintLabel {
public:
    // Each label keeps its own ports object, yet the command test's single log shows all of them
    // report to the same printing double.
    explicit PrintedLabel(VariablePrintPorts ports) : ports_(std::move(ports)) {}
    void variablePrint(std::int32_t quantity) override {
        labrix::variables::variablePrint(label.document, quantity, ports_);
    }
    labrix::testing::TestLabel label;

private:
    VariablePrintPorts ports_;
};

// Labels of a group: each file name loads a label whose prints go to one shared record.
class GroupLabels final : public GroupLabelLoader {
public:
    explicit GroupLabels(VariablePrintPorts ports) : ports_(std::move(ports)) {}

    // Records every name asked for, then gives one of three outcomes: null for fehlt.ETK, a thrown
    // error for kaputt.ETK, a fresh empty label for anything else.
    std::unique_ptr<VariablePrintLabel> load(const std::filesystem::path& file) override {
        loaded.push_back(file.string());
        if (file == "fehlt.ETK") return nullptr;
        if (file == "kaputt.ETK") throw std::runtime_error("cannot read");
        return std::make_unique<PrintedLabel>(ports_);
    }

    std::vector<std::string> loaded;

private:
    VariablePrintPorts ports_;
};

// The active label prints first with the dialog. falsch.ETK never reaches the loader because its
// line does not parse, and fehlt.ETK and kaputt.ETK are loaded but print nothing. The thrown error
// does not stop zwei.ETK, whose quantity 0 again means the dialog, while eins.ETK's 2 prints two
// labels without it.
TEST_F(VariablePrintTest, TheCommandPrintsTheLabelThenEveryLabelOfItsGroup) {
    PrintedLabel active(ports);
    GroupLabels loader(ports);
    variablePrintCommand(
        active, {"eins.ETK=2", "fehlt.ETK=1", "kaputt.ETK=1", "falsch.ETK=x", "zwei.ETK=0"},
        loader);
    EXPECT_EQ(loader.loaded,
              (std::vector<std::string>{"eins.ETK", "fehlt.ETK", "kaputt.ETK", "zwei.ETK"}));
    EXPECT_EQ(printing.calls, (std::vector<std::string>{"dialog", "labels 2", "dialog"}));
}

}  // namespace
