/*
 * Tests automatic printing of a label's data file: which file a database link points to, the tilde
 * name a printed file takes, and when a label asks to be printed automatically. It also covers
 * parsing printer description files and the tick that prints, renames, retries and sets files
 * aside. AutomaticBench builds on the database bench with a name field, print mode 1 and the
 * automatic flag, then ticks once so the watch has seen the data file. Its files, pending rename
 * and watch are members that carry their state from tick to tick, while the window is rebuilt on
 * each tick.
 */
#include "print/automatic_printing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "base/file_io.h"
#include "database_bench.h"
#include "format/fixed_text.h"
#include "print/printer_description.h"

namespace labrix::print {
namespace {

namespace fs = std::filesystem;
using datasource::SourceKind;

// Writes the bytes in binary mode, with no newline translation, replacing whatever the file held.
void writeFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Local files whose renames fail as often as asked.
class BusyFiles final : public LocalFileSystem {
public:
    // Counts every call and throws a busy filesystem_error while failures is positive, decreasing
    // it each time; e.g. with failures 2, the first two calls throw, the third renames, and
    // renames ends at 3.
    void rename(const fs::path& from, const fs::path& to) override {
        ++renames;
        if (failures > 0) {
            --failures;
            throw fs::filesystem_error("busy", from, to,
                                       std::make_error_code(std::errc::device_or_resource_busy));
        }
        LocalFileSystem::rename(from, to);
    }
    int failures = 0;
    int renames = 0;
};

struct AutomaticBench : testing::DatabaseBench {
    AutomaticBench() {
        addNameField();
        setMode(1, "1", "", "");
        label.document.databaseLink.DatenAutomatisch = true;
        tick();  // the watch sees the data file a first time
    }
    // Each tick builds a fresh DatabaseWindow but passes the same files, pending rename and watch.
    AutomaticPrint tick() {
        DatabaseWindow window = databaseWindow();
        return automaticPrintTick(window, files, pending, watch);
    }
    // The data file's name with its last character replaced by a tilde, as printedFileName
    // produces it.
    fs::path printedFile() const { return dataFile.parent_path() / "artikel.sqlit~"; }

    BusyFiles files;
    PendingRename pending;
    DataFileWatch watch;
};

// File tables join the database folder and the table name; SQLite and Excel sources use the
// database name itself; alias, ODBC and SQLite sources with an empty database name have no file.
TEST(AutomaticPrinting, TheDataFileIsTheFileOfTheSource) {
    const struct {
        SourceKind kind;
        const char* database;
        const char* table;
        std::optional<fs::path> file;
    } cases[] = {
        {SourceKind::FileTable, "/daten/", "orders.dbf", fs::path("/daten/orders.dbf")},
        {SourceKind::FileTable, "/daten/", "liste.txt", fs::path("/daten/liste.txt")},
        {SourceKind::SqliteTable, "/daten/lager.sqlite", "artikel",
         fs::path("/daten/lager.sqlite")},
        {SourceKind::SqliteSql, "/daten/lager.sqlite", "SELECT 1", fs::path("/daten/lager.sqlite")},
        {SourceKind::ExcelTable, "/daten/l.xls", "Tabelle1", fs::path("/daten/l.xls")},
        {SourceKind::AliasTable, "Lager", "artikel", std::nullopt},
        {SourceKind::OdbcSql, "Lager", "SELECT 1", std::nullopt},
        {SourceKind::SqliteTable, "", "artikel", std::nullopt},
    };
    for (const auto& c : cases) {
        datasource::DatabaseLink link;
        link.sourceKind = datasource::storedKind(c.kind);
        link.databaseName = c.database;
        link.tableOrSql = c.table;
        EXPECT_EQ(dataFilePath(link), c.file) << c.database << c.table;
    }
}

// In the third case the name's last two bytes give way to one tilde.
TEST(AutomaticPrinting, APrintedFileLosesItsLastCharacterToATilde) {
    const std::pair<fs::path, fs::path> cases[] = {
        {"/d/orders.dbf", "/d/orders.db~"},
        {"/d/lager.sqlite", "/d/lager.sqlit~"},
        {"/d/daten.tx\xC3\xA4", "/d/daten.tx~"},
    };
    for (const auto& [file, printed] : cases) EXPECT_EQ(printedFileName(file), printed);
}

// The automatic flag alone does not ask for printing while Druckart keeps a fresh link's value;
// both the flag and Druckart 2 are needed.
TEST(AutomaticPrinting, OnlyLabelsThatAskForItWithAPrintModeWatch) {
    datasource::DatabaseLink link;
    link.DatenAutomatisch = true;
    EXPECT_FALSE(wantsAutomaticPrinting(link));
    link.Druckart = 2;
    EXPECT_TRUE(wantsAutomaticPrinting(link));
    link.DatenAutomatisch = false;
    EXPECT_FALSE(wantsAutomaticPrinting(link));
}

// Lines may end in CRLF or LF; lines after the second are ignored, and missing lines give empty
// strings.
TEST(PrinterDescriptions, LineOneIsTheDeviceAndLineTwoTheDriver) {
    const struct {
        const char* text;
        const char* device;
        const char* driver;
    } cases[] = {{"PDF\r\nLabrix PDF\r\npdf:\r\nmehr\r\n", "PDF", "Labrix PDF"},
                 {"Etiketten\nZDesigner\n", "Etiketten", "ZDesigner"},
                 {"Etiketten", "Etiketten", ""},
                 {"", "", ""}};
    for (const auto& c : cases) {
        const PrinterDescription description = parsePrinterDescription(c.text);
        EXPECT_EQ(description.device, c.device);
        EXPECT_EQ(description.driver, c.driver);
    }
}

TEST(AutomaticPrinting, NothingHappensWithoutTheDataFile) {
    AutomaticBench bench;
    fs::remove(bench.dataFile);

    bench.tick();

    // With no data file nothing prints, and the timer keeps running so the watch goes on.
    EXPECT_TRUE(bench.printer.documents.empty());
    EXPECT_TRUE(bench.timer.running);
}

TEST(AutomaticPrinting, PrintsTheDataFileOnceAndRenamesItOverAnOlderPrintedFile) {
    AutomaticBench bench;
    // A three-byte older printed file is written first; afterwards the printed file is larger than
    // 3 bytes, so the rename replaced it, and the second tick prints nothing more.
    writeFile(bench.printedFile(), "alt");

    bench.tick();
    bench.tick();

    EXPECT_EQ(testing::labelsPerDocument(bench.printer),
              (testing::DatabaseBench::Labels{{{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {5, "E"}}}));
    EXPECT_FALSE(fs::exists(bench.dataFile));
    EXPECT_GT(fs::file_size(bench.printedFile()), 3u);
    EXPECT_TRUE(bench.timer.running);
}

// The files are written by name and content into the globals directory; driverAfter is the driver
// the label's sheet format holds after the tick.
struct DescriptionCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> files;
    std::vector<std::string> devices;  // of the printed documents
    const char* driverAfter;
};

class DescribedPrinters : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(DescribedPrinters, TheDatabasePrintsOnceOnEveryDescribedPrinter) {
    const DescriptionCase& c = GetParam();
    AutomaticBench bench;
    for (const auto& [name, text] : c.files) writeFile(bench.globals.path() / name, text);

