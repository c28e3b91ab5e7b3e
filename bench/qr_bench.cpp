// QR Codes of 100 characters, new data for every symbol: our kit encoding them (through
// libzint) and drawing every module as whole pixels into a 300 dpi image, beside libzint's own
// raster output of the same data at the same module size (4 pixels, 0.33 mm), in the same run.
#include <benchmark/benchmark.h>
#include <zint.h>

#include <QImage>
#include <QPainter>

#include <string>

#include "barcode/kit.h"
#include "barcode/kit_types.h"
#include "platform/headless_gui.h"
#include "platform/qt_canvas.h"

namespace {

constexpr int kSymbols = 5000;
constexpr int kModulePixels = 4;
constexpr int kDataLength = 100;

// 100 characters of a shipping reference, numbered so that no two symbols are alike.
std::string dataNumber(long n) {
    std::string number = std::to_string(n);
    number.insert(0, number.size() < 8 ? 8 - number.size() : 0, '0');
    std::string data = "https://track.labrix.example/parcel?id=" + number + "&ref=";
    data.resize(kDataLength, 'X');
    return data;
}

labrix::barcode::UniqueBar qrFor(const std::string& data) {
    labrix::barcode::UniqueBar bar(
        labrix::barcode::BarCreate(static_cast<int>(labrix::barcode::KitType::QrCode), 256));
    labrix::barcode::BarSetData(bar.get(), data, static_cast<int>(data.size()), {}, 0);
    return bar;
}

void rateOf(benchmark::State& state, long symbols) {
    state.counters["symbols/s"] =
        benchmark::Counter(static_cast<double>(symbols), benchmark::Counter::kIsRate);
}

void KitQrEncode(benchmark::State& state) {
    long n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(labrix::barcode::BarSymbolLength(qrFor(dataNumber(n++)).get(), 1));
    rateOf(state, n);
}
BENCHMARK(KitQrEncode)->Iterations(kSymbols)->Unit(benchmark::kMillisecond);

void KitQrEncodeAndDraw(benchmark::State& state) {
    labrix::platform::ensureGuiApplication();
    const int side = *labrix::barcode::BarSymbolLength(qrFor(dataNumber(0)).get(), kModulePixels);
    QImage image(side, side, QImage::Format_RGB32);
    QPainter painter(&image);
    labrix::platform::QtCanvas canvas(painter, 300, 300);

    long n = 0;
    for (auto _ : state) {
        image.fill(Qt::white);
        const labrix::barcode::UniqueBar bar = qrFor(dataNumber(n++));
        labrix::barcode::BarDrawEx(bar.get(), canvas, {0, 0, side, side}, 0,
                                   labrix::barcode::kReadableNone);
        labrix::render::Rect drawn;
        benchmark::DoNotOptimize(labrix::barcode::BarGetRect(bar.get(), drawn));
    }
    rateOf(state, n);
}
BENCHMARK(KitQrEncodeAndDraw)->Iterations(kSymbols)->Unit(benchmark::kMillisecond);

// libzint's own work for the same symbols: module rows only, and rows with its raster bitmap
// (scale 2 is 4 pixels a module; quiet zones included as ours are).
void zintRun(benchmark::State& state, bool raster) {
    long n = 0;
    for (auto _ : state) {
        const std::string data = dataNumber(n++);
        zint_symbol* symbol = ZBarcode_Create();
        symbol->symbology = BARCODE_QRCODE;
        symbol->scale = kModulePixels / 2.0f;
        symbol->output_options = BARCODE_QUIET_ZONES;
        const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
        const int length = static_cast<int>(data.size());
        const int code = raster ? ZBarcode_Encode_and_Buffer(symbol, bytes, length, 0)
                                : ZBarcode_Encode(symbol, bytes, length);
        benchmark::DoNotOptimize(code);
        benchmark::DoNotOptimize(symbol->bitmap);
        ZBarcode_Delete(symbol);
    }
    rateOf(state, n);
}

void ZintQrEncode(benchmark::State& state) {
    zintRun(state, false);
}
BENCHMARK(ZintQrEncode)->Iterations(kSymbols)->Unit(benchmark::kMillisecond);

void ZintQrEncodeAndRaster(benchmark::State& state) {
    zintRun(state, true);
}
BENCHMARK(ZintQrEncodeAndRaster)->Iterations(kSymbols)->Unit(benchmark::kMillisecond);

}  // namespace
