/*
 * Runs the command-line watch mode as a background process against a label linked to orders.csv,
 * and checks what it prints, renames and reports. Each test gets its own temporary directory and
 * config home. Helpers save a label whose data link points at that directory, drop a data file the
 * way an exporter does, and start the watcher. The watcher is only signalled once its first output
 * line shows it is ready. The watcher acts on its own schedule, so tests poll the file system, the
 * PDF directory or a private CUPS server's log instead of checking once.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/file_io.h"
#include "cli/stream_messages.h"
#include "cli_process.h"
#include "datasource/source_kind.h"
#include "document/label_file.h"
#include "printed_sheet.h"
#include "sample_label.h"
#include "support/private_cups.h"

namespace labrix::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Polls until the condition holds; false when it still does not after the limit.
bool eventually(const std::function<bool()>& condition, std::chrono::seconds limit = 20s) {
    // The deadline comes from the steady clock, so changes to the wall clock during a test neither
    // stretch nor cut the wait.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        // The condition is tested before the deadline. A condition that becomes true by the last
        // poll still counts. With the 20 s default and 100 ms sleeps, that is about 200 checks.
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

// The jobs whose title starts with title, from the scheduler's debug log (argv[3] of the
// filters is the title).
std::set<int> cupsJobsTitled(const std::string& title) {
    std::set<int> jobs;
    // A missing or unreadable log gives an empty set rather than an error, so a caller counting
    // jobs sees zero.
    const auto log = base::readWholeFile("/var/log/cups/error_log");
    if (!log) return jobs;
    // The title goes into the pattern as it stands, so characters special to regular expressions
    // act as pattern syntax. No closing quote follows it, which makes this a prefix match.
    const std::regex pattern("\\[Job (\\d+)\\] argv\\[3\\]=\"" + title);
    for (auto it = std::sregex_iterator(log->begin(), log->end(), pattern);
         it != std::sregex_iterator(); ++it)
        jobs.insert(std::stoi((*it)[1]));
    return jobs;
}

class WatchCommandTest : public ::testing::Test {
protected:
    // Settings stay in this test's directory.
    void SetUp() override { ::setenv("XDG_CONFIG_HOME", (dir.path() / "config").c_str(), 1); }

    // The sample label printing its text file orders.csv automatically: the second text shows
    // field NAME, the Code 128 field CODE, one label per record.
    fs::path saveWatchingLabel(const std::string& name,
                               datasource::SourceKind kind = datasource::SourceKind::FileTable,
                               bool automatic = true) {
        document::LabelDocument label = sampleLabelWithoutDate();
        // The database name is the test directory with a trailing slash and the table is the file
        // name, so the link resolves to dataFile.
        label.databaseLink.databaseName = dir.path().string() + "/";
        label.databaseLink.tableOrSql = "orders.csv";
        label.databaseLink.sourceKind = datasource::storedKind(kind);
        label.databaseLink.DatenAutomatisch = automatic;
        label.texts[1].layout.Daten = 3;
        label.texts[1].strings.Datenfeld = "NAME";
        label.barcodes[1].layout.Daten = 3;
        label.barcodes[1].strings.Datenfeld = "CODE";
        const fs::path file = dir.path() / name;
        cli::StreamMessages messages;
        // EXPECT rather than ASSERT lets the helper still return the path. A failed save shows up
        // as this failure and later ones.
        EXPECT_TRUE(document::saveLabel(label, file, messages));
        return file;
    }

    // As an exporter does it: written under another name, then renamed into place.
    void dropDataFile(const std::string& rows) const {
        // Writing under another name and then renaming means the watcher never sees orders.csv
        // half written. On POSIX the rename replaces an existing target in one step.
        const fs::path partial = dir.path() / "orders.part";
        // The temporary stream is flushed and closed at the end of this statement, before the
        // rename runs.
        std::ofstream(partial, std::ios::binary) << "NAME,CODE\n" << rows;
        fs::rename(partial, dataFile);
    }

    // Started, and past the point where a signal stops it cleanly.
    std::unique_ptr<BackgroundCli> startWatch(const fs::path& label,
                                              std::vector<std::string> options) {
        // "watch" and the label path are put first, so the caller's options follow them on the
        // command line.
        options.insert(options.begin(), {"watch", label.string()});
        auto watch = std::make_unique<BackgroundCli>(options);
        // Readiness means stdout starts with "watching ". On timeout the process is killed with
        // SIGKILL and its stderr is added to the failure message.
        EXPECT_TRUE(eventually([&] { return watch->out().find("watching ") == 0; }))
            << watch->stop(SIGKILL).err;
        return watch;
    }

    bool printedFileAppears() {
        // Both halves are needed: the printed copy exists and the data file is gone, so the rename
        // has finished.
        return eventually([&] { return fs::exists(printedFile) && !fs::exists(dataFile); });
    }

    // dir must stay declared before the paths below, because their initializers call dir.path()
    // and members initialize in declaration order.
    TemporaryDirectory dir;
    fs::path out = dir.path() / "pdf";
    fs::path dataFile = dir.path() / "orders.csv";
    // The printed copy is the data file name with its last character replaced by '~'.
    fs::path printedFile = dir.path() / "orders.cs~";
};

TEST_F(WatchCommandTest, PrintsEachDroppedDataFileOnceAndRenamesIt) {
    const auto watch = startWatch(saveWatchingLabel("Lager.etk"), {"--out", out});
    EXPECT_EQ(watch->out(), "watching " + dataFile.string() + ", printing on Labrix PDF\n");

    dropDataFile("Anna,A-100\nBernd,B-200\n");
    ASSERT_TRUE(printedFileAppears());
    std::vector<fs::path> pdfs = pdfFilesIn(out);
    ASSERT_EQ(pdfs.size(), 1u);
    EXPECT_EQ(positionsOf(pdfs[0], "Anna"), positionsFrom(0, 1));
    EXPECT_EQ(positionsOf(pdfs[0], "Bernd"), positionsFrom(1, 1));
    // Waits longer than one poll cycle, so a watcher that handled the same file again would have
    // produced a second PDF by now.
    std::this_thread::sleep_for(2500ms);
    EXPECT_EQ(pdfFilesIn(out).size(), 1u) << "printed again";

    // The second file takes the printed name from the first, whose copy is deleted.
    const std::string secondRows = "Clara,C-300\nDieter,D-400\nEmil,E-500\n";
    dropDataFile(secondRows);
    // This waits for the second PDF first. orders.cs~ is already there from the first file, so
    // printedFileAppears alone would not prove the second file was handled.
    ASSERT_TRUE(eventually([&] { return pdfFilesIn(out).size() == 2; }));
    ASSERT_TRUE(printedFileAppears());
    // The contents show that the printed copy now holds the second file's rows.
    EXPECT_EQ(base::readWholeFile(printedFile), "NAME,CODE\n" + secondRows);
    pdfs = pdfFilesIn(out);
    EXPECT_EQ(positionsOf(pdfs[1], "Clara"), positionsFrom(0, 1));
    EXPECT_EQ(positionsOf(pdfs[1], "Emil"), positionsFrom(2, 1));
    // No Anna in the second PDF shows that it was built only from the second file's records.
    EXPECT_TRUE(positionsOf(pdfs[1], "Anna").empty());

    // SIGTERM ends the watch with exit code 0. Stdout must hold the start line and exactly one
    // printed line per dropped file.
    const CliResult result = watch->stop(SIGTERM);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::string printedLine =
        "printed " + dataFile.string() + ": 1 printer document(s) on Labrix PDF\n";
    EXPECT_EQ(result.out, "watching " + dataFile.string() + ", printing on Labrix PDF\n" +
                              printedLine + printedLine);
    // No further PDF was written while the watcher shut down.
    EXPECT_EQ(pdfFilesIn(out).size(), 2u);
}

// An order that did not print is never consumed: it is kept under a name of its own, which the
// watch does not pick up again, with a line saying why.
TEST_F(WatchCommandTest, ADataFileThatDidNotPrintIsKeptAsideWithItsCause) {
    const fs::path aFile = dir.path() / "eine-datei";
    std::ofstream(aFile) << "x";
    // --out names a regular file, so creating the output directory fails with "Not a directory".
    const auto watch = startWatch(saveWatchingLabel("Lager.etk"), {"--out", aFile});

    dropDataFile("Anna,A-100\n");
    const fs::path keptFile = dir.path() / "orders.csv.failed";
    // The kept name is the data file name with ".failed" appended.
    ASSERT_TRUE(eventually([&] { return fs::exists(keptFile) && !fs::exists(dataFile); }));
    // Gives the watcher time to pick the kept file up again if it were going to, so the checks
    // below would see it.
    std::this_thread::sleep_for(2500ms);

    const CliResult result = watch->stop(SIGTERM);
    EXPECT_EQ(base::readWholeFile(keptFile), "NAME,CODE\nAnna,A-100\n");
    // No printed copy exists, so the failed order was not treated as printed.
    EXPECT_FALSE(fs::exists(printedFile));
    EXPECT_EQ(result.err, "labrix-cli: " + dataFile.string() + " not printed: cannot create " +
                              aFile.string() + ": Not a directory; 0 of 1 label(s) printed on "
                              "Labrix PDF\nlabrix-cli: kept as " + keptFile.string() + "\n");
}

TEST_F(WatchCommandTest, SigintEndsTheWatchAsWell) {
    const auto watch = startWatch(saveWatchingLabel("Lager.etk"), {"--out", out});
    // SIGINT also gives exit code 0. No data file was dropped, so no PDF exists.
    EXPECT_EQ(watch->stop(SIGINT).exitCode, 0);
    EXPECT_TRUE(pdfFilesIn(out).empty());
}

TEST_F(WatchCommandTest, RefusesALabelThatHasNothingToWatch) {
    // Each case pairs the arguments after "watch" with a substring expected on stderr.
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // automatic is false, so the label links a file but does not print it on its own.
    const std::string manual = saveWatchingLabel("Hand.etk", datasource::SourceKind::FileTable,
                                                 false);
    const std::string alias = saveWatchingLabel("Alias.etk", datasource::SourceKind::AliasTable);
    // With --out, the alias label fails for lack of a data file. With an unknown printer it
    // reports the printer instead, so the printer is checked before the data file.
    const Case cases[] = {
        {{manual, "--out", out}, "Hand.etk does not print its database automatically"},
        {{alias, "--out", out}, "Alias.etk has no data file to watch"},
        {{alias, "--printer", "Nirgendwo"}, "no printer is called \"Nirgendwo\""},
        {{alias, "--quantity", "2"}, "usage: labrix-cli watch"},
        {{}, "usage: labrix-cli watch"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.begin(), "watch");
        // Each case runs to completion in the foreground, unlike the watch started in the
        // background.
        const CliResult result = runCli(arguments);
        EXPECT_EQ(result.exitCode, 1);
        // Only a substring is required, so the label's directory prefix in the message does not
        // matter.
        EXPECT_NE(result.err.find(c.error), std::string::npos) << result.err;
    }
}

// Through the private CUPS server of the ctest fixture.
TEST_F(WatchCommandTest, PrintsADataFileIntoTheCupsQueueOnce) {
    const std::optional<PrivateCups> cups = PrivateCups::fromEnvironment();
    // The test is skipped rather than failed when the environment does not describe the server.
    if (!cups) GTEST_SKIP() << "needs the private CUPS server of the ctest fixture";
    const auto watch =
        startWatch(saveWatchingLabel("CupsLager.etk"), {"--printer", PrivateCups::kQueue});

    dropDataFile("Anna,A-100\nBernd,B-200\n");
    ASSERT_TRUE(printedFileAppears());
    const auto output = cups->outputOf("CupsLager");
    ASSERT_TRUE(output);
    // Each filled label position carries the sample label's fixed barcode plus the record's CODE
    // value. The third position stays empty because the file held two records.
    EXPECT_EQ(barcodesAt(*output, 1, {0, 0}, dir.path()),
              (std::multiset<std::string>{"4006381333931", "A-100"}));
    EXPECT_EQ(barcodesAt(*output, 1, {0, 1}, dir.path()),
              (std::multiset<std::string>{"4006381333931", "B-200"}));
    EXPECT_TRUE(barcodesAt(*output, 1, {0, 2}, dir.path()).empty());
    // After the pause, the scheduler log must show a single job with this title, so the file went
    // to the queue only once.
    std::this_thread::sleep_for(2500ms);
    EXPECT_EQ(cupsJobsTitled("CupsLager").size(), 1u);

    const CliResult result = watch->stop(SIGTERM);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // find is used rather than equality, so the start line and any other output lines do not
    // matter.
    EXPECT_NE(result.out.find("printed " + dataFile.string() +
                              ": 1 printer document(s) on LabrixPDF\n"),
              std::string::npos)
        << result.out;
}

}  // namespace
}  // namespace labrix::testing
