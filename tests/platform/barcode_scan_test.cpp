// Symbols drawn by the kit on the Qt canvas, written as PNG at printer resolutions and turned
// every way, must scan: zbarimg (Debian package zbar-tools) decodes them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "barcode/kit.h"
#include "barcode/kit_types.h"
#include "barcode/segment_code128.h"
#include "platform/headless_gui.h"
#include "support/command_output.h"
#include "turned_symbol_images.h"

namespace labrix::platform {
namespace {

namespace fs = std::filesystem;
using barcode::KitType;

// One symbol to draw and the lines zbarimg must print for it.
struct ScanCase {
    std::string name;
    KitType type;
    std::string data;  // code page 1252, as the kit gets it
    std::string addOn;
    std::vector<std::string> decoded;  // what zbarimg reads, one entry per symbol, sorted
};

// Lets googletest print a case by its name instead of its bytes.
void PrintTo(const ScanCase& c, std::ostream* out) { *out << c.name; }

// The kit type and data that the renderer passes for a Code 128 content.
ScanCase segmented(std::string name, KitType startA, std::string_view content,
                   std::vector<std::string> decoded) {
    const std::string segments = barcode::segmentCode128(content);
    // The first byte of the segmented content picks one of three consecutive kit types counted
    // from startA; the rest is the data.
    const int set = segments[0] == '\xE5' ? 0 : segments[0] == '\xE4' ? 1 : 2;
    return {std::move(name), static_cast<KitType>(static_cast<int>(startA) + set),
            segments.substr(1), "", std::move(decoded)};
}

// decoded is sorted as zbarDecoded sorts its lines, so add-on 12 comes before the main number;
// digits the kit adds show in the expected text, as Ean8 9638507 reads back as 96385074.
std::vector<ScanCase> cases() {
    return {
        {"Ean13", KitType::Ean13, "4006381333931", "", {"4006381333931"}},
        {"Ean8", KitType::Ean8, "9638507", "", {"96385074"}},
        {"UpcA", KitType::UpcA, "036000291452", "", {"036000291452"}},
        {"UpcE", KitType::UpcE, "01234565", "", {"01234565"}},
        {"Ean13AddOn2", KitType::Ean13AddOn2, "4006381333931", "12", {"12", "4006381333931"}},
        {"Ean8AddOn5", KitType::Ean8AddOn5, "96385074", "52495", {"52495", "96385074"}},
        {"UpcAAddOn5", KitType::UpcAAddOn5, "036000291452", "90000", {"036000291452", "90000"}},
        {"UpcEAddOn2", KitType::UpcEAddOn2, "01234565", "86", {"01234565", "86"}},
        {"Codabar", KitType::Codabar, "A40156B", "", {"A40156B"}},
        {"Code39", KitType::Code39, "CODE 39-$/+%.", "", {"CODE 39-$/+%."}},
        {"Code39WithCheck", KitType::Code39WithCheck, "ABC-123", "", {"ABC-123W"}},
        {"Interleaved2of5", KitType::Interleaved2of5, "12345670", "", {"12345670"}},
        {"Code93", KitType::Code93, "Code 93 full ASCII!", "", {"Code 93 full ASCII!"}},
        segmented("Code128", KitType::Code128StartA, "Labrix 1234567890", {"Labrix 1234567890"}),
        {"Code128StartA", KitType::Code128StartA, "AB\tCD", "", {"AB\tCD"}},
        segmented("Gs1_128", KitType::Ean128StartA, "(10)AB12\xE6(00)340123450000000017",
                  {"10AB12\x1D"
                   "00340123450000000017"}),
    };
}

std::vector<std::string> zbarDecoded(const fs::path& png) {
    // --raw prints only the data, one symbol per line, and the -S options turn on UPC and add-on
    // reading; a failed command gives an empty list, which no case expects.
    const std::optional<std::string> output = testing::commandOutput(
        "zbarimg -q --nodbus --raw -Supca.enable -Supce.enable -Sean2.enable -Sean5.enable " +
        testing::shellQuote(png.string()));
    std::vector<std::string> lines;
    if (!output) return lines;
    std::istringstream stream(*output);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

class BarcodeScan : public ::testing::TestWithParam<ScanCase> {
protected:
    static void SetUpTestSuite() { ensureGuiApplication(); }
    void SetUp() override {
        // The process id keeps directories of concurrent test processes apart; each test removes
        // its directory afterwards.
        dir = fs::temp_directory_path() / ("labrix-scan-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
};

TEST_P(BarcodeScan, ScansAtPrinterResolutionsInEveryTurn) {
    const ScanCase& c = GetParam();
    const barcode::UniqueBar bar(barcode::BarCreate(static_cast<int>(c.type), 256));
    barcode::BarSetData(bar.get(), c.data, static_cast<int>(c.data.size()), {}, 0);
    barcode::BarSetAddOnData(bar.get(), c.addOn, static_cast<int>(c.addOn.size()));

    const fs::path png = dir / (c.name + ".png");
    // Each callback reads png again, so every turn that forEachTurnedImage produces must scan to
    // the same sorted lines.
    forEachTurnedImage(bar.get(), png, [&](const barcode::QuarterTurn&, int) {
        EXPECT_EQ(zbarDecoded(png), c.decoded);
    });
}

INSTANTIATE_TEST_SUITE_P(EverySymbologyZbarReads, BarcodeScan, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<ScanCase>& param) {
                             return param.param.name;
                         });

}  // namespace
}  // namespace labrix::platform
