#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "barcode/kit.h"
#include "barcode/kit_types.h"
#include "base/cp1252.h"
#include "base/file_io.h"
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
// Exit codes of a batch with lines that could not be drawn, as print tells its own failures.
constexpr int kNothingDrawn = 2;
constexpr int kDrawnPartly = 3;

// "--name value" pairs; every option takes a value and may appear once. The data comes from
// --data or, a symbol a line, from --batch.
std::map<std::string, std::string> optionsOf(Arguments arguments) {
    std::map<std::string, std::string> options;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        if (i + 1 >= arguments.size() || arguments[i].rfind("--", 0) != 0) throw UsageError();
        if (!options.emplace(arguments[i].substr(2), arguments[i + 1]).second) throw UsageError();
    }
    for (const auto& [name, value] : options)
        if (name != "type" && name != "data" && name != "batch" && name != "addon" &&
            name != "readable" && name != "dpi" && name != "out")
            throw UsageError();
    if (!options.count("type") || options.count("data") == options.count("batch") ||
        !options.count("out"))
        throw UsageError();
    return options;
}

std::uint32_t readableOption(const std::string& text) {
    if (text == "none") return barcode::kReadableNone;
    if (text == "above") return barcode::kReadableAbove;
    if (text == "below") return barcode::kReadableBelow;
    throw UsageError();
}

// The file of a batch line: each run of '~' in the pattern's file name becomes the line number,
// padded with zeros to the run's length; a name without one gets the number before its
// extension. Folders keep their '~'.
std::string numberedName(const std::string& pattern, int line) {
    const std::filesystem::path path(pattern);
    const std::string name = path.filename().string();
    const std::string number = std::to_string(line);
    if (name.find('~') == std::string::npos)
        return (path.parent_path() / (path.stem().string() + number + path.extension().string()))
            .string();
    std::string numbered;
    for (std::size_t i = 0; i < name.size();) {
        if (name[i] != '~') {
            numbered += name[i++];
            continue;
        }
        const std::size_t width = std::min(name.find_first_not_of('~', i), name.size()) - i;
        if (number.size() < width) numbered.append(width - number.size(), '0');
        numbered += number;
        i += width;
    }
    return (path.parent_path() / numbered).string();
}

void listKitTypes() {
    for (int type = 1; barcode::isKitType(type); ++type) {
        const std::string_view name = barcode::kitTypeName(static_cast<barcode::KitType>(type));
        std::printf("%2d  %.*s\n", type, static_cast<int>(name.size()), name.data());
    }
}

// How every symbol of the run is drawn.
struct SymbolStyle {
    int type;
    int dpi;
    std::uint32_t readable;
    std::string addOn;  // code page 1252
};