    bench.tick();

    std::vector<std::string> devices;
    for (const auto& document : bench.printer.documents) devices.push_back(document.device);
    EXPECT_EQ(devices, c.devices);
    EXPECT_EQ(format::fixedText(bench.label.document.sheetFormat.DruckerTreiber), c.driverAfter);
    EXPECT_FALSE(fs::exists(bench.dataFile));
}

// Description file names match regardless of case, while other names such as Drucker1.INI or a
// .TXT extension are ignored. With two files, the document is printed on each device in turn, and
// the driver left on the sheet comes from the second file.
INSTANTIATE_TEST_SUITE_P(
    Cases, DescribedPrinters,
    ::testing::Values(
        DescriptionCase{"NoneOnTheLabelsPrinter", {}, {"Etiketten"}, ""},
        DescriptionCase{"TwoFiles",
                        {{"Druckers1.INI", "PDF\r\nLabrix PDF\r\npdf:\r\n"},
                         {"druckers2.ini", "Etiketten\r\nZDesigner\r\nUSB001\r\n"}},
                        {"PDF", "Etiketten"},
                        "ZDesigner"},
        // The device stays the selected one, so nothing refills the driver.
        DescriptionCase{"OneLine", {{"Druckers.INI", "Etiketten"}}, {"Etiketten"}, ""},
        DescriptionCase{"OtherNamesAreNoDescriptions",
                        {{"Drucker1.INI", "PDF"}, {"Druckers1.TXT", "PDF"}},
                        {"Etiketten"},
                        ""}),
    testing::CaseName<DescriptionCase>);

TEST(AutomaticPrinting, AFailedRenameIsRetriedFirstWithoutPrintingTheFileAgain) {
    AutomaticBench bench;
    // The first two renames throw: the first tick prints and leaves the rename pending, and the
    // second tick only retries it, so three renames go with one printed document.
    bench.files.failures = 2;

    bench.tick();  // prints; the rename fails
    EXPECT_TRUE(bench.pending.pending);
    bench.tick();  // the retry fails again; the file waits for its rename only
    EXPECT_TRUE(fs::exists(bench.dataFile));
    bench.tick();  // the retry succeeds

    EXPECT_EQ(bench.files.renames, 3);
    EXPECT_FALSE(bench.pending.pending);
    EXPECT_EQ(bench.printer.documents.size(), 1u);
    EXPECT_FALSE(fs::exists(bench.dataFile));
    EXPECT_TRUE(fs::exists(bench.printedFile()));
}

TEST(AutomaticPrinting, AnotherWindowsTickRetriesThePendingRename) {
    AutomaticBench other;
    AutomaticBench bench;
    // This bench's pending rename points at the other bench's files, and its own data file is
    // removed, so its tick can only retry that rename and prints nothing.
    other.pending = {true, bench.dataFile, bench.printedFile()};
    fs::remove(other.dataFile);

    other.tick();

    EXPECT_FALSE(other.pending.pending);
    EXPECT_TRUE(fs::exists(bench.printedFile()));
    EXPECT_TRUE(other.printer.documents.empty());
}

struct RefusedFileCase {
    const char* name;
    std::function<void(AutomaticBench&)> spoil;
    const char* reason;  // how the reason begins
    std::int64_t labelsPrinted;
};

class RefusedFiles : public ::testing::TestWithParam<RefusedFileCase> {};

// A data file that does not print completely is kept under a name of its own, which replaces
// nothing and which the watch never picks up again.
TEST_P(RefusedFiles, AreSetAsideWithTheirReasonAndNeverConsumed) {
    // A file already set aside under number 1 forces the new one to take number 2 and must stay
    // untouched.
    const RefusedFileCase& c = GetParam();
    AutomaticBench bench;
    writeFile(setAsideFileName(bench.dataFile, 1), "ein älterer Auftrag");
    c.spoil(bench);
    // Read before the tick, so the set-aside copy can be compared byte for byte.
    const std::optional<std::string> bytes = base::readWholeFile(bench.dataFile);

    AutomaticPrint done = bench.tick();
    // A changed file is printed only when it has stayed the same for a tick.
    if (done.result == AutomaticPrint::Result::Settling) done = bench.tick();

    EXPECT_EQ(done.result, AutomaticPrint::Result::SetAside);
    // rfind at position 0 returning 0 means the reason begins with the expected prefix.
    EXPECT_EQ(done.reason.rfind(c.reason, 0), 0u) << done.reason;
    EXPECT_EQ(done.tally.labelsPrinted(), c.labelsPrinted);
    EXPECT_EQ(done.setAsideAs, setAsideFileName(bench.dataFile, 2));
    EXPECT_EQ(base::readWholeFile(done.setAsideAs), bytes);
    EXPECT_EQ(base::readWholeFile(setAsideFileName(bench.dataFile, 1)), "ein älterer Auftrag");
    EXPECT_FALSE(fs::exists(bench.dataFile));
    EXPECT_FALSE(fs::exists(bench.printedFile()));
    // A further tick is Idle: the set-aside file is never picked up again.
    EXPECT_EQ(bench.tick().result, AutomaticPrint::Result::Idle);
    EXPECT_TRUE(bench.timer.running);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFiles,
    ::testing::Values(
        RefusedFileCase{"Empty", [](AutomaticBench& b) { writeFile(b.dataFile, ""); },
                        "the file is empty", 0},
        RefusedFileCase{"NotADatabase",
                        [](AutomaticBench& b) { writeFile(b.dataFile, std::string(4096, '\x93')); },
                        "cannot open the data source: ", 0},
        RefusedFileCase{"PrinterRefusesTheFirstSheet",
                        [](AutomaticBench& b) { b.printer.failingBegin = 0; },
                        "spooler refused the job", 0},
        // Five labels of mode 1 on the bench's sheet of six: the second record's sheet fails.
        RefusedFileCase{"PrinterRefusesALaterSheet",
                        [](AutomaticBench& b) {
                            // Going by the first two cases, failingBegin 0 refuses the first sheet
                            // with 0 labels printed and 1 refuses the second, after the first
                            // sheet's six labels.
                            b.setMode(1, "4", "", "");
                            b.printer.failingBegin = 1;
                        },
                        "spooler refused the job", 6},
        // The sheet was handed over, but the printer lost it while finishing it.
        RefusedFileCase{"PrinterLosesTheSheetBehindThePrint",
                        [](AutomaticBench& b) { b.printer.lostDocument = 0; }, "disk full", 0}),
    testing::CaseName<RefusedFileCase>);

TEST(AutomaticPrinting, AFileStillBeingWrittenWaitsUntilItStaysTheSame) {
    AutomaticBench bench;
    // The data file is rewritten with one more row, and its write time is moved a second ahead so
    // it differs from the time the watch saw in the constructor.
    testing::makeSqliteFile(bench.dataFile, "INSERT INTO artikel VALUES ('F', '1', '1');");
    fs::last_write_time(bench.dataFile,
                        fs::last_write_time(bench.dataFile) + std::chrono::seconds(1));

    // The changed file is only noted on this tick; the next tick, finding it the same, prints its
    // six labels.
    EXPECT_EQ(bench.tick().result, AutomaticPrint::Result::Settling);
    EXPECT_TRUE(bench.printer.documents.empty());
    const AutomaticPrint done = bench.tick();

    EXPECT_EQ(done.result, AutomaticPrint::Result::Printed);
    EXPECT_EQ(done.tally.labelsPrinted(), 6);
    EXPECT_TRUE(fs::exists(bench.printedFile()));
}

}  // namespace
}  // namespace labrix::print
