// The example label with metafile pictures printed on the built-in PDF printer: the pictures
// land where the label puts them, as vector figures.

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/settings_catalog.h"
#include "cli_process.h"
#include "platform/qt_settings_backend.h"
#include "printed_sheet.h"
#include "support/command_output.h"

namespace labrix::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kResolution = 100;

QColor colourAtMm(const QImage& page, double xMm, double yMm) {
    return page.pixelColor(static_cast<int>(xMm / 25.4 * kResolution),
                           static_cast<int>(yMm / 25.4 * kResolution));
}

bool near(const QColor& colour, int red, int green, int blue) {
    return std::abs(colour.red() - red) < 60 && std::abs(colour.green() - green) < 60 &&
           std::abs(colour.blue() - blue) < 60;
}

TEST(MetafilePrintTest, TheExampleLabelPrintsItsMetafilePicturesAsVectors) {
    TemporaryDirectory dir;
    ::setenv("XDG_CONFIG_HOME", (dir.path() / "config").c_str(), 1);
    platform::QtSettingsBackend settings(platform::QtSettingsBackend::userSettingsFile());
    ASSERT_TRUE(settings.write(app::kPdfPrinterDirectory.key, app::kPdfPrinterDirectory.name,
                               (dir.path() / "pdf-setting").string()));
    const fs::path label = fs::path(LABRIX_SOURCE_DIR) / "examples" / "metafile-logos.etk";
    const fs::path out = dir.path() / "pdf";
    const CliResult result = runCli({"print", label.string(), "--out", out.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<fs::path> files = pdfFilesIn(out);
    ASSERT_EQ(files.size(), 1u);

    const auto images = commandOutput("pdfimages -list " + shellQuote(files[0].string()));
    ASSERT_TRUE(images);
    EXPECT_EQ(images->find(" image "), std::string::npos) << *images;

    const fs::path stem = dir.path() / "page";
    ASSERT_TRUE(commandOutput("pdftoppm -r " + std::to_string(kResolution) + " -singlefile -png " +
                              shellQuote(files[0].string()) + " " + shellQuote(stem.string())));
    const QImage page(QString::fromStdString(stem.string() + ".png"));
    ASSERT_FALSE(page.isNull());
    // The logo's frame of 40 x 20 mm at (5, 5) mm: the disc, the triangle, the curved bar.
    EXPECT_TRUE(near(colourAtMm(page, 15, 15), 0, 0, 255));
    EXPECT_TRUE(near(colourAtMm(page, 35, 10), 255, 0, 0));
    EXPECT_TRUE(near(colourAtMm(page, 37, 23.4), 0, 160, 0));
    EXPECT_TRUE(near(colourAtMm(page, 25.8, 24.2), 255, 255, 255));
    // The WMF turned a quarter counter-clockwise: its blue left half comes to the bottom.
    EXPECT_TRUE(near(colourAtMm(page, 65, 35), 0, 0, 255));
    EXPECT_TRUE(near(colourAtMm(page, 65, 15), 255, 255, 255));
}

}  // namespace
}  // namespace labrix::testing
