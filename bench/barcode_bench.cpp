// Mixed symbols (EAN-13, Code 128, GS1-128): encoding alone, and encoding and drawing into an
// off-screen image at 300 dpi as a print job draws them. Each symbol gets new data, so nothing
// can be reused between symbols. bench/barcode_vs_zint.sh runs this beside zint.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cstdio>
#include <string>

#include "barcode/kit.h"
#include "barcode/kit_types.h"
#include "barcode/segment_code128.h"
#include "platform/headless_gui.h"
#include "platform/qt_canvas.h"

namespace {

using labrix::barcode::KitType;

// Both benchmarks run exactly this many iterations, so symbolNumber sees n from 0 to 99 999 and
// each of the three symbologies gets about a third of them.
constexpr int kSymbols = 100000;

// The arguments BarCreate and BarSetData take: the kit type as an int, the data, and a caption
// that is left empty where the symbol has none.
struct KitInput {
    int type;
    std::string data;
    std::string caption;
};

// The kit type of a segmented Code 128 content: start A, B or C by its first marker.
KitInput segmented(KitType startA, const std::string& content, bool captioned) {
    const std::string segments = labrix::barcode::segmentCode128(content);
    // One marker value gives offset 0, another gives 1, and any other first byte gives 2; the
    // offset is added to startA, and substr(1) drops the marker before the data reaches the kit.
    const int set = segments[0] == '\xE5' ? 0 : segments[0] == '\xE4' ? 1 : 2;
    return {static_cast<int>(startA) + set, segments.substr(1),
            captioned ? content : std::string()};
}

KitInput symbolNumber(long n) {
    char digits[64];
    // n % 3 picks the symbology: n = 9 gives an EAN-13 of 400638000009, and n = 7 gives a Code 128
    // of LBX-00000007.
    switch (n % 3) {
        case 0:
            std::snprintf(digits, sizeof digits, "400638%06ld", n % 1000000);
            return {static_cast<int>(KitType::Ean13), digits, {}};
        case 1:
            std::snprintf(digits, sizeof digits, "LBX-%08ld", n);
            return segmented(KitType::Code128StartA, digits, true);
        default:
            // The longest content is 22 fixed characters plus eight digits, 30 in all, well within
            // the 64-byte buffer.
            std::snprintf(digits, sizeof digits, "(01)04006381333931(21)%08ld", n);
            return segmented(KitType::Ean128StartA, digits, true);
    }
}

labrix::barcode::UniqueBar barFor(const KitInput& input) {
    labrix::barcode::UniqueBar bar(labrix::barcode::BarCreate(input.type, 256));
    labrix::barcode::BarSetData(bar.get(), input.data, static_cast<int>(input.data.size()),
                                input.caption, static_cast<int>(input.caption.size()));
    return bar;
}

void Encode(benchmark::State& state) {
    long n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            labrix::barcode::BarSymbolLength(barFor(symbolNumber(n++)).get(), 1));
    // Here n equals the iteration count. With kIsRate, the report divides it by elapsed time to
    // give symbols per second.
    state.counters["symbols/s"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate);
}
BENCHMARK(Encode)->Iterations(kSymbols)->Unit(benchmark::kMillisecond);

void EncodeAndDraw(benchmark::State& state) {
    labrix::platform::ensureGuiApplication();
    // The image is made and filled once, outside the loop, so every symbol is drawn over the last
    // one; 1400 x 300 pixels at 300 dpi is about 118 x 25 mm.
    QImage image(1400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    labrix::platform::QtCanvas canvas(painter, 300, 300);
    labrix::render::LogFont font;
    font.height = 30;
    // The font is selected once and serves the readable line that kReadableBelow asks for on every
    // symbol.
    canvas.selectFont(font);

    long n = 0;
    for (auto _ : state) {
        const labrix::barcode::UniqueBar bar = barFor(symbolNumber(n++));
        labrix::barcode::BarDrawEx(bar.get(), canvas, {0, 0, 1400, 300}, 0,
                                   labrix::barcode::kReadableBelow);
        labrix::render::Rect drawn;
        benchmark::DoNotOptimize(labrix::barcode::BarGetRect(bar.get(), drawn));
    }
    state.counters["symbols/s"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate);
}
BENCHMARK(EncodeAndDraw)->Iterations(kSymbols)->Unit(benchmark::kMillisecond);

}  // namespace
