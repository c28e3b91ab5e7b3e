/*
 * Tests the counter steps a print job takes for each label. beginCounterLabel puts the value to
 * print into a counter object's content, reading a global counter from its file in the given
 * directory, and returns a step, or nothing on failure. finishCounterLabel then advances the
 * counter. The countdown passed to begin decides the change: the value steps after a label with
 * countdown 1 and holds after 3 or 2. Global counters keep their value in a file shared across
 * documents and processes.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "support/temporary_directory.h"
#include "evaluation/counter_protocol.h"
#include "evaluation/evaluation_doubles.h"
#include "variables/global_variables.h"
#include "variables/source_kind.h"

namespace {

using namespace labrix::variables;
using labrix::document::ObjectKind;
using labrix::document::ObjectRef;

// Index 1 is the first object of its kind added in each test.
constexpr ObjectRef kText1{.kind = ObjectKind::Text, .index = 1};
constexpr ObjectRef kBarcode1{.kind = ObjectKind::Barcode, .index = 1};

class CounterProtocol : public ::testing::Test {
protected:
    labrix::testing::TestLabel label;
    labrix::testing::TemporaryDirectory globals;

    // Every counter gets ZaehlLaenge 4, AbZeichen 1 and Schritt 1. A global name also sets Global,
    // so the value comes from the variable file of that name.
    labrix::document::TextObject& addCounter(std::string_view content, std::int32_t aendernAlle,
                                             const char* globalName = nullptr) {
        auto& text = label.addText(content, kSourceCounter);
        text.layout.ZaehlLaenge = 4;
        text.layout.AbZeichen = 1;
        text.layout.Schritt = 1;
        text.layout.AendernAlle = aendernAlle;
        if (globalName != nullptr) {
            text.layout.Global = 1;
            text.strings.GlobalName = globalName;
        }
        return text;
    }

    // One label as the print job handles a counter: begin, draw (here: note the content), finish.
    std::string printLabel(ObjectRef ref, std::int32_t countdown) {
        // The content is read between begin and finish, while it holds the printed value. Finish
        // is skipped on failure, after EXPECT_TRUE has recorded it.
        auto counter = beginCounterLabel(label.document, ref, countdown, globals.path());
        EXPECT_TRUE(counter.has_value());
        const std::string printed = label.document.text(ref.index).strings.Text;
        if (counter) finishCounterLabel(label.document, *counter);
        return printed;
    }
};

TEST_F(CounterProtocol, SteppedCountersAreTextsAndBarcodesThatIncrementAndChange) {
    addCounter("0001", 3);
    addCounter("0001", 0);
    // A static text with AendernAlle set is not a stepped counter, and neither is a counter with
    // AendernAlle 0.
    label.addText("0001", kSourceStatic).layout.AendernAlle = 3;
    label.addBarcode("0001", kSourceCounter).layout.AendernAlle = 1;
    EXPECT_TRUE(isSteppedCounter(label.document, kText1));
    EXPECT_FALSE(isSteppedCounter(label.document, {.kind = ObjectKind::Text, .index = 2}));
    EXPECT_FALSE(isSteppedCounter(label.document, {.kind = ObjectKind::Text, .index = 3}));
    EXPECT_TRUE(isSteppedCounter(label.document, kBarcode1));
    // A ref past the last text, and a graphic, give false.
    EXPECT_FALSE(isSteppedCounter(label.document, {.kind = ObjectKind::Text, .index = 9}));
    EXPECT_FALSE(isSteppedCounter(label.document, {.kind = ObjectKind::Graphic, .index = 1}));
}

TEST_F(CounterProtocol, ACounterChangesAfterTheLastLabelOfEachRun) {
    addCounter("0001", 3);
    // Countdowns of a duplicated counter with AendernAlle 3 over 7 labels.
    std::vector<std::string> printed;
    // Each 3, 2, 1 is one run of three labels. The value steps after each countdown-1 label, so
    // the seventh label starts the third run with 0003.
    for (const std::int32_t countdown : {3, 2, 1, 3, 2, 1, 3})
        printed.push_back(printLabel(kText1, countdown));
    EXPECT_EQ(printed,
              (std::vector<std::string>{"0001", "0001", "0001", "0002", "0002", "0002", "0003"}));
    // The seventh label had countdown 3, so the content stays at 0003.
    EXPECT_EQ(label.document.text(1).strings.Text, "0003");
}

TEST_F(CounterProtocol, AGlobalCounterPrintsTheFileValueAndLeavesTheNextOneThere) {
    ASSERT_TRUE(writeGlobalVariable(globals.path(), "Nummer", "0017"));
    addCounter("9999", 1, "Nummer");
    // The object's 9999 is ignored. The file's 0017 is printed, and finishing writes 0018 to both
    // the file and the text.
    EXPECT_EQ(printLabel(kText1, 1), "0017");
    EXPECT_EQ(readGlobalVariable(globals.path(), "Nummer"), "0018");
    EXPECT_EQ(label.document.text(1).strings.Text, "0018");
}

TEST_F(CounterProtocol, TwoLabelsWithOneGlobalCounterContinueOneSequence) {
    ASSERT_TRUE(writeGlobalVariable(globals.path(), "Nummer", "0100"));
    labrix::testing::TestLabel other;
    addCounter("", 1, "Nummer");
    auto& second = other.addText("", kSourceCounter);
    // Copying the layout carries over Global and the counter fields. GlobalName lives in strings,
    // so it is set separately.
    second.layout = label.document.text(1).layout;
    second.strings.GlobalName = "Nummer";
    std::vector<std::string> printed;
    for (int i = 0; i < 2; ++i) {
        printed.push_back(printLabel(kText1, 1));
        auto counter = beginCounterLabel(other.document, kText1, 1, globals.path());
        ASSERT_TRUE(counter.has_value());
        printed.push_back(other.document.text(1).strings.Text);
        finishCounterLabel(other.document, *counter);
    }
    // The two documents alternate, each reading where the other left the file, so one sequence
    // runs 0100 to 0103 and leaves 0104.
    EXPECT_EQ(printed, (std::vector<std::string>{"0100", "0101", "0102", "0103"}));
    EXPECT_EQ(readGlobalVariable(globals.path(), "Nummer"), "0104");
}

TEST_F(CounterProtocol, ACounterThatIsNotAWholeNumberIsAFailureAndChangesNothing) {
    addCounter("12X4", 1);
    EXPECT_FALSE(beginCounterLabel(label.document, kText1, 1, globals.path()).has_value());
    // A local content that is not a whole number fails and is left as it was.
    EXPECT_EQ(label.document.text(1).strings.Text, "12X4");

    ASSERT_TRUE(writeGlobalVariable(globals.path(), "Kaputt", "A-17"));
    addCounter("0001", 1, "Kaputt");
    const ObjectRef text2{.kind = ObjectKind::Text, .index = 2};
    EXPECT_FALSE(beginCounterLabel(label.document, text2, 1, globals.path()).has_value());
    // For the global counter, the text shows the file's A-17 while the file itself stays
    // unchanged.
    EXPECT_EQ(label.document.text(2).strings.Text, "A-17");
    EXPECT_EQ(readGlobalVariable(globals.path(), "Kaputt"), "A-17");
}

TEST_F(CounterProtocol, AMissingVariablePrintsTheErrorMarkerAndCreatesNoFile) {
    addCounter("0001", 1, "Fehlt");
    EXPECT_EQ(printLabel(kText1, 1), "Fehler");
    // A named variable with no file prints Fehler, and begin creates no file for it.
    EXPECT_FALSE(readVariableFile(globals.path(), "Fehlt").has_value());
}

TEST_F(CounterProtocol, ABarcodeCounterKeepsItsDataLengthWithItsContent) {
    auto& barcode = label.addBarcode("99", kSourceCounter, 6);
    barcode.layout.AendernAlle = 1;
    barcode.layout.Schritt = 1;
    barcode.layout.DatenLaenge = 0;
    auto counter = beginCounterLabel(label.document, kBarcode1, 1, globals.path());
    ASSERT_TRUE(counter.has_value());
    // begin sets DatenLaenge to the content's length, 2 for 99. finish then steps 99 to 00,
    // keeping two characters.
    EXPECT_EQ(label.document.barcode(1).layout.DatenLaenge, 2);
    finishCounterLabel(label.document, *counter);
    EXPECT_EQ(label.document.barcode(1).strings.BarcodeDaten, "00");
}

// Two programs print with one global counter at the same time: every value is printed once.
// Memory-backed when the machine has it, as every step flushes its file to disk.
TEST_F(CounterProtocol, TwoProcessesSteppingOneGlobalCounterNeverPrintTheSameValue) {
    constexpr int kSteps = 1000;
    // /dev/shm is used when present, so the 2000 flushed steps stay in memory; otherwise the
    // system temporary directory is used.
    const labrix::testing::TemporaryDirectory shared(std::filesystem::is_directory("/dev/shm")
                                                         ? std::filesystem::path("/dev/shm")
                                                         : std::filesystem::temp_directory_path());
    ASSERT_TRUE(writeGlobalVariable(shared.path(), "Seriennummer", "00000"));
    auto& counter = addCounter("", 1, "Seriennummer");
    // Even with ZaehlLaenge 0, the values keep the five characters of 00000, as the expected 01999
    // shows. The equal widths also let the set order them numerically.
    counter.layout.ZaehlLaenge = 0;
    const auto printedFile = [&](int child) {
        return shared.path() / ("gedruckt-" + std::to_string(child));
    };

    std::vector<pid_t> children;
    for (int child = 0; child < 2; ++child) {
        // After fork, each child works on its own copy of the document, so the variable file is
        // all the two children share.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            std::FILE* out = std::fopen(printedFile(child).c_str(), "w");
            bool ok = out != nullptr;
            for (int i = 0; ok && i < kSteps; ++i) {
                auto step = beginCounterLabel(label.document, kText1, 1, shared.path());
                ok = step.has_value() &&
                     std::fprintf(out, "%s\n", label.document.text(1).strings.Text.c_str()) > 0;
                if (ok) finishCounterLabel(label.document, *step);
            }
            // ok also needs fclose to succeed. _exit then ends the child with that status, without
            // running atexit handlers or static destructors.
            ok = out != nullptr && std::fclose(out) == 0 && ok;
            ::_exit(ok ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    std::vector<std::string> printed;
    for (int child = 0; child < 2; ++child) {
        std::FILE* in = std::fopen(printedFile(child).c_str(), "r");
        ASSERT_NE(in, nullptr);
        char line[32];
        while (std::fgets(line, sizeof line, in) != nullptr)
            printed.emplace_back(line, std::strcspn(line, "\n"));
        std::fclose(in);
    }
    ASSERT_EQ(printed.size(), 2u * kSteps);
    // 2000 lines and 2000 distinct values mean no value was printed twice. With 00000 and 01999 as
    // the ends, the values are exactly that run, and the file holds the next one.
    const std::set<std::string> distinct(printed.begin(), printed.end());
    EXPECT_EQ(distinct.size(), 2u * kSteps);
    EXPECT_EQ(*distinct.begin(), "00000");
    EXPECT_EQ(*distinct.rbegin(), "01999");
    EXPECT_EQ(readGlobalVariable(shared.path(), "Seriennummer"), "02000");
}

}  // namespace
