#include <algorithm>
#include <cstdio>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "barcode/kit.h"
#include "barcode/kit_types.h"
#include "base/cp1252.h"
#include "cli/command.h"
#include "cli/option_arguments.h"
#include "platform/headless_gui.h"
#include "platform/qt_canvas.h"

namespace labrix::cli {

namespace {

// Nominal module width and symbol proportions of the drawn image.
constexpr double kModuleMillimetres = 0.33;
constexpr int kBarModules = 60;
constexpr int kTextModules = 10;
constexpr int kHighestDpi = 2400;
constexpr int kHighestType = static_cast<int>(barcode::KitType::DataBarExpanded);

// "--name value" pairs; every option takes a value and may appear once.
std::map<std::string, std::string> optionsOf(Arguments arguments) {
    std::map<std::string, std::string> options;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        if (i + 1 >= arguments.size() || arguments[i].rfind("--", 0) != 0) throw UsageError();
        if (!options.emplace(arguments[i].substr(2), arguments[i + 1]).second) throw UsageError();
    }
    for (const auto& [name, value] : options)
        if (name != "type" && name != "data" && name != "addon" && name != "readable" &&
            name != "dpi" && name != "out")
            throw UsageError();
    if (!options.count("type") || !options.count("data") || !options.count("out"))
        throw UsageError();
    return options;
}


std::uint32_t readableOption(const std::string& text) {
    if (text == "none") return barcode::kReadableNone;
    if (text == "above") return barcode::kReadableAbove;
    if (text == "below") return barcode::kReadableBelow;
    throw UsageError();
}

void listKitTypes() {
    for (int type = 1; barcode::isKitType(type); ++type) {
        const std::string_view name = barcode::kitTypeName(static_cast<barcode::KitType>(type));
        std::printf("%2d  %.*s\n", type, static_cast<int>(name.size()), name.data());
    }
}

}  // namespace

// Draws one symbol of a kit type into a PNG, SVG or PDF file, with 0.33 mm modules rounded to
// whole pixels of the resolution. Texts are taken as UTF-8 and encoded as code page 1252.
int runBarcode(Arguments arguments) {
    if (arguments.size() == 1 && arguments[0] == "--list") {
        listKitTypes();
        return 0;
    }
    const std::map<std::string, std::string> options = optionsOf(arguments);
    const int type = wholeNumberArgument(options.at("type"), 1, kHighestType, "the type");
    const int dpi = options.count("dpi")
                        ? wholeNumberArgument(options.at("dpi"), 1, kHighestDpi, "the resolution")
                        : 300;
    const std::uint32_t readable = options.count("readable")
                                       ? readableOption(options.at("readable"))
                                       : barcode::kReadableBelow;
    const std::string& out = options.at("out");
    if (!platform::imageFileFormatOf(out))
        throw CommandFailure("the output must be a .png, .bmp, .jpg, .tif, .svg or .pdf file: " + out);

    const std::string data = base::utf8ToCp1252(options.at("data"));
    const std::string addOn =
        options.count("addon") ? base::utf8ToCp1252(options.at("addon")) : std::string();
    const barcode::UniqueBar bar(barcode::BarCreate(type, 256));
    barcode::BarSetData(bar.get(), data, static_cast<int>(data.size()), {}, 0);
    barcode::BarSetAddOnData(bar.get(), addOn, static_cast<int>(addOn.size()));

    const int modulePixels =
        std::max(1, static_cast<int>(std::lround(kModuleMillimetres / 25.4 * dpi)));
    const std::optional<int> length = barcode::BarSymbolLength(bar.get(), modulePixels);
    if (!length)
        throw CommandFailure("kit type " + std::to_string(type) + " cannot encode this data: " +
                             base::cp1252ToUtf8(barcode::BarDataFault(bar.get())));
    // A two-dimensional symbol has its own breadth and no text line.
    const std::optional<int> matrixBreadth = barcode::BarSymbolBreadth(bar.get(), modulePixels);
    const int textPixels =
        readable == barcode::kReadableNone || matrixBreadth ? 0 : kTextModules * modulePixels;
    const render::Size page{*length,
                            matrixBreadth.value_or(kBarModules * modulePixels + textPixels)};

    platform::ensureGuiApplication();
    std::string why;
    const bool written = platform::drawToImageFile(
        out, page, dpi,
        [&](render::Canvas& canvas) {
            render::LogFont font;
            font.height = textPixels;
            canvas.selectFont(font);
            barcode::BarDrawEx(bar.get(), canvas, {0, 0, page.cx, page.cy}, 0, readable);
        },
        0, &why);
    if (!written) throw CommandFailure("cannot write " + out + ": " + why);
    return 0;
}

}  // namespace labrix::cli
