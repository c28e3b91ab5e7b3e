/*
 * Runs the labrix-cli barcode command as a separate process and checks what it writes. Symbols are
 * read back with the zbarimg and ZXingReader tools through commandOutput. The tests check exit
 * codes and error text, that a refused call writes nothing, and batch runs that name each output
 * by its line number, with '~' marking the digits. Each test works in a TemporaryDirectory of its
 * own.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "cli_process.h"
#include "support/command_output.h"

namespace labrix::testing {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps bytes such as "\r\n" exactly as given. The path is returned so a call can
// stand inline in an argument list.
fs::path writtenFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::set<std::string> namesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

TEST(BarcodeCommand, DrawsAScannableSymbolWithItsAddOn) {
    const TemporaryDirectory dir;
    const fs::path png = dir.path() / "ean.png";
    const CliResult result = runCli({"barcode", "--type", "10", "--data", "4006381333931",
                                     "--addon", "12", "--dpi", "203", "--out", png.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Both the add-on and the main number must be read from the PNG, in the order the expected
    // output lists them.
    EXPECT_EQ(commandOutput("zbarimg -q --nodbus --raw -Sean2.enable " + shellQuote(png.string())),
              "12\n4006381333931\n");
}

TEST(BarcodeCommand, TakesUtf8TextAndWritesSvgAndPdf) {
    const TemporaryDirectory dir;
    for (const char* name : {"code.svg", "code.pdf"}) {
        const fs::path out = dir.path() / name;
        // The data is passed as UTF-8 bytes. The SVG must hold the same UTF-8 text, and each file
        // must be larger than 100 bytes.
        const CliResult result = runCli({"barcode", "--type", "24", "--data",
                                         "Gr\xC3\xBC\xC3\x9F"
                                         "e",
                                         "--readable", "above", "--out", out.string()});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_GT(fs::file_size(out), 100u);
    }
    EXPECT_NE(base::readWholeFile(dir.path() / "code.svg")
                  .value_or("")
                  .find("Gr\xC3\xBC\xC3\x9F"
                        "e"),
              std::string::npos);
}

TEST(BarcodeCommand, DrawsTwoDimensionalSymbolsAtTheirOwnSize) {
    const TemporaryDirectory dir;
    const fs::path png = dir.path() / "datamatrix.png";
    const CliResult result = runCli({"barcode", "--type", "27", "--data", "Labrix DataMatrix",
                                     "--dpi", "300", "--out", png.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(commandOutput("ZXingReader -bytes " + shellQuote(png.string())), "Labrix DataMatrix");
}

TEST(BarcodeCommand, RefusesWhatItCannotDrawAndWritesNothing) {
    const TemporaryDirectory dir;
    const std::string out = (dir.path() / "bad.png").string();
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // Refused here are: a wrong check digit, a type outside its range, data the type rejects, a
    // dpi of 0, an unknown extension, and argument sets that are wrong as a whole: no --out, an
    // unknown --readable value, no --data, both --data and --batch, and a missing batch file.
    const Case cases[] = {
        {{"--type", "1", "--data", "4006381333932", "--out", out}, "cannot encode"},
        {{"--type", "35", "--data", "1", "--out", out}, "from 1 to 34"},
        {{"--type", "28", "--data", "(17)201299", "--out", out},
         "cannot encode this data: Fehlerhafte Datengruppe"},
        {{"--type", "1", "--data", "400638133393", "--dpi", "0", "--out", out}, "from 1 to 2400"},
        {{"--type", "1", "--data", "400638133393", "--out", (dir.path() / "bad.gif").string()},
         ".png, .bmp, .jpg, .tif, .svg or .pdf"},
        {{"--type", "1", "--data", "400638133393"}, "usage: labrix-cli barcode"},
        {{"--type", "1", "--data", "400638133393", "--readable", "left", "--out", out},
         "usage: labrix-cli barcode"},
        {{"--type", "1", "--out", out}, "usage: labrix-cli barcode"},
        {{"--type", "1", "--data", "400638133393", "--batch", out, "--out", out},
         "usage: labrix-cli barcode"},
        {{"--type", "1", "--batch", (dir.path() / "none.txt").string(), "--out", out},
         "cannot read"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"barcode"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const CliResult result = runCli(arguments);
        // Exit code 1 marks a refused call, and stderr must contain the expected text.
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find(c.error), std::string::npos) << result.err;
    }
    // The directory stays empty even for bad.gif, so nothing is written before a call is refused.
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(BarcodeCommand, BatchDrawsASymbolALineAndTellsTheLinesItRefuses) {
    const TemporaryDirectory dir;
    const fs::path batch =
        writtenFile(dir.path() / "codes.txt", "400638133393\r\n\n4006381333932\n400638133394\n");
    const fs::path out = dir.path() / "out";
    fs::create_directory(out);
    const CliResult result = runCli({"barcode", "--batch", batch.string(), "--type", "1", "--dpi",
                                     "203", "--out", (out / "ean~~~.png").string()});
    // Exit code 3 means some lines were refused while others were drawn.
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_NE(result.err.find("line 3: kit type 1 cannot encode this data"), std::string::npos)
        << result.err;
    EXPECT_EQ(namesIn(out), (std::set<std::string>{"ean001.png", "ean004.png"}));
    EXPECT_EQ(
        commandOutput("zbarimg -q --nodbus --raw " + shellQuote((out / "ean001.png").string())),
        "4006381333931\n");

    const CliResult refused = runCli(
        {"barcode", "--batch", writtenFile(dir.path() / "bad.txt", "4006381333932\n").string(),
         "--type", "1", "--out", (dir.path() / "bad.png").string()});
    // When every line is refused, the exit code is 2. A pattern without '~' would have named the
    // first line's file bad1.png, and that file does not exist.
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_FALSE(fs::exists(dir.path() / "bad1.png"));
}

TEST(BarcodeCommand, BatchNamesEachFileByItsLineNumber) {
    const TemporaryDirectory dir;
    const fs::path batch =
        writtenFile(dir.path() / "codes.txt", "LBX-1\n" + std::string(10, '\n') + "LBX-12\n");
    const struct {
        std::string pattern;
        std::set<std::string> names;
    } cases[] = {
        {"code~~~.png", {"code001.png", "code012.png"}},
        {"a~b~~.svg", {"a1b01.svg", "a12b12.svg"}},
        {"code.png", {"code1.png", "code12.png"}},
    };
    // Each pattern writes into a folder of its own name, whose '~' stay.
    for (const auto& c : cases) {
        const fs::path out = dir.path() / c.pattern;
        fs::create_directory(out);
        const CliResult result = runCli({"barcode", "--type", "24", "--batch", batch.string(),
                                         "--out", (out / c.pattern).string()});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(namesIn(out), c.names) << c.pattern;
    }
}

// A PNG keeps the symbol, its text drawn without grey edges, in one bit a pixel, with the very
// pixels of the BMP, and stays readable.
TEST(BarcodeCommand, WritesPngsInOneBitAPixelWithTheirText) {
    const TemporaryDirectory dir;
    const std::string zbar = "zbarimg -q --nodbus --raw ";
    const struct {
        std::vector<std::string> arguments;
        int depth;
        std::string reader;
        std::string text;
    } cases[] = {
        {{"--type", "24", "--data", "LBX-0001", "--readable", "none"}, 1, zbar, "LBX-0001\n"},
        {{"--type", "24", "--data", "LBX-0002"}, 1, zbar, "LBX-0002\n"},
        {{"--type", "27", "--data", "Labrix DataMatrix"},
         1,
         "ZXingReader -bytes ",
         "Labrix DataMatrix"},
    };
    const std::string png = (dir.path() / "symbol.png").string();
    const std::string bmp = (dir.path() / "symbol.bmp").string();
    for (const auto& c : cases) {
        for (const std::string& out : {png, bmp}) {
            std::vector<std::string> arguments{"barcode", "--out", out};
            arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
            const CliResult result = runCli(arguments);
            ASSERT_EQ(result.exitCode, 0) << result.err;
        }
        // The same arguments were just written as PNG and BMP. The PNG's depth must be one bit,
        // and both files must give equal pixels once converted to RGB32.
        const QImage written(QString::fromStdString(png));
        EXPECT_EQ(written.depth(), c.depth) << c.text;
        EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32),
                  QImage(QString::fromStdString(bmp)).convertToFormat(QImage::Format_RGB32))
            << c.text;
        // The PNG must still be read back as the given text by its reader.
        EXPECT_EQ(commandOutput(c.reader + shellQuote(png)), c.text);
    }
}

}  // namespace
}  // namespace labrix::testing
