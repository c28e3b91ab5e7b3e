// The two-dimensional symbols and GS1 DataBar drawn by the kit on the Qt canvas, written as PNG
// at printer resolutions and turned every way, must read back exactly: ZXingReader (Debian
// package zxing-cpp-tools) decodes them, zbarimg (zbar-tools) the QR Codes too. No reader
// installed knows GS1 DataBar Limited; its drawn modules are read off the image and matched
// with zint's own rendering of the same data.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "barcode/kit.h"
#include "barcode/kit_types.h"
#include "barcode/quarter_turn.h"
#include "platform/headless_gui.h"
#include "support/command_output.h"
#include "support/temporary_directory.h"
#include "support/zint_dump.h"
#include "turned_symbol_images.h"

namespace labrix::platform {
namespace {

namespace fs = std::filesystem;
using barcode::KitType;
using barcode::SymbolOptions;

enum class Check { ZXing, ZXingAndZbar, ZintModules };

struct TwoDCase {
    std::string name;
    KitType type;
    std::string data;  // as the renderer passes it, code page 1252
    SymbolOptions options;
    Check check;
    std::string expected;  // the bytes read; for ZintModules, zint's arguments for the same symbol
};

void PrintTo(const TwoDCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<TwoDCase> cases() {
    return {
        {"QrCode",
         KitType::QrCode,
         "Labrix QR: Gr\xF6\xDF"
         "e 12,5 cm",
         {},
         Check::ZXingAndZbar,
         "Labrix QR: Gr\xF6\xDF"
         "e 12,5 cm"},
        {"QrCodeLevelH",
         KitType::QrCode,
         "https://example.org/labrix?id=42",
         {4, 0, false},
         Check::ZXingAndZbar,
         "https://example.org/labrix?id=42"},
        // The euro sign is code page 1252's own: the symbol carries UTF-8 under its ECI.
        {"QrCodeEuro",
         KitType::QrCode,
         "Preis 4,99 \x80",
         {},
         Check::ZXing,
         "Preis 4,99 \xE2\x82\xAC"},
        {"DataMatrix",
         KitType::DataMatrix,
         "Labrix DataMatrix 0123456789 \xC4\xD6\xDC",
         {},
         Check::ZXing,
         "Labrix DataMatrix 0123456789 \xC4\xD6\xDC"},
        {"DataMatrixRectangular",
         KitType::DataMatrix,
         "LOT 4711",
         {0, 0, true},
         Check::ZXing,
         "LOT 4711"},
        {"Gs1DataMatrix",
         KitType::Gs1DataMatrix,
         "(01)01234567890128(10)AB12\xE6(17)271231",
         {},
         Check::ZXing,
         "010123456789012810AB12\x1D"
         "17271231"},
        {"Gs1QrCode",
         KitType::Gs1QrCode,
         "(01)01234567890128(21)XYZ-1\xE6(30)12",
         {},
         Check::ZXingAndZbar,
         "010123456789012821XYZ-1\x1D"
         "3012"},
        {"Pdf417",
         KitType::Pdf417,
         "Labrix PDF417 \xE4\xF6\xFC 0123456789",
         {},
         Check::ZXing,
         "Labrix PDF417 \xE4\xF6\xFC 0123456789"},
        {"Aztec",
         KitType::Aztec,
         "Labrix Aztec Code 2026",
         {},
         Check::ZXing,
         "Labrix Aztec Code 2026"},
        {"DataBarOmnidirectional",
         KitType::DataBarOmnidirectional,
         "(01)01234567890128",
         {},
         Check::ZXing,
         "01234567890128"},
        {"DataBarExpanded",
         KitType::DataBarExpanded,
         "(01)01234567890128(10)AB12\xE6(21)7",
         {},
         Check::ZXing,
         "(01)01234567890128(10)AB12(21)7"},
        {"DataBarLimited",
         KitType::DataBarLimited,
         "(01)01234567890128",
         {},
         Check::ZintModules,
         "-b DBAR_LTD -d 01234567890128"},
    };
}

std::optional<std::string> zxingBytes(const fs::path& png) {
    return testing::commandOutput("ZXingReader -bytes " + testing::shellQuote(png.string()));
}

std::optional<std::string> zbarText(const fs::path& png) {
    std::optional<std::string> text = testing::commandOutput("zbarimg -q --nodbus --raw -Sbinary " +
                                                             testing::shellQuote(png.string()));
    if (text && !text->empty() && text->back() == '\n') text->pop_back();
    return text;
}

std::string withoutOuterSpaces(const std::string& bits) {
    const std::size_t first = bits.find('1');
    if (first == std::string::npos) return {};
    return bits.substr(first, bits.find_last_of('1') - first + 1);
}

// The modules of a linear symbol read off the image along its length, a quarter into its bars.
std::string sampledModules(const fs::path& png, const barcode::QuarterTurn& turn,
                           int modulePixels) {
    const QImage image(QString::fromStdString(png.string()));
    std::string bits;
    for (int u = modulePixels / 2; u < turn.length(); u += modulePixels) {
        const render::Point p = turn.place(u, turn.breadth() / 4);
        bits += qGray(image.pixel(p.x, p.y)) < 128 ? '1' : '0';
    }
    return withoutOuterSpaces(bits);
}

class TwoDScan : public ::testing::TestWithParam<TwoDCase> {
protected:
    static void SetUpTestSuite() { ensureGuiApplication(); }

    testing::TemporaryDirectory dir;
};

TEST_P(TwoDScan, ReadsExactlyAtPrinterResolutionsInEveryTurn) {
    const TwoDCase& c = GetParam();
    const barcode::UniqueBar bar(barcode::BarCreate(static_cast<int>(c.type), 256));
    barcode::BarSetData(bar.get(), c.data, static_cast<int>(c.data.size()), {}, 0);
    barcode::BarSetSymbolOptions(bar.get(), c.options);
    ASSERT_EQ(barcode::BarDataFault(bar.get()), "");

    const fs::path png = dir.path() / (c.name + ".png");
    forEachTurnedImage(bar.get(), png, [&](const barcode::QuarterTurn& turn, int modulePixels) {
        switch (c.check) {
            case Check::ZintModules: {
                const std::vector<std::string> zint = testing::zintDumpRows(c.expected);
                ASSERT_EQ(zint.size(), 1u);
                EXPECT_EQ(sampledModules(png, turn, modulePixels), withoutOuterSpaces(zint[0]));
                return;
            }
            case Check::ZXingAndZbar: EXPECT_EQ(zbarText(png), c.expected); [[fallthrough]];
            case Check::ZXing: EXPECT_EQ(zxingBytes(png), c.expected); return;
        }
    });
}

INSTANTIATE_TEST_SUITE_P(EveryTwoDimensionalSymbology, TwoDScan, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<TwoDCase>& param) {
                             return param.param.name;
                         });

}  // namespace
}  // namespace labrix::platform
