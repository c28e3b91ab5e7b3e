// Metafiles exchanged with an office suite: LibreOffice (headless) writes an enhanced metafile
// of a picture that our player draws, and reads the metafiles our export writes.

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/file_io.h"
#include "platform/headless_gui.h"
#include "platform/qt_canvas.h"
#include "render/metafile_player.h"
#include "support/command_output.h"
#include "support/temporary_directory.h"

namespace labrix::platform {
namespace {

namespace fs = std::filesystem;
using testing::commandOutput;
using testing::shellQuote;

// A logo as drawing programs make them: a disc, an outlined triangle, a thick curve.
constexpr const char* kLogoSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">
  <rect x="0" y="0" width="200" height="100" fill="white"/>
  <circle cx="50" cy="50" r="40" fill="#0000ff"/>
  <path d="M110 10 L190 10 L150 80 Z" fill="#ff0000" stroke="#000000" stroke-width="4"/>
  <path d="M10 95 C 60 70, 140 120, 190 95" fill="none" stroke="#00a000" stroke-width="6"/>
</svg>)";

class OfficeMetafileTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureGuiApplication(); }

    // The file converted by LibreOffice into the format; the converted file's path.
    fs::path convert(const fs::path& file, const std::string& format) {
        const fs::path out = directory.path() / ("to-" + format);
        EXPECT_TRUE(commandOutput("HOME=" + shellQuote(directory.path().string()) +
                                  " soffice --headless --convert-to " + format + " --outdir " +
                                  shellQuote(out.string()) + " " + shellQuote(file.string()) +
                                  " 2>&1"));
        return out / (file.stem().string() + "." + format);
    }

    testing::TemporaryDirectory directory;
};

bool differs(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) > 80 || std::abs(qGreen(a) - qGreen(b)) > 80 ||
           std::abs(qBlue(a) - qBlue(b)) > 80;
}

// The smallest rectangle holding every pixel that is not white.
QRect inked(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200) box |= QRect(x, y, 1, 1);
    return box;
}

TEST_F(OfficeMetafileTest, APictureLibreOfficeWroteAsEmfDrawsAsLibreOfficeShowsIt) {
    const fs::path svg = directory.path() / "logo.svg";
    ASSERT_TRUE(base::writeFileAtomically(svg, kLogoSvg));
    const fs::path emf = convert(svg, "emf");
    // LibreOffice's own picture of its metafile: at its size on a page.
    const QImage office(QString::fromStdString(convert(emf, "png").string()));
    ASSERT_FALSE(office.isNull());
    const QRect ink = inked(office);
    ASSERT_GT(ink.width(), 150);
    const std::string bytes = base::readWholeFile(emf).value_or("");
    ASSERT_GT(bytes.size(), 40u);
    // Ours at the frame's size (0.01 mm in the header) at the same 96 pixels per inch.
    std::int32_t frame[4];
    std::memcpy(frame, bytes.data() + 24, sizeof frame);
    const int width = static_cast<int>(std::lround((frame[2] + 1) * 96 / 2540.0));
    const int height = static_cast<int>(std::lround((frame[3] + 1) * 96 / 2540.0));
    const QImage drawn = drawnImage({width, height}, 96, [&](render::Canvas& canvas) {
        EXPECT_TRUE(render::playEnhancedMetafile(canvas, bytes, {0, 0, width, height}, 0));
    });
    const QRect ourInk = inked(drawn);
    EXPECT_NEAR(ourInk.width(), ink.width(), 3);
    EXPECT_NEAR(ourInk.height(), ink.height(), 3);
    const QImage ours = drawn.copy(ourInk.left(), ourInk.top(), ink.width(), ink.height());
    if (const char* keep = std::getenv("LABRIX_KEEP_PICTURES")) {
        ours.save(QString::fromUtf8(keep) + "/office-ours.png");
        office.copy(ink).save(QString::fromUtf8(keep) + "/office-theirs.png");
    }
    // LibreOffice keeps wide strokes in the EMF+ records its metafiles carry besides the plain
    // ones; the plain records, which we play, draw them as hairlines (the curve along the
    // bottom, the triangle's outline). The disc and the triangle have to match.
    const int rows = ink.height() * 4 / 5;
    int different = 0;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < ink.width(); ++x)
            different += differs(ours.pixel(x, y), office.pixel(ink.left() + x, ink.top() + y));
    EXPECT_LT(different, ink.width() * rows * 6 / 100);  // edges and the outline's width
}

TEST_F(OfficeMetafileTest, LibreOfficeReadsOurExportedMetafile) {
    const auto draw = [](render::Canvas& canvas) {
        canvas.selectPen({render::PenStyle::Solid, 4, 0});
        canvas.selectBrush({render::BrushStyle::Solid, render::rgb(220, 0, 0)});
        canvas.ellipse({0, 0, 300, 150});
        canvas.fillRect({300, 0, 600, 150}, render::rgb(0, 0, 220));
    };
    const std::optional<QByteArray> picture =
        encodeImage(ImageFileFormat::Emf, {600, 150}, 300, draw);
    ASSERT_TRUE(picture);
    const fs::path emf = directory.path() / "export.emf";
    ASSERT_TRUE(base::writeFileAtomically(
        emf, std::string_view(picture->constData(), static_cast<std::size_t>(picture->size()))));
    const QImage office(QString::fromStdString(convert(emf, "png").string()));
    ASSERT_FALSE(office.isNull());
    // Placed at its size of 2 x 0.5 inches on a page at 96 pixels per inch.
    const QRect box = inked(office);
    EXPECT_NEAR(box.width(), 192, 4);
    EXPECT_NEAR(box.height(), 48, 4);
    const QRgb left = office.pixel(box.left() + box.width() / 4, box.center().y());
    const QRgb right = office.pixel(box.left() + box.width() * 3 / 4, box.center().y());
    EXPECT_GT(qRed(left), 180);
    EXPECT_LT(qBlue(left), 60);
    EXPECT_GT(qBlue(right), 180);
    EXPECT_LT(qRed(right), 60);
}

}  // namespace
}  // namespace labrix::platform
