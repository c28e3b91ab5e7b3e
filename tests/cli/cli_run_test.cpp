/*
 * Runs the command-line tool as a child process through runCli and checks its exit code, stdout
 * and stderr. The JSON that dump prints is read back with parseJson and looked up by member name
 * and index, for the example label and for a preset. Other tests cover resave round trips, a table
 * of failing invocations, the effect of environment variables on the run, and the help text.
 * SampleDump runs dump once for the whole suite and shares the parsed result through static
 * members, so its tests only read it. ScopedEnvironment changes this process's environment, which
 * each started tool inherits, and puts it back on destruction.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/file_io.h"
#include "cli_process.h"
#include "json_reader.h"
#include "variables/date_format.h"

namespace labrix::testing {
namespace {

namespace fs = std::filesystem;

// Both paths are built on LABRIX_SOURCE_DIR, a macro these tests need at compile time, so they
// point into the source tree however the tests are run.
const fs::path kSample = fs::path(LABRIX_SOURCE_DIR) / "examples/sample.etk";
const fs::path kFixtures = fs::path(LABRIX_SOURCE_DIR) / "tests/fixtures/cli";

// Collects the text of each element of a JSON array. Used for arrays of strings; an element of
// another kind gives its text member, which is empty for objects, arrays, bools and null.
std::vector<std::string> stringsOf(const JsonValue& array) {
    std::vector<std::string> texts;
    for (const JsonValue& element : array.elements) texts.push_back(element.text);
    return texts;
}

// Every test of this suite reads the same single dump of the example label, so the tool runs once,
// not once per test.
class SampleDump : public ::testing::Test {
protected:
    // The date is taken both before and after the run: when the run crosses midnight, the date
    // text may show either day, and DateTextShowsTheDayOfLoading accepts both candidates. A failed
    // ASSERT here ends this setup before dump_ is filled.
    static void SetUpTestSuite() {
        const std::string before = today();
        const CliResult result = runCli({"dump", kSample.string()});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.err, "");
        dump_ = parseJson(result.out);
        todayCandidates_ = {before, today()};
    }

    // The current system time formatted by variables::dateContent; it is compared with the text
    // the dump shows for the date object.
    static std::string today() { return variables::dateContent(1, 0, base::SystemClock().now()); }

    // The array of one kind of object, keyed by a kind letter such as "T" or "B"; a kind the dump
    // lacks makes operator[] throw std::out_of_range.
    static const JsonValue& objects(const char* kind) { return dump_["objects"][kind]; }

    // Filled once by SetUpTestSuite and read by every test; static inline members need no
    // definition outside the class.
    static inline JsonValue dump_;
    static inline std::vector<std::string> todayCandidates_;
};

TEST_F(SampleDump, HasTheDocumentMembersInOrder) {
    // memberNames keeps the written order, so this comparison checks both which members the dump
    // has and their order.
    EXPECT_EQ(dump_.memberNames,
              (std::vector<std::string>{"version", "pixelsPerInch", "scrollX", "scrollY", "sheetFormat",
                                        "databaseLink", "labelGroup", "order", "objects"}));
    EXPECT_EQ(dump_["version"].text, "6");
    EXPECT_EQ(dump_["pixelsPerInch"].text, "120");
    // "order" lists every object by kind letter and number, e.g. O1 before G1, while "objects"
    // groups them by kind.
    EXPECT_EQ(dump_["objects"].memberNames, (std::vector<std::string>{"T", "B", "G", "O", "F"}));
    EXPECT_EQ(stringsOf(dump_["order"]), (std::vector<std::string>{"O1", "O2", "G1", "T1", "T2", "T3", "T4",
                                                                   "T5", "B1", "B2", "F1", "T6"}));
}

TEST_F(SampleDump, SheetFormatHasEveryNamedFieldButTheDeviceModeHandle) {
    const JsonValue& sheet = dump_["sheetFormat"];
    // Exactly 50 members: DruckerDevMode is left out, so looking it up throws std::out_of_range.
    EXPECT_EQ(sheet.memberNames.size(), 50u);
    EXPECT_EQ(sheet.memberNames.front(), "EtikettBreite");
    EXPECT_EQ(sheet.memberNames.back(), "DruckerPort");
    EXPECT_THROW(sheet["DruckerDevMode"], std::out_of_range);
    // number() converts the member's text with std::from_chars, so 70.0 and 0.5 must read back
    // exactly; integer fields are compared as their written text instead.
    EXPECT_EQ(sheet["EtikettBreite"].number(), 70.0);
    EXPECT_EQ(sheet["AbstandSeiteOben"].number(), 0.5);
    EXPECT_EQ(sheet["AnzahlEtikettenUeber"].text, "8");
    EXPECT_EQ(sheet["FormatName"].text, "Versand 70x37");
    EXPECT_EQ(sheet["DruckerName"].text, "PDF");
}

TEST_F(SampleDump, DataSourceAndLabelGroupAreUtf8) {
    const JsonValue& link = dump_["databaseLink"];
    EXPECT_EQ(link["tableOrSql"].text, "sendungen.csv");
    EXPECT_EQ(link["Druckart"].text, "1");
    // Only the kind is checked here: the field must be a JSON bool, whatever its value.
    EXPECT_EQ(link["DatenAutomatisch"].type, JsonValue::Type::Bool);
    EXPECT_EQ(link["AnzahlSaetze"].text, "24");
    // The literal is split after the hex escape because the next character, c, is itself a hex
    // digit and would otherwise continue the escape.
    EXPECT_EQ(stringsOf(dump_["labelGroup"]),
              std::vector<std::string>{"/srv/versand/etiketten/R\xC3\xBC" "cksendeschein.etk=1"});
}

TEST_F(SampleDump, TextsCarryTheirRecordsFontAndLinks) {
    const JsonValue& texts = objects("T");
    ASSERT_EQ(texts.elements.size(), 6u);
    // Non-ASCII text appears as UTF-8 bytes; literals break after an escape wherever the following
    // letter would be read as more hex digits.
    EXPECT_EQ(texts[0]["Text"].text,
              "M\xC3\xBCller & S\xC3\xB6hne GmbH \xC2\xB7 Lagerstra\xC3\x9F" "e 5 \xC2\xB7 28197 Bremen");
    // Line breaks inside a text keep their carriage returns, "\r\n", as stored in the label.
    EXPECT_EQ(texts[1]["Text"].text, "Gro\xC3\x9F" "handel Wei\xC3\x9F KG\r\nz. Hd. Frau J\xC3\xA4ger\r\n"
                                     "Hauptstra\xC3\x9F" "e 12\r\n80331 M\xC3\xBC" "nchen");
    EXPECT_EQ(texts[1]["Fett"].text, "1");
    EXPECT_EQ(texts[2]["Text"].text, "Porto 4,90 \xE2\x82\xAC");
    EXPECT_EQ(texts[2]["FormatString"].text, "\xE2\x82\xAC ###,##0.00");
    EXPECT_EQ(texts[3]["ZaehlLaenge"].text, "4");
    // A negative number outside the text fields still reads back through number() as exactly
    // -100000.
    EXPECT_EQ(texts[0]["RahmenAbstandX"].number(), -100000.0);
    // Reserve92 is written as an array of 12 elements, while padding168 is not written at all.
    EXPECT_EQ(texts[0]["Reserve92"].elements.size(), 12u);
    EXPECT_THROW(texts[0]["padding168"], std::out_of_range);

    const JsonValue& font = texts[0]["Schrift"];
    EXPECT_EQ(font.memberNames,
              (std::vector<std::string>{"FontTyp", "lfHeight", "lfWidth", "lfEscapement", "lfOrientation",
                                        "lfWeight", "lfItalic", "lfUnderline", "lfStrikeOut", "lfCharSet",
                                        "lfOutPrecision", "lfClipPrecision", "lfQuality", "lfPitchAndFamily",
                                        "lfFaceName"}));
    EXPECT_EQ(font["lfFaceName"].text, "Arial");

    const JsonValue& links = texts[5]["Verknuepfungen"];
    // Each text and barcode carries 11 link entries; the first here has an empty Art, the last Art
    // "B" with Nummer "2".
    ASSERT_EQ(links.elements.size(), 11u);
    EXPECT_EQ(links[0].memberNames, (std::vector<std::string>{"Art", "Nummer", "Von", "Anzahl"}));
    EXPECT_EQ(links[0]["Art"].text, "");
    EXPECT_EQ(links[10]["Art"].text, "B");
    EXPECT_EQ(links[10]["Nummer"].text, "2");
    EXPECT_EQ(texts[5]["Ausrichten"].text, "1");
}

// The fifth text (index 4) is the date text: it shows the day the tool loaded the label, so it
// must equal one of the two dates taken around the run.
TEST_F(SampleDump, DateTextShowsTheDayOfLoading) {
    const std::string shown = objects("T")[4]["Text"].text;
    EXPECT_TRUE(shown == todayCandidates_[0] || shown == todayCandidates_[1]) << shown;
}

TEST_F(SampleDump, BarcodesGraphicShapesAndFrames) {
    const JsonValue& barcodes = objects("B");
    ASSERT_EQ(barcodes.elements.size(), 2u);
    EXPECT_EQ(barcodes[0]["BarcodeDaten"].text, "4006381333931");
    EXPECT_EQ(barcodes[1]["BarTyp"].text, "21");
    // Colours are written as decimal integers: std::to_string(0xFFFFFF) is "16777215", and
    // 0xC0C0C0 below is "12632256".
    EXPECT_EQ(barcodes[1]["Hintergrund"].text, std::to_string(0xFFFFFF));
    EXPECT_EQ(barcodes[1]["Verknuepfungen"].elements.size(), 11u);

    const JsonValue& graphic = objects("G")[0];
    // The graphic has no Bildreferenz member; instead a "picture" object gives the picture's
    // format, width and size in bytes.
    EXPECT_THROW(graphic["Bildreferenz"], std::out_of_range);
    EXPECT_EQ(graphic["picture"]["format"].text, "bmp");
    EXPECT_EQ(graphic["picture"]["width"].text, "32");
    EXPECT_EQ(graphic["picture"]["bytes"].text, "3126");

    EXPECT_EQ(objects("O")[1]["Typ"].text, "1");
    EXPECT_EQ(objects("O")[0]["Strichstaerke"].number(), 0.3);
    EXPECT_EQ(objects("F")[0]["RandFarbe"].text, std::to_string(0xC0C0C0));
    EXPECT_EQ(objects("F")[0]["Breite"].number(), 20.0);
}

// A preset file yields a dump whose only member is sheetFormat.
TEST(CliPreset, DumpsTheSheetFormatOfAPreset) {
    const CliResult result = runCli({"dump", (kFixtures / "Versand.FRM").string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const JsonValue dump = parseJson(result.out);
    EXPECT_EQ(dump.memberNames, std::vector<std::string>{"sheetFormat"});
    EXPECT_EQ(dump["sheetFormat"]["EtikettHoehe"].number(), 37.0);
    EXPECT_EQ(dump["sheetFormat"]["Anmerkungen"].text, "A4-Bogen, 3 x 8 Etiketten 70 x 37 mm, ohne Rand");
}

// The whole copy must equal the input file byte for byte, so any byte the tool changes on load or
// save fails the test. The target's upper-case .ETK is read back under that exact name.
TEST(CliResave, RoundTripsALabelByteForByte) {
    const TemporaryDirectory directory;
    const fs::path original = kFixtures / "sample_without_date.etk";
    const fs::path copy = directory.path() / "copy.ETK";
    const CliResult result = runCli({"resave", original.string(), copy.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(base::readWholeFile(copy), base::readWholeFile(original));
}

// A target given without an extension gets ".etk" appended.
TEST(CliResave, AppendsTheLabelExtensionLikeTheDesigner) {
    const TemporaryDirectory directory;
    const CliResult result = runCli({"resave", kSample.string(), (directory.path() / "copy").string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(fs::exists(directory.path() / "copy.etk"));
}

// One failing invocation: the tool must exit 1, print nothing on stdout and name expectedError
// somewhere on stderr.
struct FailureCase {
    const char* name;
    std::vector<std::string> arguments;  // "INPUT" stands for the file below, "DIR" for its directory
    std::string inputName;               // the file is written only when it has a name
    std::string inputBytes;
    std::string expectedError;
};

// Each FailureCase runs as its own test, named by the lambda of INSTANTIATE_TEST_SUITE_P.
class CliFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(CliFailure, ExitsWithOneAndSaysWhy) {
    const TemporaryDirectory directory;
    const FailureCase& failure = GetParam();
    // With an empty inputName this is the directory path itself; only the cases that use INPUT
    // give a name.
    const fs::path input = directory.path() / failure.inputName;
    if (!failure.inputName.empty()) {
        // Written before the tool runs, so the tool reads exactly inputBytes.
        ASSERT_TRUE(base::writeFileAtomically(input, failure.inputBytes));
    }
    std::vector<std::string> arguments;
    // The placeholders INPUT and DIR are swapped for paths of this test's directory; every other
    // argument is passed through unchanged.
    for (const std::string& argument : failure.arguments) {
        arguments.push_back(argument == "INPUT" ? input.string()
                            : argument == "DIR" ? directory.path().string()
                                                : argument);
    }
    const CliResult result = runCli(arguments);
    // Each failure must leave stdout empty, so a script that reads stdout never gets partial data.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    // A substring match: the message may carry a prefix, such as the program name, or more detail.
    EXPECT_NE(result.err.find(failure.expectedError), std::string::npos) << result.err;
}

// The name field becomes each test's name, so every name must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliFailure,
    ::testing::Values(
        FailureCase{"NoCommand", {}, "", "", "usage:"},
        FailureCase{"UnknownCommand", {"frobnicate"}, "", "", "unknown command \"frobnicate\""},
        FailureCase{"DumpWithoutFile", {"dump"}, "", "", "usage: labrix-cli dump"},
        FailureCase{"ResaveWithoutTarget", {"resave", kSample.string()}, "", "", "usage: labrix-cli resave"},
        FailureCase{"MissingLabel", {"dump", "/nonexistent/label.etk"}, "", "", "cannot read /nonexistent/label.etk: No such file or directory"},
        FailureCase{"MissingPreset", {"dump", "/nonexistent/Versand.FRM"}, "", "",
                    "cannot read /nonexistent/Versand.FRM: No such file or directory"},
        FailureCase{"Directory", {"dump", "DIR"}, "", "", ": Is a directory"},
        FailureCase{"WrongMagic", {"dump", "INPUT"}, "a.etk", "ZORG and more", "Keine g\xC3\xBCltige Etikettendatei!"},
        FailureCase{"CutShort", {"dump", "INPUT"}, "a.etk", std::string("ZORB\x78\0\0\0\x06\0\0\0", 12),
                    "Laden nicht m\xC3\xB6glich!"},
        FailureCase{"PresetOfWrongSize", {"dump", "INPUT"}, "Kaputt.frm", std::string(935, '\0'),
                    "Falsches Datenformat!"},
        FailureCase{"UnwritableTarget", {"resave", kSample.string(), "/nonexistent/out.etk"}, "", "",
                    "Speichern nicht m\xC3\xB6glich!"},
        FailureCase{"ExportIntoAMissingDirectory",
                    {"export", kSample.string(), "/nonexistent/label.png"}, "", "",
                    "cannot write /nonexistent/label.png: No such file or directory"},
        FailureCase{"UnwritableTargetSaysWhy", {"resave", kSample.string(), "/nonexistent/out.etk"},
                    "", "", "cannot save /nonexistent/out.etk: No such file or directory"}),
    [](const ::testing::TestParamInfo<FailureCase>& test) { return std::string(test.param.name); });

// Sets or clears an environment variable of this process (and so of the tool it starts) for
// the lifetime of the object.
class ScopedEnvironment {
public:
    // The old value is copied into saved_ before setenv or unsetenv runs, since those calls may
    // overwrite the storage getenv returned. name_ keeps only the pointer, so the name must
    // outlive the object; string literals do.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) saved_ = old;
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // Restores the saved value, or removes the variable when there was none before.
    ~ScopedEnvironment() {
        if (saved_)
            ::setenv(name_, saved_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Not copied: points at the caller's string for the object's whole life.
    const char* name_;
    std::optional<std::string> saved_;
};

// A service or a cron job has no session and so no runtime directory: the tool says nothing
// about it.
TEST(CliRun, RunsQuietlyWithoutARuntimeDirectory) {
    // The barcode command writes its image into this test's directory, so nothing is left behind.
    const TemporaryDirectory directory;
    // A null value removes XDG_RUNTIME_DIR for the tool's run; an empty stderr then shows the
    // missing directory produced no message.
    const ScopedEnvironment noRuntimeDirectory("XDG_RUNTIME_DIR", nullptr);
    const CliResult result = runCli({"barcode", "--type", "1", "--data", "400638133393", "--out",
                                     (directory.path() / "ean.png").string()});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
}

// A symbol drawn in a loop of calls does not pay for printing and databases: the dynamic
// loader (asked to tell what it loads) loads none of their libraries for it, but does for a
// command that opens a label.
TEST(CliRun, QuickCommandsLoadNoPrintingOrDatabaseLibraries) {
    // The tool's PNG outputs land here and are removed with the object.
    const TemporaryDirectory directory;
    // With LD_DEBUG=files, glibc's dynamic loader reports each library it loads on stderr, which
    // runCli collects.
    const ScopedEnvironment loaderReport("LD_DEBUG", "files");
    const CliResult symbol = runCli({"barcode", "--type", "21", "--data", "ABC123", "--out",
                                     (directory.path() / "code.png").string()});
    ASSERT_EQ(symbol.exitCode, 0) << symbol.err;
    const CliResult label = runCli({"dump", kSample.string()});
    ASSERT_EQ(label.exitCode, 0);
    // Each library must be missing from the barcode run's stderr but present in the dump run's.
    // The second check proves the loader report was really produced, so the first cannot pass
    // vacuously.
    for (const char* library : {"libcups.so", "libsqlite3.so", "libodbc.so", "libQt6PrintSupport"}) {
        EXPECT_EQ(symbol.err.find(library), std::string::npos) << library;
        EXPECT_NE(label.err.find(library), std::string::npos) << library;
    }
}

// Every text of the help fits 80 columns; each way of asking gives it on stdout.
TEST(CliHelp, AnswersEveryWayOfAskingWithinEightyColumns) {
    // begins must be a prefix of stdout and contains appear anywhere in it.
    const struct {
        std::vector<std::string> arguments;
        std::string begins;
        std::string contains;
    } cases[] = {
        {{"--help"}, "usage: labrix-cli COMMAND", "  watch          print the label's data file"},
        {{"help"}, "usage: labrix-cli COMMAND", "  3  printed partly"},
        {{"help", "print"}, "usage: labrix-cli print FILE.etk", "  2  nothing was printed"},
        {{"print", "--help"}, "usage: labrix-cli print FILE.etk", "\nprint a label"},
        {{"barcode", "-h"}, "usage: labrix-cli barcode --type N", "--list"},
        {{"barcode", "--list"}, " 1  EAN-13\n", "34  GS1 DataBar Expanded\n"},
    };
    for (const auto& c : cases) {
        const CliResult result = runCli(c.arguments);
        EXPECT_EQ(result.exitCode, 0) << c.arguments[0];
        // rfind with position 0 only looks for a match starting at 0, so it returns 0 exactly when
        // stdout begins with begins.
        EXPECT_EQ(result.out.rfind(c.begins, 0), 0u) << result.out;
        EXPECT_NE(result.out.find(c.contains), std::string::npos) << result.out;
        // Measures each line that ends in a newline, counting bytes: for "ab\ncd\n" the newlines
        // are at 2 and 5, giving lengths 2 and 2. Text after the last newline is not measured.
        std::size_t lineStart = 0;
        for (std::size_t end = result.out.find('\n'); end != std::string::npos;
             lineStart = end + 1, end = result.out.find('\n', lineStart))
            EXPECT_LE(end - lineStart, 80u) << result.out.substr(lineStart, end - lineStart);
    }
    // Help on an unknown command exits 1 and names the command on stderr.
    const CliResult unknown = runCli({"help", "frobnicate"});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_NE(unknown.err.find("unknown command \"frobnicate\""), std::string::npos);
}

}  // namespace
}  // namespace labrix::testing
