/*
 * Saves label documents into a per-test directory, runs the print command on them, and inspects
 * what was printed with the printed-sheet helpers: label positions of a text, barcodes read at a
 * sheet position, or a rasterised label image. The fixture sends the tool's settings to the test
 * directory and sets the built-in PDF printer's directory there, so --out or that setting decides
 * where PDFs go. PrintCommandCupsTest prints to the queue of a private CUPS server instead and
 * skips when none is running. Checks cover stdout, stderr, exit codes and the files left behind.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/settings_catalog.h"
#include "cli/stream_messages.h"
#include "cli_process.h"
#include "datasource/source_kind.h"
#include "datasource/sqlite_fixture.h"
#include "document/label_file.h"
#include "document/templates.h"
#include "platform/qt_settings_backend.h"
#include "printed_sheet.h"
#include "sample_label.h"
#include "support/file_size_limit.h"
#include "support/private_cups.h"
#include "support/zint_dump.h"
#include "variables/source_kind.h"

namespace labrix::testing {
namespace {

namespace fs = std::filesystem;

// The sample label with its second text and its Code 128 filled from a database link of
// print mode 1, each record printing perRecord labels.
document::LabelDocument labelOfDatabase(const fs::path& database, const std::string& table,
                                        const std::string& perRecord = "1") {
    // Starts from the sample without its date text, so every printed copy is the same apart from
    // counters and fields.
    document::LabelDocument label = sampleLabelWithoutDate();
    label.databaseLink = {database.string(), table,
                          static_cast<std::uint8_t>(datasource::SourceKind::SqliteTable),
                          perRecord, 1, false, "1", ""};
    label.texts[1].layout.Daten = 3;
    label.texts[1].strings.Datenfeld = "NAME";
    label.barcodes[1].layout.Daten = 3;
    label.barcodes[1].strings.Datenfeld = "CODE";
    return label;
}

// A label of the sample's sheet (70 x 37 mm) holding one barcode of the type, width x 25 mm
// turned by quarters about an anchor that puts its top-left corner 3 mm into the label.
document::LabelDocument labelWithBarcode(std::int32_t barTyp, const std::string& content,
                                         std::int32_t turn, double width, std::uint8_t sizeByte) {
    // Worked example: turn 1 with width 30 spans 25 mm along X and 30 along Y and anchors at the
    // bottom, giving XPos 3 and YPos 33; turn 2 anchors bottom-right, giving XPos 33 and YPos 28.
    constexpr double kHeight = 25.0, kInset = 3.0;
    const double alongX = turn % 2 == 0 ? width : kHeight;
    const double alongY = turn % 2 == 0 ? kHeight : width;
    const bool anchorRight = turn == 2 || turn == 3, anchorBottom = turn == 1 || turn == 2;
    document::LabelDocument label;
    label.sheetFormat = sampleLabel().sheetFormat;
    document::BarcodeObject barcode = document::firstBarcodeTemplate();
    barcode.layout.XPos = kInset + (anchorRight ? alongX : 0.0);
    barcode.layout.YPos = kInset + (anchorBottom ? alongY : 0.0);
    barcode.layout.BarTyp = barTyp;
    barcode.layout.BarBreite = width;
    barcode.layout.BarHoehe = kHeight;
    barcode.layout.SchriftGroesse = 2.5;
    barcode.layout.Klarschrift = 2;
    barcode.layout.Drehrichtung = turn;
    // sizeByte goes into the second byte of Reserve100 unchanged; among the cases only type 29
    // sets it, to 3.
    barcode.layout.Reserve100[1] = sizeByte;
    // DatenLaenge is set to the byte length of the content.
    barcode.layout.DatenLaenge = static_cast<std::int32_t>(content.size());
    barcode.strings.BarcodeDaten = content;
    // appendLoadedObject returns the barcode's index among its kind, which the order entry below
    // refers to.
    const std::int32_t index =
        label.appendLoadedObject(document::ObjectKind::Barcode, std::move(barcode));
    label.order.push_back({document::ObjectKind::Barcode, {}, index});
    return label;
}

// The modules of the unturned linear symbol on an image, read along the pixel row that most
// rows repeat (the bars), divided into as many modules as the symbol is wide.
std::string modulesAcrossTheBars(const fs::path& image, std::size_t modules) {
    // Each pixel row becomes a string of '1' for dark (gray below 128) and '0' for light; rows
    // with any dark pixel are counted by content. The most frequent row is taken as the bar row,
    // since rows through the human-readable text are rarer. Each module is read at its centre:
    // with dark pixels from 10 to 109 and 50 modules, a module is 2 px and module 0 is read at
    // pixel 11. No dark pixel at all gives an empty result.
    const QImage picture(QString::fromStdString(image.string()));
    std::map<std::string, int> rows;
    for (int y = 0; y < picture.height(); ++y) {
        std::string row;
        for (int x = 0; x < picture.width(); ++x)
            row += qGray(picture.pixel(x, y)) < 128 ? '1' : '0';
        if (row.find('1') != std::string::npos) ++rows[row];
    }
    if (rows.empty()) return {};
    const std::string& bars =
        std::max_element(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    const std::size_t first = bars.find('1'), last = bars.find_last_of('1');
    const double modulePixels =
        static_cast<double>(last - first + 1) / static_cast<double>(modules);
    std::string bits;
    for (std::size_t m = 0; m < modules; ++m)
        bits +=
            bars[first + static_cast<std::size_t>((static_cast<double>(m) + 0.5) * modulePixels)];
    return bits;
}

// The image cut to its dark content and a white margin, as a scanner is aimed at a symbol: the
// reader's detector misses some symbols in a wide empty image.
fs::path aimedAtTheSymbol(const fs::path& image) {
    // The rectangle is the union of all dark pixels, grown by 60 px on each side and clipped to
    // the image. The result is written as a PNG beside the input, under the same stem.
    const QImage picture(QString::fromStdString(image.string()));
    QRect dark;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 128) dark |= QRect(x, y, 1, 1);
    constexpr int kMargin = 60;
    const fs::path aimed = fs::path(image).replace_extension(".png");
    picture.copy(dark.adjusted(-kMargin, -kMargin, kMargin, kMargin).intersected(picture.rect()))
        .save(QString::fromStdString(aimed.string()));
    return aimed;
}

// dir is declared before out and settingDirectory, so it exists when their initialisers call
// dir.path().
class PrintCommandTest : public ::testing::Test {
protected:
    // The commands run read their settings from a directory of this test, where the built-in
    // PDF printer's directory is settingDirectory.
    void SetUp() override {
        ::setenv("XDG_CONFIG_HOME", (dir.path() / "config").c_str(), 1);
        // Written before any command runs; the command reads it through XDG_CONFIG_HOME, which the
        // child inherits.
        platform::QtSettingsBackend settings(platform::QtSettingsBackend::userSettingsFile());
        ASSERT_TRUE(settings.write(app::kPdfPrinterDirectory.key, app::kPdfPrinterDirectory.name,
                                   settingDirectory.string()));
    }

    // Writes the label as a file; counters and barcodes as in the sample unless changed.
    fs::path save(document::LabelDocument label, const std::string& name = "Versand.etk") {
        // EXPECT rather than ASSERT, so a failed save is reported and the path is still returned
        // to the caller.
        const fs::path file = dir.path() / name;
        cli::StreamMessages messages;
        EXPECT_TRUE(document::saveLabel(label, file, messages));
        return file;
    }

    CliResult print(const fs::path& label, std::vector<std::string> options) {
        // The command and label come first, then the options in the caller's order.
        options.insert(options.begin(), {"print", label.string()});
        return runCli(options);
    }

    TemporaryDirectory dir;
    fs::path out = dir.path() / "pdf";
    fs::path settingDirectory = dir.path() / "pdf-setting";
};

TEST_F(PrintCommandTest, PrintsFromTheStartPositionColumnByColumnWithTheCounterStepping) {
    // Quantity 5 from start 2 fills positions 2 to 6, so the next start is 7.
    const CliResult result =
        print(save(sampleLabelWithoutDate()), {"--quantity", "5", "--start", "2", "--out", out});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "1 printer document(s) on Labrix PDF\nnext start position: 7\n");
    const std::vector<fs::path> files = pdfFilesIn(out);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename(), "Versand.etk_000001.pdf");
    EXPECT_EQ(positionsOf(files[0], "Paket"), positionsFrom(2, 5));
    // The counter steps once per label: label n shows "000n" at position 1 + n.
    for (int label = 1; label <= 5; ++label)
        EXPECT_EQ(positionsOf(files[0], "000" + std::to_string(label)),
                  positionsFrom(1 + label, 1));
    const std::multiset<std::string> sample{"4006381333931", "PKT-2024-000123"};
    EXPECT_EQ(barcodesAt(files[0], 1, {0, 2}, dir.path()), sample);
    EXPECT_EQ(barcodesAt(files[0], 1, {0, 6}, dir.path()), sample);
    // Position 7 is past the fifth label and must be empty.
    EXPECT_TRUE(barcodesAt(files[0], 1, {0, 7}, dir.path()).empty());
}

// Each two-dimensional type and GS1 DataBar saved in a label file, printed from it on the
// built-in PDF printer in one of the four turns, and read off the rasterised page. No installed
// reader knows DataBar Limited: its modules are matched with zint's.
TEST_F(PrintCommandTest, PrintsTheTwoDimensionalTypesReadablyInEveryTurn) {
    struct Case {
        std::int32_t barTyp;
        std::string content;
        std::int32_t turn;
        double width;  // the long DataBar Expanded wants room for modules a scan resolves
        std::uint8_t sizeByte;
        std::string read;  // by ZXingReader; for DataBar Limited zint's arguments instead
    };
    // In the read strings the byte 0x1D is a separate literal, because the digits after it would
    // otherwise continue the hex escape.
    const Case cases[] = {
        {26, "Labrix QR-Code \xE4\xF6\xFC", 2, 30.0, 0, "Labrix QR-Code \xE4\xF6\xFC"},
        {27, "Labrix DataMatrix", 3, 30.0, 0, "Labrix DataMatrix"},
        {28, "(01)01234567890128(10)AB12(17)271231", 0, 30.0, 0,
         "010123456789012810AB12\x1D"
         "17271231"},
        {29, "(01)01234567890128(21)XYZ1(30)12", 1, 30.0, 3,
         "010123456789012821XYZ1\x1D"
         "3012"},
        {30, "Labrix PDF417", 2, 30.0, 0, "Labrix PDF417"},
        {31, "Labrix Aztec", 3, 30.0, 0, "Labrix Aztec"},
        {32, "(01)01234567890128", 1, 30.0, 0, "01234567890128"},
        {33, "(01)01234567890128", 0, 30.0, 0, ""},
        {34, "(01)01234567890128(10)AB12", 2, 64.0, 0, "(01)01234567890128(10)AB12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.barTyp);
        const std::string name = "Symbol" + std::to_string(c.barTyp);
        const fs::path pdfs = out / name;
        const CliResult result = print(
            save(labelWithBarcode(c.barTyp, c.content, c.turn, c.width, c.sizeByte), name + ".etk"),
            {"--quantity", "1", "--out", pdfs.string()});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const std::vector<fs::path> files = pdfFilesIn(pdfs);
        ASSERT_EQ(files.size(), 1u);
        // Page 1, position {0, 0}: the only label printed.
        const fs::path image = labelImage(files[0], 1, {0, 0}, dir.path());
        if (c.read.empty()) {
            // zint's rows start with light modules; cutting at the first '1' leaves the symbol
            // from its first bar, and its length gives the module count to sample.
            const std::vector<std::string> zint = zintDumpRows("-b DBAR_LTD -d 01234567890128");
            ASSERT_EQ(zint.size(), 1u);
            const std::string bars = zint[0].substr(zint[0].find('1'));
            EXPECT_EQ(modulesAcrossTheBars(image, bars.size()), bars);
        } else {
            const fs::path aimed = aimedAtTheSymbol(image);
            // ZXingReader's output must equal the expected bytes exactly.
            EXPECT_EQ(commandOutput("ZXingReader -bytes " + shellQuote(aimed.string())), c.read);
        }
    }
}

TEST_F(PrintCommandTest, ThePdfPrinterWritesIntoTheDirectoryOfItsSetting) {
    // Without --out the built-in PDF printer writes into the directory of its setting.
    const CliResult result = print(save(sampleLabelWithoutDate()), {"--printer", "Labrix PDF"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(pdfFilesIn(settingDirectory).size(), 1u);
}

TEST_F(PrintCommandTest, AFullSheetEndsItsDocumentAndTheRestGoesOnTheNextSheet) {
    // 30 labels on sheets of 24: the first document fills a sheet and the second gets 6, so the
    // next start is 6.
    const CliResult result =
        print(save(sampleLabelWithoutDate()), {"--quantity", "30", "--out", out});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("next start position: 6"), std::string::npos) << result.out;
    const std::vector<fs::path> files = pdfFilesIn(out);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(positionsOf(files[0], "Paket"), positionsFrom(0, 24));
    EXPECT_EQ(positionsOf(files[1], "Paket"), positionsFrom(0, 6));
    // Label 25's counter opens the second sheet at its first position.
    EXPECT_EQ(positionsOf(files[1], "0025"), positionsFrom(0, 1));
}

TEST_F(PrintCommandTest, ATurnedPrintoutStillCarriesEveryLabel) {
    // --turn 2 turns the printout half a turn.
    const CliResult result = print(save(sampleLabelWithoutDate()),
                                   {"--quantity", "3", "--turn", "2", "--out", out});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<fs::path> files = pdfFilesIn(out);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(positionsOf(files[0], "Paket").size(), 3u);
    // Turned by half a turn, the first label lands on the last position of the sheet.
    EXPECT_EQ(barcodesAt(files[0], 1, {2, 7}, dir.path()),
              (std::multiset<std::string>{"4006381333931", "PKT-2024-000123"}));
}

TEST_F(PrintCommandTest, TheDatabasePrintPutsEachRecordsLabelsAfterThePrevious) {
    const fs::path database = dir.path() / "versand.db";
    makeSqliteFile(database,
                   "CREATE TABLE sendungen (NAME TEXT, CODE TEXT);"
                   "INSERT INTO sendungen VALUES ('Anna', 'A-100'), ('Bernd', 'B-200'),"
                   " ('Clara', 'C-300');");
    // perRecord 2 from start 1: Anna fills positions 1 and 2, Bernd 3 and 4, Clara 5 and 6.
    const CliResult result = print(save(labelOfDatabase(database, "sendungen", "2")),
                                   {"--database", "--start", "1", "--out", out});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<fs::path> files = pdfFilesIn(out);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(positionsOf(files[0], "Anna"), positionsFrom(1, 2));
    EXPECT_EQ(positionsOf(files[0], "Bernd"), positionsFrom(3, 2));
    EXPECT_EQ(positionsOf(files[0], "Clara"), positionsFrom(5, 2));
    // Indexed by label: labels 1 and 2 belong to the first record, and so on.
    const char* codes[] = {"A-100", "A-100", "B-200", "B-200", "C-300", "C-300"};
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(barcodesAt(files[0], 1, positionsFrom(1 + n, 1)[0], dir.path()),
                  (std::multiset<std::string>{"4006381333931", codes[n]}));
}

TEST_F(PrintCommandTest, RefusesWhatItCannotPrintAndPrintsNothing) {
    const fs::path label = save(sampleLabelWithoutDate());
    struct Case {
        std::vector<std::string> options;
        std::string error;
    };
    // Bad values exit 1 and name the option; an unknown option or --out without a value prints the
    // usage.
    const Case cases[] = {
        {{"--printer", "Nirgendwo", "--out", out}, "no printer is called \"Nirgendwo\""},
        {{"--quantity", "-1", "--out", out}, "the quantity must be a whole number"},
        {{"--turn", "4", "--out", out}, "the turn must be a whole number from 0 to 3"},
        {{"--start", "x", "--out", out}, "the start position must be a whole number"},
        {{"--copies", "2"}, "usage: labrix-cli print"},
        {{"--out"}, "usage: labrix-cli print"},
    };
    for (const Case& c : cases) {
        const CliResult result = print(label, c.options);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find(c.error), std::string::npos) << result.err;
    }
    // A missing label file also exits 1.
    EXPECT_EQ(print(dir.path() / "missing.etk", {"--out", out}).exitCode, 1);
    // None of the refused runs may have written a PDF.
    EXPECT_TRUE(pdfFilesIn(out).empty());
}

// A print server's script reads only the exit code: whatever did not reach the printer must
// show there, with the cause on stderr, and leave no file behind.
TEST_F(PrintCommandTest, WhatDidNotPrintEndsWithItsExitCodeAndItsCause) {
    const fs::path database = dir.path() / "versand.db";
    makeSqliteFile(database, "CREATE TABLE sendungen (NAME TEXT, CODE TEXT);"
                             "INSERT INTO sendungen VALUES ('Anna', 'A-100');");
    const fs::path junk = dir.path() / "zufall.db";
    // 3000 copies of one byte: a file that exists but is no database.
    std::ofstream(junk, std::ios::binary) << std::string(3000, '\x93');
    const fs::path label = save(sampleLabelWithoutDate());
    document::LabelDocument withGlobal = sampleLabelWithoutDate();
    withGlobal.texts[1].layout.Daten = variables::kSourceGlobal;
    withGlobal.texts[1].strings.GlobalName = "Fehlt";
    const fs::path aFile = dir.path() / "eine-datei";
    std::ofstream(aFile) << "x";
    const fs::path umlautFile = dir.path() / "Auftr\xC3\xA4ge";  // a UTF-8 name stays one
    std::ofstream(umlautFile) << "x";

    struct Case {
        const char* name;
        fs::path label;
        std::vector<std::string> options;
        int exitCode;
        std::vector<std::string> errors;  // each somewhere on stderr
    };
    // Exit code 2 marks output or data-source failures, 1 a refused start position, 4 a printout
    // made with a warning.
    const Case cases[] = {
        {"OutputIsAFile", label, {"--quantity", "5", "--out", aFile}, 2,
         {"cannot create " + aFile.string(), "0 of 5 label(s) printed on Labrix PDF"}},
        {"OutputBelowAFile", label, {"--out", aFile / "pdf"}, 2, {"Not a directory"}},
        {"OutputBelowAFileNamedInUtf8", label, {"--out", umlautFile / "pdf"}, 2,
         {"cannot create " + (umlautFile / "pdf").string() + ": Not a directory"}},
        {"MissingDatabase", save(labelOfDatabase(dir.path() / "fehlt.db", "sendungen"), "a.etk"),
         {"--database", "--out", out}, 2, {"cannot open the data source: "}},
        {"MissingTable", save(labelOfDatabase(database, "fehlt"), "b.etk"),
         {"--database", "--out", out}, 2, {"cannot open the data source: "}},
        {"NotADatabase", save(labelOfDatabase(junk, "sendungen"), "c.etk"),
         {"--database", "--out", out}, 2, {"cannot open the data source: "}},
        {"StartBehindTheSheet", label, {"--start", "24", "--out", out}, 1,
         {"the start position must be from 0 to 23: a sheet holds 24 labels"}},
        {"MissingGlobalVariable", save(withGlobal, "d.etk"), {"--out", out}, 4,
         {"warning: T2 printed \"Fehler\" in place of a value"}},
    };
    for (const Case& c : cases) {
        const CliResult result = print(c.label, c.options);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.name << "\n" << result.err;
        for (const std::string& error : c.errors)
            EXPECT_NE(result.err.find(error), std::string::npos) << c.name << "\n" << result.err;
    }
    // Only the warning case (exit 4) prints a document into out, so exactly one PDF is there.
    const size_t printedWithWarning = 1;
    EXPECT_EQ(pdfFilesIn(out).size(), printedWithWarning);

    const fs::path full = dir.path() / "voll";
    // Files of a few kilobytes: enough for the messages, too little for a printer document.
    const CliResult result = [&] {
        // The limit lasts only for this lambda's call, so the checks below run without it.
        const FileSizeLimit fullDisk(4096);
        return print(label, {"--out", full});
    }();
    EXPECT_EQ(result.exitCode, 2) << result.err;
    EXPECT_NE(result.err.find("File too large"), std::string::npos) << result.err;
    // A document cut short by the limit must not stay in the directory, under any name.
    EXPECT_TRUE(fs::is_empty(full)) << "no file, not even a hidden one";
}

// A print killed while it writes leaves only the documents it completed, no hidden files.
TEST_F(PrintCommandTest, AKilledPrintLeavesNoTemporaryFile) {
    // A quantity of 100000 keeps the print running long enough to be killed while writing.
    BackgroundCli printing(
        {"print", save(sampleLabelWithoutDate()).string(), "--quantity", "100000", "--out", out});
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Waits up to 30 seconds for two finished documents, checking every 20 ms.
    while (pdfFilesIn(out).size() < 2 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // SIGKILL ends the process at once, so no cleanup code of the tool runs.
    printing.stop(SIGKILL);

    ASSERT_GE(pdfFilesIn(out).size(), 2u);
    // Only complete .pdf files may remain in out.
    for (const fs::directory_entry& entry : fs::directory_iterator(out))
        EXPECT_EQ(entry.path().extension(), ".pdf") << entry.path();
}

TEST_F(PrintCommandTest, AFullSheetIsNoStartForTheNextPrint) {
    // 24 labels fill the whole sheet, so the next print starts again at 0.
    const CliResult result = print(save(sampleLabelWithoutDate()), {"--quantity", "24", "--out", out});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "1 printer document(s) on Labrix PDF\nnext start position: 0\n");
}

// Through the private CUPS server of the ctest fixture.
class PrintCommandCupsTest : public PrintCommandTest {
protected:
    // The base SetUp runs first so the settings are in place; without a server the test is
    // skipped, not failed.
    void SetUp() override {
        PrintCommandTest::SetUp();
        cups = PrivateCups::fromEnvironment();
        if (!cups) GTEST_SKIP() << "needs the private CUPS server of the ctest fixture";
    }
    std::optional<PrivateCups> cups;
};

// Four duplicated labels occupy positions 0 to 3 of one sheet, sent as one job of a single copy.
TEST_F(PrintCommandCupsTest, DuplicatedLabelsReachTheQueueAsOneJobPerSheet) {
    const CliResult result = print(save(sampleLabelWithoutDate(), "CupsBogen.etk"),
                                   {"--printer", PrivateCups::kQueue, "--quantity", "4"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "1 printer document(s) on LabrixPDF\nnext start position: 4\n");
    const auto output = cups->outputOf("CupsBogen");
    ASSERT_TRUE(output);
    EXPECT_EQ(PrivateCups::copiesOf(PrivateCups::jobOf(*output)), 1);
    const std::multiset<std::string> sample{"4006381333931", "PKT-2024-000123"};
    EXPECT_EQ(barcodesAt(*output, 1, {0, 0}, dir.path()), sample);
    EXPECT_EQ(barcodesAt(*output, 1, {0, 3}, dir.path()), sample);
    EXPECT_TRUE(barcodesAt(*output, 1, {0, 4}, dir.path()).empty());
}

// With nothing duplicated and no counter every label is the same, so quantity 7 becomes one sheet
// printed with 7 copies.
TEST_F(PrintCommandCupsTest, ALabelWithNothingDuplicatedIsOneJobWithTheQuantityAsCopies) {
    document::LabelDocument label = sampleLabelWithoutDate();
    for (auto& text : label.texts) {
        text.layout.Duplizieren = 0;
        text.layout.AendernAlle = 0;  // no counter: one sheet with copies
    }
    for (auto& barcode : label.barcodes) barcode.layout.Duplizieren = 0;
    for (auto& graphic : label.graphics) graphic.layout.Duplizieren = 0;
    for (auto& shape : label.shapes) shape.Duplizieren = 0;
    const CliResult result = print(save(label, "CupsKopien.etk"),
                                   {"--printer", PrivateCups::kQueue, "--quantity", "7"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto output = cups->outputOf("CupsKopien");
    ASSERT_TRUE(output);
    EXPECT_EQ(PrivateCups::copiesOf(PrivateCups::jobOf(*output)), 7);
    EXPECT_EQ(barcodesAt(*output, 1, {0, 0}, dir.path()),
              (std::multiset<std::string>{"4006381333931", "PKT-2024-000123"}));
}

}  // namespace
}  // namespace labrix::testing