// Draws the data (code page 1252) with the bar into out, with 0.33 mm modules rounded to whole
// pixels of the resolution; the file waits in files for their commit. Throws CommandFailure
// when the kit refuses the data or the file cannot be written.
void drawSymbol(barcode::BarHandle bar, const SymbolStyle& style, const std::string& data,
                const std::string& out, base::AtomicFileBatch& files) {
    barcode::BarSetData(bar, data, static_cast<int>(data.size()), {}, 0);
    barcode::BarSetAddOnData(bar, style.addOn, static_cast<int>(style.addOn.size()));
    const int modulePixels =
        std::max(1, static_cast<int>(std::lround(kModuleMillimetres / 25.4 * style.dpi)));
    const std::optional<int> length = barcode::BarSymbolLength(bar, modulePixels);
    if (!length)
        throw CommandFailure(
            "kit type " + std::to_string(style.type) +
            " cannot encode this data: " + base::cp1252ToUtf8(barcode::BarDataFault(bar)));
    // A two-dimensional symbol has its own breadth and no text line.
    const std::optional<int> matrixBreadth = barcode::BarSymbolBreadth(bar, modulePixels);
    const int textPixels =
        style.readable == barcode::kReadableNone || matrixBreadth ? 0 : kTextModules * modulePixels;
    const render::Size page{*length,
                            matrixBreadth.value_or(kBarModules * modulePixels + textPixels)};

    // Symbols are black on white, their text too: a picture keeps them in one bit a pixel.
    const platform::RasterDepth depth = platform::RasterDepth::BlackAndWhite;
    std::string why;
    const std::optional<QByteArray> bytes = platform::imageFileBytes(
        out, page, style.dpi,
        [&](render::Canvas& canvas) {
            render::LogFont font;
            font.height = textPixels;
            canvas.selectFont(font);
            barcode::BarDrawEx(bar, canvas, {0, 0, page.cx, page.cy}, 0, style.readable);
        },
        0, &why, depth);
    if (!bytes) throw CommandFailure("cannot write " + out + ": " + why);
    const std::error_code error = files.add(
        out, std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    if (error) throw CommandFailure("cannot write " + out + ": " + error.message());
}

// Commits the waiting files; tells each that could not be written, with its line number when
// it has one. The number of files not written.
int commitFiles(base::AtomicFileBatch& files, const std::map<std::string, int>& lineOf) {
    const std::vector<base::AtomicFileBatch::Failure> failures = files.commit();
    for (const base::AtomicFileBatch::Failure& failure : failures) {
        const auto line = lineOf.find(failure.target.string());
        const std::string where =
            line == lineOf.end() ? std::string() : "line " + std::to_string(line->second) + ": ";
        std::fprintf(stderr, "labrix-cli: %scannot write %s: %s\n", where.c_str(),
                     failure.target.c_str(), failure.error.message().c_str());
    }
    return static_cast<int>(failures.size());
}

// Draws a symbol for each line of the batch file that has text, with the same bar throughout.
// A line that cannot be drawn is told on stderr and the others are still drawn; the exit code
// says whether all, some or none were.
int drawBatch(barcode::BarHandle bar, const SymbolStyle& style, const std::string& batchFile,
              const std::string& pattern) {
    const std::optional<std::string> text = base::readWholeFile(batchFile);
    if (!text) throw CommandFailure("cannot read " + batchFile);
    // The files are flushed to disk together, a group at a time, rather than one by one.
    base::AtomicFileBatch files;
    std::map<std::string, int> lineOf;  // of the files waiting
    int drawn = 0;
    int failed = 0;
    const auto commit = [&] {
        const int unwritten = commitFiles(files, lineOf);
        drawn -= unwritten;
        failed += unwritten;
        lineOf.clear();
    };
    int lineNumber = 0;
    for (std::size_t start = 0; start < text->size();) {
        const std::size_t end = std::min(text->find('\n', start), text->size());
        std::string_view line(text->data() + start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty()) continue;
        const std::string out = numberedName(pattern, lineNumber);
        try {
            drawSymbol(bar, style, base::utf8ToCp1252(line), out, files);
            lineOf[out] = lineNumber;
            ++drawn;
        } catch (const CommandFailure& failure) {
            std::fprintf(stderr, "labrix-cli: line %d: %s\n", lineNumber, failure.what());
            ++failed;
        }
        if (files.waiting() >= base::AtomicFileBatch::kFilesPerFlush) commit();
    }
    commit();
    if (failed == 0) return 0;
    return drawn == 0 ? kNothingDrawn : kDrawnPartly;
}

}  // namespace

// Draws one symbol of a kit type into a PNG, SVG or PDF file, or one for each line of a batch
// file. Texts are taken as UTF-8 and encoded as code page 1252.
int runBarcode(Arguments arguments) {
    if (arguments.size() == 1 && arguments[0] == "--list") {
        listKitTypes();
        return 0;
    }
    const std::map<std::string, std::string> options = optionsOf(arguments);
    const SymbolStyle style{
        wholeNumberArgument(options.at("type"), 1, kHighestType, "the type"),
        options.count("dpi")
            ? wholeNumberArgument(options.at("dpi"), 1, kHighestDpi, "the resolution")
            : 300,
        options.count("readable") ? readableOption(options.at("readable"))
                                  : barcode::kReadableBelow,
        options.count("addon") ? base::utf8ToCp1252(options.at("addon")) : std::string()};
    const std::string& out = options.at("out");
    if (!platform::imageFileFormatOf(out))
        throw CommandFailure("the output must be a .png, .bmp, .jpg, .tif, .svg or .pdf file: " +
                             out);

    const barcode::UniqueBar bar(barcode::BarCreate(style.type, 256));
    platform::ensureGuiApplication();
    if (options.count("batch")) return drawBatch(bar.get(), style, options.at("batch"), out);
    base::AtomicFileBatch file;
    drawSymbol(bar.get(), style, base::utf8ToCp1252(options.at("data")), out, file);
    const std::vector<base::AtomicFileBatch::Failure> failures = file.commit();
    if (!failures.empty())
        throw CommandFailure("cannot write " + out + ": " + failures.front().error.message());
    return 0;
}

}  // namespace labrix::cli
