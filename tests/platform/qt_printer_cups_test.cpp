/*
 * Runs the Qt printer port against a private CUPS server from the test environment and checks the
 * PDFs that the queue writes. SetUp finds the fixture's queue among the port's printers and
 * selects it, and skips the test when PrivateCups::fromEnvironment finds no server. A job is set
 * up with useLabelPaper, drawn with beginDocument, drawBox and newPage, and closed with
 * endDocument or abortDocument. The output is then found by its title; pdfinfo gives its page
 * count and pdftoppm rasterises its first page at one pixel per point.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless_gui.h"
#include "platform/qt_printer_port.h"
#include "support/command_output.h"
#include "support/private_cups.h"
#include "support/temporary_directory.h"

namespace labrix::platform {
namespace {

namespace fs = std::filesystem;
using testing::commandOutput;
using testing::PrivateCups;
using testing::shellQuote;

// Page 1 of a PDF as a grey image at 72 dpi (one pixel a point).
QImage rasterOf(const fs::path& pdf, const fs::path& scratch) {
    const fs::path stem = scratch / "page";
    commandOutput("pdftoppm -r 72 -gray -singlefile " + shellQuote(pdf.string()) + " " +
                  shellQuote(stem.string()));
    // With -singlefile, pdftoppm writes the stem plus .pgm, so the image is loaded from that name;
    // if the command failed, the QImage is null and every pixel check fails.
    return QImage(QString::fromStdString(stem.string() + ".pgm"));
}

int pagesOf(const fs::path& pdf) {
    const auto info = commandOutput("pdfinfo " + shellQuote(pdf.string()));
    const auto at = info ? info->find("Pages:") : std::string::npos;
    // Gives -1 when pdfinfo fails or prints no Pages: line; otherwise stoi reads from just after
    // the six characters of "Pages:" and skips the spaces before the number.
    return at == std::string::npos ? -1 : std::stoi(info->substr(at + 6));
}

class QtPrinterCupsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureGuiApplication(); }

    void SetUp() override {
        cups = PrivateCups::fromEnvironment();
        // A skip in SetUp also skips the test body, so the tests below only dereference cups when
        // a server was found.
        if (!cups) GTEST_SKIP() << "needs the private CUPS server of the ctest fixture";
        const std::vector<print::PrinterName> names = port.printers();
        const auto queue = std::find_if(names.begin(), names.end(), [](const auto& name) {
            return name.device == PrivateCups::kQueue;
        });
        ASSERT_NE(queue, names.end());
        // The index is the queue's position in the list returned by printers, because selectIndex
        // takes a position, not a name.
        port.selectIndex(static_cast<int>(queue - names.begin()));
    }

    // A 100 mm x 50 mm label, as the print job sets the device mode.
    void useLabelPaper(std::int32_t collate) {
        print::DeviceMode mode = port.deviceMode();
        mode.fields = 0x10E;
        mode.paperSize = format::kUserDefinedPaperCode;
        // Paper width and length are in tenths of a millimetre, so 1000 by 500 is 100 mm by 50 mm.
        mode.paperWidth = 1000;
        mode.paperLength = 500;
        mode.collate = collate;
        port.setDeviceMode(mode);
    }

    // A black box from 1 to 2 inches across and 0.5 to 1 inch down.
    void drawBox() {
        const int dpi = port.pixelsPerInchX();
        // The rectangle is left, top, right, bottom in device pixels, as the probes below show; at
        // 600 dpi it is {600, 300, 1200, 600}.
        port.canvas().fillRect({dpi, dpi / 2, 2 * dpi, dpi}, 0);
    }

    std::optional<PrivateCups> cups;
    labrix::testing::TemporaryDirectory temporary;
    // Declared after temporary, so the temporary directory already exists when the port is built
    // with a path inside it.
    QtPrinterPort port{temporary.path() / "pdf"};
};

TEST_F(QtPrinterCupsTest, TheQueueIsListedWithItsPapersAndResolution) {
    const print::PrinterName name = port.printers()[static_cast<std::size_t>(port.selectedIndex())];
    EXPECT_EQ(name, (print::PrinterName{PrivateCups::kQueue, "CUPS", PrivateCups::kQueue}));
    const auto papers = port.papers(PrivateCups::kQueue, "");
    ASSERT_TRUE(papers);
    EXPECT_GT(papers->size(), 20u);
    const auto a4 = std::find_if(papers->begin(), papers->end(),
                                 [](const format::Paper& paper) { return paper.code == 9; });
    ASSERT_NE(a4, papers->end());
    EXPECT_EQ(a4->widthTenthMm, 2100);
    EXPECT_EQ(papers->back().code, format::kUserDefinedPaperCode);
    EXPECT_GE(port.pixelsPerInchX(), 300);
}

struct CupsCopiesCase {
    const char* name;
    std::int32_t collate;
    int pagesInOutput;  // cups-pdf writes collated copies out and drops uncollated ones
};

class QtPrinterCupsCopiesTest : public QtPrinterCupsTest,
                                public ::testing::WithParamInterface<CupsCopiesCase> {};

TEST_P(QtPrinterCupsCopiesTest, OneDocumentIsOneJobWithItsCopiesAndTheExactPage) {
    useLabelPaper(GetParam().collate);
    const std::string title = std::string("Kopien") + GetParam().name;
    port.beginDocument(title, 3);
    drawBox();
    port.newPage();
    drawBox();
    port.endDocument();

    const auto output = cups->outputOf(title);
    ASSERT_TRUE(output);
    // One job carries all three copies as its copy count, rather than three separate jobs.
    EXPECT_EQ(PrivateCups::copiesOf(PrivateCups::jobOf(*output)), 3);
    // Two pages were drawn, so the uncollated case gives 2 pages and the collated case gives 3
    // copies of 2 pages, which is 6.
    EXPECT_EQ(pagesOf(*output), GetParam().pagesInOutput);
    const QImage page = rasterOf(*output, temporary.path());
    // At 72 dpi one pixel is one point: 100 mm is 283.46 points and 50 mm is 141.73 points.
    EXPECT_NEAR(page.width(), 283, 1);  // 100 mm
    EXPECT_NEAR(page.height(), 142, 1);  // 50 mm
    // The probes are in points: (108, 54) is 1.5 inch across and 0.75 inch down, inside the box; x
    // 68 lies just left of its 72-point left edge, and y 76 lies just below its 72-point bottom.
    EXPECT_LT(qGray(page.pixel(108, 54)), 64);   // inside the box
    EXPECT_GT(qGray(page.pixel(68, 54)), 192);   // left of it
    EXPECT_GT(qGray(page.pixel(108, 76)), 192);  // below it
}

INSTANTIATE_TEST_SUITE_P(Collation, QtPrinterCupsCopiesTest,
                         ::testing::Values(CupsCopiesCase{"Uncollated", 0, 2},
                                           CupsCopiesCase{"Collated", 1, 6}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(QtPrinterCupsTest, AnAbortedDocumentNeverReachesTheQueue) {
    useLabelPaper(0);
    port.beginDocument("Verworfen", 1);
    drawBox();
    port.abortDocument();
    // Jobs are printed in order: once a later job is out, an earlier one would be too.
    port.beginDocument("Danach", 1);
    drawBox();
    port.endDocument();
    ASSERT_TRUE(cups->outputOf("Danach"));
    // Every name in the output directory is checked, so a file from the aborted job fails the test
    // whatever suffix cups-pdf gives it.
    for (const auto& entry : fs::directory_iterator(cups->outputDirectory()))
        EXPECT_EQ(entry.path().filename().string().find("Verworfen"), std::string::npos);
}

}  // namespace
}  // namespace labrix::platform
