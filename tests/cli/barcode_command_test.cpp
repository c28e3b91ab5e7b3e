#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/file_io.h"
#include "cli_process.h"
#include "support/command_output.h"

namespace labrix::testing {
namespace {

namespace fs = std::filesystem;

TEST(BarcodeCommand, DrawsAScannableSymbolWithItsAddOn) {
    const TemporaryDirectory dir;
    const fs::path png = dir.path() / "ean.png";
    const CliResult result = runCli({"barcode", "--type", "10", "--data", "4006381333931",
                                     "--addon", "12", "--dpi", "203", "--out", png.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(commandOutput("zbarimg -q --nodbus --raw -Sean2.enable " + shellQuote(png.string())),
              "12\n4006381333931\n");
}

TEST(BarcodeCommand, TakesUtf8TextAndWritesSvgAndPdf) {
    const TemporaryDirectory dir;
    for (const char* name : {"code.svg", "code.pdf"}) {
        const fs::path out = dir.path() / name;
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
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"barcode"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const CliResult result = runCli(arguments);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find(c.error), std::string::npos) << result.err;
    }
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
}  // namespace labrix::testing
