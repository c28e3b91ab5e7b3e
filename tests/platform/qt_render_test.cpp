// The example labels drawn on the Qt canvas: exports and sheet paints compared with stored
// pictures, and their barcodes scanned with zbarimg. Run with LABRIX_WRITE_SAMPLES=1 to store
// the pictures again (say why in the commit).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "base/message_port.h"
#include "document/label_file.h"
#include "platform/headless_gui.h"
#include "platform/qt_canvas.h"
#include "render/export_area.h"
#include "render/screen_mapping.h"
#include "render/sheet_painter.h"
#include "render/units.h"
#include "support/command_output.h"
#include "support/fixed_clock.h"
#include "support/temporary_directory.h"

namespace labrix::platform {
namespace {

namespace fs = std::filesystem;

// Device resolution for every export; vector exports derive their pixel scale from it.
constexpr int kPrinterResolution = 600;

class QuietMessages final : public base::MessagePort {
public:
    // Answers every message with Ok and shows nothing.
    base::Answer show(base::MessageKind, std::string_view, base::Buttons) override {
        return base::Answer::Ok;
    }
};

fs::path fixtures() { return fs::path(std::getenv("LABRIX_FIXTURES")); }

document::LabelDocument example(const std::string& name) {
    QuietMessages messages;
    // A fixed clock makes anything the label derives from the current time the same in every run.
    const testing::FixedClock clock(base::LocalDateTime{2026, 12, 14, 8, 0, 0});
    document::LabelDocument label;
    const document::LabelLoadContext context{messages, clock, nullptr, {}, {}};
    // The examples lie two directories above the fixtures; a failed load throws, so a test stops
    // at a missing example instead of drawing an empty label.
    if (!document::loadLabel(label, fixtures().parent_path().parent_path() / "examples" / name,
                             context))
        throw std::runtime_error("cannot load " + name);
    return label;
}

class QtRender : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureGuiApplication(); }

    // The export of the whole label at a zoom, written to file.
    void exportTo(document::LabelDocument label, int zoom, const fs::path& file) {
        // window is the screen resolution at the given zoom, and the export area is measured in
        // it.
        const int window = render::restingPixelsPerInch(zoom);
        const render::ExportArea exported = render::allObjectsArea(label, window);
        render::WindowView view;
        const auto draw = [&](render::Canvas& canvas) {
            render::DrawTarget target{canvas, view, messages};
            render::renderToMetafile(label, exported, kPrinterResolution, target);
        };
        const render::Size area{exported.area.width(), exported.area.height()};
        const std::optional<ImageFileFormat> format = imageFileFormatOf(file);
        ASSERT_TRUE(format);
        if (isVectorFormat(*format)) {
            // Vector files get the area scaled to printer pixels; with a window of 150 dpi the
            // scale is 4, and a 300 by 200 area becomes 1200 by 800. The integer division
            // truncates when 600 is not a multiple of the window resolution.
            const int scale = kPrinterResolution / window;
            ASSERT_TRUE(drawToImageFile(file, {area.cx * scale, area.cy * scale},
                                        kPrinterResolution, draw));
        } else {
            // Raster files keep the area and resolution of the window, with the printer resolution
            // passed on as an extra argument.
            ASSERT_TRUE(drawToImageFile(file, area, window, draw, kPrinterResolution));
        }
    }

    // The sheet as the window paints it at 120 dpi, the page's corner 10 pixels in.
    QImage paintSheet(document::LabelDocument label) {
        constexpr int kMargin = 10;
        render::WindowView view;
        view.scrollX = view.scrollY = render::initialScrollPosition(120);
        view.rulerLeft = view.rulerTop =
            kMargin + view.scrollX * 10 - render::mmToWholePixels(300.0, 120);
        view.showFormatFrames = true;
        // The image is the page at 120 dpi plus kMargin pixels on every side.
        const render::Size size{
            render::mmToWholePixels(label.sheetFormat.SeitenBreite, 120) + 2 * kMargin,
            render::mmToWholePixels(label.sheetFormat.SeitenHoehe, 120) + 2 * kMargin};
        const fs::path file = dir.path() / "sheet.png";
        // EXPECT rather than ASSERT is used because a fatal assertion cannot return from a
        // function that returns a QImage.
        EXPECT_TRUE(drawToImageFile(file, size, 120, [&](render::Canvas& canvas) {
            render::DrawTarget target{canvas, view, messages};
            render::paintSheet(label, target, {size, false, 0, {}});
        }));
        return QImage(QString::fromStdString(file.string()));
    }

    // Pictures differ in font rasterising between machines: a few strongly different pixels
    // are allowed, a moved or missing object is not.
    void expectLikeFixture(const QImage& image, const std::string& name) {
        const fs::path stored = fixtures() / "render" / name;
        // When LABRIX_WRITE_SAMPLES is set, the image is stored first and the comparison below
        // then checks it against itself.
        if (std::getenv("LABRIX_WRITE_SAMPLES")) {
            fs::create_directories(stored.parent_path());
            ASSERT_TRUE(image.save(QString::fromStdString(stored.string()), "PNG"));
        }
        const QImage expected(QString::fromStdString(stored.string()));
        ASSERT_FALSE(expected.isNull()) << stored;
        ASSERT_EQ(image.size(), expected.size()) << name;
        long different = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb a = image.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                const int delta = std::max({std::abs(qRed(a) - qRed(b)),
                                            std::abs(qGreen(a) - qGreen(b)),
                                            std::abs(qBlue(a) - qBlue(b))});
                // A pixel counts as different when any channel differs by more than 96 of 255; up
                // to 0.5 percent may differ, for example 1000 pixels of a 400 by 500 image.
                if (delta > 96) ++different;
            }
        }
        EXPECT_LE(different, image.width() * image.height() / 200) << name;
    }

    // The symbols read; zbarimg reports a symbol that stands several times once.
    static std::set<std::string> scan(const fs::path& png) {
        const std::optional<std::string> output = testing::commandOutput(
            "zbarimg -q --nodbus --raw -Sean2.enable " + testing::shellQuote(png.string()));
        std::set<std::string> symbols;
        // A failed scan gives no output and so an empty set.
        std::istringstream lines(output.value_or(""));
        for (std::string line; std::getline(lines, line);) symbols.insert(line);
        return symbols;
    }

    testing::TemporaryDirectory dir;
    QuietMessages messages;
};

TEST_F(QtRender, ExportsLookAsStored) {
    for (const std::string name :
         {"every-kind", "every-turn", "frame-alignment", "multi-label-sheet"}) {
        const fs::path file = dir.path() / (name + ".png");
        exportTo(example(name + ".etk"), 100, file);
        // Each example is exported at zoom 100 and compared with the stored picture that carries
        // its name plus -export.
        expectLikeFixture(QImage(QString::fromStdString(file.string())), name + "-export.png");
    }
}

TEST_F(QtRender, SheetPaintsLookAsStored) {
    for (const std::string name : {"multi-label-sheet", "every-kind"})
        expectLikeFixture(paintSheet(example(name + ".etk")), name + "-sheet.png");
}

TEST_F(QtRender, ExportAtTwiceTheZoomIsTwiceAsWide) {
    exportTo(example("frame-alignment.etk"), 100, dir.path() / "100.png");
    exportTo(example("frame-alignment.etk"), 200, dir.path() / "200.png");
    const QImage single(QString::fromStdString((dir.path() / "100.png").string()));
    const QImage twice(QString::fromStdString((dir.path() / "200.png").string()));
    // Doubling the zoom must double the size to within one pixel of rounding.
    EXPECT_NEAR(twice.width(), 2 * single.width(), 1);
    EXPECT_NEAR(twice.height(), 2 * single.height(), 1);
}

// UPC-A reads as the EAN-13 it is part of; the EAN-128 groups need no separator, the first
// having a fixed length.
const std::set<std::string> kEveryKindSymbols{
    "4006381333931", "96385074",    "0036000291452", "12",        "LABRIX-39", "A12345B",
    "12345670",      "CODE93",      "Etikett-128",   "0104006381333931" "10ABC123"};

TEST_F(QtRender, BarcodesOfPngExportsScanInEveryTurn) {
    exportTo(example("every-kind.etk"), 400, dir.path() / "kinds.png");
    // The last two literals of kEveryKindSymbols are adjacent and join into one string, so the set
    // holds ten entries and that EAN-128 symbol is a single one of them.
    EXPECT_EQ(scan(dir.path() / "kinds.png"), kEveryKindSymbols);

    exportTo(example("every-turn.etk"), 400, dir.path() / "turns.png");
    // Each of the four rotations carries its own symbol, so all four in the set mean that every
    // rotation scans.
    EXPECT_EQ(scan(dir.path() / "turns.png"),
              (std::set<std::string>{"DREH0", "DREH1", "DREH2", "DREH3"}));
}

TEST_F(QtRender, BarcodesOfVectorExportsScan) {
    exportTo(example("every-kind.etk"), 100, dir.path() / "kinds.svg");
    QSvgRenderer svg(QString::fromStdString((dir.path() / "kinds.svg").string()));
    ASSERT_TRUE(svg.isValid());
    // The SVG was written in printer pixels, so rendering it at its viewBox size gives a 600 dpi
    // raster without scaling.
    QImage raster(svg.viewBox().size(), QImage::Format_RGB32);  // at the printer's pixels
    raster.fill(Qt::white);
    QPainter painter(&raster);
    svg.render(&painter);
    painter.end();
    ASSERT_TRUE(raster.save(QString::fromStdString((dir.path() / "svg.png").string())));
    EXPECT_EQ(scan(dir.path() / "svg.png"), kEveryKindSymbols);

    exportTo(example("every-kind.etk"), 100, dir.path() / "kinds.pdf");
    // The check comes after the PDF export, so the export itself still runs when pdftoppm is
    // missing.
    if (!testing::commandOutput("command -v pdftoppm")) GTEST_SKIP() << "pdftoppm missing";
    // With -png and -singlefile, pdftoppm writes the stem plus .png, which is why pdf.png is
    // scanned.
    ASSERT_TRUE(testing::commandOutput("pdftoppm -r 400 -png -singlefile " +
                                       testing::shellQuote((dir.path() / "kinds.pdf").string()) +
                                       " " + testing::shellQuote((dir.path() / "pdf").string())));
    EXPECT_EQ(scan(dir.path() / "pdf.png"), kEveryKindSymbols);
}

TEST_F(QtRender, BarcodesOfThePaintedSheetScan) {
    const QImage sheet = paintSheet(example("multi-label-sheet.etk"));
    const fs::path file = dir.path() / "painted.png";
    // The 120 dpi paint is scaled up three times before scanning.
    QImage larger = sheet.scaled(sheet.size() * 3);
    ASSERT_TRUE(larger.save(QString::fromStdString(file.string())));
    EXPECT_EQ(scan(file), (std::set<std::string>{"4006381333931"}));
}

}  // namespace
}  // namespace labrix::platform
